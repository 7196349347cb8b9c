#include "file/FirmwareFile.h"
