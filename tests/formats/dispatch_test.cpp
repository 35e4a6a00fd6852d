// The load and save dispatch: what stays when a file cannot be read, the resize-on-load rule,
// the cancel of a running load or save, thumbnails, and that a failed save never destroys the
// file it would have replaced.
#include <gtest/gtest.h>

#include "bmp_fixtures.h"
#include "formats/fit_box.h"
#include "formats/format_table.h"
#include "image/dib_image.h"

namespace {

using bmp_test::BuildBmp;
using bmp_test::FormatsTest;
using bmp_test::ReadFile;
using bmp_test::WriteFile;

// A 1-bit file of width x height, rows alternating between the two colours.
std::vector<uint8_t> OneBitBmp(int width, int height) {
  // Rows are padded to whole 32-bit words: a width of 40 gives 71 / 32 = 2 words, or 8 bytes.
  size_t stride = size_t((width + 31) / 32 * 4);
  std::vector<uint8_t> pixels(stride * size_t(height));
  for (int y = 0; y < height; ++y)
    std::fill_n(pixels.begin() + ptrdiff_t(stride * size_t(y)), stride, y % 2 ? 0xFF : 0x00);
  return BuildBmp({.width = width, .height = height, .bits = 1, .palette = {0x000000, 0xFFFFFF},
                   .pixels = pixels});
}

// Rows are padded to a multiple of 4 bytes, so a width of 3 takes 4 bytes and a width of 8 takes
// 8. Each pixel byte is 1, the second palette entry.
std::vector<uint8_t> EightBitBmp(int width, int height) {
  size_t stride = size_t((width + 3) / 4 * 4);
  return BuildBmp({.width = width, .height = height, .bits = 8, .palette = {0x102030, 0x405060},
                   .pixels = std::vector<uint8_t>(stride * size_t(height), 1)});
}

class Dispatch : public FormatsTest {
 protected:
  // The main picture holding a loaded 3 x 2 bitmap.
  void LoadPrevious() {
    previous_ = folder_.File("previous.bmp");
    WriteFile(previous_, EightBitBmp(3, 2));
    ASSERT_TRUE(image_.LoadFile(previous_));
    // Tests count messages from here on, so the list must hold only what the load under test
    // shows. The assertion above leaves just this helper when it fails, not the test that called
    // it.
    host_.messages.clear();
  }
  // Checks the name and format as well as the size, since a refused load was given another path
  // and must not leave that path attached to the old picture. The 3 matches the bitmap written by
  // LoadPrevious.
  void ExpectPreviousKept() {
    EXPECT_TRUE(image_.HasPicture());
    EXPECT_EQ(image_.Width(), 3);
    EXPECT_EQ(image_.GetFileName(), previous_);
    EXPECT_EQ(image_.GetFormatCode(), FormatCode::WindowsBmp);
  }

  DIBImage image_;
  std::string previous_;
};

TEST_F(Dispatch, FileThatCannotBeOpenedKeepsThePicture) {
  LoadPrevious();
  std::string missing = folder_.File("Missing.BMP");
  EXPECT_FALSE(image_.LoadFile(missing));
  // Names are shown as they are: a lowercased POSIX name would name another file.
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "Cannot open:\n\n" + missing);
  ExpectPreviousKept();
}

// The file is named .bmp but holds plain text, so the refusal has to come from its contents.
TEST_F(Dispatch, UnknownKindKeepsThePicture) {
  LoadPrevious();
  std::string text = folder_.File("notes.bmp");
  WriteFile(text, {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'});
  EXPECT_FALSE(image_.LoadFile(text));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "File type is not supported:\n\n" + text);
  ExpectPreviousKept();
}

// The sniffer turns down code size 1, so the file counts as an unknown kind and the earlier
// picture survives. A file accepted by detection and failing later in its reader would lose it, as
// the cut bitmap in the next test does.
TEST_F(Dispatch, GifWithCodeSizeOneIsNotSupported) {
  LoadPrevious();
  std::string gif = folder_.File("odd.gif");
  WriteFile(gif, {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0, 0, 0,  // header, 1 x 1 screen
                  ',', 0, 0, 0, 0, 1, 0, 1, 0, 0,                     // image descriptor
                  1,                                                  // LZW code size 1
                  1, 0, 0, ';'});
  EXPECT_FALSE(image_.LoadFile(gif));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "File type is not supported:\n\n" + gif);
  ExpectPreviousKept();
}

