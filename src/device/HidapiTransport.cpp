#include "device/HidapiTransport.h"
