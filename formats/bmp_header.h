// The byte layout of the BMP file header, the Windows information header (with the channel
// masks of its longer versions) and the OS/2 core header, field by field in little-endian order.
#pragma once

#include <cstdint>

#include "formats/bmp_bitfields.h"
#include "image/dib_types.h"

constexpr uint32_t kBmpFileHeaderBytes = 14;
constexpr uint32_t kBmpInfoHeaderBytes = 40;
constexpr uint32_t kBmpCoreHeaderBytes = 12;
constexpr uint16_t kBmpType = 0x4D42;  // "BM"
// The longest Windows header read (the 124-byte fifth version).
constexpr uint32_t kBmpLargestHeaderBytes = 124;
// Three 32-bit channel masks follow a 40-byte header with bit-field compression.
constexpr uint32_t kBmpMaskBytes = 12;

enum BmpCompression : uint32_t {
  kBmpUncompressed = 0,
  kBmpRle8 = 1,
  kBmpRle4 = 2,
  kBmpBitFields = 3,
};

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

// Whether `size` is a Windows header read: 40 bytes, or a later version (52, 56, 108 or 124
// bytes) that starts with the same 40 bytes, holds the channel masks at byte 40 and adds
// colour-space fields, which are not used.
bool KnownWindowsHeaderSize(uint32_t size);
// Red, green and blue masks, 32 bits each, from `bytes`: byte 40 of a longer header, or the
// 12 bytes after a 40-byte one.
BmpChannelMasks ParseBmpMasks(const uint8_t* bytes);

// The reader's texts for the headers it refuses (%s: the file name).
extern const char kBmpNotWindowsOrOs2[];
extern const char kBmpCompressed[];
extern const char kBmpBitCount[];

// The reader's judgement of an information header (`headerSize` as the file gives it, the
// OS/2 core header widened): null when it reads such pictures, else the text it refuses them
// with. The header size, the coding, the depth, the picture size and whether the coding
// belongs to that depth are judged in that order; the pixels are not looked at.
const char* JudgeBmpHeader(uint32_t headerSize, const BitmapInfoHeader& header);

// A Windows header built from a 12-byte OS/2 core header: width, height, planes and bit count
// from it, no compression, the image size of its rows, and 2, 16 or 256 colours for 1, 4 or
// 8 bits (0 for other depths).
BitmapInfoHeader Os2CoreToInfoHeader(const uint8_t* bytes);
// The core header of a picture header: size 12, then 16-bit width, height, planes and `bits`.
void StoreBmpCoreHeader(const BitmapInfoHeader& header, uint16_t bits, uint8_t* bytes);
