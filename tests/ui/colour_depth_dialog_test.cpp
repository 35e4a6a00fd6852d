// The Color Depth command driven through its dialog: what each choice does to 256-colour,
// 100-colour and true-colour pictures, the refused custom counts, undo, and the dialog's
// presets and enabling.
#include <set>

#include "colour/colour_pictures.h"
#include "colour/custom_color_count.h"
#include "colour/quantizer.h"
#include "colour/ui/colour_depth_command.h"
#include "colour/ui/colour_depth_dialog.h"
#include "message_text.h"
#include "platform/dialog.h"
#include "shell/app.h"
#include "shell/shell_fixture.h"
#include "support/paths.h"

namespace {


// 256 distinct colours, index i at pixel (i % 16, i / 16).
std::vector<Colour> DistinctColours(int count) {
  // Red equals the index, so entries stay distinct up to a count of 256. Entry 7 is Rgb(7, 248,
  // 3), because 7 * 37 = 259 and the mask keeps 3.
  std::vector<Colour> colours;
  for (int i = 0; i < count; ++i) colours.push_back(Rgb(i, 255 - i, (i * 37) & 255));
  return colours;
}

void MakePalettePicture(DIBImage& picture, int colours) {
  // The modulo keeps each index inside the table. With 100 colours, pixel (4, 6) has the running
  // number 100 and wraps to index 0. The 256 pixels still reach every entry for counts up to 256.
  MakeIndexed(picture, 16, 16, DistinctColours(colours), [colours](int x, int y) { return (y * 16 + x) % colours; });
}

// A smooth true-colour ramp with many colours.
void MakePhoto(DIBImage& picture) {
  // Red and green alone identify the pixel, which gives 32 * 32 = 1024 different colours, far more
  // than a 256-entry table can hold. The largest component is 248, so nothing overflows a byte.
  MakeTrueColour(picture, 32, 32, [](int x, int y) { return Rgb(x * 8, y * 8, (x + y) * 4); });
}

void MakeFlatGrey(DIBImage& picture) {
  MakeTrueColour(picture, 16, 16, [](int, int) { return Rgb(128, 128, 128); });
}

// Collects the colours that pixels really use. A table entry that no pixel refers to does not
// count, so the result can be smaller than the colour count.
std::set<Colour> ColoursShown(const DIBImage& picture) {
  std::set<Colour> shown;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) shown.insert(ColourAt(picture, x, y));
  return shown;
}

class ColourDepthTest : public ShellTest {
 protected:
  // The picture and the dialog state are reached through accessor functions rather than owned by
  // the fixture, so they are reset here. Otherwise one test's choices could preset the next test's
  // dialog.
  ColourDepthTest() {
    MakeMainWindow();
    picture.Clear();
    TheColourDepthDialogState() = ColourDepthDialogState{};
  }
  ~ColourDepthTest() override { picture.Clear(); }

  // Searches by template because a warning box is recorded in the same list. ADD_FAILURE does not
  // stop the function, so it must still return something: at(0) gives the first record, or throws
  // when nothing opened at all.
  const OpenedDialog& Dialog38() const {
    for (const OpenedDialog& d : platform.openedDialogs)
      if (d.templateId == kColourDepthDialog) return d;
    ADD_FAILURE() << "the Color Depth dialog never opened";
    return platform.openedDialogs.at(0);
  }

  // The command works on the main picture.
  DIBImage& picture = MainPicture();
};

// The palette button has to be pressed first, since a palette picture opens with true colour
// selected. The bytes must come out equal, yet the command still marks the image as changed.
TEST_F(ColourDepthTest, PalettePictureWith256ColoursStaysAsItIs) {
  MakePalettePicture(picture, 256);
  std::vector<uint8_t> before = BlockBytes(picture);
  platform.WhenDialogOpens(kColourDepthDialog).Press(kPaletteButton).Press(IDOK);
  ColorDepthCommand();
  EXPECT_EQ(BlockBytes(picture), before);
  EXPECT_EQ(TheShellState().imageChanged, 1);
}

