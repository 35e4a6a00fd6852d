// The byte-built pictures of picture_bytes.h.
#include "picture_bytes.h"

Bytes& Bytes::Text(const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  return *this;
}
Bytes& Bytes::U8(int value) {
  bytes.push_back(uint8_t(value));
  return *this;
}
Bytes& Bytes::Le16(int value) { return U8(value & 0xFF).U8((value >> 8) & 0xFF); }
Bytes& Bytes::Le32(uint32_t value) { return Le16(int(value & 0xFFFF)).Le16(int(value >> 16)); }
Bytes& Bytes::Repeat(int value, size_t count) {
  bytes.insert(bytes.end(), count, uint8_t(value));
  return *this;
}

namespace {

// File header and 40-byte information header of an uncompressed Windows BMP.
Bytes BmpHeaders(int width, int height, int bits, int colorsUsed, uint32_t compression,
                 uint32_t pixelBytes) {
  uint32_t tableBytes = 4u * uint32_t(colorsUsed ? colorsUsed : (bits <= 8 ? 1 << bits : 0));
  uint32_t offset = 14 + 40 + tableBytes;
  Bytes b;
  b.Text("BM")                  // type
      .Le32(offset + pixelBytes)  // file size
      .Le16(0).Le16(0)            // reserved
      .Le32(offset);              // pixel offset
  b.Le32(40)                    // header size: Windows
      .Le32(uint32_t(width)).Le32(uint32_t(height))
      .Le16(1)                  // planes
      .Le16(bits)
      .Le32(compression)
      .Le32(pixelBytes)         // image size
      .Le32(2835).Le32(2835)    // resolution
      .Le32(uint32_t(colorsUsed))
      .Le32(uint32_t(colorsUsed));  // colours important
  return b;
}

}  // namespace

std::vector<uint8_t> Bmp24(int width, int height, bool withPixels) {
  uint32_t stride = (uint32_t(width) * 24 + 31) / 32 * 4;
  Bytes b = BmpHeaders(width, height, 24, 0, 0, stride * uint32_t(height));
  if (!withPixels) return b.bytes;
  // Rows bottom-up, blue-green-red, each padded to 4 bytes (3 x 3 = 9 -> 12).
  b.U8(255).U8(0).U8(0).U8(0).U8(255).U8(0).U8(0).U8(0).U8(255).Repeat(0, 3);      // bottom
  b.U8(255).U8(255).U8(255).U8(0).U8(0).U8(0).U8(128).U8(128).U8(128).Repeat(0, 3);  // top
  return b.bytes;
}

std::vector<uint8_t> Bmp8ThreeColours() {
  Bytes b = BmpHeaders(4, 2, 8, 3, 0, 8);
  b.U8(0).U8(0).U8(0).U8(0)          // 0 black
      .U8(255).U8(255).U8(255).U8(0)  // 1 white
      .U8(0).U8(0).U8(255).U8(0);     // 2 red
  b.U8(2).U8(1).U8(0).U8(1);  // bottom row
  b.U8(0).U8(1).U8(2).U8(0);  // top row
  return b.bytes;
}

std::vector<uint8_t> Bmp8IndexesPastTable() {
  Bytes b = BmpHeaders(4, 2, 8, 2, 0, 8);
  b.U8(0x20).U8(0x40).U8(0x60).U8(0)   // 0
      .U8(0xA0).U8(0xB0).U8(0xC0).U8(0);  // 1
  b.U8(1).U8(9).U8(0).U8(1);  // bottom row
  b.U8(0).U8(1).U8(5).U8(0);  // top row
  return b.bytes;
}

std::vector<uint8_t> Os2Bmp1() {
  Bytes b;
  b.Text("BM").Le32(14 + 12 + 6 + 12).Le16(0).Le16(0).Le32(14 + 12 + 6);
  b.Le32(12)          // header size: OS/2 core header
      .Le16(5).Le16(3)  // width, height
      .Le16(1)          // planes
      .Le16(1);         // bits per pixel
  b.U8(0).U8(0).U8(0).U8(255).U8(255).U8(255);  // 3-byte entries: black, white
  b.U8(0xA8).Repeat(0, 3).U8(0x50).Repeat(0, 3).U8(0xF8).Repeat(0, 3);  // rows of 4 bytes
  return b.bytes;
}

