// The Resize dialog's arithmetic: sizes kept in the aspect (never 0), the ratio bars in both
// directions, the labels, the size-field check, and the preset tables of both size dialogs.
#include <gtest/gtest.h>

#include "image/resize_arithmetic.h"
#include "image/size_presets.h"

namespace {

struct TargetCase {
  const char* name;
  PictureSize current, target;
  bool keepAspect;
  PictureSize expected;
};

class Targets : public testing::TestWithParam<TargetCase> {};

// With the aspect kept, the target is a box: the side that reaches the box first is taken whole
// and the other is worked out from it. 1000 x 500 in 640 x 480 takes width 640 and height 640 *
// 500 / 1000 = 320. 500 x 1000 would be 1280 high at that width, so height 480 is taken and the
// width is 480 * 500 / 1000 = 240. Without the aspect the target comes back as it is.
TEST_P(Targets, FitTheTargetBoxInThePicturesAspect) {
  const TargetCase& c = GetParam();
  EXPECT_EQ(TargetSize(c.current, c.target, c.keepAspect), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ResizeArithmetic, Targets,
    testing::Values(
        TargetCase{"PresetOnAWidePicture", {1000, 500}, {640, 480}, true, {640, 320}},
        TargetCase{"DesktopOnAWidePicture", {1000, 500}, {1024, 768}, true, {1024, 512}},
        TargetCase{"PresetOnATallPicture", {500, 1000}, {640, 480}, true, {240, 480}},
        TargetCase{"SameAspect", {800, 600}, {400, 300}, true, {400, 300}},
        TargetCase{"RoundsToNearest", {3, 2}, {10, 100}, true, {10, 7}},
        // A side kept in the aspect is never rounded down to 0.
        TargetCase{"ThinPictureKeepsOneRow", {1000, 1}, {100, 500}, true, {100, 1}},
        TargetCase{"TallThinPictureKeepsOneColumn", {1, 1000}, {500, 100}, true, {1, 100}},
        // 64-bit products: 65535 x 65535 overflows 32 bits.
        TargetCase{"LargeSidesDoNotOverflow", {65535, 65535}, {65535, 40000}, true, {40000, 40000}},
        TargetCase{"Unlocked", {1000, 500}, {640, 480}, false, {640, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResizeArithmetic, OneSideFromTheOtherNeverGivesZero) {
  // 100 * 1 / 1000 is 0.1, which would round to 0; the result is held at 1 so that the picture
  // keeps a row.
  EXPECT_EQ(HeightForWidth({1000, 1}, 100), 1);
  EXPECT_EQ(HeightForWidth({1000, 500}, 333), 167);  // 166.5 rounds up
  EXPECT_EQ(WidthForHeight({1, 1000}, 100), 1);
  EXPECT_EQ(WidthForHeight({1000, 500}, 250), 500);
}

struct BarCase {
  const char* name;
  int current, position, side;
};

class BarSides : public testing::TestWithParam<BarCase> {};

// Up to 100 the position is a percentage and the side is rounded: 101 at 50 is 50.5, giving 51.
// Above 100 each step adds a tenth to 1.0 and the side is cut off: 3 at 103 is 3 * 1.3 = 3.9,
// giving 3. Position 0 gives side 0; the lower limit of 1 in the aspect functions does not apply
// here.
TEST_P(BarSides, GiveTheSideOfTheRatioScale) {
  const BarCase& c = GetParam();
  EXPECT_EQ(SideForPosition(c.current, c.position), c.side);
}

INSTANTIATE_TEST_SUITE_P(ResizeArithmetic, BarSides,
                         testing::Values(BarCase{"HalfRounded", 101, 50, 51},
                                         BarCase{"Same", 333, 100, 333},
                                         BarCase{"Double", 333, 110, 666},
                                         BarCase{"ElevenTimes", 100, 200, 1100},
                                         // 1.3 exactly: 10 x 1.3 is 13, not 12.99...
                                         BarCase{"ThirteenTenths", 10, 103, 13},
                                         BarCase{"TruncatedAboveOne", 3, 103, 3},
                                         BarCase{"Zero", 640, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RatioCase {
  const char* name;
  float ratio;
  int position;
  const char* label;
};

class Ratios : public testing::TestWithParam<RatioCase> {};

// The position reverses the bar scale and loses precision: 1.26 lies 2.6 tenths above 1, rounded
// to 3, so the bar stands at 103, which reads back as 1.3. The label is made from the ratio
// itself, still 1.26, padded to seven characters. A ratio of 12.5 would land on 215, so it is held
// at the bar's end, 200.
TEST_P(Ratios, GiveTheBarPositionAndTheLabel) {
  const RatioCase& c = GetParam();
  EXPECT_EQ(PositionForRatio(c.ratio), c.position);
  EXPECT_EQ(RatioLabel(c.ratio), c.label);
}

INSTANTIATE_TEST_SUITE_P(ResizeArithmetic, Ratios,
                         testing::Values(RatioCase{"One", 1.0f, 100, "   1.00"},
                                         RatioCase{"Half", 0.5f, 50, "   0.50"},
                                         RatioCase{"Double", 2.0f, 110, "   2.00"},
                                         RatioCase{"RoundsToNearestTenth", 1.26f, 103, "   1.26"},
                                         RatioCase{"Ten", 10.0f, 190, "  10.00"},
                                         RatioCase{"AboveTen", 12.5f, 200, "  12.50"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResizeArithmetic, RatioOfAnEmptySideIsZero) {
  EXPECT_FLOAT_EQ(SideRatio(640, 320), 2.0f);
  // A zero second side gives the ratio 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(SideRatio(640, 0), 0.0f);
}

struct FieldCase {
  const char* name;
  const char* text;
  std::optional<int> side;
};

class Fields : public testing::TestWithParam<FieldCase> {};

// The whole text has to be digits: 12px is refused here, whereas GetDlgItemInt reads 12 from it,
// and even a plus sign is refused. 99999999999 does not fit a 32-bit int, so it must be caught and
// not wrap round into the range.
TEST_P(Fields, AcceptOnlySidesFromOneTo32767) {
  EXPECT_EQ(ParseDialogSide(GetParam().text), GetParam().side);
}

INSTANTIATE_TEST_SUITE_P(ResizeArithmetic, Fields,
                         testing::Values(FieldCase{"One", "1", 1},
                                         FieldCase{"Largest", "32767", 32767},
                                         FieldCase{"Zero", "0", std::nullopt},
                                         FieldCase{"TooLarge", "32768", std::nullopt},
                                         FieldCase{"Huge", "99999999999", std::nullopt},
                                         FieldCase{"Negative", "-5", std::nullopt},
                                         FieldCase{"Plus", "+5", std::nullopt},
                                         FieldCase{"Letters", "abc", std::nullopt},
                                         FieldCase{"TrailingText", "12px", std::nullopt},
                                         FieldCase{"Empty", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Presets ----

struct PresetCase {
  const char* name;
  // An id has a meaning only together with its dialog: 107 is the desktop size among the new-image
  // presets but 800 x 600 among the resize presets.
  bool resizeDialog;
  int id;
  const char* text;
  PictureSize size;  // on the screen below
};

class Presets : public testing::TestWithParam<PresetCase> {};

TEST_P(Presets, HaveTheirButtonTextAndSize) {
  const PresetCase& c = GetParam();
  // The metrics all differ, so a size built from the wrong field shows up. The maximum client size
  // is cxFullScreen by cyFullScreen less cyMenu: 1900 x (1000 - 20) = 1900 x 980.
  ScreenMetrics screen;
  screen.cxScreen = 1920;
  screen.cyScreen = 1080;
  screen.cxFullScreen = 1900;
  screen.cyFullScreen = 1000;
  screen.cyMenu = 20;
  const SizePreset* preset = FindPreset(c.resizeDialog ? ResizePresets() : NewImagePresets(), c.id);
  ASSERT_NE(preset, nullptr);
  EXPECT_STREQ(preset->text, c.text);
  EXPECT_EQ(PresetSize(*preset, screen), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    SizeDialogs, Presets,
    testing::Values(PresetCase{"New640", false, 103, "640 x &480", {640, 480}},
                    PresetCase{"New1280", false, 106, "1280 x &1024", {1280, 1024}},
                    PresetCase{"NewDesktop", false, 107, "&Desktop size", {1920, 1080}},
                    PresetCase{"NewMaxClient", false, 108, "&Max client size", {1900, 980}},
                    PresetCase{"Resize800", true, 107, "800 x &600", {800, 600}},
                    PresetCase{"Resize1024", true, 108, "1024 x &768", {1024, 768}},
                    PresetCase{"ResizeDesktop", true, 110, "Fit to &desktop", {1920, 1080}},
                    PresetCase{"ResizeMaxClient", true, 111, "Fit to &max client", {1900, 980}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeDialogs, EachDialogHasSixPresetsInButtonOrder) {
  for (auto presets : {NewImagePresets(), ResizePresets()}) {
    ASSERT_EQ(presets.size(), 6u);
    // The ids have to run on from the first without a gap, in the order of the table.
    for (size_t i = 1; i < presets.size(); ++i) EXPECT_EQ(presets[i].id, presets[0].id + int(i));
  }
  // 105 lies within the new-image ids, 103 to 108, but the resize table has no such id, so the
  // search must not cross from one table to the other.
  EXPECT_EQ(FindPreset(ResizePresets(), 105), nullptr);
}

}  // namespace