// The table gets exactly the 100 entries asked for, while the pixels may use fewer of them, hence
// the "at most" check on the colours shown. Undo is compared byte for byte with the block taken
// before the command.
TEST_F(ColourDepthTest, CustomCountReducesAPalettePictureAndUndoBringsItBack) {
  MakePalettePicture(picture, 256);
  std::vector<uint8_t> before = BlockBytes(picture);
  platform.WhenDialogOpens(kColourDepthDialog).Press(kPaletteButton).Press(kCustomButton).Type(kCustomCountEdit, "100").Press(IDOK);
  ColorDepthCommand();
  EXPECT_EQ(picture.GetColorCount(), 100);
  EXPECT_FALSE(picture.IsTrueColor());
  EXPECT_LE(ColoursShown(picture).size(), 100u);
  EXPECT_EQ(TheShellState().imageChanged, 1);
  EXPECT_EQ(GetWindowText(MainWindow()), "UNTITLED (16x16x100) - Ombrix 1.6")
      << "the caption shows the new colour count at once";
  // ASSERT ends the test here, because the Undo call and the byte comparison after it mean nothing
  // without a snapshot.
  ASSERT_TRUE(picture.CanUndo()) << "the old picture is the undo snapshot";
  ASSERT_TRUE(picture.Undo());
  EXPECT_EQ(BlockBytes(picture), before);
}

// Compares sets of colours rather than bytes: the pixel storage changes from indexes to colours,
// so the blocks cannot match even when every pixel looks the same.
TEST_F(ColourDepthTest, TrueColourChoiceWidensAPalettePictureKeepingItsColours) {
  MakePalettePicture(picture, 256);
  std::set<Colour> before = ColoursShown(picture);
  platform.WhenDialogOpens(kColourDepthDialog).Press(IDOK);  // "True color image" is preselected
  ColorDepthCommand();
  EXPECT_TRUE(picture.IsTrueColor());
  EXPECT_EQ(ColoursShown(picture), before);
}

// "Windows palette" and a custom count of 16 both map to the 16 Windows colours.
class WindowsColoursTest : public ColourDepthTest,
                           public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(WindowsColoursTest, MapsToTheWindowsTable) {
  MakePalettePicture(picture, 256);
  // The script is only queued here and runs inside ColorDepthCommand. Keeping the reference lets
  // the two variants add their own steps before the shared OK.
  DialogScript& script = platform.WhenDialogOpens(kColourDepthDialog).Press(kPaletteButton);
  if (GetParam().second) {
    script.Press(kCustomButton).Type(kCustomCountEdit, "16");
  } else {
    script.Press(kWindows16Button);
  }
  script.Press(IDOK);
  ColorDepthCommand();
  // A custom count of 16 must not build a table fitted to the picture: both variants have to end
  // with the same fixed entries, in the same order. The ASSERT protects the slot reads in the
  // loop.
  ASSERT_EQ(picture.GetColorCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(picture.ColorAt(i), Windows16Table[i]) << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(Choices, WindowsColoursTest,
                         ::testing::Values(std::pair{"WindowsPalette", false}, std::pair{"Custom16", true}),
                         [](const auto& info) { return std::string(info.param.first); });

// Raising 100 to 200 must neither remap pixels nor reorder the table. Both are copied before the
// command, since it changes the picture in place. Only slots 0 to 99 are compared; the contents of
// the added slots are left open.
TEST_F(ColourDepthTest, LargerCustomCountOnlyChangesTheCount) {
  MakePalettePicture(picture, 100);
  std::vector<int> indexes;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) indexes.push_back(IndexAt(picture, x, y));
  std::vector<Colour> table;
  for (int i = 0; i < 100; ++i) table.push_back(TableColour(picture, i));

  platform.WhenDialogOpens(kColourDepthDialog).Press(kPaletteButton).Press(kCustomButton).Type(kCustomCountEdit, "200").Press(IDOK);
  ColorDepthCommand();
  EXPECT_EQ(picture.GetColorCount(), 200);
  std::vector<int> after;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) after.push_back(IndexAt(picture, x, y));
  EXPECT_EQ(after, indexes);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(TableColour(picture, i), table[size_t(i)]) << "slot " << i;
}

TEST_F(ColourDepthTest, TrueColourPictureOffersOnlyPaletteImages) {
  MakePhoto(picture);
  // This option decides which palette choice is checked at opening: 256 checks the 256-colour
  // button, and the custom field stays disabled.
  TheSettings().nColorsCreatePal = 256;
  // A marker text: if the command refreshed the caption after a cancel, the marker would be gone.
  SetWindowText(MainWindow(), "before");
  platform.WhenDialogOpens(kColourDepthDialog).Press(IDCANCEL);
  ColorDepthCommand();
  const OpenedDialog& d = Dialog38();
  EXPECT_EQ(d.caption, "Color Depth");
  EXPECT_FALSE(d.controls.at(kTrueColorButton).enabled);
  EXPECT_EQ(d.controls.at(kPaletteButton).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(kColors256Button).check, BST_CHECKED);
  EXPECT_TRUE(d.controls.at(kColors256Button).enabled);
  EXPECT_FALSE(d.controls.at(kCustomCountEdit).enabled);
  EXPECT_TRUE(picture.IsTrueColor()) << "cancel converts nothing";
  EXPECT_EQ(TheShellState().imageChanged, 0);
  EXPECT_EQ(GetWindowText(MainWindow()), "before");
}

