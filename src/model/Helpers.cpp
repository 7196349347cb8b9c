#include "Helpers.h"
