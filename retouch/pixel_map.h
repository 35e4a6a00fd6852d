// Per-pixel passes: every blue-green-red pixel of a true-colour picture (rows split across
// threads) or every entry of a palette, read from a source and written to a destination,
// which may be the same memory.
#pragma once

#include <cstdint>

#include "base/row_bands.h"

// The rows of a true-colour picture: `source` and `destination` both `height` rows of
// `stride` bytes. fn(const uint8_t* bgrIn, uint8_t* bgrOut) maps one pixel; it is called from
// several threads at once, so it may only read shared state.
template <class PixelFn>
void MapPixelRows(const uint8_t* source, uint8_t* destination, int width, int height,
                  uint32_t stride, PixelFn fn) {
  ForEachRowBand(height, uint64_t(stride) * uint64_t(height), [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      const uint8_t* in = source + uint64_t(y) * stride;
      uint8_t* out = destination + uint64_t(y) * stride;
      for (int x = 0; x < width; ++x, in += 3, out += 3) fn(in, out);
    }
  });
}

// `count` palette entries (blue, green, red, reserved); the reserved byte is left alone.
template <class PixelFn>
void MapPaletteEntries(const uint8_t* source, uint8_t* destination, int count, PixelFn fn) {
  for (int i = 0; i < count; ++i) fn(source + 4 * i, destination + 4 * i);
}
