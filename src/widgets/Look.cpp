#include "widgets/Look.h"
