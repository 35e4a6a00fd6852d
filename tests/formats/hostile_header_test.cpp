// Resource limits of the readers: tiny files whose headers declare huge pictures. Each is read in
// a child process under an address-space cap of a few megabytes and a CPU cap; a reader must
// refuse or read what is there without asking for memory the file cannot describe, or crashing.
// The quiet (thumbnail) rows can only show crashes and runaway time: that path reports nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "bmp_fixtures.h"
#include "capped_read.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Le16(int v) { return {uint8_t(v), uint8_t(v >> 8)}; }
Bytes Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
Bytes Be16(int v) { return {uint8_t(v >> 8), uint8_t(v)}; }

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Pads with `fill` up to `total` bytes (pixel data that can never describe the declared size).
Bytes PadTo(Bytes bytes, size_t total, uint8_t fill = 0x5A) {
  while (bytes.size() < total) bytes.push_back(fill);
  return bytes;
}

Bytes WindowsBmp(int width, int height, int bits, int colours, uint32_t compression = 0) {
  Bytes table(size_t(colours) * 4, 0x80);
  uint32_t offset = 14 + 40 + uint32_t(table.size());
  return PadTo(Join({{'B', 'M'}, Le32(100),  // type, file size
                     Le32(0), Le32(offset),   // reserved, pixel offset
                     Le32(40), Le32(uint32_t(width)), Le32(uint32_t(height)),  // size, w, h
                     Le16(1), Le16(bits), Le32(compression), Le32(0),  // planes, bits, coding, size
                     Le32(0), Le32(0), Le32(uint32_t(colours)), Le32(0),  // ppm x/y, used, imp.
                     table}),
               100);
}

Bytes Os2Bmp(int width, int height) {
  return PadTo(Join({{'B', 'M'}, Le32(100), Le32(0), Le32(14 + 12 + 6),
                     Le32(12), Le16(width), Le16(height), Le16(1), Le16(1),  // 1-bit core header
                     {0, 0, 0, 255, 255, 255}}),                              // two RGBTRIPLEs
               100);
}

// imageType 1 carries a two-entry 24-bit map; `runs` fills the data with 128-pixel run packets.
Bytes Targa(int imageType, int width, int height, int depth, bool runs) {
  bool mapped = imageType == 1 || imageType == 9;
  Bytes map = mapped ? Bytes(6, 0x40) : Bytes();
  Bytes head = Join({{0, uint8_t(mapped ? 1 : 0), uint8_t(imageType)},  // id length, map, type
                     Le16(0), Le16(mapped ? 2 : 0), {uint8_t(mapped ? 24 : 0)},  // map spec
                     Le16(0), Le16(0), Le16(width), Le16(height),      // origin, size
                     {uint8_t(depth), 0x20},                           // depth, top-left
                     map});
  if (!runs) return PadTo(head, 100);
  Bytes packet(1 + size_t(depth / 8), 0x33);
  packet[0] = 0xFF;  // run of 128
  while (head.size() + packet.size() <= 100) head.insert(head.end(), packet.begin(), packet.end());
  return head;
}

Bytes Gif(int width, int height) {
  Bytes data = {0x8C, 0x2D, 0x99, 0x87, 0x2A, 0x1C, 0xDC, 0x33, 0xA0, 0x02, 0x75, 0xEC};
  return Join({{'G', 'I', 'F', '8', '9', 'a'}, Le16(width), Le16(height),
               {0x80, 0, 0},                 // global table of 2, background 0, aspect
               {0, 0, 0, 255, 255, 255},     // the table
               {','}, Le16(0), Le16(0), Le16(width), Le16(height), {0},  // image descriptor
               {2, uint8_t(data.size())}, data});  // LZW minimum code size, one sub-block; no end
}

