#include "device/Link.h"
