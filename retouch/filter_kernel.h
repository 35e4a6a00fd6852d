// The 5 x 5 convolution of the image filters on true-colour pixel rows.
#pragma once

#include <cstdint>

#include "settings/settings.h"

// Convolves `source` into `destination` (separate blocks), both `width` x `height`
// blue-green-red pixels in bottom-up rows of `stride` bytes; matrix row 0 applies to the row
// above the pixel's, as the picture is seen. Each written component is (sum / division, cut
// towards zero) + bias, clamped to 0..255 (bias and coefficients -255..255, as the
// settings hold them). The two outermost rows and columns, and the components whose flag is
// clear, are not written. Pictures of 4 pixels or less in either direction are left alone.
// Only the non-zero coefficients are visited. Rows are split across threads; the bytes are
// the same as on one thread.
void ConvolveFilter(const FilterSpec& spec, const uint8_t* source, uint8_t* destination,
                    int width, int height, uint32_t stride);