// The file is still recognised as a bitmap, so reading starts and the earlier picture is given up
// before the shortage is found. Only 5 bytes are missing, less than one 8-byte row. Besides the
// message, the test checks that the failed load went back to idle, let go of its stream and
// released its UI lock.
TEST_F(Dispatch, BmpCutShortLeavesNoPicture) {
  LoadPrevious();
  std::vector<uint8_t> bytes = EightBitBmp(8, 8);
  bytes.resize(bytes.size() - 5);
  std::string cut = folder_.File("Cut.bmp");
  WriteFile(cut, bytes);
  EXPECT_FALSE(image_.LoadFile(cut));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "Short file: " + cut);
  EXPECT_FALSE(image_.HasPicture());
  EXPECT_EQ(image_.GetIoMode(), IoMode::Idle);
  EXPECT_EQ(image_.ReadStream(), nullptr);
  EXPECT_EQ(host_.uiLockDepth, 0);
}

TEST_F(Dispatch, LoadByUpperCaseNameOpensThatName) {
  std::string upper = folder_.File("PICTURE.BMP");
  WriteFile(upper, EightBitBmp(3, 2));
  EXPECT_TRUE(image_.LoadFile(upper));
  EXPECT_EQ(image_.GetFileName(), upper);
  EXPECT_EQ(image_.GetFormatCode(), FormatCode::WindowsBmp);
  EXPECT_GT(host_.paletteChanges, 0);
}

// ---- Resize on load ----

struct ResizeCase {
  // The rule is one of the kResize values; the sizes are those of the file and of the picture
  // after loading.
  const char* name;
  int rule;
  int width, height;
  int expectedWidth, expectedHeight;
};

class ResizeOnLoad : public Dispatch, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeOnLoad, FitsToTheScreenBoxWhenTheRuleSays) {
  const ResizeCase& c = GetParam();
  // The box and the rule must both be set before LoadFile, because the resize happens during the
  // load.
  host_.screenWidth = 1024;
  host_.screenHeight = 748;
  TheSettings().resizeOnLoad = c.rule;
  std::string path = folder_.File("p.bmp");
  WriteFile(path, EightBitBmp(c.width, c.height));
  ASSERT_TRUE(image_.LoadFile(path));
  EXPECT_EQ(image_.Width(), c.expectedWidth);
  EXPECT_EQ(image_.Height(), c.expectedHeight);
}

