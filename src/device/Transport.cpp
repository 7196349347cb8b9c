#include "device/Transport.h"
