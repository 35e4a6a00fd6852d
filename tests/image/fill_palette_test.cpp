// Rectangle fills, the background colour and index, and the colour table with its logical
// palette: clipping, out-of-range indices, nearest colours and the palette hook.
#include <gtest/gtest.h>

#include "image/background.h"
#include "image/dib_image.h"
#include "picture_fixtures.h"
#include "support/recording_host.h"

namespace {

// Draws on tiny DIBImage pictures and compares the result pixel by pixel, mostly as Dump text,
// then checks that the colour table and the logical palette agree. The background colour is
// program-wide state that some fill tests change. The fixture therefore saves it on construction
// and puts it back on destruction, which also happens after a failed ASSERT. The palette tests
// leave that colour alone and run without the fixture.
class BackgroundGuard : public testing::Test {
 protected:
  BackgroundGuard() : saved_(ProgramBackgroundColor()) {}
  ~BackgroundGuard() override { SetProgramBackgroundColor(saved_); }

 private:
  uint32_t saved_;
};

using FillTest = BackgroundGuard;

TEST_F(FillTest, IndexFillIsCutAtThePictureEdges) {
  DIBImage image;
  ASSERT_TRUE(image.Create(4, 3, false, nullptr, 16, 0));
  // The right and bottom edges lie outside the 4 by 3 picture, so the fill shrinks to columns 2 to
  // 3 and rows 1 to 2.
  image.FillRectIndex(Rect{2, 1, 10, 10}, 7);
  EXPECT_EQ(Dump(image),
            "0 0 0 0 \n"
            "0 0 7 7 \n"
            "0 0 7 7 \n");
}

TEST_F(FillTest, IndexAtOrAboveTheColourCountFillsWithZero) {
  // 16 is the first index past a 16-entry table, 200 would still fit in a pixel byte, and -3 is
  // below the range.
  for (int index : {16, 200, -3}) {
    DIBImage image;
    ASSERT_TRUE(image.Create(3, 2, false, nullptr, 16, 0));
    // Puts 5 down first. The picture starts as zeros, so without this a fill that did nothing
    // would pass too.
    image.FillRectIndex(Rect{0, 0, 2, 1}, 5);
    image.FillRectIndex(Rect{0, 0, 2, 1}, index);
    EXPECT_EQ(Dump(image), "0 0 0 \n0 0 0 \n") << "index " << index;
  }
}

TEST_F(FillTest, ClippingKeepsOnePixelWideRectangles) {
  // Rectangles are inclusive: a single column or row is a real rectangle and gets filled.
  DIBImage image;
  ASSERT_TRUE(image.Create(3, 3, false, nullptr, 16, 0));
  image.FillRectIndex(Rect{1, 0, 1, 2}, 4);
  // Runs after the column fill, so the shared pixel (1, 2) ends as 3, not 4.
  image.FillRectIndex(Rect{0, 2, 2, 2}, 3);
  EXPECT_EQ(Dump(image), "0 4 0 \n0 4 0 \n3 3 3 \n");
  Rect r{-5, -5, 1, 1};
  EXPECT_TRUE(image.ClipToPicture(r));
  EXPECT_EQ(r, (Rect{0, 0, 1, 1}));
  // With nothing left inside the picture, the call returns false and resets the caller's rectangle
  // to the default one.
  Rect outside{5, 5, 9, 9};
  EXPECT_FALSE(image.ClipToPicture(outside));
  EXPECT_EQ(outside, Rect{});
}

TEST_F(FillTest, CreateFilledFillsAOnePixelWidePicture) {
  DIBImage image;
  ASSERT_TRUE(image.CreateFilled(1, 3, false, nullptr, 16, 7));
  EXPECT_EQ(Dump(image), "7 \n7 \n7 \n");
}

TEST_F(FillTest, ColourFillOfAPalettePictureTakesTheNearestEntry) {
  DIBImage image;
  ASSERT_TRUE(image.Create(2, 2, false, nullptr, 8, 0));  // cube (2, 2, 2): 0 black .. 7 white
  // The nearest cube corner is FF, FF, 00, which is entry 6.
  image.FillRectColor(Rect{0, 0, 1, 1}, 0x00F0F010);      // red F0, green F0, blue 10: yellow
  EXPECT_EQ(Dump(image), "6 6 \n6 6 \n");
}

TEST_F(FillTest, TrueColourFillWritesBlueGreenRed) {
  DIBImage image;
  ASSERT_TRUE(image.Create(3, 2, true, nullptr, 0, 0));
  image.FillRectColor(Rect{1, 0, 2, 1}, 0x00102030);
  ASSERT_TRUE(image.Lock());
  // Pixel 1 starts at byte 1 * 3 = 3. The row pointer is used only between Lock and Unlock.
  const uint8_t* top = image.RowPtr(0);
  EXPECT_EQ(top[3], 0x30);  // blue
  EXPECT_EQ(top[4], 0x20);  // green
  EXPECT_EQ(top[5], 0x10);  // red
  image.Unlock();
  EXPECT_EQ(PixelColor(image, 0, 0), 0u);
  EXPECT_EQ(PixelColor(image, 2, 1), 0x102030u);
}

TEST_F(FillTest, NewTrueColourPicturesPickUpTheProgramBackground) {
  SetProgramBackgroundColor(0x00112233);
  DIBImage image;
  EXPECT_EQ(image.GetBackgroundColor(), 0x112233u);
  // Changed again after construction, so the next checks show that creation uses the current
  // colour and not the one seen earlier.
  SetProgramBackgroundColor(0x00445566);
  ASSERT_TRUE(image.CreateFilled(2, 2, true, nullptr, 0, 0));
  EXPECT_EQ(image.GetBackgroundColor(), 0x445566u);
  EXPECT_EQ(PixelColor(image, 0, 0), 0x445566u);
  EXPECT_EQ(PixelColor(image, 1, 1), 0x445566u);
}

TEST_F(FillTest, PalettePicturesFillWithTheirBackgroundIndex) {
  DIBImage image;
  ASSERT_TRUE(image.CreateFilled(2, 2, false, nullptr, 16, 3));
  EXPECT_EQ(Dump(image), "3 3 \n3 3 \n");
  image.SetBackgroundIndex(9);
  // FillRect takes no colour: on a palette picture it writes the background index just set.
  image.FillRect(Rect{0, 0, 1, 1});
  EXPECT_EQ(Dump(image), "9 9 \n9 9 \n");
}

TEST_F(FillTest, SettingTheBackgroundColourSetsTheProgramWideOne) {
  DIBImage image;
  image.SetBackgroundColor(0x00ABCDEF);
  EXPECT_EQ(image.GetBackgroundColor(), 0xABCDEFu);
  EXPECT_EQ(ProgramBackgroundColor(), 0xABCDEFu);
  DIBImage later;
  EXPECT_EQ(later.GetBackgroundColor(), 0xABCDEFu);
}

TEST(PaletteTest, LogicalPaletteMirrorsTheColourTable) {
  RecordingHost host;
  DIBImage image;
  std::vector<uint8_t> table = DistinctTable(3);
  ASSERT_TRUE(image.Create(2, 2, false, table.data(), 3, 0));
  // Only a lower bound for creation; the later SetColorTable must report exactly one change.
  EXPECT_GE(host.paletteChanges, 1);
  const LogPalette* palette = image.GetPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->palVersion, 0x300);
  EXPECT_EQ(palette->palNumEntries, 3);
  // Slot 2 is stored as blue 2, green 4, red 6, so a swapped channel would show here.
  EXPECT_EQ(palette->entries[2].red, 6);
  EXPECT_EQ(palette->entries[2].green, 4);
  EXPECT_EQ(palette->entries[2].blue, 2);
  EXPECT_EQ(palette->entries[2].flags, 0);

  std::vector<uint8_t> recoloured = DistinctTable(3);
  recoloured[2 * 4 + 2] = 200;  // slot 2 red
  int before = host.paletteChanges;
  ASSERT_TRUE(image.SetColorTable(recoloured.data()));
  EXPECT_EQ(host.paletteChanges, before + 1);
  // Asks for the palette again, so the check does not rely on the earlier pointer outliving the
  // table change.
  EXPECT_EQ(image.GetPalette()->entries[2].red, 200);
  uint8_t out[kColorTableBytes] = {};
  ASSERT_TRUE(image.CopyColorTableTo(out));
  EXPECT_EQ(out[2 * 4 + 2], 200);
  EXPECT_EQ(image.ColorAt(2).red, 200);
}

TEST(PaletteTest, TrueColourAndEmptyPicturesHaveNone) {
  DIBImage image;
  EXPECT_EQ(image.CreateLogicalPalette(), nullptr);
  ASSERT_TRUE(image.Create(2, 2, true, nullptr, 0, 0));
  EXPECT_EQ(image.GetPalette(), nullptr);
  EXPECT_EQ(image.CreateLogicalPalette(), nullptr);
}

}  // namespace
