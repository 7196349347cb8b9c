#include "widgets/ListBox.h"
