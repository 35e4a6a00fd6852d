// Editing one palette entry with preview, and the palette grid's cells and clicks.
#include <gtest/gtest.h>

#include <string>

#include "retouch/palette_entry.h"
#include "retouch_pictures.h"
#include "support/recording_host.h"

namespace {

using namespace retouch_test;

// A palette entry is edited as a session: begin on an index, preview any number of colours
// straight into the picture, then end by keeping or cancelling. The end reports whether the entry
// really changed, and only then may an undo exist. The grid tests need no picture, since cell
// positions and click targets follow from the grid size and the number of entries alone.
const RgbQuad kOrange{0, 128, 255, 0};

class PaletteEntryEditTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakePalettePicture(picture, 16)); }
  // Declared first, so it exists before the picture and the edit and is destroyed after both.
  RecordingHost host;
  DIBImage picture;
  PaletteEntryEdit edit;
};

TEST_F(PaletteEntryEditTest, PreviewShowsTheColourAtOnce) {
  ASSERT_TRUE(BeginPaletteEntryEdit(edit, picture, 5));
  // Counted after the begin, so a palette change reported there cannot pass for one caused by the
  // preview.
  int changes = host.paletteChanges;
  PreviewPaletteEntry(edit, kOrange);
  EXPECT_EQ(picture.ColorAt(5), kOrange);
  EXPECT_GT(host.paletteChanges, changes);
  EndPaletteEntryEdit(edit, true);
}

TEST_F(PaletteEntryEditTest, CancelRestoresTheEntryExactly) {
  std::vector<uint8_t> before = BlockBytes(picture);
  ASSERT_TRUE(BeginPaletteEntryEdit(edit, picture, 5));
  PreviewPaletteEntry(edit, kOrange);
  // A second preview shows that cancelling returns to the colour from before the session, not to
  // the previous preview.
  PreviewPaletteEntry(edit, RgbQuad{9, 9, 9, 0});
  EXPECT_FALSE(EndPaletteEntryEdit(edit, false));
  EXPECT_EQ(BlockBytes(picture), before);
  EXPECT_FALSE(picture.CanUndo());
}

TEST_F(PaletteEntryEditTest, OkKeepsTheColourWithAnUndoOfThePalette) {
  std::vector<uint8_t> before = BlockBytes(picture);
  ASSERT_TRUE(BeginPaletteEntryEdit(edit, picture, 5));
  PreviewPaletteEntry(edit, kOrange);
  EXPECT_TRUE(EndPaletteEntryEdit(edit, true));
  EXPECT_EQ(picture.ColorAt(5), kOrange);
  ASSERT_TRUE(picture.Undo());
  EXPECT_EQ(BlockBytes(picture), before);
}

TEST_F(PaletteEntryEditTest, OkWithTheSameColourIsNoChange) {
  ASSERT_TRUE(BeginPaletteEntryEdit(edit, picture, 5));
  // A preview does run here, so the answer must come from comparing colours and not from whether
  // anything was previewed.
  PreviewPaletteEntry(edit, picture.ColorAt(5));
  EXPECT_FALSE(EndPaletteEntryEdit(edit, true));
  EXPECT_FALSE(picture.CanUndo());
}

TEST_F(PaletteEntryEditTest, RefusesIndexesOutsideThePalette) {
  // With 16 entries the valid indexes are 0 to 15, so 16 is the first one outside. A true-colour
  // picture refuses even 0.
  EXPECT_FALSE(BeginPaletteEntryEdit(edit, picture, 16));
  EXPECT_FALSE(BeginPaletteEntryEdit(edit, picture, -1));
  DIBImage trueColour;
  ASSERT_TRUE(MakePattern(trueColour, 4, 4));
  EXPECT_FALSE(BeginPaletteEntryEdit(edit, trueColour, 0));
}

TEST_F(PaletteEntryEditTest, StartsAtTheBackgroundIndexWhenItIsValid) {
  picture.SetBackgroundIndex(7);
  EXPECT_EQ(StartPaletteIndex(picture), 7);
  // An index equal to the number of entries is already invalid and falls back to 0.
  picture.SetBackgroundIndex(16);
  EXPECT_EQ(StartPaletteIndex(picture), 0);
  picture.SetBackgroundIndex(-3);
  EXPECT_EQ(StartPaletteIndex(picture), 0);
}

// A 256 x 128 grid: cells 16 x 8 apart.
struct ClickCase {
  const char* name;
  int x, y, count;
  // -1 means that the click hits no entry.
  int entry;
};

class PaletteGridClick : public testing::TestWithParam<ClickCase> {};

TEST_P(PaletteGridClick, SelectsTheEntryUnderTheClick) {
  const ClickCase& c = GetParam();
  // Cells begin 2 pixels in, so x = 18 is column (18 - 2) / 16 = 1, and y = 10 is row (10 - 2) / 8
  // = 1, which starts at entry 16. With only 16 entries that same click gives -1.
  EXPECT_EQ(PaletteGridEntryAt(c.x, c.y, 256, 128, c.count), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PaletteGridClick,
    testing::Values(ClickCase{"FirstCell", 2, 2, 256, 0}, ClickCase{"SecondColumn", 18, 2, 256, 1},
                    ClickCase{"SecondRow", 2, 10, 256, 16},
                    ClickCase{"LastCell", 255, 127, 256, 255},
                    ClickCase{"BeyondSixteenColours", 2, 10, 16, -1},
                    ClickCase{"LastOfSixteen", 250, 9, 16, 15},
                    ClickCase{"LeftOfTheFirstCell", 1, 5, 256, -1},
                    ClickCase{"AboveTheFirstCell", 5, 0, 256, -1}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST(PaletteGridCell, PlacesCellsOnASixteenBySixteenGrid) {
  EXPECT_EQ(PaletteGridCell(0, 256, 128), (GridCell{2, 2, 12, 4}));
  EXPECT_EQ(PaletteGridCell(17, 256, 128), (GridCell{18, 10, 12, 4}));
  // Sizes that do not divide by 16 are multiplied before dividing: 15 * 250 / 16 + 2 = 236 and 15
  // * 130 / 16 + 2 = 123. Rounding the cell width to 15 first would put the column at 227.
  EXPECT_EQ(PaletteGridCell(255, 250, 130), (GridCell{236, 123, 11, 4}));
}

}  // namespace
