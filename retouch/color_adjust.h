// The colour-space retouches on a running RetouchContext: offsets added in HSV or in YCbCr,
// computed afresh from the context's source.
#pragma once

#include "retouch/retouch_context.h"

// Hue offset -359..359 (turning round the circle), saturation and value offsets -255..255.
void ApplyHsv(RetouchContext& context, int dh, int ds, int dv);
// Offsets -255..255 to luminance and the two colour differences.
void ApplyYcc(RetouchContext& context, int dy, int dcb, int dcr);

// The same adjustments for one colour (blue, green, red bytes in and out). Offsets that are all
// 0 leave the colour exactly as it is.
void AdjustHsv(const uint8_t* bgrIn, uint8_t* bgrOut, int dh, int ds, int dv);
void AdjustYcc(const uint8_t* bgrIn, uint8_t* bgrOut, int dy, int dcb, int dcr);
