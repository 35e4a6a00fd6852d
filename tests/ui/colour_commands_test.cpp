// Grayscale, Negative, the palette-entry edit and the background colour on the real main
// window: what each does to either kind of picture, the changed mark, Undo, the live preview
// of a palette entry and Cancel putting it back exactly, and the refusal while the picture is
// busy.
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "image/background.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "retouch/gray_negative.h"
#include "retouch/palette_entry.h"
#include "retouch/retouch_pictures.h"
#include "shell/app.h"
#include "shell/fit_window.h"

namespace {

using retouch_test::BlockBytes;

// ---- Grayscale and Negative ----

struct WholeCase {
  const char* name;
  int command;
  // The program's own pixel function. The tests prove that the command applies it to all colours
  // of the picture, not that its formula is right. Input and output may be the same pixel, as the
  // expected colours are worked out in place.
  void (*pixel)(const uint8_t* bgrIn, uint8_t* bgrOut);
  bool trueColour;
};
void PrintTo(const WholeCase& c, std::ostream* out) { *out << c.name; }

// Each command runs on both kinds of picture: on true colour the pixels change, on a palette
// picture the entries of the colour table.
const WholeCase kWholeCases[] = {
    {"GrayscaleOfTrueColour", cmd::kGrayScale, GrayPixel, true},
    {"GrayscaleOfPalette", cmd::kGrayScale, GrayPixel, false},
    {"NegativeOfTrueColour", cmd::kNegative, NegativePixel, true},
    {"NegativeOfPalette", cmd::kNegative, NegativePixel, false},
};

class WholePictureCommand : public MainWindowTest, public ::testing::WithParamInterface<WholeCase> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    DIBImage& picture = MainPicture();
    if (GetParam().trueColour)
      retouch_test::MakePattern(picture, 37, 11);
    else
      retouch_test::MakePalettePicture(picture, 200, 20, 10);
    FitWindowToPicture();
    // Starts from an unchanged picture, so that a changed mark found later can come only from the
    // command under test.
    MarkPictureSaved();
    Drain();
  }

  // Every pixel (true colour) or entry (palette) of the picture, blue, green, red.
  static std::vector<uint8_t> Colours(const DIBImage& image) {
    // Both kinds end up as a flat run of three-byte groups, so a test can walk them in steps of 3
    // without knowing the kind. The reserved byte of a palette entry is left out.
    std::vector<uint8_t> colours;
    ImageLock lock(image);
    if (!image.IsTrueColor()) {
      for (int i = 0; i < image.GetColorCount(); ++i) {
        RgbQuad q = image.ColorAt(i);
        colours.insert(colours.end(), {q.blue, q.green, q.red});
      }
      return colours;
    }
    // Only the 3 * width colour bytes of a row are taken. Padding at the row's end is no colour
    // and must not be compared.
    for (int y = 0; y < image.Height(); ++y)
      colours.insert(colours.end(), image.RowPtr(y), image.RowPtr(y) + 3 * image.Width());
    return colours;
  }
};

TEST_P(WholePictureCommand, ChangesEveryColourMarksItAndUndoGivesItBack) {
  // Both copies are taken before the command: the whole block for the exact check after Undo, the
  // colours alone for working out the expected result.
  std::vector<uint8_t> before = BlockBytes(MainPicture());
  std::vector<uint8_t> expected = Colours(MainPicture());
  for (size_t i = 0; i < expected.size(); i += 3) GetParam().pixel(&expected[i], &expected[i]);
  Command(GetParam().command);
  EXPECT_EQ(Colours(MainPicture()), expected);
  EXPECT_EQ(TheShellState().imageChanged, 1);
  Command(cmd::kUndo);
  EXPECT_EQ(BlockBytes(MainPicture()), before) << "undo restores the picture exactly";
}

