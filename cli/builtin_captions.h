// Contact-sheet captions without a window system: the built-in font at the caption style's
// size on a 96 dots-per-inch screen, as the program's headless test screen draws them.
#pragma once

#include "batch/contact_sheet.h"

struct TextStyle;

CaptionRenderer BuiltInCaptions(const TextStyle& style);
