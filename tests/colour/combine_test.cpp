// The palette-combining and quantizing branches of CopyRegion under each "CombineMode", with
// and without dithering.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "colour/colour_pictures.h"
#include "image/dib_image.h"

namespace {

// Cell-centre colours (components 8k + 4), so a median cut with room returns them exactly.
constexpr Colour kC1 = Rgb(100, 36, 196);
constexpr Colour kC2 = Rgb(20, 180, 60);
constexpr Colour kC3 = Rgb(220, 220, 28);
constexpr Colour kC4 = Rgb(60, 60, 140);

// Destination: 4 x 4 over {C1, C2, C3}, pixel (x, y) = (x + y) % 3.
void MakeDestination(DIBImage& image) {
  MakeIndexed(image, 4, 4, {kC1, kC2, kC3}, [](int x, int y) { return (x + y) % 3; });
}

std::vector<Colour> Colours(const DIBImage& image) {
  std::vector<Colour> out;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) out.push_back(ColourAt(image, x, y));
  return out;
}

// What the destination should show after the source's (0,0)-(1,1) went to (1,1).
std::vector<Colour> Expected(const DIBImage& destination, const DIBImage& source) {
  std::vector<Colour> out = Colours(destination);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) out[size_t(1 + y) * 4 + 1 + x] = ColourAt(source, x, y);
  return out;
}

std::vector<Colour> Table(const DIBImage& image) {
  std::vector<Colour> out;
  for (int i = 0; i < image.GetColorCount(); ++i) out.push_back(TableColour(image, i));
  return out;
}

std::string Name(bool dither) { return dither ? "Dithered" : "Plain"; }

class EightBitSource : public testing::TestWithParam<bool> {};

// 501: the destination keeps its table; the pasted colours exist in it, so they land exactly.
TEST_P(EightBitSource, DestinationPaletteStays) {
  QuantizingOptions options(501, GetParam());
  DIBImage destination, source;
  MakeDestination(destination);
  MakeIndexed(source, 2, 2, {kC3, kC1, kC2}, [](int x, int y) { return (x + 2 * y) % 3; });
  std::vector<Colour> expected = Expected(destination, source), table = Table(destination);
  ASSERT_TRUE(destination.CopyRegion(1, 1, source, 0, 0, 1, 1));
  EXPECT_EQ(Table(destination), table);
  EXPECT_EQ(Colours(destination), expected);
}

// 500: the destination takes the source's table; its own colours exist there, so the picture
// looks the same and the pasted indexes are the source's.
TEST_P(EightBitSource, SourcePaletteReplacesTheDestinations) {
  QuantizingOptions options(500, GetParam());
  DIBImage destination, source;
  MakeDestination(destination);
  std::vector<Colour> sourceTable = {kC4, kC3, kC1, kC2, Rgb(255, 255, 255)};
  MakeIndexed(source, 2, 2, sourceTable, [](int x, int y) { return x + 2 * y; });
  std::vector<Colour> expected = Expected(destination, source);
  ASSERT_TRUE(destination.CopyRegion(1, 1, source, 0, 0, 1, 1));
  EXPECT_EQ(Table(destination), sourceTable);
  EXPECT_EQ(destination.Header().biClrImportant, 5u);
  EXPECT_EQ(Colours(destination), expected);
  EXPECT_EQ(IndexAt(destination, 2, 2), 3);
}

// 502: one median-cut palette of "NColorsCreatePal" from both whole pictures. Four occupied
// cells fit the four cut slots of 20, so every colour survives exactly, and C4, which lies
// outside the copied rectangle, is in the palette too.
TEST_P(EightBitSource, MergedPaletteFromBothPictures) {
  QuantizingOptions options(502, GetParam(), 20);
  DIBImage destination, source;
  MakeDestination(destination);
  MakeIndexed(source, 3, 2, {kC3, kC1, kC4}, [](int x, int y) { return x == 2 ? 2 : (x + y) % 2; });
  std::vector<Colour> expected = Expected(destination, source);
  ASSERT_TRUE(destination.CopyRegion(1, 1, source, 0, 0, 1, 1));
  ASSERT_EQ(destination.GetColorCount(), 20);
  EXPECT_EQ(Colours(destination), expected);
  std::vector<Colour> table = Table(destination);
  std::set<Colour> cut(table.begin() + 8, table.begin() + 12);
  EXPECT_EQ(cut, (std::set<Colour>{kC1, kC2, kC3, kC4}));
}

