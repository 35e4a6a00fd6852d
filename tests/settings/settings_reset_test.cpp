// The defaults of the settings record, the two resets, and the defaults that follow the
// screen's colour class.
#include <gtest/gtest.h>

#include "image/background.h"
#include "settings/settings.h"
#include "temp_ini.h"

namespace {

using SettingsReset = TempIniTest;

// The fixture's SetUp has already run ResetSettings(true), so the body reads the record as that
// reset left it.
TEST_F(SettingsReset, FullDefaultsOfTheTables) {
  const Settings& s = TheSettings();
  EXPECT_EQ(s.functions.texts[0], "x^2");
  EXPECT_EQ(s.functions.texts[9], "x<=0.5?sin(x*pi)/2:(sin(x*pi+pi)+1)/2+0.5");
  // Entries 0 to 9 are the built-in formulas, and two of them are spot-checked above. The
  // remaining slots must hold the identity "x". The streamed index names the slot that fails.
  for (int i = 10; i < kFunctionCount; ++i) EXPECT_EQ(s.functions.texts[i], "x") << i;
  EXPECT_EQ(s.functions.nFunctions, 20);

  const FilterSpec& contour = s.filters.filters[8];
  EXPECT_EQ(contour.name, "Contour");
  EXPECT_EQ(contour.bias, 255);
  EXPECT_EQ(contour.matrix[12], 8);
  EXPECT_EQ(s.filters.filters[1].matrix[12], 44);  // "Smooth +": coefficients add up to 100
  int sum = 0;
  for (int c : s.filters.filters[1].matrix) sum += c;
  EXPECT_EQ(sum, s.filters.filters[1].div);
  for (int i = 9; i < kFilterCount; ++i) {
    const FilterSpec& f = s.filters.filters[i];
    EXPECT_EQ(f.name, "Identity");
    EXPECT_EQ(f.div, 1);
    EXPECT_EQ(f.matrix[12], 1);
    // One sum covers four fields: it reaches 4 when each of them is 1.
    EXPECT_EQ(f.r + f.g + f.b + f.color, 4);
  }

  const MacroRetouch& yellowish = s.macros.macros[4];
  EXPECT_EQ(yellowish.name, "dark+yellowish");
  // The extra parentheses are needed because the preprocessor splits macro arguments at commas
  // even inside braces. `MacroStep{}` below has no comma and does without them.
  EXPECT_EQ(yellowish.steps[0], (MacroStep{RetouchOp::LogEnhance, {30, 0, 0}}));
  EXPECT_EQ(yellowish.steps[1], (MacroStep{RetouchOp::GammaCorrection, {16, 0, 8}}));
  EXPECT_EQ(yellowish.steps[2], MacroStep{});
  EXPECT_EQ(s.macros.macros[5].name, "Not defined");
  EXPECT_EQ(s.macros.kSCurrent, 0);

  EXPECT_EQ(s.normalStyle.font, "system");
  EXPECT_EQ(s.normalStyle.colorFore, 0x00FFFFFFu);
  EXPECT_EQ(s.contactStyle.points, 10);
  EXPECT_EQ(s.tmpPath, "./");
  EXPECT_EQ(ProgramBackgroundColor(), 0x00FFFFFFu);
}

TEST_F(SettingsReset, PartialResetKeepsWhatOnlyTheFullResetSets) {
  Settings& s = TheSettings();
  // The values from here down to the background colour must survive a partial reset. The four
  // positions get different numbers, so one copied into another would show.
  s.dlgX = 1, s.dlgY = 2, s.bigDlgX = 3, s.bigDlgY = 4;
  s.tBarCaption = 1, s.tBarRight = 0;
  s.functions.texts[3] = "x^7";
  s.functions.functionG = 5;
  s.filters.filters[2].name = "Mine";
  SetProgramBackgroundColor(0x00102030);
  // ...and what the partial reset restores.
  s.jpegQuality = 20;
  s.normalStyle.text = "hello";
  s.macros.macros[0].name = "renamed";
  s.macros.kSCurrent = 7;
  s.tmpPath = "/var/tmp/";
  s.useTmpFiles = 0;
  s.lockRGBGamma = 0;
  // `s` refers to the live record, so a real copy is taken, after the last edit and before the
  // reset. It lets the function and filter tables be compared whole, including `functionG` and the
  // renamed filter.
  Settings before = s;

  ResetSettings(false);

  EXPECT_EQ(s.dlgX, 1);
  EXPECT_EQ(s.bigDlgY, 4);
  EXPECT_EQ(s.tBarCaption, 1);
  EXPECT_EQ(s.tBarRight, 0);
  EXPECT_EQ(s.functions, before.functions);
  EXPECT_EQ(s.filters, before.filters);
  EXPECT_EQ(ProgramBackgroundColor(), 0x00102030u);
  EXPECT_EQ(s.jpegQuality, 75);
  EXPECT_EQ(s.normalStyle, TextStyle{});
  EXPECT_EQ(s.macros, DefaultMacroTable());
  EXPECT_EQ(s.tmpPath, "./");
  EXPECT_EQ(s.useTmpFiles, 1);
  EXPECT_EQ(s.lockRGBGamma, 1);

  ResetSettings(true);
  // The expected record is built fresh instead of taken from `before`, so everything edited above
  // has to be back, including the positions and tables the partial reset left alone.
  Settings fullDefaults;  // on a true-colour screen, where no quantizing is needed
  fullDefaults.needQuantizeRead = 0;
  EXPECT_EQ(s, fullDefaults);
  EXPECT_EQ(ProgramBackgroundColor(), 0x00FFFFFFu);
}

// Slot 0 is a built-in filter, so its divisor goes from 99 back to 13. Slot 12 lies in the range
// from 9 up, which starts as "Identity", and keeps its new name.
TEST_F(SettingsReset, RestoringBuiltInFiltersLeavesTheOthers) {
  FilterTable& table = TheSettings().filters;
  table.filters[0].div = 99;
  table.filters[12].name = "Kept";
  RestoreBuiltInFilters(table);
  EXPECT_EQ(table.filters[0].div, 13);
  EXPECT_EQ(table.filters[12].name, "Kept");
}

// One display class: `forcedClass` is the text put into the environment variable, and the two
// numbers are the options expected after a reset.
struct ClassDefaults {
  const char* name;
  const char* forcedClass;
  int needQuantizeRead;
  int useSysPalette;
};

// TempIniTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class QuantizeDefaults : public TempIniTest, public ::testing::WithParamInterface<ClassDefaults> {};

TEST_P(QuantizeDefaults, FollowTheDisplayClass) {
  // Must be set before the reset, which picks the defaults by class. It goes out of scope at the
  // end of the body, so TearDown's full reset runs with the variable cleared again, as SetUp left
  // it.
  ScopedEnv display("OMBRIX_DISPLAY_CLASS", GetParam().forcedClass);
  ResetSettings(false);
  EXPECT_EQ(TheSettings().needQuantizeRead, GetParam().needQuantizeRead);
  EXPECT_EQ(TheSettings().useSysPalette, GetParam().useSysPalette);
}

INSTANTIATE_TEST_SUITE_P(Reset, QuantizeDefaults,
                         ::testing::Values(ClassDefaults{"SixteenColours", "0", 1, 1},
                                           ClassDefaults{"Palette", "1", 1, 0},
                                           ClassDefaults{"TrueColour", "2", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ranges are listed for parameters 0 and 1 only, even when `params` is 3. A parameter the
// operation lacks is expected to have the range 0 to 0, as in code 3, whose one parameter runs
// from -64 to 64.
struct OpCase {
  int code;
  const char* name;
  int params;
  int min0, max0, min1, max1;
};

class RetouchOps : public ::testing::TestWithParam<OpCase> {};

TEST_P(RetouchOps, NameCountAndRanges) {
  const OpCase& c = GetParam();
  EXPECT_STREQ(RetouchOpName(c.code), c.name);
  EXPECT_EQ(RetouchOpParamCount(c.code), c.params);
  EXPECT_EQ(RetouchOpParamMin(c.code, 0), c.min0);
  EXPECT_EQ(RetouchOpParamMax(c.code, 0), c.max0);
  EXPECT_EQ(RetouchOpParamMin(c.code, 1), c.min1);
  EXPECT_EQ(RetouchOpParamMax(c.code, 1), c.max1);
}

// Tests are named by code because googletest names must be unique and without spaces, while "No
// operation" appears twice here.
INSTANTIATE_TEST_SUITE_P(
    Macro, RetouchOps,
    ::testing::Values(OpCase{0, "No operation", 0, 0, 0, 0, 0},
                      OpCase{1, "Gamma correction", 3, -99, 300, -99, 300},
                      OpCase{2, "Color balance", 3, -255, 255, -255, 255},
                      OpCase{3, "Contrast enhance", 1, -64, 64, 0, 0},
                      OpCase{4, "HSV enhance", 3, -359, 359, -255, 255},
                      OpCase{5, "YCbCr enhance", 3, -255, 255, -255, 255},
                      OpCase{6, "Exp enhance", 1, 0, 5, 0, 0},
                      OpCase{7, "Log enhance", 1, 0, 200, 0, 0},
                      OpCase{8, "SineH enhance", 1, 0, 99, 0, 0},
                      OpCase{9, "Image filter", 1, 0, 19, 0, 0},
                      OpCase{10, "No operation", 0, 0, 0, 0, 0}),  // unknown codes do nothing
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

}  // namespace
