#pragma once
// What the preset page's routing area declares with its members: the controls it shows and the
// routing editor behind them.

#include <array>

#include "pages/preset/RoutingEditor.h"
#include "widgets/Widgets.h"
