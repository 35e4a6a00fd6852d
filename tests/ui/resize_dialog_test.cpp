// Resize driven through dialog 33: presets with and without the aspect lock, the ratio bars
// and their labels, a field the focus leaves, refused sizes, the lock on every opening, help,
// and what the command does to the picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "image/ui/resize_dialog.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "shell/app.h"
#include "support/paths.h"

namespace {

// What the dialog shows: the new size and both ratio labels.
struct Shown {
  // The texts exactly as shown. The ratio labels have two decimals and are padded on the left to
  // seven characters, so "   1.00" and "  11.00" line up, and the expected strings need those
  // spaces.
  std::string width, height, cols, rows;
};

class ResizeTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Twice as wide as high, so the sizes kept in proportion come out as whole numbers in the
    // tables.
    MakePatternPicture(MainPicture(), 1000, 500);
    // Needed by the test that takes a resize back with Undo.
    MainPicture().EnableUndo(true);
  }
  // Queues the script for one more opening of the dialog; a test that opens it twice calls this
  // twice.
  DialogScript& Dialog33() { return platform.WhenDialogOpens(dlg::kResize); }
  PictureSize Size() const { return {MainPicture().Width(), MainPicture().Height()}; }
  // Has to run inside a Do step, while the dialog is open. The strings are copies and can be
  // checked after it has closed.
  static Shown Read(HWND d) {
    return {GetDlgItemText(d, kResizeWidthEdit), GetDlgItemText(d, kResizeHeightEdit),
            GetDlgItemText(d, kResizeColsRatio), GetDlgItemText(d, kResizeRowsRatio)};
  }
};

struct PresetCase {
  const char* name;
  int id;
  bool keepAspect;
  PictureSize expected;  // for a 1000 x 500 picture
};
void PrintTo(const PresetCase& row, std::ostream* out) { *out << row.name; }

// With the lock the picture is scaled by the smaller ratio: for 640 x 480 that is 640 / 1000 =
// 0.64 rather than 480 / 500 = 0.96, giving 640 x 320. Without the lock the box itself is the new
// size. The preset ids follow each other, so an offset picks the preset.
const PresetCase kPresets[] = {
    {"P640Kept", kResizeFirstPreset, true, {640, 320}},
    {"P800Kept", kResizeFirstPreset + 1, true, {800, 400}},
    {"P1024Kept", kResizeFirstPreset + 2, true, {1024, 512}},
    {"P1280Kept", kResizeFirstPreset + 3, true, {1280, 640}},
    {"P640Free", kResizeFirstPreset, false, {640, 480}},
    {"P1280Free", kResizeFirstPreset + 3, false, {1280, 1024}},
};

