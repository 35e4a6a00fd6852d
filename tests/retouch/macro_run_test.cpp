// The macro runner gives what its steps give when applied one after the other, keeps the
// picture as it was for one undo, and leaves palette pictures out of filter steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "retouch/filter.h"
#include "retouch/macro_run.h"
#include "retouch/retouch_steps.h"
#include "retouch_pictures.h"

namespace {

using namespace retouch_test;

// RunMacroRetouch is compared with an independent path: the same steps applied singly, through
// ApplyRetouchStep or FilterPicture, to a second picture built the same way. Equality is judged on
// the whole picture block, so header, palette and pixels must all match. Further tests cover what
// surrounds the pixels: the single undo, the three results Changed, Unchanged and NoPicture, the
// current filter index, and parameters outside their range.
struct MacroCase {
  std::string name;
  std::vector<MacroStep> steps;
  bool trueColour = true;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const MacroCase& c, std::ostream* out) { *out << c.name; }

// Filter 9 writes red only, so green and blue show what reached the filter.
FilterTable TestFilters() {
  // Only filter 9 is replaced. Cases that use filters 0 and 3 run them as the default table has
  // them.
  FilterTable table = DefaultFilterTable();
  FilterSpec& redOnly = table.filters[9];
  redOnly.g = redOnly.b = 0;
  // The weights sit at positions 0, 12 and 24 of the 25 and add up to 1 + 2 + 1 = 4, the same as
  // div.
  redOnly.matrix = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  redOnly.div = 4;
  redOnly.bias = 9;
  return table;
}

// Steps fill the slots from the front and the remaining slots keep their defaults, which a run
// treats as nothing to do. The copy has no bounds check, so a list must fit into macro.steps.
MacroRetouch MacroOf(const std::vector<MacroStep>& steps) {
  MacroRetouch macro;
  for (size_t i = 0; i < steps.size(); ++i) macro.steps[i] = steps[i];
  return macro;
}

// The same steps applied one by one, each a whole retouch of its own.
void ApplyOneByOne(DIBImage& picture, const std::vector<MacroStep>& steps, const FilterTable& filters) {
  // The assertions in this loop return from this helper only. The calling test goes on and then
  // also fails on its own comparison if the pictures differ.
  for (const MacroStep& step : steps) {
    if (step.op == RetouchOp::ImageFilter) {
      // The expected picture skips filters on a palette too, which is the rule the runner is held
      // to.
      if (picture.IsTrueColor()) {
        // param[0] indexes the table unchecked, so expected steps must name an existing filter.
        // The out-of-range test therefore passes 0 here, not 25.
        ASSERT_TRUE(FilterPicture(picture, filters.filters[step.param[0]], false));
      }
      continue;
    }
    // A new RetouchStep each time keeps settings of one step from reaching the next. NoOperation
    // steps come through here as well and must succeed.
    RetouchStep single;
    single.operation = step;
    ASSERT_TRUE(ApplyRetouchStep(picture, single));
  }
}

// The palette picture has 16 x 8 = 128 pixels over 80 entries, so entries 0 to 47 appear twice and
// the others once.
bool MakePicture(DIBImage& picture, bool trueColour) {
  return trueColour ? MakePattern(picture, 37, 23) : MakePalettePicture(picture, 80);
}

class MacroRunTest : public testing::TestWithParam<MacroCase> {};

TEST_P(MacroRunTest, GivesTheStepsAppliedOneByOne) {
  const MacroCase& c = GetParam();
  FilterTable filters = TestFilters();
  DIBImage run, expected;
  ASSERT_TRUE(MakePicture(run, c.trueColour) && MakePicture(expected, c.trueColour));
  std::vector<uint8_t> before = BlockBytes(run);
  ApplyOneByOne(expected, c.steps, filters);
  RunMacroRetouch(run, MacroOf(c.steps), filters);
  EXPECT_EQ(BlockBytes(run), BlockBytes(expected));
  // Two runs that both did nothing would also be equal, so the result must differ from the start
  // as well.
  EXPECT_NE(BlockBytes(run), before);
}

using Op = RetouchOp;

// Order matters in the filter cases. The ColorBalance step before filter 9 shifts green and blue,
// which that filter does not write, so the shift survives only if the filter works on the result
// of the previous step and not on the original picture. Repeating filter 9 asks the same of two
// filters in a row.
INSTANTIATE_TEST_SUITE_P(
    Macros, MacroRunTest,
    testing::Values(
        MacroCase{"DarkYellowishPreset", {{Op::LogEnhance, {30, 0, 0}}, {Op::GammaCorrection, {16, 0, 8}}}},
        MacroCase{"EveryToneOperation",
                  {{Op::GammaCorrection, {40, -20, 70}}, {Op::ColorBalance, {12, -30, 5}},
                   {Op::ContrastEnhance, {-10, 0, 0}}, {Op::HsvEnhance, {-300, 40, -12}},
                   {Op::YccEnhance, {5, -9, 14}}, {Op::ExpEnhance, {2, 0, 0}},
                   {Op::LogEnhance, {15, 0, 0}}, {Op::SineHEnhance, {20, 0, 0}}}},
        MacroCase{"StepsWithGapsOfNoOperation",
                  {{Op::NoOperation, {0, 0, 0}}, {Op::ContrastEnhance, {20, 0, 0}},
                   {Op::NoOperation, {0, 0, 0}}, {Op::HsvEnhance, {90, 0, 0}}}},
        MacroCase{"FilterBetweenTones",
                  {{Op::LogEnhance, {50, 0, 0}}, {Op::ImageFilter, {3, 0, 0}}, {Op::GammaCorrection, {20, 20, 20}}}},
        MacroCase{"FilterReadsThePreviousStep",
                  {{Op::ColorBalance, {40, -40, 80}}, {Op::ImageFilter, {9, 0, 0}}}},
        MacroCase{"TwoFiltersInARowKeepTheFirstOnesResult",
                  {{Op::LogEnhance, {80, 0, 0}}, {Op::ImageFilter, {9, 0, 0}}, {Op::ImageFilter, {9, 0, 0}},
                   {Op::ImageFilter, {0, 0, 0}}}},
        MacroCase{"PaletteTones",
                  {{Op::LogEnhance, {30, 0, 0}}, {Op::GammaCorrection, {16, 0, 8}}, {Op::HsvEnhance, {30, -20, 10}}},
                  false},
        MacroCase{"PaletteSkipsTheFilter",
                  {{Op::ContrastEnhance, {12, 0, 0}}, {Op::ImageFilter, {3, 0, 0}}, {Op::ExpEnhance, {1, 0, 0}}},
                  false}),
    [](const testing::TestParamInfo<MacroCase>& info) { return info.param.name; });

TEST(MacroRun, GammaValuesActSeparately) {
  DIBImage run, expected;
  ASSERT_TRUE(MakePattern(run, 20, 20) && MakePattern(expected, 20, 20));
  MacroRetouch macro = MacroOf({{RetouchOp::GammaCorrection, {16, 0, 8}}});
  ASSERT_EQ(RunMacroRetouch(run, macro, DefaultFilterTable()), MacroRunResult::Changed);
  RetouchStep separate;
  separate.operation = {RetouchOp::GammaCorrection, {16, 0, 8}};
  ASSERT_TRUE(ApplyRetouchStep(expected, separate));
  EXPECT_EQ(BlockBytes(run), BlockBytes(expected));
  uint8_t original[3];
  // Pixel (3, 4) is blue 33, green 99, red 151. Green must stay 99 because its value is 0, while
  // red must move with 16. Levels 0 and 255 would be useless here, since a gamma curve leaves them
  // in place.
  PatternPixel(3, 4, original);
  EXPECT_EQ(Bgr(run, 3, 4)[1], original[1]) << "green's gamma is 1.00";
  EXPECT_NE(Bgr(run, 3, 4)[2], original[2]);
}

struct UndoCase {
  std::string name;
  bool trueColour;
  std::vector<MacroStep> steps;
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

class MacroUndoTest : public testing::TestWithParam<UndoCase> {};

// If every step took its own snapshot, one undo would only go back to the state before the last
// step. Comparing with the bytes from before the whole macro rules that out.
TEST_P(MacroUndoTest, OneUndoBringsThePictureBack) {
  const UndoCase& c = GetParam();
  DIBImage picture;
  ASSERT_TRUE(MakePicture(picture, c.trueColour));
  std::vector<uint8_t> before = BlockBytes(picture);
  ASSERT_EQ(RunMacroRetouch(picture, MacroOf(c.steps), DefaultFilterTable()), MacroRunResult::Changed);
  ASSERT_NE(BlockBytes(picture), before);
  ASSERT_TRUE(picture.CanUndo());
  ASSERT_TRUE(picture.Undo());
  EXPECT_EQ(BlockBytes(picture), before);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MacroUndoTest,
    testing::Values(
        UndoCase{"TrueColourWithFilter", true,
                 {{RetouchOp::SineHEnhance, {60, 0, 0}}, {RetouchOp::ImageFilter, {0, 0, 0}},
                  {RetouchOp::LogEnhance, {10, 0, 0}}}},
        UndoCase{"PalettePicture", false,
                 {{RetouchOp::SineHEnhance, {60, 0, 0}}, {RetouchOp::LogEnhance, {10, 0, 0}}}}),
    [](const testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

TEST(MacroRun, WithoutUndoKeepsNoSnapshot) {
  DIBImage picture;
  ASSERT_TRUE(MakePattern(picture, 20, 20));
  // Undo is switched off before the run, and the macro must still report Changed.
  picture.EnableUndo(false);
  ASSERT_EQ(RunMacroRetouch(picture, MacroOf({{RetouchOp::LogEnhance, {30, 0, 0}}}), DefaultFilterTable()),
            MacroRunResult::Changed);
  EXPECT_FALSE(picture.CanUndo());
}

TEST(MacroRun, NothingToRunLeavesThePictureAlone) {
  DIBImage palette, trueColour, none;
  ASSERT_TRUE(MakePalettePicture(palette, 40) && MakePattern(trueColour, 20, 20));
  std::vector<uint8_t> paletteBefore = BlockBytes(palette), trueBefore = BlockBytes(trueColour);
  // A filter is the one step a palette picture cannot take, so this macro has nothing left to do
  // there.
  MacroRetouch filterOnly = MacroOf({{RetouchOp::ImageFilter, {3, 0, 0}}});
  EXPECT_EQ(RunMacroRetouch(palette, filterOnly, DefaultFilterTable()), MacroRunResult::Unchanged);
  EXPECT_EQ(RunMacroRetouch(trueColour, MacroRetouch{}, DefaultFilterTable()), MacroRunResult::Unchanged);
  EXPECT_EQ(BlockBytes(palette), paletteBefore);
  EXPECT_EQ(BlockBytes(trueColour), trueBefore);
  // A snapshot taken before finding out that there is nothing to run would show up here.
  EXPECT_FALSE(palette.CanUndo() || trueColour.CanUndo());
  // The same macro on a picture that was never created gives NoPicture, which callers can tell
  // from Unchanged.
  EXPECT_EQ(RunMacroRetouch(none, filterOnly, DefaultFilterTable()), MacroRunResult::NoPicture);
}

TEST(MacroRun, FilterStepBecomesTheCurrentFilter) {
  DIBImage picture;
  ASSERT_TRUE(MakePattern(picture, 20, 20));
  // The index is shared state that outlives the run. Starting from 0 proves that the 7 came from
  // the macro, and the reset at the end keeps it from leaking into later tests.
  CurrentFilterIndex() = 0;
  RunMacroRetouch(picture, MacroOf({{RetouchOp::ImageFilter, {7, 0, 0}}}), DefaultFilterTable());
  EXPECT_EQ(CurrentFilterIndex(), 7);
  CurrentFilterIndex() = 0;
}

// Parameters that did not come through the setup dialog run as the 0 it would have stored.
TEST(MacroRun, OutOfRangeParametersRunAsZero) {
  DIBImage run, expected;
  ASSERT_TRUE(MakePattern(run, 20, 20) && MakePattern(expected, 20, 20));
  // Each parameter is judged by itself: 2000 and 900 become 0 while the 30 between them is kept,
  // and filter 25 becomes filter 0.
  MacroRetouch macro = MacroOf({{RetouchOp::LogEnhance, {-40, 0, 0}},
                                {RetouchOp::HsvEnhance, {2000, 30, 900}},
                                {RetouchOp::ImageFilter, {25, 0, 0}}});
  RunMacroRetouch(run, macro, DefaultFilterTable());
  // The log step is missing here on purpose: run with 0 in place of -40, it must leave the picture
  // as it is.
  ApplyOneByOne(expected, {{RetouchOp::HsvEnhance, {0, 30, 0}}, {RetouchOp::ImageFilter, {0, 0, 0}}},
                DefaultFilterTable());
  EXPECT_EQ(BlockBytes(run), BlockBytes(expected));
}

}  // namespace
