// Channel masks of 16 and 32-bit BMPs: which masks describe a pixel, and how each channel's
// value widens to 0..255 (round(value * 255 / largest), so a full channel is 255).
#include <gtest/gtest.h>

#include <vector>

#include "formats/bmp_bitfields.h"

namespace {

struct MaskCase {
  const char* name;
  BmpChannelMasks masks;
  int bits;
  bool valid;
};

class BmpMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(BmpMasks, AreJudged) {
  EXPECT_EQ(ValidBmpMasks(GetParam().masks, GetParam().bits), GetParam().valid);
}

// A mask of 0 stands for a channel the pixel lacks and is accepted, as in NoBlueBits. The refused
// sets break one rule apiece: Overlapping shares bit 11 (0xF800 & 0x0FE0 is 0x0800), SplitChannel
// has a gap in 0x00F1 between bit 0 and bits 4 to 7, and PastSixteenBits puts red at bits 16 to 20
// of a 16-bit pixel.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BmpMasks,
    ::testing::Values(MaskCase{"Default16", DefaultBmpMasks(16), 16, true},
                      MaskCase{"Default32", DefaultBmpMasks(32), 32, true},
                      MaskCase{"FiveSixFive", {0xF800, 0x07E0, 0x001F}, 16, true},
                      MaskCase{"NoBlueBits", {0xFF00, 0x00FF, 0}, 16, true},
                      MaskCase{"OneChannelOfAllBits", {0xFFFFFFFF, 0, 0}, 32, true},
                      MaskCase{"TopBitsOf32", {0xFF000000, 0xFF0000, 0xFF00}, 32, true},
                      MaskCase{"Overlapping", {0xF800, 0x0FE0, 0x001F}, 16, false},
                      MaskCase{"SplitChannel", {0xF000, 0x0F00, 0x00F1}, 16, false},
                      MaskCase{"PastSixteenBits", {0x1F0000, 0x07E0, 0x001F}, 16, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The masks are listed red, green, blue, but `bgr` is in output order, blue first.
struct UnpackCase {
  const char* name;
  BmpChannelMasks masks;
  int bits;
  uint32_t pixel;
  std::vector<uint8_t> bgr;
};

class BmpUnpack : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(BmpUnpack, WidensEachChannel) {
  const UnpackCase& c = GetParam();
  // The pixel twice, little-endian, so the second one shows the step between pixels.
  std::vector<uint8_t> in;
  // Each copy is bits / 8 bytes, lowest first: 0x4021 becomes 21 40.
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < c.bits / 8; ++i) in.push_back(uint8_t(c.pixel >> (8 * i)));
  // No case expects 0xEE, so a byte the unpacker leaves unwritten shows up as a mismatch.
  std::vector<uint8_t> out(6, 0xEE);
  BmpPixelUnpacker(c.masks, c.bits).UnpackRow(in.data(), out.data(), 2);
  std::vector<uint8_t> twice = c.bgr;
  twice.insert(twice.end(), c.bgr.begin(), c.bgr.end());
  EXPECT_EQ(out, twice);
}

// FiveBitChannelsApart splits 0x4021 into red 16, green 1 and blue 1, out of 31: 16 * 255 / 31 is
// 131.6, so 132, and 1 gives 8.2, so 8. In TwoBitsOneIsAThird the channels are 2, 3 and 1 bits
// wide and each holds 1, which gives 255 / 3 = 85, 255 / 7 = 36 and 255.
INSTANTIATE_TEST_SUITE_P(
    Pixels, BmpUnpack,
    ::testing::Values(
        UnpackCase{"FiveBitsFullAre255", DefaultBmpMasks(16), 16, 0x7FFF, {255, 255, 255}},
        UnpackCase{"UnusedTopBitIgnored", DefaultBmpMasks(16), 16, 0x8000, {0, 0, 0}},
        UnpackCase{"FiveBitChannelsApart", DefaultBmpMasks(16), 16, 0x4021, {8, 8, 132}},
        UnpackCase{"SixBitGreen", {0xF800, 0x07E0, 0x001F}, 16, 0x0020, {0, 4, 0}},
        UnpackCase{"TwoBitsOneIsAThird", {0xC000, 0x3800, 0x0400}, 16, 0x4C00, {255, 36, 85}},
        UnpackCase{"TenBitsRounded", {0x3FF00000, 0x000FFC00, 0x000003FF}, 32,
                   0x20000000 | 0x00000200, {128, 0, 128}},
        UnpackCase{"EightBitsAsTheyAre", DefaultBmpMasks(32), 32, 0xAB123456, {0x56, 0x34, 0x12}},
        UnpackCase{"NoBlueBitsReadAsZero", {0xFF00, 0x00FF, 0}, 16, 0xFFFF, {0, 255, 255}},
        UnpackCase{"AllThirtyTwoBits", {0xFFFFFFFF, 0, 0}, 32, 0xFFFFFFFF, {0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