TEST_P(WholePictureCommand, IsRefusedWhileTheInterfaceIsLocked) {
  std::vector<uint8_t> before = BlockBytes(MainPicture());
  LockUi();
  Command(GetParam().command);
  // Unlocked before the checks, so that a failing one does not leave the interface locked.
  UnlockUi();
  EXPECT_EQ(BlockBytes(MainPicture()), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, WholePictureCommand, ::testing::ValuesIn(kWholeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, GrayscaleAndNegativeWithoutAPictureDoNothing) {
  Command(cmd::kGrayScale);
  Command(cmd::kNegative);
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_EQ(TheShellState().imageChanged, 0);
  // Without a picture the commands must stay silent too: no message box.
  EXPECT_TRUE(platform.openedDialogs.empty());
}

// ---- Palette entry ----

// A click on entry `index` of the palette grid.
void ClickEntry(DialogScript& s, int index) {
  // The step runs later, when the dialog is open, so the index is captured by value; a reference
  // to the parameter would be dead by then.
  s.Do([index](HWND d) {
    HWND grid = GetDlgItem(d, kPickGrid);
    RECT r;
    GetClientRect(grid, r);
    // The cell is worked out from the grid's real size at that moment, with the same function the
    // program uses. One pixel in from the corner is inside the cell, clear of its edge.
    GridCell c = PaletteGridCell(index, r.right, r.bottom);
    NativeControlPressed(grid, WM_LBUTTONDOWN, {c.left + 1, c.top + 1}, MK_LBUTTON);
  });
}

class PaletteEntryCommand : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // 16 entries; pixel (x, y) shows entry x.
    retouch_test::MakePalettePicture(MainPicture(), 16, 16, 8);
    FitWindowToPicture();
    MarkPictureSaved();
    Drain();
  }

  // The grid's script: a click on entry `index`, then OK.
  void ChooseEntry(int index) {
    // The steps run in the order they are added, so the click must come before OK. The colour
    // picker that follows has a script of its own, set by each test.
    DialogScript& script = platform.WhenDialogOpens(dlg::kPaletteEntryPicker);
    ClickEntry(script, index);
    script.Press(IDOK);
  }

  // Where the main window shows entry `index`, repainted first.
  COLORREF ShownColourOfEntry(int index) {
    // A pending repaint is carried out first; otherwise the old colour could still be read. Column
    // `index` shows entry `index`, which relies on the picture being drawn from the window's
    // corner at its own size.
    UpdateWindow(main);
    return platform.PixelAt(main, index, 2);
  }
};

TEST_F(PaletteEntryCommand, PreviewsOnThePictureAndCancelRestoresItExactly) {
  std::vector<uint8_t> before = BlockBytes(MainPicture());
  RgbQuad original = MainPicture().ColorAt(3);
  ChooseEntry(3);
  // -1 is no position of the bar, so it shows if the dialog never opened. The script steps write
  // to these locals by reference, which works because Command returns only when the dialogs are
  // done.
  int startRed = -1;
  RgbQuad live{};
  COLORREF shown = 0;
  platform.WhenDialogOpens(dlg::kColour24Picker)
      .Do([&](HWND d) { startRed = GetScrollPos(GetDlgItem(d, kPickRedBar), SB_CTL); })
      .Scroll(kPickRedBar, SB_BOTTOM)
      .Scroll(kPickBlueBar, SB_TOP)
      .Do([&](HWND) {
        // Read while the picker is still open, before Cancel: this is the preview, both in the
        // palette and on the window.
        live = MainPicture().ColorAt(3);
        shown = ShownColourOfEntry(3);
      })
      .Press(IDCANCEL);
  Command(cmd::kPaletteEntry);
  EXPECT_EQ(startRed, original.red) << "the bars start at the chosen entry";
  // RgbQuad lists blue, green, red, reserved: blue went to 0 and red to 255, while green and the
  // reserved byte stay. RGB in the next check takes red first.
  EXPECT_EQ(live, (RgbQuad{0, original.green, 255, original.reserved})) << "written at once";
  EXPECT_EQ(shown, RGB(255, original.green, 0)) << "and shown at once";
  // Cancel must put back the block byte for byte and leave neither a changed mark nor an undo
  // step, though the entry was really written during the preview.
  EXPECT_EQ(BlockBytes(MainPicture()), before);
  EXPECT_EQ(ShownColourOfEntry(3), RGB(original.red, original.green, original.blue));
  EXPECT_EQ(TheShellState().imageChanged, 0);
  EXPECT_FALSE(MainPicture().CanUndo());
}

