// Comparing a decoded picture with its reference pixel by pixel; a failure names the first
// pixel that differs: "images differ at row %d, col %d: ours (r,g,b) ref (r,g,b)".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "image/dib_image.h"

// The red, green and blue of the pixel at (x, y) from the top-left, through the colour table
// for palette pictures. The picture must be locked.
struct PixelRgb {
  int red, green, blue;
};
PixelRgb PixelRgbAt(const DIBImage& picture, int x, int y);

// Same size and every pixel within `tolerance` per channel. Pixels marked in `skip` (one byte
// per pixel, row by row from the top, as LoadReferencePng gives) are not compared.
::testing::AssertionResult PicturesMatch(const DIBImage& ours, const DIBImage& reference,
                                         const std::vector<uint8_t>* skip = nullptr,
                                         int tolerance = 0);
