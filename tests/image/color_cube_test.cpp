// The ColorCube generated for palette pictures created without a table: levels per count,
// level values, and the entry order (red slowest, blue fastest).
#include <gtest/gtest.h>

#include "image/dib_image.h"

namespace {

// Checks how a requested colour count is split into red, green and blue levels, and which table
// those levels produce. The level counts multiply to the number of entries filled, and those
// entries then serve as the palette of a picture created without a table of its own.
struct CubeCase {
  const char* name;
  int count;
  int red, green, blue;
};

class CubeLevelsFor : public testing::TestWithParam<CubeCase> {};

TEST_P(CubeLevelsFor, Count) {
  const CubeCase& c = GetParam();
  CubeLevels levels = ColorCubeLevels(c.count);
  EXPECT_EQ(levels.red, c.red);
  EXPECT_EQ(levels.green, c.green);
  EXPECT_EQ(levels.blue, c.blue);
  // The table has room for all 256 entries whatever the count, which matters because two levels
  // per channel fill 8 entries even when 2 are asked for. Elsewhere the product may fall short:
  // 100 gives 5 * 6 * 3 = 90.
  uint8_t table[kColorTableBytes] = {};
  EXPECT_EQ(FillColorCube(c.count, table), c.red * c.green * c.blue);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CubeLevelsFor,
    testing::Values(CubeCase{"Two", 2, 2, 2, 2}, CubeCase{"Sixteen", 16, 2, 4, 2},
                    CubeCase{"Twenty", 20, 3, 3, 2}, CubeCase{"ThirtyFive", 35, 3, 3, 3},
                    CubeCase{"Hundred", 100, 5, 6, 3}, CubeCase{"TwoFiftyFive", 255, 6, 8, 5},
                    CubeCase{"Full", 256, 8, 8, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorCube, FullCubeLevelValues) {
  uint8_t table[kColorTableBytes] = {};
  ASSERT_EQ(FillColorCube(256, table), 256);
  // Levels are spread evenly over 0 to 255 and rounded to the nearest value: 2 * 255 / 7 = 72.86
  // becomes 73.
  const int redGreen[8] = {0, 36, 73, 109, 146, 182, 219, 255};
  const int blue[4] = {0, 85, 170, 255};
  for (int r = 0; r < 8; ++r)
    for (int g = 0; g < 8; ++g)
      for (int b = 0; b < 4; ++b) {
        // Entries are four bytes, blue first: r 1, g 2, b 3 is entry (1 * 8 + 2) * 4 + 3 = 43, at
        // byte 172.
        const uint8_t* quad = table + ((r * 8 + g) * 4 + b) * 4;
        ASSERT_EQ(quad[0], blue[b]) << r << g << b;
        ASSERT_EQ(quad[1], redGreen[g]) << r << g << b;
        ASSERT_EQ(quad[2], redGreen[r]) << r << g << b;
        ASSERT_EQ(quad[3], 0);
      }
}

TEST(ColorCube, TwoColourPictureIsBlackAndBlue) {
  DIBImage image;
  ASSERT_TRUE(image.Create(1, 1, false, nullptr, 2, 0));
  EXPECT_EQ(image.GetColorCount(), 2);
  EXPECT_EQ(image.ColorAt(0), (RgbQuad{0, 0, 0, 0}));
  // Blue varies fastest and has two levels, so entry 1 is full blue; the picture keeps the first
  // two entries of the cube.
  EXPECT_EQ(image.ColorAt(1), (RgbQuad{255, 0, 0, 0}));
}

}  // namespace