TEST_F(PaletteEntryCommand, OkKeepsTheColourAndUndoGivesTheOldOneBack) {
  std::vector<uint8_t> before = BlockBytes(MainPicture());
  ChooseEntry(6);
  platform.WhenDialogOpens(dlg::kColour24Picker).Scroll(kPickGreenBar, SB_TOP).Press(IDOK);
  Command(cmd::kPaletteEntry);
  EXPECT_EQ(MainPicture().ColorAt(6).green, 0);
  // Only green was moved to 0; red 18 and blue 6 are the entry's own values from the test palette.
  EXPECT_EQ(ShownColourOfEntry(6), RGB(3 * 6, 0, 6));
  EXPECT_EQ(TheShellState().imageChanged, 1);
  Command(cmd::kUndo);
  // Undo must return to the colour from before the dialog, not to one of the preview's steps.
  EXPECT_EQ(BlockBytes(MainPicture()), before);
}

TEST_F(PaletteEntryCommand, OkWithTheColourUnchangedLeavesThePictureUnchanged) {
  ChooseEntry(6);
  platform.WhenDialogOpens(dlg::kColour24Picker).Press(IDOK);
  Command(cmd::kPaletteEntry);
  // OK alone does not count as a change: the colours are the same, so there is nothing to undo or
  // to save.
  EXPECT_EQ(TheShellState().imageChanged, 0);
  EXPECT_FALSE(MainPicture().CanUndo());
}

// The grid starts on the background index, or on 0 when that is no entry of the palette; an
// OK without a click edits that entry.
TEST_F(PaletteEntryCommand, GridStartsOnTheBackgroundIndex) {
  // Index 9 is one of the 16 entries and is edited itself; 40 is beyond them, so entry 0 is
  // edited. Both rounds use the same picture, and new scripts are set for each.
  for (auto [background, edited] : {std::pair{9, 9}, std::pair{40, 0}}) {
    MainPicture().SetBackgroundIndex(background);
    platform.WhenDialogOpens(dlg::kPaletteEntryPicker).Press(IDOK);
    platform.WhenDialogOpens(dlg::kColour24Picker).Scroll(kPickBlueBar, SB_BOTTOM).Press(IDOK);
    Command(cmd::kPaletteEntry);
    EXPECT_EQ(MainPicture().ColorAt(edited).blue, 255) << "background " << background;
  }
}

TEST_F(PaletteEntryCommand, CancelInTheGridEndsTheCommand) {
  std::vector<uint8_t> before = BlockBytes(MainPicture());
  platform.WhenDialogOpens(dlg::kPaletteEntryPicker).Press(IDCANCEL);
  Command(cmd::kPaletteEntry);
  // A single dialog: the colour picker must not open once the grid is cancelled.
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(BlockBytes(MainPicture()), before);
}

TEST_F(PaletteEntryCommand, DoesNothingForATrueColourPicture) {
  // Replaces the palette picture made in SetUp, since a true-colour picture has no entries to
  // edit.
  MakePatternPicture(MainPicture(), 20, 20);
  Command(cmd::kPaletteEntry);
  EXPECT_TRUE(platform.openedDialogs.empty());
}

TEST_F(PaletteEntryCommand, IsRefusedWhileTheInterfaceIsLocked) {
  LockUi();
  Command(cmd::kPaletteEntry);
  UnlockUi();
  EXPECT_TRUE(platform.openedDialogs.empty());
}

// ---- Background colour ----

class BackgroundColourCommand : public MainWindowTest {};