std::vector<uint8_t> BmpV5Rle8() {
  Bytes b;
  b.Text("BM").Le32(14 + 124 + 12 + 6).Le16(0).Le16(0).Le32(14 + 124 + 12);
  b.Le32(124)                       // header size: fifth Windows version
      .Le32(4).Le32(2)              // width, height
      .Le16(1).Le16(8)              // planes, bits per pixel
      .Le32(1)                      // BI_RLE8
      .Le32(6)                      // image size: the coded bytes
      .Le32(0).Le32(0)              // resolution
      .Le32(3).Le32(3)              // colours used, important
      .Repeat(0, 124 - 40);         // masks and colour-space fields
  b.Repeat(0, 4).Repeat(255, 3).U8(0).U8(0).U8(0).U8(255).U8(0);  // black, white, red
  b.U8(4).U8(1).U8(0).U8(0).U8(4).U8(2);  // four white, end of line, four red
  return b.bytes;
}

std::vector<uint8_t> Bmp32Bitfields() {
  Bytes b;
  b.Text("BM").Le32(14 + 40 + 12 + 8).Le16(0).Le16(0).Le32(14 + 40 + 12);
  b.Le32(40).Le32(2).Le32(1).Le16(1).Le16(32)  // header size, width, height, planes, bits
      .Le32(3)                                   // BI_BITFIELDS
      .Le32(8).Le32(0).Le32(0).Le32(0).Le32(0);  // image size, resolution, colours
  b.Le32(0xFF00).Le32(0xFF0000).Le32(0xFF);  // red, green, blue masks after the header
  b.Le32(0xFF00).Le32(0xFF);                 // red, blue
  return b.bytes;
}

std::vector<uint8_t> BmpCompressed() {
  Bytes b = BmpHeaders(4, 2, 8, 2, 4 /* BI_JPEG */, 4);
  b.Repeat(0, 8).Repeat(0, 4);
  return b.bytes;
}

std::vector<uint8_t> GifCutShort(int localEntries) {
  int localBits = 0;
  while (localEntries > (2 << localBits)) ++localBits;
  Bytes b;
  b.Text("GIF89a");
  b.Le16(4).Le16(4)  // logical screen 4 x 4
      .U8(0x80)      // global table present, 2 entries
      .U8(0)         // background index
      .U8(0);        // aspect
  b.U8(0).U8(0).U8(0).U8(255).U8(255).U8(255);  // global table: black, white
  b.Text(",").Le16(0).Le16(0).Le16(4).Le16(4)   // image descriptor at 0,0, 4 x 4
      .U8(localEntries ? 0x80 | localBits : 0);  // local table flag and size
  for (int i = 0; i < localEntries; ++i) b.U8(i).U8(i).U8(i);
  b.U8(2);  // LZW minimum code size: clear 4, end 5, first codes 3 bits wide
  // Codes clear(4), 0, 1, end(5) at 3 bits each, lowest bits first: 0x0A44.
  b.U8(2).U8(0x44).U8(0x0A).U8(0);  // one 2-byte sub-block, then the terminator
  b.Text(";");
  return b.bytes;
}

std::vector<uint8_t> GifClaimingHugeSize() {
  Bytes b;
  b.Text("GIF87a");
  b.Le16(30000).Le16(30000)  // logical screen
      .U8(0x80)              // global table present, 2 entries
      .U8(0)                 // background index
      .U8(0);                // aspect
  b.U8(0).U8(0).U8(0).U8(255).U8(255).U8(255);     // global table: black, white
  b.Text(",").Le16(0).Le16(0).Le16(30000).Le16(30000)  // image descriptor
      .U8(0);                                          // no local table
  b.U8(2);  // LZW minimum code size
  // Zero bits read as code 0, one black pixel each: enough data that the file could hold
  // the claimed size, were every code a string of the longest length.
  for (int block = 0; block < 1000; ++block) b.U8(255).Repeat(0, 255);
  b.U8(0).Text(";");
  return b.bytes;
}

std::vector<uint8_t> TargaMapped10() {
  Bytes b;
  b.U8(0)        // ID length
      .U8(1)     // colour map present
      .U8(1)     // type 1: colour-mapped
      .Le16(0)   // first map index
      .Le16(10)  // map length
      .U8(24)    // map entry size
      .Le16(0).Le16(0)  // origin
      .Le16(2).Le16(1)  // width, height
      .U8(8)            // pixel depth
      .U8(0x20);        // top-down
  for (int i = 0; i < 10; ++i) b.U8(i * 20).U8(i * 10).U8(i * 5);  // blue, green, red
  b.U8(3).U8(9);
  return b.bytes;
}

std::vector<uint8_t> Targa24() {
  Bytes b;
  b.U8(0).U8(0)     // no ID, no colour map
      .U8(2)        // type 2: true colour
      .Le16(0).Le16(0).U8(0)
      .Le16(0).Le16(0)
      .Le16(2).Le16(2)
      .U8(24)
      .U8(0x20);
  b.U8(255).U8(0).U8(0).U8(0).U8(255).U8(0).U8(0).U8(0).U8(255).U8(9).U8(9).U8(9);
  return b.bytes;
}
