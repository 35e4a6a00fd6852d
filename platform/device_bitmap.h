// Device-dependent bitmaps and palettes: pixels as the screen holds them, and their exchange
// with picture blocks. A 32-bit screen keeps blue, green, red and a spare byte per pixel, a
// 24-bit one blue, green, red; an 8-bit screen keeps indexes into its system palette, a
// 4-bit one indexes into the 16 Windows colours, a 1-bit one black (0) and white (1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/block.h"
#include "image/dib_types.h"

struct DeviceBitmap {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;  // 1, 4, 8, 24 or 32
  uint32_t rowBytes = 0;  // padded to 4 bytes
  std::vector<uint8_t> bits;  // rows top-down

  explicit operator bool() const { return width > 0 && height > 0 && !bits.empty(); }
  uint8_t* Row(int y) { return bits.data() + size_t(y) * rowBytes; }
  const uint8_t* Row(int y) const { return bits.data() + size_t(y) * rowBytes; }
};

// A device bitmap's rows held elsewhere (the clipboard's bytes), looked at without copying.
struct DeviceBitmapView {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  uint32_t rowBytes = 0;
  const uint8_t* bits = nullptr;  // rows top-down

  const uint8_t* Row(int y) const { return bits + size_t(y) * rowBytes; }
};
DeviceBitmapView ViewOf(const DeviceBitmap& bitmap);

// A zeroed bitmap of width x height at `bitsPerPixel`; empty when a side is not positive or
// memory is short.
DeviceBitmap CreateCompatibleBitmap(int width, int height, int bitsPerPixel);
// The depth device bitmaps of the screen have: 1, 4, 8, 24 or 32.
int ScreenBitmapDepth();

// The 256 entries of the screen's system palette; none (0 entries) on a screen without one.
LogPalette CopySystemPalette();

// A picture block (header, 1024-byte colour table area, bottom-up rows) of the bitmap: 24 bits
// from 24- and 32-bit bitmaps; 8 bits from 8-bit ones, coloured by `palette` (null: the
// system palette); 1- and 4-bit bitmaps are widened to 8 bits with their 2 or 16 colours.
// `outSize` receives the block's size. Empty for an empty bitmap or when memory is short.
Block DibFromDeviceBitmap(const DeviceBitmapView& bitmap, const LogPalette* palette, uint64_t* outSize = nullptr);
Block DibFromDeviceBitmap(const DeviceBitmap& bitmap, const LogPalette* palette, uint64_t* outSize = nullptr);
// A bitmap at the screen's depth of a DIB (header, `slots` colour-table entries, rows): the
// picture's own blocks pass 256 slots, a packed DIB its colour count. On an 8-bit screen the
// colours become indexes into `palette` (null: the system palette). Uncompressed 1-, 4-, 8-
// and 24-bit DIBs only; empty for anything else, a DIB shorter than its rows, or no memory.
DeviceBitmap DeviceBitmapFromDib(const uint8_t* dib, size_t size, const LogPalette* palette, int slots);

// The clipboard's forms: CF_BITMAP as the bitmap's 16-byte description (width, height, bytes
// per row, planes, bits per pixel) followed by its rows; CF_PALETTE as a LOGPALETTE (version,
// entry count, then red, green, blue, flags per entry).
std::vector<uint8_t> DeviceBitmapBytes(const DeviceBitmap& bitmap);
std::optional<DeviceBitmap> DeviceBitmapFromBytes(const std::vector<uint8_t>& bytes);
// The bitmap inside CF_BITMAP's bytes, checked as DeviceBitmapFromBytes checks them.
std::optional<DeviceBitmapView> DeviceBitmapViewOfBytes(const uint8_t* bytes, size_t size);
std::vector<uint8_t> PaletteBytes(const LogPalette& palette);
std::optional<LogPalette> PaletteFromBytes(const std::vector<uint8_t>& bytes);
