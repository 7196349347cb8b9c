#include "SwitchPageFixture.h"