TEST_F(BackgroundColourCommand, TrueColourPictureTakesTheColourAndTheSettingsStoreIt) {
  MakePatternPicture(MainPicture(), 20, 20);
  // Red 0x10, green 0x20 and blue 0x30, all different, so bars wired to the wrong channel would
  // show in `start`.
  MainPicture().SetBackgroundColor(0x00102030);
  std::vector<int> start;
  platform.WhenDialogOpens(dlg::kColour24Picker)
      .Do([&](HWND d) {
        // Read before the scroll, so these are the positions the picker opened with.
        for (int id : {kPickRedBar, kPickGreenBar, kPickBlueBar}) start.push_back(GetScrollPos(GetDlgItem(d, id), SB_CTL));
      })
      .Scroll(kPickRedBar, SB_BOTTOM)
      .Press(IDOK);
  Command(cmd::kBackgroundColour);
  EXPECT_EQ(start, (std::vector<int>{0x10, 0x20, 0x30}));
  // Only red moves, from 0x10 to 0xFF. The picture and the program's own background colour must
  // agree.
  EXPECT_EQ(MainPicture().GetBackgroundColor(), 0x00FF2030u);
  EXPECT_EQ(ProgramBackgroundColor(), 0x00FF2030u);
  // The settings file must exist before it is read below. It holds decimal numbers: 0xFF is 255,
  // 0x20 is 32 and 0x30 is 48.
  Command(cmd::kSaveAll);
  std::ifstream ini(folder / "ombrix.ini");
  std::stringstream text;
  text << ini.rdbuf();
  EXPECT_NE(text.str().find("CBackR=255"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("CBackG=32"), std::string::npos);
  EXPECT_NE(text.str().find("CBackB=48"), std::string::npos);
}

TEST_F(BackgroundColourCommand, CancelKeepsTheTrueColourBackground) {
  MakePatternPicture(MainPicture(), 20, 20);
  MainPicture().SetBackgroundColor(0x00102030);
  platform.WhenDialogOpens(dlg::kColour24Picker).Scroll(kPickRedBar, SB_BOTTOM).Press(IDCANCEL);
  Command(cmd::kBackgroundColour);
  EXPECT_EQ(MainPicture().GetBackgroundColor(), 0x00102030u);
  // Only the picture's colour was set above, yet the program's colour must equal it, at its old
  // value and not the one scrolled to.
  EXPECT_EQ(ProgramBackgroundColor(), 0x00102030u);
}

struct BackgroundIndexCase {
  const char* name;
  int background;
  // Adds the steps to the grid's script; it runs before the command is sent, not while the dialog
  // is open.
  std::function<void(DialogScript&)> script;
  int expected;
};
void PrintTo(const BackgroundIndexCase& c, std::ostream* out) { *out << c.name; }

// Three endings with the same click on entry 2: OK takes it, while Cancel and the close box keep
// 7. Index 200 is no entry of the 16, so the grid starts on 0, and OK stores that 0.
const BackgroundIndexCase kIndexCases[] = {
    {"ClickedEntry", 7, [](DialogScript& s) { ClickEntry(s, 2); s.Press(IDOK); }, 2},
    {"OkKeepsTheStart", 7, [](DialogScript& s) { s.Press(IDOK); }, 7},
    {"InvalidStartBecomes0", 200, [](DialogScript& s) { s.Press(IDOK); }, 0},
    {"Cancel", 7, [](DialogScript& s) { ClickEntry(s, 2); s.Press(IDCANCEL); }, 7},
    {"CloseBox", 7, [](DialogScript& s) { ClickEntry(s, 2); s.Close(); }, 7},
};

class BackgroundIndex : public MainWindowTest, public ::testing::WithParamInterface<BackgroundIndexCase> {};

// Only the picture's index changes; the program's background colour stays.
TEST_P(BackgroundIndex, PalettePictureTakesTheEntry) {
  retouch_test::MakePalettePicture(MainPicture(), 16);
  MainPicture().SetBackgroundIndex(GetParam().background);
  // A colour that no step of the test produces, so its survival shows that the palette branch of
  // the command leaves the program's colour alone.
  SetProgramBackgroundColor(0x00445566);
  GetParam().script(platform.WhenDialogOpens(dlg::kPaletteEntryPicker));
  Command(cmd::kBackgroundColour);
  EXPECT_EQ(MainPicture().GetBackgroundIndex(), GetParam().expected);
  EXPECT_EQ(ProgramBackgroundColor(), 0x00445566u);
}

INSTANTIATE_TEST_SUITE_P(Endings, BackgroundIndex, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