class ResizePresetTest : public ResizeTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ResizePresetTest, PresetIsABoxThePictureFitsIntoWithTheLock) {
  const PresetCase& c = GetParam();
  DialogScript& script = Dialog33();
  // The lock is on when the dialog opens, so one press turns it off.
  if (!c.keepAspect) script.Press(kResizeKeepAspect);
  Shown shown;
  // The fields are read before OK, so the test sees the same size in the dialog and afterwards in
  // the picture.
  script.Press(c.id).Do([&](HWND d) { shown = Read(d); }).Press(IDOK);
  Command(cmd::kResize);
  EXPECT_EQ(shown.width, std::to_string(c.expected.width));
  EXPECT_EQ(shown.height, std::to_string(c.expected.height));
  EXPECT_EQ(Size(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Presets, ResizePresetTest, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResizeTest, ScreenPresetFitsThePictureIntoTheDesktop) {
  // Read from the platform, so the test does not rely on a particular screen size.
  int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  Dialog33().Press(kResizeFirstPreset + 4).Press(IDOK);
  Command(cmd::kResize);
  PictureSize size = Size();
  EXPECT_LE(size.width, cx);
  EXPECT_LE(size.height, cy);
  // A fitted picture fills the desktop in at least one direction. Without this, a picture that is
  // merely small would pass.
  EXPECT_TRUE(size.width == cx || size.height == cy) << size.width << "x" << size.height;
  // The size is in whole pixels, so the 2 : 1 shape is met only approximately.
  EXPECT_NEAR(double(size.width) / size.height, 2.0, 0.01);
}

// Up to 100 the bar position is the percentage, so 25 gives 0.25. Above 100 each step adds 10 %:
// 110 gives 1 + 10 x 0.1 = 2.00 and 200 gives 1 + 100 x 0.1 = 11.00.
struct BarCase {
  const char* name;
  int bar;
  int position;
  bool keepAspect;
  Shown expected;
};
void PrintTo(const BarCase& row, std::ostream* out) { *out << row.name; }

// With the lock, moving one bar changes both sides and both labels. Without it the other side
// keeps its size and its label stays at 1.00: 11 x 500 = 5500 rows beside 1000 columns.
const BarCase kBars[] = {
    {"ColsDoubleKept", kResizeColsBar, 110, true, {"2000", "1000", "   2.00", "   2.00"}},
    {"ColsHalfKept", kResizeColsBar, 50, true, {"500", "250", "   0.50", "   0.50"}},
    {"ColsDoubleFree", kResizeColsBar, 110, false, {"2000", "500", "   2.00", "   1.00"}},
    {"RowsElevenFree", kResizeRowsBar, 200, false, {"1000", "5500", "   1.00", "  11.00"}},
    {"RowsQuarterKept", kResizeRowsBar, 25, true, {"250", "125", "   0.25", "   0.25"}},
};

class ResizeBarTest : public ResizeTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ResizeBarTest, MovedBarSetsItsSideAndTheLabels) {
  const BarCase& c = GetParam();
  DialogScript& script = Dialog33();
  if (!c.keepAspect) script.Press(kResizeKeepAspect);
  Shown shown;
  script.Scroll(c.bar, SB_THUMBPOSITION, c.position).Do([&](HWND d) { shown = Read(d); }).Press(IDCANCEL);
  Command(cmd::kResize);
  EXPECT_EQ(shown.width, c.expected.width);
  EXPECT_EQ(shown.height, c.expected.height);
  EXPECT_EQ(shown.cols, c.expected.cols);
  EXPECT_EQ(shown.rows, c.expected.rows);
  EXPECT_EQ(Size(), (PictureSize{1000, 500})) << "Cancel keeps the picture";
}

INSTANTIATE_TEST_SUITE_P(Bars, ResizeBarTest, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResizeTest, OpensWithTheSizesTheLockAndUnitRatios) {
  std::string current, caption;
  Shown shown;
  // Not a valid check state, so the test fails if the second script never runs.
  int lock = -1;
  // The first opening turns the lock off and cancels, and the second reads it. Each of the two
  // commands below takes one script.
  Dialog33().Do([&](HWND d) {
    current = GetDlgItemText(d, kResizeCurrentWidth) + "x" + GetDlgItemText(d, kResizeCurrentHeight);
    shown = Read(d);
  }).Press(kResizeKeepAspect).Press(IDCANCEL);
  Dialog33().Do([&](HWND d) { lock = IsDlgButtonChecked(d, kResizeKeepAspect); }).Press(IDCANCEL);
  Command(cmd::kResize);
  Command(cmd::kResize);
  EXPECT_EQ(current, "1000x500");
  EXPECT_EQ(shown.width + "x" + shown.height, "1000x500");
  EXPECT_EQ(shown.cols, "   1.00");
  EXPECT_EQ(platform.openedDialogs.at(0).caption, "Resize Image");
  EXPECT_EQ(lock, BST_CHECKED) << "the lock is on again at the next opening";
}

// A field the focus leaves sets the other side with the lock and unchecks the presets.
TEST_F(ResizeTest, LeavingAFieldKeepsTheAspect) {
  Shown shown;
  int preset = -1;
  // The focus is put on a field before typing, because leaving the field is what makes the dialog
  // take the new value. A width of 250 then gives a height of 125 and a ratio of 0.25.
  Dialog33()
      .Press(kResizeFirstPreset)
      .Do([](HWND d) { SetDlgItemFocus(d, kResizeWidthEdit); })
      .Type(kResizeWidthEdit, "250")
      .Do([](HWND d) { SetDlgItemFocus(d, kResizeHeightEdit); })
      .Do([&](HWND d) {
        // Read after the focus has moved on; before that the height would still be the 320 of the
        // preset.
        shown = Read(d);
        preset = IsDlgButtonChecked(d, kResizeFirstPreset);
      })
      .Type(kResizeHeightEdit, "50")
      .Do([](HWND d) { SetDlgItemFocus(d, IDOK); })
      .Press(IDOK);
  Command(cmd::kResize);
  EXPECT_EQ(shown.height, "125");
  EXPECT_EQ(shown.cols, "   0.25");
  EXPECT_EQ(preset, BST_UNCHECKED);
  // A height of 50 leads to a width of 100, so the last field left decides, not the earlier 250.
  EXPECT_EQ(Size(), (PictureSize{100, 50})) << "the height typed last sets the width";
}

TEST_F(ResizeTest, LeavingAFieldWithoutTheLockChangesThatSideAlone) {
  Shown shown;
  Dialog33()
      .Press(kResizeKeepAspect)
      .Do([](HWND d) { SetDlgItemFocus(d, kResizeHeightEdit); })
      .Type(kResizeHeightEdit, "1000")
      .Do([](HWND d) { SetDlgItemFocus(d, IDOK); })
      .Do([&](HWND d) { shown = Read(d); })
      .Press(IDOK);
  Command(cmd::kResize);
  EXPECT_EQ(shown.width, "1000");
  // 1000 rows over the original 500 give 2.00, while the width stays as it was.
  EXPECT_EQ(shown.rows, "   2.00");
  EXPECT_EQ(Size(), (PictureSize{1000, 1000}));
}

// Entries that are not a usable size: zero, letters, nothing at all, and 32768, one more than a
// signed 16-bit number holds.
struct RefusedCase {
  const char* name;
  int field;
  const char* typed;
};
void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class ResizeRefusedTest : public ResizeTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ResizeRefusedTest, OkPutsTheCurrentSizeBackAndStaysOpen) {
  Shown shown;
  bool open = false;
  // The step after OK runs in the dialog that is still open and sees the fields set back. Cancel
  // then ends it, as the refused OK did not.
  Dialog33().Type(GetParam().field, GetParam().typed).Press(IDOK).Do([&](HWND d) {
    shown = Read(d);
    open = IsWindow(d);
  }).Press(IDCANCEL);
  Command(cmd::kResize);
  EXPECT_TRUE(open);
  EXPECT_EQ(shown.width + "x" + shown.height, "1000x500");
  EXPECT_EQ(Size(), (PictureSize{1000, 500}));
  // A refused entry must not mark the picture as changed either.
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, ResizeRefusedTest,
                         ::testing::Values(RefusedCase{"WidthZero", kResizeWidthEdit, "0"},
                                           RefusedCase{"WidthLetters", kResizeWidthEdit, "abc"},
                                           RefusedCase{"HeightTooLarge", kResizeHeightEdit, "32768"},
                                           RefusedCase{"HeightEmpty", kResizeHeightEdit, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResizeTest, HelpOpensItsPage) {
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  // Help leaves the dialog open, so Cancel is still needed to end it.
  Dialog33().Press(cmd::kHelp).Press(IDCANCEL);
  Command(cmd::kResize);
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/topic25.html");
}

TEST_F(ResizeTest, ResizedPictureShowsItsSizeAndUndoes) {
  Dialog33().Press(kResizeFirstPreset).Press(IDOK);
  Command(cmd::kResize);
  EXPECT_EQ(TheShellState().imageChanged, 1);
  // rfind with position 0 tests whether the title begins with this text. The part after the size
  // is left open.
  EXPECT_EQ(GetWindowText(main).rfind("UNTITLED (640x320x", 0), 0u) << GetWindowText(main);
  // Undo brings back the old size, which works because SetUp turned undo on for this picture.
  Command(cmd::kUndo);
  EXPECT_EQ(Size(), (PictureSize{1000, 500}));
}

TEST_F(ResizeTest, IsRefusedWhileTheInterfaceIsLocked) {
  LockUi();
  Command(cmd::kResize);
  UnlockUi();
  // Checked after unlocking, so it also shows that the command was dropped and not kept for later.
  EXPECT_TRUE(platform.openedDialogs.empty());
}

}  // namespace