// The side that limits the fit takes the full box length and the other is rounded: 2000 x 100
// shrinks to 1024 wide and 100 * 1024 / 2000 = 51.2, so 51 high. Enlarging applies when one side
// is smaller than the screen, so 100 x 2000 ends up 748 high and 37 wide (37.4), although its
// height shrinks; 2000 x 1000 exceeds both sides and is left alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, ResizeOnLoad,
    ::testing::Values(ResizeCase{"NeverLeavesLarge", kResizeNever, 2000, 100, 2000, 100},
                      ResizeCase{"ShrinkWide", kResizeToShrink, 2000, 100, 1024, 51},
                      ResizeCase{"ShrinkLeavesSmall", kResizeToShrink, 100, 100, 100, 100},
                      ResizeCase{"EnlargeSquare", kResizeToEnlarge, 100, 100, 748, 748},
                      // Narrower than the screen, so it is "enlarged" to the screen height.
                      ResizeCase{"EnlargeNarrowTall", kResizeToEnlarge, 100, 2000, 37, 748},
                      ResizeCase{"EnlargeLeavesLarge", kResizeToEnlarge, 2000, 1000, 2000, 1000},
                      ResizeCase{"AlwaysWidthLimited", kResizeAlways, 500, 250, 1024, 512},
                      ResizeCase{"AlwaysExactAspect", kResizeAlways, 512, 374, 1024, 748}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Progress and cancel ----

TEST_F(Dispatch, OneBitLoadReportsEveryRowThenRestoresTheCaption) {
  // With 200 rows each percentage covers two rows, so 200 pumps must give just 100 progress
  // reports. The last row, 199, is at 199 * 100 / 200 = 99, which is why 100 is never shown.
  std::string path = folder_.File("rows.bmp");
  WriteFile(path, OneBitBmp(40, 200));
  ASSERT_TRUE(image_.LoadFile(path));
  // Percentages 0 to 99, each shown once.
  ASSERT_EQ(host_.progress.size(), 100u);
  EXPECT_EQ(host_.progress.front(), 0);
  EXPECT_EQ(host_.progress.back(), 99);
  EXPECT_EQ(host_.pumps, 200);
  EXPECT_EQ(host_.captionRestores, 1);
}

TEST_F(Dispatch, CancelledLoadLeavesNothingOpen) {
  std::string path = folder_.File("rows.bmp");
  WriteFile(path, OneBitBmp(40, 200));
  // Ten pumps out of 200 rows stop the load in the middle, while its stream and work buffer are in
  // use.
  host_.cancelAfterPumps = 10;
  EXPECT_FALSE(image_.LoadFile(path));
  // A cancel is the user's own choice, so it shows no message, unlike a short file.
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(image_.HasPicture());
  EXPECT_EQ(image_.GetIoMode(), IoMode::Idle);
  EXPECT_EQ(image_.ReadStream(), nullptr);
  EXPECT_EQ(image_.GetWorkBuffer(), nullptr);
  EXPECT_EQ(host_.uiLockDepth, 0);
}

// ---- Saving ----

class Saving : public Dispatch {
 protected:
  // Puts a small file at the target and a 40 x 50 two-colour checkerboard in memory. The old bytes
  // are no valid bitmap, so a test can tell at once whether the target was replaced.
  void SetUp() override {
    target_ = folder_.File("keep.bmp");
    WriteFile(target_, old_);
    bmp_test::MakePalettePicture(image_, 40, 50, 2, [](int x, int y) { return (x + y) % 2; });
  }
  // The folder listing must hold the target alone, so a partly written file left beside it under
  // another name fails the test too.
  void ExpectOldFileIntact() {
    EXPECT_EQ(ReadFile(target_), old_);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"keep.bmp"});
  }

  std::string target_;
  const std::vector<uint8_t> old_ = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};
};

TEST_F(Saving, CompleteSaveReplacesTheFile) {
  image_.SetFormatCode(FormatCode::WindowsBmp);
  ASSERT_TRUE(image_.SaveFile(target_));
  std::vector<uint8_t> bytes = ReadFile(target_);
  // 54 is the 14-byte file header plus the 40-byte information header; the check must stop the
  // test, because the lines below index into the bytes.
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes[0], 'B');
  // Offset 2 of a bitmap holds the file size, which has to agree with the bytes really written.
  EXPECT_EQ(bmp_test::Le32(bytes, 2), bytes.size());
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"keep.bmp"});
  EXPECT_EQ(image_.GetIoMode(), IoMode::Idle);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(Saving, UnsupportedFormatLeavesTheOldFile) {
  image_.SetFormatCode(FormatCode::NotSupported);
  EXPECT_FALSE(image_.SaveFile(target_));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "File type is not supported:\n\n" + target_);
  ExpectOldFileIntact();
  EXPECT_EQ(image_.GetIoMode(), IoMode::Idle);
}

