#include "file/DataFile.h"
