// Pictures for the retouch tests: a true-colour picture whose every pixel differs from its
// neighbours in all three components, a palette picture of distinct entries, and byte
// snapshots to compare a picture with how it was.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "image/dib_image.h"

namespace retouch_test {

// Blue, green, red of pixel (x, y): every level occurs, the components move independently.
inline void PatternPixel(int x, int y, uint8_t* bgr) {
  bgr[0] = uint8_t(x * 7 + y * 3);
  bgr[1] = uint8_t(x * 5 + y * 11 + 40);
  bgr[2] = uint8_t(x * 3 + y * 13 + 90);
}

inline bool MakePattern(DIBImage& image, int width, int height) {
  if (!image.Create(width, height, true, nullptr, 0, 0)) return false;
  ImageLock lock(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) PatternPixel(x, y, image.RowPtr(y) + 3 * x);
  return true;
}

// A palette picture of `count` entries, entry i = (blue i, green 255 - i, red 3i), pixels
// running through the entries.
inline bool MakePalettePicture(DIBImage& image, int count, int width = 16, int height = 8) {
  uint8_t table[kColorTableBytes] = {};
  for (int i = 0; i < count; ++i) {
    table[4 * i] = uint8_t(i);
    table[4 * i + 1] = uint8_t(255 - i);
    table[4 * i + 2] = uint8_t(3 * i);
  }
  if (!image.Create(width, height, false, table, count, 0)) return false;
  ImageLock lock(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.RowPtr(y)[x] = uint8_t((x + y * width) % count);
  return true;
}

// The whole picture block, byte for byte.
inline std::vector<uint8_t> BlockBytes(const DIBImage& image) {
  ImageLock lock(image);
  uint64_t size = image.GetImageBytes() + kHeaderBytes + kColorTableBytes;
  return std::vector<uint8_t>(image.GetBlock(), image.GetBlock() + size);
}

// Blue, green, red of the pixel at (x, y), or of palette entry `index` when y < 0.
inline std::vector<uint8_t> Bgr(const DIBImage& image, int x, int y) {
  ImageLock lock(image);
  const uint8_t* p = y < 0 ? image.GetColorTable() + 4 * x : image.RowPtr(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

}  // namespace retouch_test
