// Small pictures for the image tests: build them from a pixel function, read single pixels
// back, and hand-made blocks whose header says whatever a test needs.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "image/dib_image.h"

// Blue, green, red of a true-colour pixel, as 0x00RRGGBB.
inline uint32_t PixelColor(const DIBImage& image, int x, int y) {
  ImageLock lock(image);
  const uint8_t* p = image.RowPtr(y) + x * 3;
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

inline int PixelIndex(const DIBImage& image, int x, int y) {
  ImageLock lock(image);
  return image.RowPtr(y)[x];
}

inline void SetPixelIndex(DIBImage& image, int x, int y, int index) {
  ImageLock lock(image);
  image.RowPtr(y)[x] = uint8_t(index);
}

inline void SetPixelColor(DIBImage& image, int x, int y, uint32_t color) {
  ImageLock lock(image);
  uint8_t* p = image.RowPtr(y) + x * 3;
  p[0] = color & 0xFF;
  p[1] = (color >> 8) & 0xFF;
  p[2] = (color >> 16) & 0xFF;
}

// A colour table of `count` distinct grey-ish entries: slot i is (blue i, green 2i, red 3i).
inline std::vector<uint8_t> DistinctTable(int count) {
  std::vector<uint8_t> table(kColorTableBytes, 0);
  for (int i = 0; i < count; ++i) {
    table[i * 4 + 0] = uint8_t(i);
    table[i * 4 + 1] = uint8_t(i * 2);
    table[i * 4 + 2] = uint8_t(i * 3);
  }
  return table;
}

// A palette picture whose pixel (x, y) is index(x, y).
inline void MakeIndexed(DIBImage& image, int width, int height, const std::vector<uint8_t>& table,
                        int count, const std::function<int(int, int)>& index) {
  image.Create(width, height, false, table.data(), count, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixelIndex(image, x, y, index(x, y));
}

// A true-colour picture whose pixel (x, y) is color(x, y) (0x00RRGGBB).
inline void MakeTrueColor(DIBImage& image, int width, int height,
                          const std::function<uint32_t(int, int)>& color) {
  image.Create(width, height, true, nullptr, 0, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixelColor(image, x, y, color(x, y));
}

// The pixels as text, one row per line (indices or RRGGBB hex), for readable failures.
inline std::string Dump(const DIBImage& image) {
  std::string out;
  char cell[16];
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.IsTrueColor())
        std::snprintf(cell, sizeof cell, "%06X ", PixelColor(image, x, y));
      else
        std::snprintf(cell, sizeof cell, "%d ", PixelIndex(image, x, y));
      out += cell;
    }
    out += "\n";
  }
  return out;
}

// A block holding only a header (and an empty table area), for the header-driven queries.
inline Block HeaderOnlyBlock(int width, int height, int bits, uint32_t clrUsed) {
  BitmapInfoHeader h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = uint16_t(bits);
  h.biClrUsed = clrUsed;
  Block block = Block::Allocate(kHeaderBytes + kColorTableBytes);
  h.Write(block.data());
  return block;
}