// A baseline greyscale JPEG: a made-up quantisation table, the Huffman tables and first scan
// bytes of a real 16 x 16 file, the frame size replaced; the scan is cut short, no EOI.
Bytes Jpeg(int width, int height) {
  Bytes dqt = {0xFF, 0xDB, 0x00, 0x43, 0x00};  // DQT, length 67, table 0 of 8-bit entries
  for (int i = 0; i < 64; ++i) dqt.push_back(uint8_t(16 + i));
  // SOF0, length 11, 8-bit samples, size, one component (id 1, 1 x 1 sampling, table 0).
  Bytes sof = Join({{0xFF, 0xC0, 0x00, 0x0B, 8}, Be16(height), Be16(width), {1, 1, 0x11, 0}});
  // DHT DC table 0 and AC table 0: sixteen code counts, then the symbols.
  Bytes dhtDc = {0xFF, 0xC4, 0x00, 0x15, 0x00, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 0x03, 0x06};
  Bytes dhtAc = {0xFF, 0xC4, 0x00, 0x17, 0x10, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 0x00, 0x02, 0x05, 0x62};
  Bytes sos = {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0x00, 0x00, 0x3F, 0x00};  // SOS: component 1, all 64
  Bytes scan = {0x9D, 0x58, 0xF9, 0x11, 0x63, 0xE4, 0xBC, 0x58};
  return Join({{0xFF, 0xD8}, dqt, sof, dhtDc, dhtAc, sos, scan});
}

struct HostileFile {
  const char* name;
  Bytes bytes;
};

void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.name; }

std::string RowName(const testing::TestParamInfo<std::tuple<HostileFile, bool>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_quiet" : "");
}

class HostileHeaderTest : public testing::TestWithParam<std::tuple<HostileFile, bool>> {};

TEST_P(HostileHeaderTest, ReadsWithinAFewMegabytesAndASecond) {
#ifdef OMBRIX_UNDER_ASAN
  GTEST_SKIP() << "address-space caps do not work under AddressSanitizer";
#endif
  const auto& [file, quiet] = GetParam();
  test_support::ScratchDir folder;
  std::string path = folder.File("hostile.bin");
  bmp_test::WriteFile(path, file.bytes);

  EXPECT_TRUE(capped_read::ReadsWithinCaps(path, file.bytes.size(), quiet));
}

INSTANTIATE_TEST_SUITE_P(
    Readers, HostileHeaderTest,
    testing::Combine(
        testing::Values(
            HostileFile{"bmp_24bit_65535x65535", WindowsBmp(65535, 65535, 24, 0)},
            HostileFile{"bmp_24bit_4000x3000", WindowsBmp(4000, 3000, 24, 0)},
            HostileFile{"bmp_8bit_65535x65535", WindowsBmp(65535, 65535, 8, 2)},
            HostileFile{"bmp_1bit_65535x65535", WindowsBmp(65535, 65535, 1, 2)},
            HostileFile{"os2_bmp_1bit_65535x65535", Os2Bmp(65535, 65535)},
            HostileFile{"bmp_32bit_65535x65535", WindowsBmp(65535, 65535, 32, 0)},
            HostileFile{"bmp_16bit_4000x3000", WindowsBmp(4000, 3000, 16, 0)},
            // Runs of 90 pixels (0x5A) fill the data.
            HostileFile{"bmp_rle8_65535x65535", WindowsBmp(65535, 65535, 8, 2, 1)},
            HostileFile{"bmp_rle4_4000x3000", WindowsBmp(4000, 3000, 4, 2, 2)},
            HostileFile{"tga_truecolour_65535x65535", Targa(2, 65535, 65535, 24, false)},
            HostileFile{"tga_truecolour_4000x3000", Targa(2, 4000, 3000, 24, false)},
            HostileFile{"tga_mapped_65535x65535", Targa(1, 65535, 65535, 8, false)},
            HostileFile{"tga_grey_65535x65535", Targa(3, 65535, 65535, 8, false)},
            HostileFile{"tga_rle_truecolour_65535x65535", Targa(10, 65535, 65535, 24, true)},
            HostileFile{"tga_rle_grey_65535x65535", Targa(11, 65535, 65535, 8, true)},
            HostileFile{"gif_65535x65535", Gif(65535, 65535)},
            HostileFile{"gif_4000x3000", Gif(4000, 3000)},
            HostileFile{"jpeg_65500x65500", Jpeg(65500, 65500)},
            HostileFile{"jpeg_4000x3000", Jpeg(4000, 3000)}),
        testing::Bool()),
    RowName);

}  // namespace
