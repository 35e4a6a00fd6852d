// Small picture files built byte by byte for the CLI tests, each field named where it is put.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Little-endian byte builder.
class Bytes {
 public:
  Bytes& Text(const std::string& text);
  Bytes& U8(int value);
  Bytes& Le16(int value);
  Bytes& Le32(uint32_t value);
  Bytes& Repeat(int value, size_t count);
  std::vector<uint8_t> bytes;
};

// Windows BMP, 24 bits, 3 x 2: bottom row blue, green, red; top row white, black, gray.
std::vector<uint8_t> Bmp24(int width = 3, int height = 2, bool withPixels = true);
// Windows BMP, 8 bits, 4 x 2, colours used 3 (black, white, red): rows 0 1 2 0 / 2 1 0 1.
std::vector<uint8_t> Bmp8ThreeColours();
// Windows BMP, 8 bits, 4 x 2, colours used 2, but pixels also at indexes 5 and 9, past the
// table (readers show them black): rows 0 1 5 0 / 1 9 0 1.
std::vector<uint8_t> Bmp8IndexesPastTable();
// OS/2 BMP, 1 bit, 5 x 3, black and white.
std::vector<uint8_t> Os2Bmp1();
// Windows BMP, 124-byte header, RLE8, 4 x 2, colours used 3 (black, white, red).
std::vector<uint8_t> BmpV5Rle8();
// Windows BMP, 32 bits with bit-field masks (red in the second byte), 2 x 1.
std::vector<uint8_t> Bmp32Bitfields();
// Windows BMP with JPEG compression in its header (the reader refuses it).
std::vector<uint8_t> BmpCompressed();
// GIF 4 x 4 with a 2-entry global table; `localEntries` > 0 adds a local table of that size.
// Its LZW data holds two pixels and then the end code: the decode stops short.
std::vector<uint8_t> GifCutShort(int localEntries = 0);
// GIF that claims 30000 x 30000 pixels (900 million) over a few hundred kilobytes of codes
// that each stand for one pixel: the shape of a decompression bomb, cheap to build.
std::vector<uint8_t> GifClaimingHugeSize();
// Targa type 1, 2 x 1, with a 10-entry 24-bit colour map.
std::vector<uint8_t> TargaMapped10();
// Targa type 2, 2 x 2, 24 bits.
std::vector<uint8_t> Targa24();
