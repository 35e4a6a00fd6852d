// The font of a text style (Add Text, text stamping, contact-sheet captions).
#pragma once

#include "platform/graphics.h"
#include "settings/settings.h"

// The style's face, size in points on the screen, weight and flags. The caller deletes it.
HFONT CreateTextFont(const TextStyle& style);
// The LOGFONT behind CreateTextFont.
LOGFONT TextFontDescription(const TextStyle& style, int pixelsPerInchY);
