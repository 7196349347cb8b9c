#include "widgets/Pictures.h"
