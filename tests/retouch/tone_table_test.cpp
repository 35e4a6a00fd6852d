// The tone curves at the levels where their formulas are easiest to get wrong: the ends, the
// middle, the special-cased values and the single-precision rounding.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "retouch/tone_table.h"

namespace {

// `build` is a function, so each table is computed inside its own test and not while the parameter
// list is set up. `input` indexes the table directly and must lie in 0..255.
struct LevelCase {
  const char* name;
  std::function<ToneTable()> build;
  int input;
  int output;
};

class ToneLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(ToneLevel, MapsTheInputLevel) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(c.build()[c.input], c.output);
}

// The gamma numbers agree with 255 * (level / 255) ^ (1 / (1 + value / 100)): for 300 the exponent
// is 1/4, so level 1 gives 63.8, rounded to 64; for -99 it is 100, so level 254 gives about 172
// while 200 falls to 0. Contrast 32 doubles the slope, from 2 at level 64 to 130 at level 128, and
// contrast -32 squeezes the output into 64..191. Log and sine keep black at 0, but the exponential
// lifts it, to 93 for 1 and to 97 for 5.
INSTANTIATE_TEST_SUITE_P(
    EdgeLevels, ToneLevel,
    testing::Values(
        LevelCase{"Gamma300Level1", [] { return GammaTable(300); }, 1, 64},
        LevelCase{"Gamma300Level128", [] { return GammaTable(300); }, 128, 215},
        LevelCase{"GammaMinus99Level200", [] { return GammaTable(-99); }, 200, 0},
        LevelCase{"GammaMinus99Level254", [] { return GammaTable(-99); }, 254, 172},
        LevelCase{"Gamma50Level255StaysWhite", [] { return GammaTable(50); }, 255, 255},
        LevelCase{"Contrast64Level127", [] { return ContrastTable(64); }, 127, 0},
        LevelCase{"Contrast64Level128", [] { return ContrastTable(64); }, 128, 255},
        LevelCase{"Contrast32Level64", [] { return ContrastTable(32); }, 64, 2},
        LevelCase{"Contrast32Level128", [] { return ContrastTable(32); }, 128, 130},
        LevelCase{"Contrast63MiddleSteps", [] { return ContrastTable(63); }, 127, 170},
        LevelCase{"ContrastMinus32Level0", [] { return ContrastTable(-32); }, 0, 64},
        LevelCase{"ContrastMinus32Level255", [] { return ContrastTable(-32); }, 255, 191},
        LevelCase{"ContrastMinus63Level0", [] { return ContrastTable(-63); }, 0, 126},
        LevelCase{"Log200Level0", [] { return LogTable(200); }, 0, 0},
        LevelCase{"Log200Level1", [] { return LogTable(200); }, 1, 6},
        LevelCase{"Log200Level255", [] { return LogTable(200); }, 255, 255},
        LevelCase{"Exp1Level0", [] { return ExpTable(1); }, 0, 93},
        LevelCase{"Exp1Level255", [] { return ExpTable(1); }, 255, 255},
        LevelCase{"Exp5Level0", [] { return ExpTable(5); }, 0, 97},
        LevelCase{"SineH60Level0", [] { return SineHTable(60); }, 0, 0},
        LevelCase{"SineH60Level128", [] { return SineHTable(60); }, 128, 184},
        LevelCase{"SineH60Level255", [] { return SineHTable(60); }, 255, 255}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// Level ranges that a curve sends to one value.
struct RangeCase {
  const char* name;
  std::function<ToneTable()> build;
  int first, last;
  int output;
};

class ToneRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ToneRange, MapsEveryLevelOfTheRange) {
  const RangeCase& c = GetParam();
  ToneTable t = c.build();
  // EXPECT lets the loop go on, so a failure lists each wrong level and shows where the flat part
  // really starts or ends.
  for (int i = c.first; i <= c.last; ++i) EXPECT_EQ(t[i], c.output) << "level " << i;
}

// At 32 the dark cut ends at 63, one below the level that already gives 2. At 64 nothing is left
// between the cuts and the curve is a threshold between 127 and 128, while -64 folds all levels
// into the middle grey.
INSTANTIATE_TEST_SUITE_P(
    FlatRanges, ToneRange,
    testing::Values(RangeCase{"Contrast32DarkCut", [] { return ContrastTable(32); }, 0, 63, 0},
                    RangeCase{"Contrast32LightCut", [] { return ContrastTable(32); }, 191, 255,
                              255},
                    RangeCase{"Contrast64Dark", [] { return ContrastTable(64); }, 0, 127, 0},
                    RangeCase{"Contrast64Light", [] { return ContrastTable(64); }, 128, 255, 255},
                    RangeCase{"ContrastMinus64", [] { return ContrastTable(-64); }, 0, 255, 128}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

struct IdentityCase {
  const char* name;
  std::function<ToneTable()> build;
};

class ToneIdentity : public testing::TestWithParam<IdentityCase> {};

TEST_P(ToneIdentity, KeepsEveryLevel) {
  EXPECT_EQ(GetParam().build(), IdentityTable());
}

// Value 0 is neutral for each curve. The whole table is compared, so no input level has to be
// named; of the three offset tables only green is looked at.
INSTANTIATE_TEST_SUITE_P(
    NeutralValues, ToneIdentity,
    testing::Values(IdentityCase{"Gamma0", [] { return GammaTable(0); }},
                    IdentityCase{"Contrast0", [] { return ContrastTable(0); }},
                    IdentityCase{"Log0", [] { return LogTable(0); }},
                    IdentityCase{"Exp0", [] { return ExpTable(0); }},
                    IdentityCase{"SineH0", [] { return SineHTable(0); }},
                    IdentityCase{"OffsetZero", [] { return OffsetTables(0, 0, 0).green; }}),
    [](const testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.name); });

// Every curve stays inside 0..255 and never falls as the input rises, over each value range.
struct CurveFamily {
  const char* name;
  // A plain function pointer is enough here, since the sweep supplies the value; `low` and `high`
  // are both tried.
  ToneTable (*build)(int);
  int low, high;
};

class ToneCurve : public testing::TestWithParam<CurveFamily> {};

TEST_P(ToneCurve, RisesWithinTheLevelRange) {
  const CurveFamily& f = GetParam();
  // Gamma alone gives 400 tables of 256 levels, so the assertions are fatal: the first wrong level
  // ends the test instead of flooding the log.
  for (int v = f.low; v <= f.high; ++v) {
    ToneTable t = f.build(v);
    for (int i = 0; i < 256; ++i) {
      ASSERT_LE(t[i], 255) << "value " << v << " level " << i;
      // Level 0 has no neighbour below it. Equal neighbours pass, because a curve with cut ends is
      // flat there.
      if (i > 0) {
        ASSERT_GE(t[i], t[i - 1]) << "value " << v << " level " << i;
      }
    }
  }
}

// Gamma stops at -99, since -100 would make the divisor 1 + value / 100 zero.
INSTANTIATE_TEST_SUITE_P(
    Families, ToneCurve,
    testing::Values(CurveFamily{"Gamma", GammaTable, -99, 300},
                    CurveFamily{"Contrast", ContrastTable, -64, 64},
                    CurveFamily{"Log", LogTable, 0, 200}, CurveFamily{"Exp", ExpTable, 0, 5},
                    CurveFamily{"SineH", SineHTable, 0, 99}),
    [](const testing::TestParamInfo<CurveFamily>& info) { return std::string(info.param.name); });

TEST(GammaTables, LockMakesRedServeAllThree) {
  ToneTables locked = GammaTables(40, -50, 200, true);
  EXPECT_EQ(locked.green, GammaTable(40));
  EXPECT_EQ(locked.blue, GammaTable(40));
  ToneTables apart = GammaTables(40, -50, 200, false);
  EXPECT_EQ(apart.red, GammaTable(40));
  EXPECT_EQ(apart.green, GammaTable(-50));
  EXPECT_EQ(apart.blue, GammaTable(200));
}

TEST(OffsetTables, ClampAtBothEnds) {
  // Red: 255 - 255 is 0, and 254 - 255 would be -1 and is held at 0. Green: 155 + 100 reaches 255
  // exactly, and 154 shows that the clamp does not start a level early.
  ToneTables t = OffsetTables(-255, 100, 255);
  EXPECT_EQ(t.red[254], 0);
  EXPECT_EQ(t.red[255], 0);
  EXPECT_EQ(t.green[155], 255);
  EXPECT_EQ(t.green[154], 254);
  EXPECT_EQ(t.blue[0], 255);
}

}  // namespace
