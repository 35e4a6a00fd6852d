// The plain data of the picture model: header and colour-table layout, format and mode codes,
// the logical palette and the nearest-colour rule.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "base/rgb_quad.h"

// Codes of the file formats; 6 is a detection result only.
enum class FormatCode : int16_t {
  NotSupported = 0,
  WindowsBmp = 1,
  Os2Bmp = 2,
  Gif = 3,
  Jpeg = 4,
  Targa = 5,
  CannotOpen = 6,
};

enum class IoMode : int16_t { Idle = 0, Loading = 1, Saving = 2 };

enum class UndoKind : int16_t { None = 0, Picture = 1, ColorTable = 2 };

constexpr uint32_t kHeaderBytes = 40;
constexpr uint32_t kColorTableBytes = 1024;
constexpr uint32_t kMaxColors = 256;

// ((width x bits + 31) / 32) x 4, in 64-bit so no header can overflow it.
constexpr uint64_t RowStride(uint64_t width, uint32_t bitsPerPixel) {
  return ((width * bitsPerPixel + 31) / 32) * 4;
}

// BITMAPINFOHEADER as stored (little-endian, 40 bytes). Read and written by value so that
// block bytes are never aliased through a struct pointer.
struct BitmapInfoHeader {
  uint32_t biSize = kHeaderBytes;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;

  static BitmapInfoHeader Read(const uint8_t* p) {
    BitmapInfoHeader h;
    std::memcpy(&h, p, sizeof h);
    return h;
  }
  void Write(uint8_t* p) const { std::memcpy(p, this, sizeof *this); }
};
static_assert(sizeof(BitmapInfoHeader) == 40, "BITMAPINFOHEADER is 40 bytes");

// A logical palette (LOGPALETTE with room for 256 entries).
struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
};

struct LogPalette {
  uint16_t palVersion = 0x300;
  uint16_t palNumEntries = 0;
  std::array<PaletteEntry, kMaxColors> entries{};
};

// COLORREF: red | green << 8 | blue << 16.
constexpr uint32_t MakeColorRef(uint8_t red, uint8_t green, uint8_t blue) {
  return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

// The nearest palette entry to a COLORREF by squared RGB distance, lowest index on ties
// (the platform's GetNearestPaletteIndex). 0 for an empty palette.
inline uint32_t GetNearestPaletteIndex(const LogPalette& palette, uint32_t colorRef) {
  int r = colorRef & 0xFF, g = (colorRef >> 8) & 0xFF, b = (colorRef >> 16) & 0xFF;
  uint32_t best = 0;
  int bestDistance = 1 << 30;
  for (uint32_t i = 0; i < palette.palNumEntries; ++i) {
    const PaletteEntry& e = palette.entries[i];
    int dr = e.red - r, dg = e.green - g, db = e.blue - b;
    int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
      if (d == 0) break;
    }
  }
  return best;
}
