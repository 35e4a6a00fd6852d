// The byte layout of the BMP file header, the Windows information header and the OS/2 core
// header, read and written field by field in little-endian order.
#pragma once

#include <cstdint>

#include "image/dib_types.h"

constexpr uint32_t kBmpFileHeaderBytes = 14;
constexpr uint32_t kBmpInfoHeaderBytes = 40;
constexpr uint32_t kBmpCoreHeaderBytes = 12;
constexpr uint16_t kBmpType = 0x4D42;  // "BM"

struct BmpFileHeader {
  uint16_t type = kBmpType;
  uint32_t fileSize = 0;
  uint32_t pixelOffset = 0;
};

BmpFileHeader ParseBmpFileHeader(const uint8_t* bytes);
void StoreBmpFileHeader(const BmpFileHeader& header, uint8_t* bytes);

// The 40-byte Windows information header.
BitmapInfoHeader ParseBmpInfoHeader(const uint8_t* bytes);
void StoreBmpInfoHeader(const BitmapInfoHeader& header, uint8_t* bytes);

// A Windows header built from a 12-byte OS/2 core header: width, height, planes and bit count
// from it, no compression, the image size of its rows, and 2, 16 or 256 colours for 1, 4 or
// 8 bits (0 for other depths).
BitmapInfoHeader Os2CoreToInfoHeader(const uint8_t* bytes);
// The core header of a picture header: size 12, then 16-bit width, height, planes and `bits`.
void StoreBmpCoreHeader(const BitmapInfoHeader& header, uint16_t bits, uint8_t* bytes);
