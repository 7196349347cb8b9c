#include "Titles.h"