INSTANTIATE_TEST_SUITE_P(CombineMode, EightBitSource, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return Name(info.param); });

TEST(CombineMode, PlainDestinationPaletteTakesTheNearestEntry) {
  QuantizingOptions options(501, false);
  DIBImage destination, source;
  MakeDestination(destination);
  // (110, 40, 180) is nearest C1; (210, 230, 40) nearest C3.
  MakeIndexed(source, 2, 1, {Rgb(110, 40, 180), Rgb(210, 230, 40)}, [](int x, int) { return x; });
  ASSERT_TRUE(destination.CopyRegion(0, 0, source, 0, 0, 1, 0));
  EXPECT_EQ(IndexAt(destination, 0, 0), 0);
  EXPECT_EQ(IndexAt(destination, 1, 0), 2);
}

TEST(CombineMode, UnknownModeLeavesTheRegion) {
  QuantizingOptions options(499, false);
  DIBImage destination, source;
  MakeDestination(destination);
  MakeIndexed(source, 2, 2, {kC4}, [](int, int) { return 0; });
  std::vector<uint8_t> before = BlockBytes(destination);
  EXPECT_TRUE(destination.CopyRegion(1, 1, source, 0, 0, 1, 1));
  EXPECT_EQ(BlockBytes(destination), before);
}

class TrueColourSource : public testing::TestWithParam<std::tuple<int, bool>> {};

// 500 and 501 map the pasted pixels onto the destination's table, which stays.
TEST_P(TrueColourSource, QuantizedOntoTheDestinationPalette) {
  auto [mode, dither] = GetParam();
  QuantizingOptions options(mode, dither);
  DIBImage destination, source;
  MakeDestination(destination);
  MakeTrueColour(source, 2, 2, [](int x, int y) { return x == y ? kC2 : kC3; });
  std::vector<Colour> expected = Expected(destination, source), table = Table(destination);
  ASSERT_TRUE(destination.CopyRegion(1, 1, source, 0, 0, 1, 1));
  EXPECT_EQ(Table(destination), table);
  EXPECT_EQ(Colours(destination), expected);
}

INSTANTIATE_TEST_SUITE_P(CombineMode, TrueColourSource,
                         testing::Combine(testing::Values(500, 501), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                           return "Mode" + std::to_string(std::get<0>(info.param)) +
                                  Name(std::get<1>(info.param));
                         });

class TrueColourMerge : public testing::TestWithParam<bool> {};

// 502 from a true-colour source: the whole source joins the histogram.
TEST_P(TrueColourMerge, MergedPaletteKeepsEveryColour) {
  QuantizingOptions options(502, GetParam(), 20);
  DIBImage destination, source;
  MakeDestination(destination);
  MakeTrueColour(source, 3, 2, [](int x, int y) { return x == 2 ? kC4 : y ? kC1 : kC3; });
  std::vector<Colour> expected = Expected(destination, source);
  ASSERT_TRUE(destination.CopyRegion(1, 1, source, 0, 0, 1, 1));
  ASSERT_EQ(destination.GetColorCount(), 20);
  EXPECT_EQ(Colours(destination), expected);
  std::vector<Colour> table = Table(destination);
  EXPECT_EQ(std::set<Colour>(table.begin() + 8, table.begin() + 12),
            (std::set<Colour>{kC1, kC2, kC3, kC4}));
}

INSTANTIATE_TEST_SUITE_P(CombineMode, TrueColourMerge, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return Name(info.param); });

}  // namespace
