// New and Redimension driven through dialog 36: the presets, the refused sides, the captions,
// what New makes on each kind of screen, and what Redimension keeps and gives back on Undo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "image/background.h"
#include "image/ui/new_image_dialog.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "shell/app.h"
#include "support/paths.h"

namespace {

// Base for the tests here. A script is queued through Dialog36() before the command is sent,
// because the command comes back only once the dialog has closed, and the results are then read
// from the main picture.
class NewImageTest : public MainWindowTest {
 protected:
  DialogScript& Dialog36() { return platform.WhenDialogOpens(dlg::kNewImage); }
  // Gives the first record of dialog 36, or null when it was never opened, which a test can
  // assert. The pointer looks into platform.openedDialogs, so use it before another dialog opens.
  const OpenedDialog* Opened36() const {
    for (const OpenedDialog& d : platform.openedDialogs)
      if (d.templateId == dlg::kNewImage) return &d;
    return nullptr;
  }
  PictureSize Size() const { return {MainPicture().Width(), MainPicture().Height()}; }
};

struct PresetCase {
  const char* name;
  int id;
  // A function and not a value, because the Desktop and MaxClient rows ask for the screen metrics.
  // The test body calls it, after the fixture is set up, whereas the table itself is built before
  // any test starts.
  PictureSize (*expected)();
};
// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const PresetCase& row, std::ostream* out) { *out << row.name; }

// The rows lean on the six preset buttons having consecutive ids counted from kNewFirstPreset.
const PresetCase kPresets[] = {
    {"P640", kNewFirstPreset, [] { return PictureSize{640, 480}; }},
    {"P800", kNewFirstPreset + 1, [] { return PictureSize{800, 600}; }},
    {"P1024", kNewFirstPreset + 2, [] { return PictureSize{1024, 768}; }},
    {"P1280", kNewFirstPreset + 3, [] { return PictureSize{1280, 1024}; }},
    {"Desktop", kNewFirstPreset + 4,
     [] { return PictureSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }},
    {"MaxClient", kNewFirstPreset + 5,
     [] {
       // One menu bar height comes off the full-screen client height, while the width is taken as
       // it is: a client area 1000 high with a menu of 20 gives 980.
       return PictureSize{GetSystemMetrics(SM_CXFULLSCREEN),
                          GetSystemMetrics(SM_CYFULLSCREEN) - GetSystemMetrics(SM_CYMENU)};
     }},
};

class NewImagePresetTest : public NewImageTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(NewImagePresetTest, PresetFillsTheFieldsAndMakesThatSize) {
  PictureSize expected = GetParam().expected();
  std::string width, height;
  // Starts at -1, which is neither BST_CHECKED nor BST_UNCHECKED, so a step that never ran cannot
  // pass for a real answer.
  int checked = -1;
  // The fields are read between the preset and OK, since the controls exist only while the dialog
  // is open.
  Dialog36().Press(GetParam().id).Do([&](HWND d) {
    width = GetDlgItemText(d, kNewWidthEdit);
    height = GetDlgItemText(d, kNewHeightEdit);
    checked = IsDlgButtonChecked(d, GetParam().id);
  }).Press(IDOK);
  Command(cmd::kNew);
  EXPECT_EQ(width, std::to_string(expected.width));
  EXPECT_EQ(height, std::to_string(expected.height));
  EXPECT_EQ(checked, BST_CHECKED) << "the clicked preset stays checked";
  EXPECT_EQ(Size(), expected);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Presets, NewImagePresetTest, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused side goes back to the size the dialog opened with; the dialog stays open.
struct RefusedCase {
  const char* name;
  int field;
  const char* typed;
};
void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

// Both fields are covered with different kinds of bad input. 32768 is one more than a signed
// 16-bit number can hold, and 99999999999 does not fit in 32 bits, so a conversion that wraps
// round would be noticed.
const RefusedCase kRefused[] = {
    {"WidthZero", kNewWidthEdit, "0"},       {"WidthLetters", kNewWidthEdit, "abc"},
    {"WidthNegative", kNewWidthEdit, "-5"},  {"WidthTooLarge", kNewWidthEdit, "32768"},
    {"HeightEmpty", kNewHeightEdit, ""},     {"HeightHuge", kNewHeightEdit, "99999999999"},
};

class NewImageRefusedTest : public NewImageTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(NewImageRefusedTest, ResetsTheFieldAndStaysOpen) {
  // The sides differ from each other and from the 640x480 default, so "30" or "20" tells which
  // size the field went back to.
  MakePatternPicture(MainPicture(), 30, 20);
  const RefusedCase& c = GetParam();
  std::string afterOk;
  bool stillOpen = false;
  // OK is refused and leaves the dialog up, so the last step has to be Cancel to let the command
  // finish.
  Dialog36().Type(c.field, c.typed).Press(IDOK).Do([&](HWND d) {
    afterOk = GetDlgItemText(d, c.field);
    stillOpen = IsWindow(d);
  }).Press(IDCANCEL);
  Command(cmd::kRedimension);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(afterOk, c.field == kNewWidthEdit ? "30" : "20");
  EXPECT_EQ(Size(), (PictureSize{30, 20})) << "Cancel after the refusal changes nothing";
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, NewImageRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewImageTest, TypingUnchecksThePresets) {
  int checked = -1;
  // The preset sets 800 by 600, then typing replaces only the height: 800 stays, 600 becomes 77,
  // and the picture made is 800x77.
  Dialog36().Press(kNewFirstPreset + 1).Type(kNewHeightEdit, "77").Do([&](HWND d) {
    checked = IsDlgButtonChecked(d, kNewFirstPreset + 1);
  }).Press(IDOK);
  Command(cmd::kNew);
  EXPECT_EQ(checked, BST_UNCHECKED);
  EXPECT_EQ(Size(), (PictureSize{800, 77}));
}

struct CaptionCase {
  const char* name;
  int command;
  const char* caption;
};
void PrintTo(const CaptionCase& row, std::ostream* out) { *out << row.name; }

class NewImageCaptionTest : public NewImageTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(NewImageCaptionTest, ShowsItsCaption) {
  MakePatternPicture(MainPicture(), 8, 8);
  Dialog36().Press(IDCANCEL);
  Command(GetParam().command);
  // ASSERT and not EXPECT, because the next line goes through the pointer.
  ASSERT_NE(Opened36(), nullptr);
  EXPECT_EQ(Opened36()->caption, GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Commands, NewImageCaptionTest,
                         ::testing::Values(CaptionCase{"New", cmd::kNew, "New Image"},
                                           CaptionCase{"Redimension", cmd::kRedimension, "Redimension Image"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewImageTest, OpensWithThePictureSizeOr640x480) {
  std::string empty, withPicture;
  Dialog36().Do([&](HWND d) { empty = GetDlgItemText(d, kNewWidthEdit) + "x" + GetDlgItemText(d, kNewHeightEdit); }).Press(IDCANCEL);
  Command(cmd::kNew);
  MakePatternPicture(MainPicture(), 31, 17);
  // Queued only after the first command has used up its script, and with a picture now present, so
  // this opening shows 31x17.
  Dialog36().Do([&](HWND d) { withPicture = GetDlgItemText(d, kNewWidthEdit) + "x" + GetDlgItemText(d, kNewHeightEdit); }).Press(IDCANCEL);
  Command(cmd::kNew);
  EXPECT_EQ(empty, "640x480");
  EXPECT_EQ(withPicture, "31x17");
  EXPECT_EQ(Size(), (PictureSize{31, 17})) << "Cancel keeps the picture";
}

TEST_F(NewImageTest, TrueColourScreenGivesAPictureInTheBackgroundColour) {
  // The setting keeps red in the high byte, 0x00RRGGBB, while a COLORREF has red lowest. The
  // pixels must therefore equal RGB(0x33, 0x66, 0x99), which is 0x00996633; a colour passed on
  // unswapped would fail.
  SetProgramBackgroundColor(0x00336699);
  MakePatternPicture(MainPicture(), 8, 8);
  MainPicture().EnableUndo(true);
  // The rotation leaves an undo snapshot behind; without it the CanUndo check below would prove
  // nothing.
  ASSERT_TRUE(MainPicture().Rotate(true));
  SetCurrentFileName(Path("old.bmp"));
  Dialog36().Type(kNewWidthEdit, "12").Type(kNewHeightEdit, "9").Press(IDOK);
  Command(cmd::kNew);
  const DIBImage& picture = MainPicture();
  ASSERT_EQ(Size(), (PictureSize{12, 9}));
  EXPECT_TRUE(picture.IsTrueColor());
  EXPECT_EQ(PixelAt(picture, 0, 0), RGB(0x33, 0x66, 0x99));
  // (11, 8) is the last pixel of a 12x9 picture, so the fill is checked at opposite corners.
  EXPECT_EQ(PixelAt(picture, 11, 8), RGB(0x33, 0x66, 0x99));
  EXPECT_FALSE(picture.CanUndo()) << "the old picture's snapshot goes with it";
  EXPECT_EQ(CurrentFileName(), "UNTITLED");
  // rfind with position 0 matches only at the start of the caption, which leaves the colour count
  // after the last x open.
  EXPECT_EQ(GetWindowText(main).rfind("UNTITLED (12x9x", 0), 0u) << GetWindowText(main);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(NewImageTest, PaletteScreenGivesABlackPalettePictureOfTheCreationCount) {
  setenv("OMBRIX_DISPLAY_CLASS", "1", 1);
  TheSettings().nColorsCreatePal = 64;
  Dialog36().Press(kNewFirstPreset).Press(IDOK);
  Command(cmd::kNew);
  // Taken back before the first ASSERT, since a failing ASSERT leaves the test at once and the
  // variable would stay set for the tests after it.
  unsetenv("OMBRIX_DISPLAY_CLASS");
  const DIBImage& picture = MainPicture();
  ASSERT_TRUE(picture.HasPicture());
  EXPECT_FALSE(picture.IsTrueColor());
  EXPECT_EQ(picture.GetColorCount(), 64);
  // The rows are read directly as palette indexes, so the picture stays locked until the test
  // ends.
  ImageLock lock(picture);
  EXPECT_EQ(picture.RowPtr(0)[0], 0);
  EXPECT_EQ(picture.RowPtr(479)[639], 0);
}

TEST_F(NewImageTest, CancelledSaveQuestionKeepsThePicture) {
  MakePatternPicture(MainPicture(), 8, 8);
  // Marking the picture as changed is what makes New ask about saving before it asks for a size.
  MarkPictureChanged();
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kCancel);
  Command(cmd::kNew);
  EXPECT_EQ(Opened36(), nullptr) << "the size is not asked for";
  EXPECT_EQ(Size(), (PictureSize{8, 8}));
}

TEST_F(NewImageTest, HelpOpensItsPage) {
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  Dialog36().Press(cmd::kHelp).Press(IDCANCEL);
  Command(cmd::kNew);
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/topic7.html");
}

TEST_F(NewImageTest, RedimensionKeepsTheTopLeftZeroesTheRestAndUndoes) {
  MakePatternPicture(MainPicture(), 100, 50);
  MainPicture().EnableUndo(true);
  DIBImage before;
  MakePatternPicture(before, 100, 50);
  // One side shrinks and the other grows, so a single run covers both cutting columns 60 to 99 and
  // adding rows 50 to 79.
  Dialog36().Type(kNewWidthEdit, "60").Type(kNewHeightEdit, "80").Press(IDOK);
  Command(cmd::kRedimension);
  const DIBImage& picture = MainPicture();
  ASSERT_EQ(Size(), (PictureSize{60, 80}));
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 60; ++x) {
      COLORREF expected = y < 50 ? PatternAt(x, y) : RGB(0, 0, 0);
      // Stops at the first wrong pixel; EXPECT could report up to 4800 of them.
      ASSERT_EQ(PixelAt(picture, x, y), expected) << "pixel " << x << ", " << y;
    }
  }
  EXPECT_EQ(TheShellState().imageChanged, 1);
  EXPECT_EQ(GetWindowText(main).rfind("UNTITLED (60x80x", 0), 0u) << GetWindowText(main);
  Command(cmd::kUndo);
  ASSERT_EQ(Size(), (PictureSize{100, 50}));
  // Column 99 was cut off by the 60 wide result, so its colour can only have come back from the
  // undo snapshot.
  EXPECT_EQ(PixelAt(MainPicture(), 99, 49), PatternAt(99, 49));
}

}  // namespace
