// AdviseQuantizing: the advice case per display class and options, the question, and the
// options it sets on Yes.
#include "settings/device_class.h"
#include "shell/advise_quantizing.h"
#include "shell_fixture.h"

namespace {

// One display with the options before and after the call. `answer` has no effect in rows where
// `asked` is false, since no dialog opens to take it.
struct AdviceCase {
  const char* name;
  int bitsPerPixel;
  bool palette;
  int needQuantizeRead, useSysPalette;  // before
  bool asked;
  int answer;  // button pressed: 1 Yes, 2 No
  int result;
  int afterNeed, afterSys, afterColours;
};

class AdviseQuantizingTest : public ShellTest, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(AdviseQuantizingTest, AsksOnlyWhenTheOptionsDoNotSuitTheDisplay) {
  const AdviceCase& c = GetParam();
  MakeMainWindow();
  SetScreenColorDepth(c.bitsPerPixel, c.palette);
  Settings& s = TheSettings();
  s.needQuantizeRead = c.needQuantizeRead;
  s.useSysPalette = c.useSysPalette;
  // 77 is neither 16 nor 256, the counts a Yes sets in the table, so finding it afterwards proves
  // the field was left alone.
  s.nColorsCreatePal = 77;
  // The button press is arranged first because the dialog opens and is answered inside the
  // AdviseQuantizing call.
  platform.WhenDialogOpens(61).Press(c.answer);
  EXPECT_EQ(AdviseQuantizing(), c.result);
  // ASSERT stops the test here on a wrong count, since the next check indexes the first dialog.
  ASSERT_EQ(platform.openedDialogs.size(), c.asked ? 1u : 0u);
  if (c.asked) {
    EXPECT_EQ(platform.openedDialogs[0].DrawnText(102).find("The current set of quantizing options is"), 0u);
  }
  EXPECT_EQ(s.needQuantizeRead, c.afterNeed);
  EXPECT_EQ(s.useSysPalette, c.afterSys);
  EXPECT_EQ(s.nColorsCreatePal, c.afterColours);
}

// Quantizing that is off on the 24-bit display raises no question even with the system palette
// option at 1, and that option then stays 1.
INSTANTIATE_TEST_SUITE_P(
    DisplayClasses, AdviseQuantizingTest,
    ::testing::Values(
        AdviceCase{"PaletteWithoutQuantizing", 8, true, 0, 0, true, 1, 1, 1, 0, 256},
        AdviceCase{"PaletteWithSystemPalette", 8, true, 1, 1, true, 1, 1, 1, 0, 256},
        AdviceCase{"PaletteAlreadyRight", 8, true, 1, 0, false, 1, 0, 1, 0, 77},
        AdviceCase{"SixteenColoursWithoutSystemPalette", 4, false, 1, 0, true, 1, 1, 1, 1, 16},
        AdviceCase{"SixteenColoursAlreadyRight", 4, false, 1, 1, false, 1, 0, 1, 1, 77},
        AdviceCase{"HighColourQuantizing", 24, false, 1, 0, true, 1, 1, 0, 0, 256},
        AdviceCase{"HighColourAnsweredNo", 24, false, 1, 1, true, 2, 0, 1, 1, 77},
        AdviceCase{"HighColourAlreadyRight", 24, false, 0, 1, false, 1, 0, 0, 1, 77}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
