// A text style's text stamped into a picture as a block: the platform lays the text out in
// the picture's box (word breaks, the style's alignment), draws it without smoothing, and the
// mask is stamped turned for the style's direction.
#pragma once

#include "platform/graphics.h"
#include "settings/settings.h"
#include "shell/text_font.h"

class DIBImage;

// The DrawText flags of a style's alignment (1 left, 0 centred, 2 right; others centred).
UINT TextAlignmentFlags(int alignment);
// Stamps `style`'s text over the whole of `target`. False, the target unchanged, when the font
// or the mask cannot be made.
bool StampTextBlock(DIBImage& target, const TextStyle& style);