// Black and white from a flat mid grey: dithering mixes black and white pixels, plain mapping
// gives one of them.
class BlackAndWhiteTest : public ColourDepthTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BlackAndWhiteTest, GivesABlackAndWhitePicture) {
  bool dither = GetParam();
  MakeFlatGrey(picture);
  // With the option on, the check box starts ticked, so the plain variant needs one press to turn
  // dithering off and the dithered variant needs none.
  TheSettings().useDithering = 1;
  DialogScript& script = platform.WhenDialogOpens(kColourDepthDialog).Press(kBlackWhiteButton);
  if (!dither) script.Press(kDitherCheck);
  script.Press(IDOK);
  ColorDepthCommand();
  ASSERT_EQ(picture.GetColorCount(), 2);
  // The two entries are compared as a set, so black may be in slot 0 or in slot 1.
  EXPECT_EQ((std::set<Colour>{TableColour(picture, 0), TableColour(picture, 1)}),
            (std::set<Colour>{Rgb(0, 0, 0), Rgb(255, 255, 255)}));
  // The source has a single colour. Plain mapping sends every pixel to the same entry, giving one
  // colour shown, while dithering has to use both to imitate the grey.
  EXPECT_EQ(ColoursShown(picture).size(), dither ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Dithering, BlackAndWhiteTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dithered" : "Plain"; });

// A refused custom count warns, keeps the dialog open with the focus in the field, and
// converts nothing when the dialog is then cancelled.
class RefusedCountTest : public ColourDepthTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedCountTest, WarnsAndKeepsTheDialogOpen) {
  MakePhoto(picture);
  std::vector<uint8_t> before = BlockBytes(picture);
  bool focusInField = false;
  // The warning opens from inside the OK press of the depth dialog, so its answer must be scripted
  // before the command starts.
  platform.WhenDialogOpens(dlg::kWarningBox).Press(IDOK);
  platform.WhenDialogOpens(kColourDepthDialog)
      .Press(kCustomButton)
      .Type(kCustomCountEdit, GetParam())
      .Press(IDOK)
      .Do([&](HWND d) { focusInField = GetFocus() == GetDlgItem(d, kCustomCountEdit); })
      .Press(IDCANCEL);
  ColorDepthCommand();
  // Two records are expected, the depth dialog first and the warning second. The ASSERT guards the
  // index 1 used below.
  ASSERT_EQ(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(platform.openedDialogs[1].templateId, dlg::kWarningBox);
  EXPECT_EQ(ShownText(platform.openedDialogs[1]), Squeezed(kCustomCountRefused));
  EXPECT_TRUE(focusInField);
  EXPECT_EQ(BlockBytes(picture), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

// 15 and 257 lie one step outside the accepted range of 16 to 256, and "abc" is not a number at
// all.
INSTANTIATE_TEST_SUITE_P(Counts, RefusedCountTest, ::testing::Values("15", "257", "abc"),
                         [](const auto& info) { return "Count_" + std::string(info.param); });

class AcceptedCountTest : public ColourDepthTest, public ::testing::WithParamInterface<int> {};

TEST_P(AcceptedCountTest, LimitsAreAccepted) {
  MakePhoto(picture);
  // The palette button is not pressed, because a true-colour picture already opens with the
  // palette side selected.
  platform.WhenDialogOpens(kColourDepthDialog)
      .Press(kCustomButton)
      .Type(kCustomCountEdit, std::to_string(GetParam()))
      .Press(IDOK);
  ColorDepthCommand();
  EXPECT_EQ(picture.GetColorCount(), GetParam());
  // No answer is scripted for a warning box, so one that opened would be listed here as
  // unscripted.
  EXPECT_TRUE(platform.unscriptedDialogs.empty()) << "no warning";
}

INSTANTIATE_TEST_SUITE_P(Counts, AcceptedCountTest, ::testing::Values(16, 256));

TEST_F(ColourDepthTest, CustomCountFromTheOptionsHasTheFocusAndTheField) {
  MakePhoto(picture);
  // 100 matches none of the fixed choices, so the dialog has to open on the custom button with the
  // number already filled in.
  TheSettings().nColorsCreatePal = 100;
  TheSettings().useSysPalette = 0;
  bool focusInField = false;
  platform.WhenDialogOpens(kColourDepthDialog)
      .Do([&](HWND d) { focusInField = GetFocus() == GetDlgItem(d, kCustomCountEdit); })
      .Press(IDCANCEL);
  ColorDepthCommand();
  const OpenedDialog& d = Dialog38();
  EXPECT_EQ(d.controls.at(kCustomButton).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(kCustomCountEdit).text, "100");
  EXPECT_TRUE(d.controls.at(kCustomCountEdit).enabled);
  EXPECT_TRUE(focusInField);
}

TEST_F(ColourDepthTest, TrueColourButtonDisablesThePaletteChoices) {
  MakePalettePicture(picture, 256);
  std::vector<bool> enabledAfterPalette, enabledAfterTrueColour;
  // Builds a script step that appends the enabled states to the given vector. The step holds a
  // reference and runs later, inside the command, so the vectors must outlive that call.
  auto record = [](std::vector<bool>& out) {
    return [&out](HWND d) {
      // Relies on the control ids being consecutive from the custom button to the black-and-white
      // button: five controls, with the count field second.
      for (int id = kCustomButton; id <= kBlackWhiteButton; ++id) out.push_back(IsWindowEnabled(GetDlgItem(d, id)));
    };
  };
  platform.WhenDialogOpens(kColourDepthDialog)
      .Press(kPaletteButton)
      .Do(record(enabledAfterPalette))
      .Press(kTrueColorButton)
      .Do(record(enabledAfterTrueColour))
      .Press(IDCANCEL);
  ColorDepthCommand();
  // The palette choices, the count field only with a custom count.
  EXPECT_EQ(enabledAfterPalette, (std::vector<bool>{true, false, true, true, true}));
  // The parentheses matter: they ask for five elements that are all false, not for a list of two
  // values.
  EXPECT_EQ(enabledAfterTrueColour, (std::vector<bool>(5, false)));
  const OpenedDialog& d = Dialog38();
  EXPECT_EQ(d.controls.at(kTrueColorButton).check, BST_CHECKED) << "a palette picture is offered true colour";
  EXPECT_TRUE(d.controls.at(kTrueColorButton).enabled);
  EXPECT_FALSE(d.controls.at(kColors256Button).enabled);
}

// Provokes a failing conversion without exhausting memory. The command reports this failure as a
// lack of memory, and must leave both the pixels and the changed flag alone.
TEST_F(ColourDepthTest, FailedConversionReportsNoMemoryAndKeepsThePicture) {
  MakePhoto(picture);
  std::vector<uint8_t> before = BlockBytes(picture);
  platform.WhenDialogOpens(dlg::kWarningBox).Press(IDOK);
  // True colour is no conversion of a true-colour picture; forced past the disabled button.
  platform.WhenDialogOpens(kColourDepthDialog)
      .Do([](HWND d) { EnableDlgItem(d, kTrueColorButton, true); })
      .Press(kTrueColorButton)
      .Press(IDOK);
  ColorDepthCommand();
  ASSERT_EQ(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(ShownText(platform.openedDialogs[1]), Squeezed("Not enough memory !"));
  EXPECT_EQ(BlockBytes(picture), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(ColourDepthTest, OpensAtTheLargeDialogPlaceAndHelpShowsItsPage) {
  MakePhoto(picture);
  // Offsets from the main window's top left corner, not screen positions, which is why the checks
  // subtract the main window's rectangle.
  TheSettings().bigDlgX = 25;
  TheSettings().bigDlgY = 15;
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  RECT opened{}, mainRect{};
  GetWindowRect(TheShellState().mainWindow, mainRect);
  // The rectangle is taken while the dialog is still open. Help must not close it, since the
  // Cancel that follows needs a dialog to press.
  platform.WhenDialogOpens(kColourDepthDialog).Do([&](HWND d) { GetWindowRect(d, opened); }).Press(kHelpButton).Press(IDCANCEL);
  ColorDepthCommand();
  EXPECT_EQ(opened.left - mainRect.left, 25);
  EXPECT_EQ(opened.top - mainRect.top, 15);
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/topic42.html");
}

// The fixture's constructor has already cleared the picture, so the command finds nothing to
// convert and must return before opening anything.
TEST_F(ColourDepthTest, NoPictureOpensNoDialog) {
  ColorDepthCommand();
  EXPECT_TRUE(platform.openedDialogs.empty());
}

}  // namespace
