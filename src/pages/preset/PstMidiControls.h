#pragma once
// What the preset page's MIDI area declares its controls and working values with.

#include <QLabel>
#include <array>
#include <cstdint>
#include <span>

#include "model/Choices.h"
#include "model/MidiMessages.h"
#include "model/Module1.h"
#include "widgets/ListBox.h"
#include "widgets/Widgets.h"
