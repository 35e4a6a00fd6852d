// Test pictures for the kernel benchmarks: a deterministic photograph-like true-colour picture
// (smooth gradients with fine noise) and rows of it, so every run measures the same work.
#pragma once

#include <cstdint>
#include <vector>

#include "image/dib_image.h"

namespace bench {

// Blue, green, red of pixel (x, y): broad gradients, a few soft bands, low-order noise.
inline void PhotoPixel(int x, int y, uint8_t* bgr) {
  uint32_t noise = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u);
  noise = (noise >> 13) & 7;
  bgr[0] = uint8_t((x / 3 + y / 5 + noise) & 0xFF);
  bgr[1] = uint8_t(((x + y) / 7 + ((y / 64) & 1) * 40 + noise) & 0xFF);
  bgr[2] = uint8_t((255 - (y / 4) + (x / 16) + noise) & 0xFF);
}

// A true-colour picture of width x height filled with PhotoPixel; empty on failure.
inline bool MakePhoto(DIBImage& image, int width, int height) {
  if (!image.Create(width, height, true, nullptr, 0, 0)) return false;
  ImageLock lock(image);
  if (!lock) return false;
  for (int y = 0; y < height; ++y) {
    uint8_t* row = image.RowPtr(y);
    for (int x = 0; x < width; ++x) PhotoPixel(x, y, row + 3 * x);
  }
  return true;
}

// `rows` rows of `width` blue-green-red pixels, one after another.
inline std::vector<uint8_t> PhotoRows(int width, int rows) {
  std::vector<uint8_t> bytes(size_t(width) * 3 * size_t(rows));
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x) PhotoPixel(x, y, &bytes[(size_t(y) * width + x) * 3]);
  return bytes;
}

// 8-bit pixels with the run structure of a quantized photograph.
inline std::vector<uint8_t> PaletteRows(int width, int rows) {
  std::vector<uint8_t> bytes(size_t(width) * size_t(rows));
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t bgr[3];
      PhotoPixel(x, y, bgr);
      bytes[size_t(y) * width + x] = uint8_t((bgr[0] >> 5) | (bgr[1] >> 5) << 3 | (bgr[2] >> 6) << 6);
    }
  return bytes;
}

// A scratch file name in memory-backed storage, so the benchmarks time the codec, not the disk.
inline std::string ScratchPath(const char* name) {
  return std::string("/dev/shm/ombrix-bench-") + name;
}

}  // namespace bench
