#include "GlobalFixture.h"
