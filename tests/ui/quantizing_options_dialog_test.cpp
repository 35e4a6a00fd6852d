// The Quantizing options command: dialog 38 preset from the options, the choice written back
// to "NeedQuantizeRead", "UseSysPalette", "NColorsCreatePal" and "UseDithering", and the
// Color Depth dialog state left as it was.
#include <functional>

#include "colour/ui/colour_depth_command.h"
#include "colour/ui/colour_depth_dialog.h"
#include "shell/shell_fixture.h"

namespace {

// The four options in one value, so a test compares them together and also notices a change to an
// option it did not mean to touch.
struct QuantizingOptions {
  int needQuantizeRead, useSysPalette, nColorsCreatePal, useDithering;
  friend bool operator==(const QuantizingOptions&, const QuantizingOptions&) = default;
};

void PrintTo(const QuantizingOptions& o, std::ostream* out) {
  *out << "{needQuantizeRead " << o.needQuantizeRead << ", useSysPalette " << o.useSysPalette
       << ", nColorsCreatePal " << o.nColorsCreatePal << ", useDithering " << o.useDithering << "}";
}

// Reads the live settings in the member order of the struct. SetOptions is its counterpart, so a
// value set there reads back equal here.
QuantizingOptions Current() {
  const Settings& s = TheSettings();
  return {s.needQuantizeRead, s.useSysPalette, s.nColorsCreatePal, s.useDithering};
}

void SetOptions(const QuantizingOptions& o) {
  Settings& s = TheSettings();
  s.needQuantizeRead = o.needQuantizeRead;
  s.useSysPalette = o.useSysPalette;
  s.nColorsCreatePal = o.nColorsCreatePal;
  s.useDithering = o.useDithering;
}

// choose fills the script for one opening of the dialog; before and after are the options around
// it.
struct WriteBackCase {
  const char* name;
  QuantizingOptions before;
  std::function<void(DialogScript&)> choose;
  QuantizingOptions after;
};

class QuantizingWriteBackTest : public ShellTest, public ::testing::WithParamInterface<WriteBackCase> {};

TEST_P(QuantizingWriteBackTest, ChoiceReachesTheOptions) {
  const WriteBackCase& c = GetParam();
  MakeMainWindow();
  SetOptions(c.before);
  // The row adds its steps to the queued script before the command runs, since the dialog plays
  // them while it is open.
  c.choose(platform.WhenDialogOpens(kColourDepthDialog));
  QuantizingOptionsCommand();
  EXPECT_EQ(Current(), c.after);
}

// True colour clears needQuantizeRead and useSysPalette but leaves the count, so {1, 1, 16, 1}
// becomes {0, 0, 16, 1}. The palette choices set needQuantizeRead to 1 and store their count: 2,
// 16, 256 or the typed number. The Windows palette alone also sets useSysPalette.
INSTANTIATE_TEST_SUITE_P(
    Choices, QuantizingWriteBackTest,
    ::testing::Values(
        WriteBackCase{"WindowsPalette", {0, 0, 256, 1},
                      [](DialogScript& s) { s.Press(kPaletteButton).Press(kWindows16Button).Press(IDOK); },
                      {1, 1, 16, 1}},
        WriteBackCase{"CustomWithoutDithering", {0, 0, 256, 1},
                      [](DialogScript& s) {
                        // The order matters: the options start as true colour, where the palette
                        // buttons are disabled, and the count field takes input only once Custom
                        // is chosen. Pressing the dithering box flips it from 1 to 0.
                        s.Press(kPaletteButton).Press(kCustomButton).Type(kCustomCountEdit, "64").Press(kDitherCheck).Press(IDOK);
                      },
                      {1, 0, 64, 0}},
        WriteBackCase{"BlackAndWhite", {1, 1, 16, 0},
                      [](DialogScript& s) { s.Press(kBlackWhiteButton).Press(IDOK); }, {1, 0, 2, 0}},
        WriteBackCase{"Colours256", {1, 0, 2, 1},
                      [](DialogScript& s) { s.Press(kColors256Button).Press(IDOK); }, {1, 0, 256, 1}},
        WriteBackCase{"TrueColourKeepsTheCount", {1, 1, 16, 1},
                      [](DialogScript& s) { s.Press(kTrueColorButton).Press(IDOK); }, {0, 0, 16, 1}},
        WriteBackCase{"OkAsPreset", {1, 0, 100, 1}, [](DialogScript& s) { s.Press(IDOK); }, {1, 0, 100, 1}},
        WriteBackCase{"CancelChangesNothing", {1, 1, 16, 1},
                      [](DialogScript& s) { s.Press(kTrueColorButton).Press(kDitherCheck).Press(IDCANCEL); },
                      {1, 1, 16, 1}},
        WriteBackCase{"ClosingChangesNothing", {0, 0, 256, 1},
                      [](DialogScript& s) { s.Press(kPaletteButton).Close(); }, {0, 0, 256, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons expected to be checked, and the count shown, for one set of options.
struct PresetCase {
  const char* name;
  QuantizingOptions options;
  int kindButton;     // 101 or 102
  int paletteButton;  // 103, 105, 106 or 107
  const char* count;  // the count field
};

class QuantizingPresetTest : public ShellTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(QuantizingPresetTest, DialogShowsTheOptions) {
  const PresetCase& c = GetParam();
  MakeMainWindow();
  SetOptions(c.options);
  // Cancel is enough, as the checks below use the controls recorded at opening.
  platform.WhenDialogOpens(kColourDepthDialog).Press(IDCANCEL);
  QuantizingOptionsCommand();
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const OpenedDialog& d = platform.openedDialogs[0];
  EXPECT_EQ(d.caption, "Quantizing Options");
  EXPECT_TRUE(d.controls.at(kTrueColorButton).enabled) << "both kinds are open to the options";
  EXPECT_EQ(d.controls.at(c.kindButton).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(c.paletteButton).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(kCustomCountEdit).text, c.count);
  // The option can be compared directly with the check state, because BST_UNCHECKED is 0 and
  // BST_CHECKED is 1.
  EXPECT_EQ(d.controls.at(kDitherCheck).check, c.options.useDithering);
  // The palette buttons follow the palette kind, and the count field also needs Custom. With 256
  // colours the buttons are enabled but the field is not; with 200 colours both are.
  bool palette = c.kindButton == kPaletteButton;
  EXPECT_EQ(d.controls.at(kColors256Button).enabled, palette);
  EXPECT_EQ(d.controls.at(kCustomCountEdit).enabled, palette && c.paletteButton == kCustomButton);
}

// Which option wins: with needQuantizeRead 0 the stored 100 is ignored and 256 is shown. With
// useSysPalette 1 the stored 256 is ignored and 16 is shown. Otherwise 2 and 256 select their own
// buttons, and another count such as 200 selects Custom.
INSTANTIATE_TEST_SUITE_P(
    Options, QuantizingPresetTest,
    ::testing::Values(PresetCase{"TrueColour", {0, 1, 100, 1}, kTrueColorButton, kColors256Button, "256"},
                      PresetCase{"WindowsPalette", {1, 1, 256, 0}, kPaletteButton, kWindows16Button, "16"},
                      PresetCase{"Colours256", {1, 0, 256, 1}, kPaletteButton, kColors256Button, "256"},
                      PresetCase{"BlackAndWhite", {1, 0, 2, 1}, kPaletteButton, kBlackWhiteButton, "2"},
                      PresetCase{"Custom", {1, 0, 200, 1}, kPaletteButton, kCustomButton, "200"}),
    [](const auto& info) { return std::string(info.param.name); });

class QuantizingStateTest : public ShellTest {};

// The command borrows the Color Depth dialog together with its process-wide state, so it has to
// put that state back or the next Color Depth dialog would start from the wrong choice.
TEST_F(QuantizingStateTest, ColourDepthDialogStateIsPutBack) {
  MakeMainWindow();
  // The values differ from what the script chooses: 77 is not 16, and windows16 stays false, so
  // anything left over from the dialog would show.
  ColourDepthDialogState before;
  before.colorCount = 77;
  before.customCount = true;
  before.paletteImage = true;
  TheColourDepthDialogState() = before;
  platform.WhenDialogOpens(kColourDepthDialog).Press(kPaletteButton).Press(kWindows16Button).Press(IDOK);
  QuantizingOptionsCommand();
  const ColourDepthDialogState& after = TheColourDepthDialogState();
  EXPECT_EQ(after.colorCount, 77);
  EXPECT_TRUE(after.customCount);
  EXPECT_FALSE(after.windows16);
  EXPECT_FALSE(after.quantizingOptionsMode);
  // Putting the state back must not undo the result, which goes to the settings.
  EXPECT_EQ(TheSettings().useSysPalette, 1) << "the choice itself was taken";
}

}  // namespace
