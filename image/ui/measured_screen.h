// The screen measures the two screen-sized presets of the size dialogs come from, taken each
// time one of those dialogs is about to open.
#pragma once

#include "image/size_presets.h"

ScreenMetrics MeasuredScreen();
