// Rows of pixels from the layouts other programs and screens hold into the blue, green, red
// rows of a true-colour picture. Large pictures are converted on several threads, each row
// by one of them, so the bytes are the same as on one thread.
#pragma once

#include <cstddef>
#include <cstdint>

enum class PixelLayout {
  Bgr,   // 3 bytes: blue, green, red (copied as they are)
  Bgrx,  // 4 bytes: blue, green, red, a byte left out
  Rgb,   // 3 bytes: red, green, blue
};

// `width` pixels of `layout` at `in` as blue, green, red at `out`.
void ConvertPixelRow(PixelLayout layout, const uint8_t* in, uint8_t* out, int width);

// Rows placed by a first row and the step from one row to the next (negative for rows
// stored bottom-up).
struct PixelRows {
  uint8_t* first;
  ptrdiff_t step;
};
struct ConstPixelRows {
  const uint8_t* first;
  ptrdiff_t step;
};

// `height` rows of `width` pixels of `layout` converted from `in` into `out`.
void ConvertPixelRows(PixelLayout layout, ConstPixelRows in, PixelRows out, int width, int height);