TEST_F(Saving, CancelledSaveLeavesTheOldFile) {
  image_.SetFormatCode(FormatCode::WindowsBmp);
  // The picture has 50 rows, so five pumps cancel the save partway.
  host_.cancelAfterPumps = 5;
  EXPECT_FALSE(image_.SaveFile(target_));
  EXPECT_TRUE(host_.messages.empty());
  ExpectOldFileIntact();
  EXPECT_EQ(image_.GetIoMode(), IoMode::Idle);
  // A cancelled save leaves the picture in memory, whereas a cancelled load leaves none.
  EXPECT_TRUE(image_.HasPicture());
}

TEST_F(Saving, FolderThatCannotTakeAFile) {
  image_.SetFormatCode(FormatCode::WindowsBmp);
  std::string path = folder_.File("no-such-folder/out.bmp");
  EXPECT_FALSE(image_.SaveFile(path));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "Cannot create:\n\n" + path);
  EXPECT_TRUE(image_.HasPicture());
}

TEST_F(Saving, Os2ChoiceWithBmpExtensionWritesWindowsBmp) {
  // The extension wins over the type chosen in the list, which LookupExtension returns only when
  // no extension matches. Offset 14 of the saved file holds the header size, 40 for Windows and 12
  // for OS/2.
  image_.SetFormatCode(FilterToFormat(LookupExtension(target_, FilterIndex::Os2Bmp)));
  ASSERT_TRUE(image_.SaveFile(target_));
  EXPECT_EQ(bmp_test::Le32(ReadFile(target_), 14), 40u);  // Windows information header
}

TEST_F(Saving, NamesAreNeverLowercased) {
  std::string upper = folder_.File("UPPER.BMP");
  image_.SetFormatCode(FormatCode::WindowsBmp);
  ASSERT_TRUE(image_.SaveFile(upper));
  EXPECT_EQ(image_.GetFileName(), upper);
  // Reading back under the upper-case name shows, on a case-sensitive file system, that the file
  // was created under exactly that name.
  EXPECT_FALSE(ReadFile(upper).empty());
}

// ---- Thumbnails ----

TEST_F(Dispatch, ThumbnailIsFittedIntoTheBox) {
  // The width limits the fit: 200 becomes 50 and 100 becomes 25. The busy state must have been
  // entered and left again, and no progress may be shown.
  std::string path = folder_.File("big.bmp");
  WriteFile(path, EightBitBmp(200, 100));
  image_.LoadThumbnail(path, 50, 50);
  ASSERT_TRUE(image_.HasPicture());
  EXPECT_EQ(image_.Width(), 50);
  EXPECT_EQ(image_.Height(), 25);
  EXPECT_EQ(host_.busyDepth, 0);
  EXPECT_GT(host_.busyCalls, 0);
  EXPECT_TRUE(host_.progress.empty());
}

// Thumbnails are only ever shrunk; a picture that already fits the box is not enlarged to fill it.
TEST_F(Dispatch, ThumbnailSmallerThanTheBoxKeepsItsSize) {
  std::string path = folder_.File("small.bmp");
  WriteFile(path, EightBitBmp(20, 10));
  image_.LoadThumbnail(path, 50, 50);
  ASSERT_TRUE(image_.HasPicture());
  EXPECT_EQ(image_.Width(), 20);
}

TEST_F(Dispatch, ThumbnailOfABadFileIsEmptyAndSilent) {
  // Starting with a picture shows that a failed thumbnail clears it, while LoadFile keeps the old
  // one when a file is missing or of unknown kind. The first file has the BM signature but ends
  // after five bytes, and the second does not exist.
  LoadPrevious();
  std::string path = folder_.File("bad.bmp");
  WriteFile(path, {'B', 'M', 1, 2, 3});
  image_.LoadThumbnail(path, 50, 50);
  EXPECT_FALSE(image_.HasPicture());
  EXPECT_TRUE(host_.messages.empty());
  image_.LoadThumbnail(folder_.File("absent.bmp"), 50, 50);
  EXPECT_FALSE(image_.HasPicture());
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
