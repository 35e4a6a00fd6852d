// The contact sheet's core: the grid, fitting into cells, captions' places, the sheet-size
// limit, the preview's edits, and composing with files that fail on the way.
#include <gtest/gtest.h>

#include "base/process_record.h"
#include "batch/block_captions.h"
#include "batch/contact_preview_edit.h"
#include "batch/contact_sheet.h"
#include "image/dib_image.h"
#include "settings/settings.h"
#include "support/scratch_files.h"

namespace {

// With these captions the sizes can be worked out by hand: "a.bmp" is 5 characters, so 30 wide and
// 10 high.
const CaptionRenderer kBlocks = BlockCaption;

// Only what measuring would supply is filled in, the path and the file's size. The edges keep
// their defaults until a layout or the test itself places the thumbnail.
ContactCell CellOfFile(int width, int height, const std::string& path = "a.bmp") {
  ContactCell c;
  c.path = path;
  c.fileWidth = width;
  c.fileHeight = height;
  return c;
}

// The grid is given as columns, then rows.
struct GridCase {
  const char* label;
  int files;
  ContactGrid grid;
};

class ContactGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(ContactGridTest, ColumnsAreTheRoundedRootAndRowsHoldEveryFile) {
  EXPECT_EQ(ContactGridFor(GetParam().files), GetParam().grid);
}

// Five has a root of 2.24, so 2 columns, and needs 3 rows; seven has 2.65, so 3 columns and 3
// rows. Ten rounds down to 3 columns and takes a fourth row for its last file.
INSTANTIATE_TEST_SUITE_P(
    Counts, ContactGridTest,
    ::testing::Values(GridCase{"One", 1, {1, 1}}, GridCase{"Four", 4, {2, 2}},
                      GridCase{"Five", 5, {2, 3}}, GridCase{"Seven", 7, {3, 3}},
                      GridCase{"Ten", 10, {3, 4}}, GridCase{"Thirteen", 13, {4, 4}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ContactLayoutTest, SmallPictureIsEnlargedIntoItsCellAndCentred) {
  // One file on 310 x 220 with 10-pixel captions: a 300 x 200 cell at (5, 5).
  std::vector<ContactCell> cells{CellOfFile(100, 50)};
  ASSERT_TRUE(LayoutContactSheet(cells, kBlocks, {310, 220}));
  // The scale is the smaller of 300 / 100 and 200 / 50, so 3, which gives 300 x 150. The 50 rows
  // left over in the cell are halved, hence the 25 above the picture.
  EXPECT_EQ(cells[0].Width(), 300);
  EXPECT_EQ(cells[0].Height(), 150);
  EXPECT_EQ(cells[0].left, 5);
  EXPECT_EQ(cells[0].top, 5 + 25);
  EXPECT_EQ(cells[0].captionWidth, 6 * 5);
  EXPECT_EQ(cells[0].captionHeight, 10);
}

TEST(ContactLayoutTest, CellsFollowEachOtherByRowsWithFiveBetween) {
  std::vector<ContactCell> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(CellOfFile(40, 40));
  // 2 columns, 3 rows on 215 x 260: cells of 100 x 70 (captions 10 high).
  ASSERT_TRUE(LayoutContactSheet(cells, kBlocks, {215, 260}));
  // Across, 215 less three gaps of 5 leaves 200 for two columns. Down, each row takes 70 for the
  // cell, 10 for the caption and 5 for the gap, and 5 + 3 x 85 is 260.
  EXPECT_EQ(ContactCellSize({215, 260}, 5, 10), (SheetSize{100, 70}));
  EXPECT_EQ(cells[1].left, 5 + 105 + 15);  // second column, 70 x 70 centred in 100
  EXPECT_EQ(cells[2].top, 5 + 85);         // second row
  EXPECT_EQ(cells[4].top, 5 + 2 * 85);
}

TEST(ContactLayoutTest, ListTooLongForTheSheetIsRefusedAndTheLargestCountFits) {
  SheetSize sheet{640, 480};
  // The 10 is the caption height of kBlocks; with another height the largest count and the layout
  // below would no longer speak of the same cells.
  int largest = LargestContactCount(sheet, 10);
  ASSERT_GT(largest, 1);
  std::vector<ContactCell> fits(size_t(largest), CellOfFile(30, 20));
  EXPECT_TRUE(LayoutContactSheet(fits, kBlocks, sheet));
  for (const ContactCell& c : fits) EXPECT_GE(std::min(c.Width(), c.Height()), 1);
  // One file more than the largest count has to be refused, so the count is the exact limit and
  // not merely a cautious one.
  std::vector<ContactCell> tooMany(size_t(largest + 1), CellOfFile(30, 20));
  EXPECT_FALSE(LayoutContactSheet(tooMany, kBlocks, sheet));
  // A right edge of -1 is the unplaced state of a cell, so a refused layout must decide before it
  // writes any positions.
  EXPECT_EQ(tooMany[0].right, -1) << "cells unchanged";
}

TEST(ContactLayoutTest, ThinPictureKeepsAtLeastOnePixel) {
  std::vector<ContactCell> cells{CellOfFile(5000, 1)};
  ASSERT_TRUE(LayoutContactSheet(cells, kBlocks, {640, 480}));
  // Fitted to the 630-pixel cell width, the height would be 630 / 5000, about 0.13, and would
  // vanish without the lower bound of 1.
  EXPECT_EQ(cells[0].Height(), 1);
  EXPECT_EQ(cells[0].Width(), 630);
}

// The expected box is left, top, right, bottom, with right and bottom one past the caption's last
// pixel: 80 to 140 is 60 wide.
struct CaptionCase {
  const char* label;
  int alignment;
  Rect expected;
};

class CaptionRectTest : public ::testing::TestWithParam<CaptionCase> {};

// A thumbnail 20 wide at x 100..119 under a caption 60 wide and 10 high.
TEST_P(CaptionRectTest, WideCaptionIsPlacedByTheAlignment) {
  ContactCell c = CellOfFile(20, 20);
  c.left = 100, c.right = 119, c.top = 50, c.bottom = 69;
  c.captionWidth = 60, c.captionHeight = 10;
  EXPECT_EQ(CaptionRect(c, GetParam().alignment), GetParam().expected);
}

// The thumbnail covers 20 pixels from 100, so its middle is 110 and a centred caption starts at
// 110 - 30 = 80. Aligned right it starts at 120 - 60 = 60. The top is 69 in all three, the
// thumbnail's own last row.
INSTANTIATE_TEST_SUITE_P(
    Alignments, CaptionRectTest,
    ::testing::Values(CaptionCase{"Centre", 0, {80, 69, 140, 79}},
                      CaptionCase{"Left", 1, {100, 69, 160, 79}},
                      CaptionCase{"RightEndsAtTheThumbnailsRightEdge", 2, {60, 69, 120, 79}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CaptionRectTest, NarrowCaptionTakesTheThumbnailsWidth) {
  ContactCell c = CellOfFile(20, 20);
  c.left = 100, c.right = 199, c.top = 0, c.bottom = 49;
  c.captionWidth = 30, c.captionHeight = 10;
  // The caption's 30 pixels do not set the box: it starts at the thumbnail's left edge even with
  // alignment 2, and its right side is 198, one less than the thumbnail's right edge.
  EXPECT_EQ(CaptionRect(c, 2), (Rect{100, 49, 198, 59}));
}

TEST(CaptionBoxMaskTest, CaptionSitsAtTheAlignedSideAndIsCutAtTheBox) {
  CaptionMask caption{2, 1, {255, 100}};  // the second pixel is below half ink
  // The arguments after the caption are box width, box height and alignment. Aligned right in a
  // box 4 wide, the 2-pixel caption starts at index 2. Coverage becomes either 255 or 0, so the
  // 100 beside it turns into 0, as does the uncovered second row.
  EXPECT_EQ(CaptionBoxMask(caption, 4, 2, 2), (std::vector<uint8_t>{0, 0, 255, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CaptionBoxMask(caption, 4, 1, 1), (std::vector<uint8_t>{255, 0, 0, 0}));
  // The centred caption is wider than its box, so it sticks out at both sides and only the part
  // over the box is kept.
  EXPECT_EQ(CaptionBoxMask({3, 1, {255, 255, 255}}, 1, 1, 0), (std::vector<uint8_t>{255}));
}

struct DenominatorCase {
  const char* label;
  int fileWidth, thumbnailWidth, denominator;
};

class ContactDenominatorTest : public ::testing::TestWithParam<DenominatorCase> {};

TEST_P(ContactDenominatorTest, JpegIsDecodedNoLargerThanNeeded) {
  const DenominatorCase& c = GetParam();
  EXPECT_EQ(ContactJpegDenominator(c.fileWidth, c.thumbnailWidth), c.denominator);
}

// Each step comes at three quarters of its denominator: 6 for 8, 3 for 4 and 1.5 for 2. At 600 to
// 100 the decoded picture is therefore 75 wide, a little narrower than the thumbnail, and 599
// already falls to the next step.
INSTANTIATE_TEST_SUITE_P(
    Ratios, ContactDenominatorTest,
    ::testing::Values(DenominatorCase{"SixTimesWider", 600, 100, 8},
                      DenominatorCase{"JustBelowSix", 599, 100, 4},
                      DenominatorCase{"ThreeTimes", 300, 100, 4},
                      DenominatorCase{"OneAndAHalf", 150, 100, 2},
                      DenominatorCase{"BelowOneAndAHalf", 149, 100, 1},
                      DenominatorCase{"Enlarged", 50, 100, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// The preview's edits on a thumbnail of a 400 x 300 file at (10, 20), 400 x 300 on the sheet.
ContactCell PlacedCell() {
  ContactCell c = CellOfFile(400, 300);
  // Edges are inclusive, so a width of 400 from 10 ends at 409 and a height of 300 from 20 ends at
  // 319.
  c.left = 10, c.top = 20, c.right = 409, c.bottom = 319;
  return c;
}

TEST(ContactPreviewEditTest, DraggedRightEdgeKeepsTheAspect) {
  ContactCell c = PlacedCell();
  // The new width is 209 - 10 + 1 = 200, and the height follows as 200 x 300 / 400 = 150, measured
  // from the unmoved top.
  DragThumbnailEdge(c, ThumbnailPart::RightEdge, 209);
  EXPECT_EQ(c.Width(), 200);
  EXPECT_EQ(c.Height(), 150);
  EXPECT_EQ(c.top, 20);
}

TEST(ContactPreviewEditTest, DraggedTopEdgeKeepsTheBottomRightCorner) {
  ContactCell c = PlacedCell();
  // The new height is 319 - 170 + 1 = 150, which asks for a width of 200. As the bottom right
  // corner is the fixed one, the left edge has to move as well.
  DragThumbnailEdge(c, ThumbnailPart::TopEdge, 170);
  EXPECT_EQ(c.Height(), 150);
  EXPECT_EQ(c.Width(), 200);
  EXPECT_EQ(c.right, 409);
  EXPECT_EQ(c.bottom, 319);
}

TEST(ContactPreviewEditTest, ThumbnailShrunkBelowTheMinimumSnapsBack) {
  ContactCell c = PlacedCell();
  DragThumbnailEdge(c, ThumbnailPart::BottomEdge, 24);  // 5 high
  EXPECT_EQ(c.Height(), 10);
  EXPECT_EQ(c.Width(), 13);  // trunc(10 x 400 / 300)
  EXPECT_EQ(c.left, 10);
  EXPECT_EQ(c.top, 20);
  // Taken literally this gives a width of 0 - 10 + 1 = -9; the minimum must catch negative sizes
  // as well as small ones.
  DragThumbnailEdge(c, ThumbnailPart::RightEdge, 0);  // past the left edge
  EXPECT_EQ(c.Height(), 10);
  EXPECT_GE(c.Width(), 10);
}

// The percentage applies to the distance between the inclusive edges, 399, and not to the width of
// 400. Each call starts from the present size, so the second one takes 20 percent of 798 and not
// of the first 399.
TEST(ContactPreviewEditTest, GlobalResizeDoublesAndCompounds) {
  std::vector<ContactCell> cells{PlacedCell()};
  ResizeAllThumbnails(cells, 200);
  EXPECT_EQ(cells[0].right - cells[0].left, 2 * 399);
  EXPECT_EQ(cells[0].bottom - cells[0].top, 300 * 798 / 400);
  ResizeAllThumbnails(cells, 20);
  EXPECT_EQ(cells[0].right - cells[0].left, 160);  // round(798 x 0.2)
  // Forty triplings without a bound would be far beyond the range of an int, so the limit must
  // hold inside every step; a height that had wrapped could show as negative.
  for (int i = 0; i < 40; ++i) ResizeAllThumbnails(cells, 300);
  EXPECT_LE(cells[0].Width(), DIBImage::kMaxSide) << "repeated enlarging stays a picture size";
  EXPECT_GT(cells[0].Height(), 0);
}

// An edge can be caught from one pixel on either side: 9 and 11 both count for an edge at 10. The
// point (11, 11) is near the left and the top edge at once, and the left one wins.
TEST(ContactPreviewEditTest, EdgesWinOverInsideAndSidesWinAtCorners) {
  Rect r{10, 10, 50, 40};
  EXPECT_EQ(PartAt(r, 11, 11), ThumbnailPart::LeftEdge);
  EXPECT_EQ(PartAt(r, 30, 9), ThumbnailPart::TopEdge);
  EXPECT_EQ(PartAt(r, 30, 41), ThumbnailPart::BottomEdge);
  EXPECT_EQ(PartAt(r, 51, 25), ThumbnailPart::RightEdge);
  EXPECT_EQ(PartAt(r, 30, 25), ThumbnailPart::Inside);
  EXPECT_EQ(PartAt(r, 60, 25), ThumbnailPart::Outside);
}

TEST(ContactPreviewEditTest, PreviewScalesRoundBothWays) {
  // The sheet is 800 x 600 and the preview half of that. So 799 becomes 399.5 and rounds to 400, 5
  // becomes 2.5 and rounds to 3, and the way back doubles.
  PreviewScale s{{800, 600}, {400, 300}};
  EXPECT_EQ(s.ToPreviewX(799), 400);
  EXPECT_EQ(s.ToPreviewX(5), 3);
  EXPECT_EQ(s.ToSheetY(3), 6);
  std::vector<ContactCell> cells{PlacedCell(), PlacedCell()};
  EXPECT_EQ(CellAt(cells, s, 100, 100), 0) << "the first in file order";
  // Preview x 300 is 600 on the sheet, right of both cells, which end at 409. The answer -1 means
  // no cell and must be checked before it is used as an index.
  EXPECT_EQ(CellAt(cells, s, 300, 100), -1);
}

// Composing with real files in a scratch folder.
class ContactComposeTest : public ::testing::Test {
 protected:
  // Composing reads and changes process-wide settings, so each test starts from reset records and
  // leaves none of its own behind.
  ContactComposeTest() { ResetProcessRecords(); }
  ~ContactComposeTest() override { ResetProcessRecords(); }

  std::string WriteRed(const std::string& name, int w, int h) {
    DIBImage image;
    image.Create(w, h, true, nullptr, 0, 0);
    image.FillRectColor(image.GetRect(), 0x00FF0000);
    image.SetFormatCode(FormatCode::WindowsBmp);
    std::string path = (dir.Root() / name).string();
    EXPECT_TRUE(image.SaveFile(path));
    return path;
  }
  // Reads a true-colour picture only, at three bytes a pixel stored blue, green, red. They are put
  // together as 0x00RRGGBB, the order FillRectColor takes, so results compare directly with the
  // fill colours. The lock is held while the row pointer is in use.
  static uint32_t Pixel(const DIBImage& image, int x, int y) {
    ImageLock lock(image);
    const uint8_t* p = image.RowPtr(y) + 3 * x;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
  }

  test_support::ScratchDir dir;
};

TEST_F(ContactComposeTest, FileThatFailsToLoadLeavesItsCellEmptyAndTheSheetGoesOn) {
  std::string good = WriteRed("good.bmp", 40, 30);
  std::string broken = (dir.Root() / "broken.bmp").string();
  std::vector<uint8_t> bytes = test_support::ReadBytes(good);
  // A BMP's two headers take 54 bytes, so 40 keep the signature but cut the second header short.
  // Measuring still accepts the file as a known format, and the failure comes only on loading.
  bytes.resize(40);  // the file header and part of the picture header
  test_support::WriteBytes(broken, bytes);
  std::vector<ContactCell> cells = ContactCellsFor({broken, good});
  DIBImage work;
  size_t failed = 99;
  ASSERT_NE(MeasureContactFiles(work, cells, failed), FormatCode::NotSupported);
  DIBImage sheet;
  ASSERT_TRUE(StartContactSheet(sheet, {640, 480}, 0x00000080));
  // The layout needs the file sizes, so it comes after measuring, and composing needs the places
  // the layout has set.
  ASSERT_TRUE(LayoutContactSheet(cells, kBlocks, {640, 480}));
  TextStyle style;
  EXPECT_EQ(ComposeContactSheet(sheet, work, cells, style, kBlocks, {}), ComposeResult::Done);
  const ContactCell& a = cells[0];
  const ContactCell& b = cells[1];
  // The middle of the broken file's cell still shows the background the sheet was started with,
  // while the file after it is loaded and drawn.
  EXPECT_EQ(Pixel(sheet, (a.left + a.right) / 2, (a.top + a.bottom) / 2), 0x000080u) << "empty";
  EXPECT_EQ(Pixel(sheet, (b.left + b.right) / 2, (b.top + b.bottom) / 2), 0xFF0000u) << "placed";
}

TEST_F(ContactComposeTest, MeasuringStopsAtAFileThatIsNotAPicture) {
  std::string good = WriteRed("good.bmp", 4, 3);
  std::string text = (dir.Root() / "notes.txt").string();
  test_support::WriteBytes(text, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
  std::vector<ContactCell> cells = ContactCellsFor({good, text, good});
  DIBImage work;
  size_t failed = 0;
  EXPECT_EQ(MeasureContactFiles(work, cells, failed), FormatCode::NotSupported);
  // The index names the file that stopped the measuring, so the message can show its path; the
  // files before it keep the sizes already found.
  EXPECT_EQ(failed, 1u);
  EXPECT_EQ(cells[0].fileWidth, 4);
  EXPECT_EQ(MeasureFailureText(FormatCode::NotSupported, text),
            "File format is not supported: " + text);
  cells = ContactCellsFor({good, (dir.Root() / "missing.bmp").string()});
  // A file that cannot be opened is reported apart from one whose format is unknown, as the two
  // lead to different messages.
  EXPECT_EQ(MeasureContactFiles(work, cells, failed), FormatCode::CannotOpen);
}

TEST_F(ContactComposeTest, JpegDenominatorIsPutBackAfterComposing) {
  TheSettings().jpegDecompressionSetup = 1;
  // The user's own value is 2, unlike the 8 chosen for a sixfold reduction, so a scale left behind
  // by composing would be noticed.
  TheSettings().jpegDenomPreview = 2;
  std::vector<ContactCell> cells = ContactCellsFor({WriteRed("big.bmp", 600, 60)});
  DIBImage work, sheet;
  size_t failed = 0;
  MeasureContactFiles(work, cells, failed);
  StartContactSheet(sheet, {640, 480}, 0);
  cells[0].right = cells[0].left + 99;  // six times narrower: decoded at 1:8
  cells[0].bottom = cells[0].top + 9;
  ComposeContactSheet(sheet, work, cells, TextStyle{}, kBlocks, {});
  EXPECT_EQ(TheSettings().jpegDenomPreview, 2);
}

TEST_F(ContactComposeTest, QuantizingFollowsTheReadOptions) {
  DIBImage sheet;
  StartContactSheet(sheet, {64, 48}, 0x00123456);
  Settings s;
  // With the option off the call still succeeds and leaves the sheet in true colour, so a true
  // answer does not mean that a palette was made.
  s.needQuantizeRead = 0;
  EXPECT_TRUE(QuantizeContactSheet(sheet, s));
  EXPECT_TRUE(sheet.IsTrueColor());
  s.needQuantizeRead = 1;
  s.nColorsCreatePal = 16;
  EXPECT_TRUE(QuantizeContactSheet(sheet, s));
  EXPECT_EQ(sheet.GetColorCount(), 16);
  EXPECT_EQ(QuantizeFailureText(16), "Not enough memory to quantize contact sheet to 16 colors");
}

TEST(ContactSheetSizeTest, ContaDimChoosesTheSizeAndAnythingElseIs800x600) {
  EXPECT_EQ(ContactSheetSize(0), (SheetSize{640, 480}));
  EXPECT_EQ(ContactSheetSize(3), (SheetSize{1280, 1024}));
  // Both 7 and -1 lie outside the table of sizes, so neither may be used as an index into it.
  EXPECT_EQ(ContactSheetSize(7), (SheetSize{800, 600}));
  EXPECT_EQ(ContactSheetSize(-1), (SheetSize{800, 600}));
  EXPECT_EQ(CaptionText("/Pics/Holiday One.JPG"), "Holiday One.JPG");
}

}  // namespace
