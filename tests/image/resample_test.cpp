// Nearest-neighbour resampling anchored at the bottom-left corner, the conversions between
// kinds, and Resize keeping the old block as the undo snapshot.
#include <gtest/gtest.h>

#include "image/dib_image.h"
#include "picture_fixtures.h"
#include "support/recording_host.h"

namespace {

// A palette picture whose pixel (x, y) is 10 * y + x.
void MakeNumbered(DIBImage& image, int width, int height) {
  // Indices are distinct while the width is at most 10, and stay inside the 100-colour table while
  // the height is at most 10 too. An expected dump can then be read as source positions: 21 is
  // column 1 of row 2, with row 0 at the top.
  MakeIndexed(image, width, height, DistinctTable(100), 100,
              [](int x, int y) { return 10 * y + x; });
}

struct SampleCase {
  const char* name;
  int sourceWidth, sourceHeight, width, height;
  const char* expected;  // the numbered source's indices after resampling
};

class ResampleSampling : public testing::TestWithParam<SampleCase> {};

// The expected values follow integer division: destination column x reads source column x *
// sourceWidth / width, and rows do the same counted from the bottom. From 2 x 3 to 3 x 5, columns
// read 0, 0, 1; rows from the bottom read 0, 0, 1, 1, 2, which are rows 2, 2, 1, 1, 0 from the
// top.
TEST_P(ResampleSampling, PicksRowsFromTheBottomAndColumnsFromTheLeft) {
  const SampleCase& c = GetParam();
  DIBImage source, destination;
  MakeNumbered(source, c.sourceWidth, c.sourceHeight);
  // Both pictures get the same table, so colour matching leaves the indices alone and the dump
  // shows the sampling by itself.
  ASSERT_TRUE(destination.Create(c.width, c.height, false, DistinctTable(100).data(), 100, 0));
  ASSERT_TRUE(destination.Resample(destination.GetRect(), source, source.GetRect()));
  EXPECT_EQ(Dump(destination), c.expected);
  // Resample has to give back whatever locks it takes, on the source as well as the destination.
  EXPECT_FALSE(destination.IsLocked());
  EXPECT_FALSE(source.IsLocked());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResampleSampling,
    testing::Values(
        // Rows 3 and 1, columns 0 and 2 stay.
        SampleCase{"Shrink4x4To2x2", 4, 4, 2, 2, "10 12 \n30 32 \n"},
        // The top row and the right column are the ones left out.
        SampleCase{"Shrink3x3To2x2", 3, 3, 2, 2, "10 11 \n20 21 \n"},
        SampleCase{"Enlarge2x2To4x4", 2, 2, 4, 4,
                   "0 0 1 1 \n0 0 1 1 \n10 10 11 11 \n10 10 11 11 \n"},
        // Row repeats are counted from the bottom: the top row appears once.
        SampleCase{"Enlarge2x3To3x5", 2, 3, 3, 5,
                   "0 0 1 \n10 10 11 \n10 10 11 \n20 20 21 \n20 20 21 \n"},
        SampleCase{"SameSize", 3, 2, 3, 2, "0 1 2 \n10 11 12 \n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Resample, FillsOnlyTheDestinationRectangleFromTheSourceRectangle) {
  DIBImage source, destination;
  MakeNumbered(source, 4, 4);
  ASSERT_TRUE(destination.Create(4, 3, false, DistinctTable(100).data(), 100, 0));
  // Both corners of a Rect belong to it: the destination part is 3 columns by 2 rows, the source
  // part 2 by 2 with indices 21, 22, 31 and 32. Three columns drawn from two read 0, 0, 1, hence
  // 21 21 22; the top row and left column must keep their 0.
  ASSERT_TRUE(destination.Resample(Rect{1, 1, 3, 2}, source, Rect{1, 2, 2, 3}));
  EXPECT_EQ(Dump(destination),
            "0 0 0 0 \n"
            "0 21 21 22 \n"
            "0 31 31 32 \n");
}

TEST(Resample, SamePaletteMapsEveryIndexToItself) {
  DIBImage source, destination;
  std::vector<uint8_t> table = DistinctTable(256);
  // 16 * y + x yields each index from 0 to 255 once. Slot i has blue i, so no two slots share a
  // colour and a nearest-colour match has a single answer.
  MakeIndexed(source, 16, 16, table, 256, [](int x, int y) { return 16 * y + x; });
  ASSERT_TRUE(destination.Create(16, 16, false, table.data(), 256, 0));
  ASSERT_TRUE(destination.Resample(destination.GetRect(), source, source.GetRect()));
  EXPECT_EQ(Dump(destination), Dump(source));
}

// With black and white to choose from, grey 0x60 is 96 per channel from black and 159 from white,
// so it becomes 0. Grey 0xC0 is 192 from black and 63 from white, so it becomes 1.
TEST(Resample, OtherPaletteTakesTheNearestColour) {
  DIBImage source, destination;
  std::vector<uint8_t> greys(kColorTableBytes, 0);
  for (int i = 0; i < 3; ++i) std::memset(&greys[i * 4], 0x60 * i, 3);  // 00, 60, C0 greys
  MakeIndexed(source, 3, 1, greys, 3, [](int x, int) { return x; });
  ASSERT_TRUE(destination.Create(3, 1, false, nullptr, 2, 0));  // cube: black, blue ...
  std::vector<uint8_t> blackWhite(kColorTableBytes, 0);
  std::memset(&blackWhite[4], 0xFF, 3);
  destination.SetColorTable(blackWhite.data());
  ASSERT_TRUE(destination.Resample(destination.GetRect(), source, source.GetRect()));
  EXPECT_EQ(Dump(destination), "0 0 1 \n");
}

TEST(Resample, PaletteToTrueColourUsesTheSourceTable) {
  DIBImage source, destination;
  std::vector<uint8_t> table = DistinctTable(4);
  MakeIndexed(source, 2, 2, table, 4, [](int x, int y) { return 2 * y + x; });
  ASSERT_TRUE(destination.Create(4, 2, true, nullptr, 0, 0));
  ASSERT_TRUE(destination.Resample(destination.GetRect(), source, source.GetRect()));
  // Slot i is blue i, green 2i, red 3i: 0x00RRGGBB = 3i << 16 | 2i << 8 | i.
  auto slot = [](uint32_t i) { return 3 * i << 16 | 2 * i << 8 | i; };
  EXPECT_EQ(PixelColor(destination, 0, 0), slot(0));
  EXPECT_EQ(PixelColor(destination, 1, 0), slot(0));
  EXPECT_EQ(PixelColor(destination, 2, 0), slot(1));
  // Columns 2 and 3 both read source column 1, and row 1 reads row 1, so the index is 2 * 1 + 1 =
  // 3 and the colour 0x090603.
  EXPECT_EQ(PixelColor(destination, 3, 1), slot(3));
}

TEST(Resample, TrueColourToPaletteLooksUpTheDestinationTable) {
  DIBImage source, destination;
  // Near-primary colours, each closest to one corner of the eight-colour cube.
  const uint32_t colors[4] = {0x00F01010, 0x0010F010, 0x001010F0, 0x00E0E0E0};
  // None of these equals a cube colour exactly, so a lookup by equality would find no index for
  // them.
  MakeTrueColor(source, 4, 1, [&](int x, int) { return colors[x]; });
  ASSERT_TRUE(destination.Create(4, 1, false, nullptr, 8, 0));  // index = r * 4 + g * 2 + b
  ASSERT_TRUE(destination.Resample(destination.GetRect(), source, source.GetRect()));
  EXPECT_EQ(Dump(destination), "4 2 1 7 \n");
}

TEST(Resample, TrueColourToTrueColourCopiesPixels) {
  DIBImage source, destination;
  MakeTrueColor(source, 2, 1, [](int x, int) { return x ? 0x00ABCDEFu : 0x00123456u; });
  ASSERT_TRUE(destination.Create(4, 1, true, nullptr, 0, 0));
  ASSERT_TRUE(destination.Resample(destination.GetRect(), source, source.GetRect()));
  EXPECT_EQ(Dump(destination), "123456 123456 ABCDEF ABCDEF \n");
}

TEST(Resample, RefusesRectanglesOutsideTheirPictures) {
  DIBImage source, destination;
  MakeNumbered(source, 4, 4);
  ASSERT_TRUE(destination.Create(4, 4, false, DistinctTable(100).data(), 100, 0));
  // The corners are inclusive, so a right edge of 4 names a fifth column in a picture 4 wide.
  EXPECT_FALSE(destination.Resample(destination.GetRect(), source, Rect{0, 0, 4, 3}));
  EXPECT_FALSE(destination.Resample(Rect{-1, 0, 3, 3}, source, source.GetRect()));
  EXPECT_FALSE(destination.Resample(Rect{2, 0, 1, 3}, source, source.GetRect()));
  DIBImage empty;
  EXPECT_FALSE(destination.Resample(destination.GetRect(), empty, Rect{}));
  EXPECT_FALSE(destination.IsLocked());
}

TEST(Resize, KeepsTheOldBlockAsTheUndoSnapshot) {
  RecordingHost host;
  DIBImage image;
  MakeNumbered(image, 4, 4);
  std::string original = Dump(image);
  image.SetBackgroundIndex(5);
  ASSERT_TRUE(image.Resize(2, 2));
  EXPECT_EQ(Dump(image), "10 12 \n30 32 \n");
  EXPECT_EQ(image.GetColorCount(), 100);
  EXPECT_EQ(image.ColorAt(42), (RgbQuad{42, 84, 126, 0}));
  EXPECT_EQ(image.GetBackgroundIndex(), 5);
  ASSERT_EQ(image.GetUndoKind(), UndoKind::Picture);

  // Undo swaps the current block with the kept one: the first call brings back the 4 x 4 picture,
  // the second works as a redo and returns to 2 x 2.
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(Dump(image), original);
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(image.Width(), 2);
}

TEST(Resize, SameSizeGivesAnIdenticalPictureAndStillASnapshot) {
  DIBImage image;
  MakeTrueColor(image, 3, 2, [](int x, int y) { return uint32_t(0x102030 * (x + 1) + y); });
  std::string original = Dump(image);
  ASSERT_TRUE(image.Resize(3, 2));
  EXPECT_EQ(Dump(image), original);
  EXPECT_TRUE(image.CanUndo());
}

TEST(Resize, FailureLeavesThePictureAndItsSnapshot) {
  DIBImage image;
  MakeNumbered(image, 4, 4);
  // A colour-table snapshot is in place first, so its kind would give away a failed Resize that
  // had put a Picture snapshot over it.
  image.SetUndoColorTable(DistinctTable(100).data());
  std::string original = Dump(image);
  EXPECT_FALSE(image.Resize(0, 3));
  EXPECT_EQ(Dump(image), original);
  EXPECT_EQ(image.GetUndoKind(), UndoKind::ColorTable);
  DIBImage empty;
  EXPECT_FALSE(empty.Resize(2, 2));
}

}  // namespace
