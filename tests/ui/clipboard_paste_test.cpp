// Copy then Paste of the whole picture through the Edit commands, in both "CopyClipbdFmt" forms
// and on the direct-colour screens: the pasted picture has every pixel of the copied one, at
// widths whose rows are padded and at a size whose rows are converted on several threads.
#include <gtest/gtest.h>

#include <ostream>

#include "image/ui/clipboard_transfer.h"
#include "main_window_fixture.h"
#include "shell/app.h"

namespace {

struct PasteCase {
  const char* name;
  int screenBits;
  int format;  // "CopyClipbdFmt"
  int width;
  int height;
  friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

class ClipboardPasteTest : public MainWindowTest, public ::testing::WithParamInterface<PasteCase> {
 protected:
  void SetUp() override {
    platform.screen.bitsPerPixel = GetParam().screenBits;
    MainWindowTest::SetUp();
  }
};

TEST_P(ClipboardPasteTest, PastedPictureHasEveryPixelOfTheCopiedOne) {
  const PasteCase& c = GetParam();
  MakePatternPicture(MainPicture(), c.width, c.height);
  TheSettings().copyClipbdFmt = c.format;
  Command(cmd::kCopy);
  MainPicture().Clear();
  Command(cmd::kPaste);
  ASSERT_EQ(MainPicture().Width(), c.width);
  ASSERT_EQ(MainPicture().Height(), c.height);
  ASSERT_TRUE(MainPicture().IsTrueColor());
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) ASSERT_EQ(PixelAt(MainPicture(), x, y), PatternAt(x, y)) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ClipboardPasteTest,
    ::testing::Values(PasteCase{"PackedDibOddWidth", 32, kCopyDeviceIndependent, 7, 5},
                      PasteCase{"DeviceBitmap32OddWidth", 32, kCopyDeviceDependent, 7, 5},
                      PasteCase{"DeviceBitmap24OddWidth", 24, kCopyDeviceDependent, 5, 3},
                      PasteCase{"DeviceBitmap32Threaded", 32, kCopyDeviceDependent, 1001, 601},
                      PasteCase{"DeviceBitmap24Threaded", 24, kCopyDeviceDependent, 1003, 601},
                      PasteCase{"PackedDibThreaded", 32, kCopyDeviceIndependent, 1001, 601}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

}  // namespace
