// The Diagnosis command: the message for each screen colour class, filled from the screen's
// bits per pixel and the quantizing options.
#include <cstdlib>

#include "colour/ui/colour_depth_command.h"
#include "message_text.h"
#include "resources/dialog_ids.h"
#include "shell/shell_fixture.h"

namespace {


// Checks the text of the diagnosis box for a table of screens. Each row gives a screen depth,
// whether the device has a palette, two quantizing settings and the message expected; the one test
// puts these in place after making the window, queues OK for the box and runs the command. The box
// must be the only dialog opened.
struct DiagnosisCase {
  const char* name;
  int bitsPerPixel;
  bool paletteDevice;
  int needQuantizeRead, useSysPalette;
  const char* message;
};

class DiagnosisTest : public ShellTest, public ::testing::WithParamInterface<DiagnosisCase> {};

TEST_P(DiagnosisTest, TellsWhatSuitsTheScreen) {
  const DiagnosisCase& c = GetParam();
  // Cleared before the window is made, so a value in the environment of whoever runs the tests
  // cannot influence the result.
  unsetenv("OMBRIX_DISPLAY_CLASS");
  MakeMainWindow();
  platform.screen.bitsPerPixel = c.bitsPerPixel;
  // The depth is set both in the simulated screen and in the program's own record, so the two
  // agree when the message is built.
  SetScreenColorDepth(c.bitsPerPixel, c.paletteDevice);
  TheSettings().needQuantizeRead = c.needQuantizeRead;
  TheSettings().useSysPalette = c.useSysPalette;
  platform.WhenDialogOpens(dlg::kInfoBox).Press(IDOK);
  ShowDeviceDiagnosis();
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(platform.openedDialogs[0].caption, "Ombrix 1.6");
  // The expected text goes through Squeezed to be comparable with what ShownText returns.
  EXPECT_EQ(ShownText(platform.openedDialogs[0]), Squeezed(c.message));
}

// CHECKED refers to the option the message advises. With needQuantizeRead 0 the true colour advice
// is CHECKED and the palette advice UNCHECKED; with 1 it is the other way round. The 16 colour
// message reports two options in order: needQuantizeRead 1 gives CHECKED, useSysPalette 0 gives
// UNCHECKED.
INSTANTIATE_TEST_SUITE_P(
    Screens, DiagnosisTest,
    ::testing::Values(
        DiagnosisCase{"TrueColourScreen", 24, false, 0, 0,
                      "Device is in TRUE color mode. You can set the Quantizing options to TRUE color. "
                      "This option is currently CHECKED."},
        DiagnosisCase{"HighColourScreenWithPaletteOption", 16, false, 1, 0,
                      "Device is in HIGH color mode. You can set the Quantizing options to TRUE color. "
                      "This option is currently UNCHECKED."},
        DiagnosisCase{"ThirtyTwoBitScreen", 32, false, 0, 0,
                      "Device is in TRUE color mode. You can set the Quantizing options to TRUE color. "
                      "This option is currently CHECKED."},
        DiagnosisCase{"PaletteScreen", 8, true, 1, 0,
                      "Device is in palette mode. You should set the Quantizing options to Palette. "
                      "This option is currently CHECKED."},
        DiagnosisCase{"PaletteScreenWithoutPaletteOption", 8, true, 0, 0,
                      "Device is in palette mode. You should set the Quantizing options to Palette. "
                      "This option is currently UNCHECKED."},
        DiagnosisCase{"SixteenColourScreen", 4, false, 1, 0,
                      "Device is in 16 color mode. Set Quantizing options to Palette and Windows' 16 "
                      "colors. These are currently CHECKED and UNCHECKED."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
