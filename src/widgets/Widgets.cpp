#include "widgets/Widgets.h"
