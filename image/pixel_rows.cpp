// Straight loops of one load and one store per pixel, which the compiler unrolls and
// vectorizes; the rows are split across threads by bands.
#include "image/pixel_rows.h"

#include <cstring>

#include "base/row_bands.h"

namespace {

// Each 4-byte pixel is stored whole; its left-out byte is overwritten by the next pixel, so
// only the last pixel is stored as 3 bytes and nothing is written past the row.
void BgrxRow(const uint8_t* in, uint8_t* out, int width) {
  for (int x = 0; x + 1 < width; ++x) std::memcpy(out + 3 * x, in + 4 * x, 4);
  if (width > 0) std::memcpy(out + 3 * (width - 1), in + 4 * (width - 1), 3);
}

void RgbRow(const uint8_t* in, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x) {
    out[3 * x] = in[3 * x + 2];
    out[3 * x + 1] = in[3 * x + 1];
    out[3 * x + 2] = in[3 * x];
  }
}

int BytesPerPixel(PixelLayout layout) { return layout == PixelLayout::Bgrx ? 4 : 3; }

}  // namespace

void ConvertPixelRow(PixelLayout layout, const uint8_t* in, uint8_t* out, int width) {
  switch (layout) {
    case PixelLayout::Bgr: std::memcpy(out, in, size_t(width) * 3); break;
    case PixelLayout::Bgrx: BgrxRow(in, out, width); break;
    case PixelLayout::Rgb: RgbRow(in, out, width); break;
  }
}

void ConvertPixelRows(PixelLayout layout, ConstPixelRows in, PixelRows out, int width, int height) {
  if (width <= 0 || height <= 0) return;
  uint64_t bytes = uint64_t(width) * uint64_t(height) * uint64_t(BytesPerPixel(layout) + 3);
  ForEachRowBand(height, bytes, [&](int first, int end) {
    for (int y = first; y < end; ++y) ConvertPixelRow(layout, in.first + y * in.step, out.first + y * out.step, width);
  });
}
