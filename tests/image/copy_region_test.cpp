// Region copies between pictures: clipping at the destination's and the source's edges, the
// kinds copied here (24 to 24, equal palettes, 8 to 24) and CreateFromRegion.
#include <gtest/gtest.h>

#include "image/dib_image.h"
#include "picture_fixtures.h"
#include "support/recording_host.h"

namespace {

// A 4 x 4 palette picture whose pixel (x, y) is 10 * y + x.
void MakeNumbered(DIBImage& image) {
  // Each index tells its source position, so 21 in a dump came from x 1, y 2. The largest is 33,
  // inside the 64 table entries.
  MakeIndexed(image, 4, 4, DistinctTable(64), 64, [](int x, int y) { return 10 * y + x; });
}

// Uses the same table as MakeNumbered, so the palettes are equal and indices can be copied
// unchanged. Untouched pixels show as 0 in the dumps.
void MakeBlank(DIBImage& image, int width, int height) {
  ASSERT_TRUE(image.Create(width, height, false, DistinctTable(64).data(), 64, 0));
}

TEST(CopyRegion, EqualPalettesCopyIndicesAtTheDestinationPosition) {
  RecordingHost host;
  DIBImage source, destination;
  MakeNumbered(source);
  MakeBlank(destination, 4, 3);
  // The destination corner comes first, then the source rectangle with inclusive corners: x 1 to 2
  // and y 2 to 3 make a 2 x 2 block.
  ASSERT_TRUE(destination.CopyRegion(1, 1, source, 1, 2, 2, 3));
  EXPECT_EQ(Dump(destination),
            "0 0 0 0 \n"
            "0 21 22 0 \n"
            "0 31 32 0 \n");
  EXPECT_EQ(host.busyCalls, 1);
  // The busy cursor and both locks taken for the copy must be given back by its end.
  EXPECT_EQ(host.busyDepth, 0);
  EXPECT_FALSE(destination.IsLocked());
  EXPECT_FALSE(source.IsLocked());
}

TEST(CopyRegion, NegativeDestinationCopiesTheLowerRightPartToTheOrigin) {
  DIBImage source, destination;
  MakeNumbered(source);
  MakeBlank(destination, 3, 3);
  // Cutting the destination at 0 moves the source start by the same amount, to (1, 2), so the
  // first pixel copied is 21. Only source rows 2 and 3 remain, which leaves the last destination
  // row as it was.
  ASSERT_TRUE(destination.CopyRegion(-1, -2, source, 0, 0, 3, 3));
  EXPECT_EQ(Dump(destination),
            "21 22 23 \n"
            "31 32 33 \n"
            "0 0 0 \n");
}

TEST(CopyRegion, RectanglePastTheDestinationIsCutAtRightAndBottom) {
  DIBImage source, destination;
  MakeNumbered(source);
  MakeBlank(destination, 3, 3);
  // Two pixels fit, at (1, 2) and (2, 2); they receive source pixels 0 and 1, so the 0 between the
  // untouched one and the 1 is a copied value.
  ASSERT_TRUE(destination.CopyRegion(1, 2, source, 0, 0, 3, 3));
  EXPECT_EQ(Dump(destination),
            "0 0 0 \n"
            "0 0 0 \n"
            "0 0 1 \n");
}

TEST(CopyRegion, RectanglePastTheSourceIsCutAtTheSourceEdges) {
  // Nothing outside the source picture is read: the part past its edges stays untouched.
  DIBImage source, destination;
  MakeNumbered(source);
  MakeBlank(destination, 4, 4);
  // No source pixel has the value 9, so a 9 in the dump marks a pixel the copy did not write.
  destination.FillRectIndex(Rect{0, 0, 3, 3}, 9);
  // Cutting the top from -1 to 0 pushes the destination down one row, so source row 0 lands in row
  // 1. Source row 3 would then land in row 4, past the destination's end.
  ASSERT_TRUE(destination.CopyRegion(0, 0, source, 2, -1, 7, 9));
  EXPECT_EQ(Dump(destination),
            "9 9 9 9 \n"
            "2 3 9 9 \n"
            "12 13 9 9 \n"
            "22 23 9 9 \n");
}

TEST(CopyRegion, TrueColourToTrueColourCopiesThreeBytes) {
  DIBImage source, destination;
  // Adding y changes just the lowest byte, which tells the rows apart: x 2, y 1 gives 0x030609 + 1
  // = 0x03060A.
  MakeTrueColor(source, 3, 2, [](int x, int y) { return uint32_t(0x010203 * (x + 1) + y); });
  ASSERT_TRUE(destination.Create(2, 2, true, nullptr, 0, 0));
  ASSERT_TRUE(destination.CopyRegion(0, 0, source, 1, 0, 2, 1));
  EXPECT_EQ(PixelColor(destination, 0, 0), 0x020406u);
  EXPECT_EQ(PixelColor(destination, 1, 0), 0x030609u);
  EXPECT_EQ(PixelColor(destination, 1, 1), 0x03060Au);
}

TEST(CopyRegion, PaletteToTrueColourTakesTheTableEntries) {
  DIBImage source, destination;
  std::vector<uint8_t> table(kColorTableBytes, 0);
  table[1 * 4 + 0] = 0x11;  // slot 1 blue
  table[1 * 4 + 1] = 0x22;  // slot 1 green
  table[1 * 4 + 2] = 0x33;  // slot 1 red
  MakeIndexed(source, 2, 1, table, 2, [](int x, int) { return x; });
  ASSERT_TRUE(destination.Create(2, 1, true, nullptr, 0, 0));
  ASSERT_TRUE(destination.CopyRegion(0, 0, source, 0, 0, 1, 0));
  EXPECT_EQ(PixelColor(destination, 0, 0), 0u);
  // The table stores blue, green, red, while PixelColor puts red in the highest byte.
  EXPECT_EQ(PixelColor(destination, 1, 0), 0x332211u);
}

TEST(CopyRegion, FailsWhenEitherPictureIsEmpty) {
  DIBImage picture, empty;
  MakeNumbered(picture);
  EXPECT_FALSE(picture.CopyRegion(0, 0, empty, 0, 0, 1, 1));
  EXPECT_FALSE(empty.CopyRegion(0, 0, picture, 0, 0, 1, 1));
  // A failed copy must not leave the picture that does exist locked.
  EXPECT_FALSE(picture.IsLocked());
}

TEST(CreateFromRegion, CopiesKindTableAndPixels) {
  DIBImage source, region;
  MakeNumbered(source);
  source.SetBackgroundIndex(7);
  ASSERT_TRUE(region.CreateFromRegion(source, 1, 1, 2, 3));
  EXPECT_EQ(region.GetColorCount(), 64);
  EXPECT_EQ(region.ColorAt(5), source.ColorAt(5));
  EXPECT_EQ(region.GetBackgroundIndex(), 7);
  EXPECT_EQ(Dump(region), "11 12 \n21 22 \n31 32 \n");

  // The source may be the picture itself.
  ASSERT_TRUE(region.CreateFromRegion(region, 1, 1, 1, 2));
  // Column 1, rows 1 to 2 of the earlier region remain, so the old pixels were read before the
  // object took its new content.
  EXPECT_EQ(Dump(region), "22 \n32 \n");
}

TEST(CreateFromRegion, EmptyRectangleLeavesTheObjectEmpty) {
  DIBImage source, region;
  MakeNumbered(source);
  ASSERT_TRUE(region.Create(2, 2, true, nullptr, 0, 0));
  // Left 3 is past right 2, so the rectangle is empty. The picture made just before is dropped as
  // well, not kept on failure.
  EXPECT_FALSE(region.CreateFromRegion(source, 3, 0, 2, 1));
  EXPECT_FALSE(region.HasPicture());
}

}  // namespace
