// YCbCr and HSV conversions: the documented values, the ties of the hue, and a check of the
// fixed-point tables against the JFIF transform in floating point.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "retouch/color_adjust.h"
#include "retouch/color_levels.h"
#include "retouch/hsv.h"

// Readable failures.
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}
// gtest finds PrintTo through the namespace of the printed type, so these overloads stand outside
// the unnamed namespace below.
void PrintTo(const Ycc& c, std::ostream* os) {
  *os << "ycc(" << c.y << "," << c.cb << "," << c.cr << ")";
}
void PrintTo(const Hsv& c, std::ostream* os) {
  *os << "hsv(" << c.h << "," << c.s << "," << c.v << ")";
}

namespace {

// One row type serves both directions: encoding reads rgb and expects ycc, decoding the reverse.
// The tables stay separate because red does not survive the trip: (255, 0, 0) encodes to (76, 84,
// 255), which decodes to (254, 0, 0).
struct YccCase {
  const char* name;
  Rgb rgb;
  Ycc ycc;
};

class RgbToYccValue : public testing::TestWithParam<YccCase> {};

TEST_P(RgbToYccValue, Encodes) {
  const YccCase& c = GetParam();
  EXPECT_EQ(RgbToYcc(c.rgb.r, c.rgb.g, c.rgb.b), c.ycc);
}

// For red, luminance is 0.299 * 255 = 76.2, giving 76. The colour differences come to 84.97 and
// 255.5 and are expected as 84 and 255, so they are cut off rather than rounded.
INSTANTIATE_TEST_SUITE_P(
    Documented, RgbToYccValue,
    testing::Values(YccCase{"White", {255, 255, 255}, {255, 128, 128}},
                    YccCase{"Black", {0, 0, 0}, {0, 128, 128}},
                    YccCase{"Red", {255, 0, 0}, {76, 84, 255}},
                    YccCase{"Grey100", {100, 100, 100}, {100, 128, 128}}),
    [](const testing::TestParamInfo<YccCase>& info) { return std::string(info.param.name); });

// Decoding is centred on 128 like encoding, so the colour differences of a grey come back as
// that grey.
class YccToRgbValue : public testing::TestWithParam<YccCase> {};

TEST_P(YccToRgbValue, Decodes) {
  const YccCase& c = GetParam();
  EXPECT_EQ(YccToRgb(c.ycc.y, c.ycc.cb, c.ycc.cr), c.rgb);
}

INSTANTIATE_TEST_SUITE_P(
    CentredOn128, YccToRgbValue,
    testing::Values(YccCase{"Grey100", {100, 100, 100}, {100, 128, 128}},
                    YccCase{"White", {255, 255, 255}, {255, 128, 128}},
                    YccCase{"Black", {0, 0, 0}, {0, 128, 128}},
                    YccCase{"RedClampsAbove", {254, 0, 0}, {76, 84, 255}},
                    YccCase{"LowestDifferencesClampBelow", {0, 135, 0}, {0, 0, 0}}),
    [](const testing::TestParamInfo<YccCase>& info) { return std::string(info.param.name); });

// Limits first and rounds afterwards, so the result is in 0 to 255: -1.97 gives 0, 135.46 gives
// 135 and 260.3 gives 255.
int Clamp(double v) { return int(std::lround(std::fmin(255.0, std::fmax(0.0, v)))); }

// The steps of 15 and 5 both divide 255, so each loop includes the two ends of its range, where
// clamping matters.
TEST(YccTables, FollowTheJfifTransformWithinOneStep) {
  for (int y = 0; y < 256; y += 15)
    for (int cb = 0; cb < 256; cb += 5)
      for (int cr = 0; cr < 256; cr += 5) {
        Rgb ours = YccToRgb(y, cb, cr);
        double r = y + 1.402 * (cr - 128);
        double g = y - 0.344136 * (cb - 128) - 0.714136 * (cr - 128);
        double b = y + 1.772 * (cb - 128);
        ASSERT_NEAR(ours.r, Clamp(r), 1) << y << "," << cb << "," << cr;
        ASSERT_NEAR(ours.g, Clamp(g), 1) << y << "," << cb << "," << cr;
        ASSERT_NEAR(ours.b, Clamp(b), 1) << y << "," << cb << "," << cr;
      }
  for (int r = 0; r < 256; r += 5)
    for (int g = 0; g < 256; g += 5)
      for (int b = 0; b < 256; b += 5) {
        Ycc ours = RgbToYcc(r, g, b);
        // Half a step for rounding to the nearest value, plus a little for the fixed-point
        // factors.
        ASSERT_NEAR(ours.y, 0.299 * r + 0.587 * g + 0.114 * b, 0.51) << r << "," << g << "," << b;
        // A whole step is allowed here because the colour differences are cut off: 84.97 becoming
        // 84 is already 0.97 away.
        ASSERT_NEAR(ours.cb, -0.168736 * r - 0.331264 * g + 0.5 * b + 128, 1.0);
        ASSERT_NEAR(ours.cr, 0.5 * r - 0.418688 * g - 0.081312 * b + 128, 1.0);
        // Must agree exactly, so that code using the luminance alone gets the same value as the
        // full conversion.
        ASSERT_EQ(Luminance(r, g, b), ours.y);
      }
}

// Hue is in degrees, saturation and value run from 0 to 255. As with YccCase, each suite reads the
// row in its own direction.
struct HsvCase {
  const char* name;
  Rgb rgb;
  Hsv hsv;
};

class RgbToHsvValue : public testing::TestWithParam<HsvCase> {};

TEST_P(RgbToHsvValue, Converts) {
  const HsvCase& c = GetParam();
  EXPECT_EQ(RgbToHsv(c.rgb.r, c.rgb.g, c.rgb.b), c.hsv);
}

// The expected saturations follow 256 * (max - min) / max, held to 255: (200, 50, 100) gives 256 *
// 150 / 200 = 192. Its hue is 60 * (50 - 100) / 150 = -20, which wraps to 340.
INSTANTIATE_TEST_SUITE_P(
    DocumentedAndTies, RgbToHsvValue,
    testing::Values(HsvCase{"Red", {255, 0, 0}, {0, 255, 255}},
                    HsvCase{"Blue", {0, 0, 255}, {240, 255, 255}},
                    HsvCase{"Grey128", {128, 128, 128}, {0, 0, 128}},
                    HsvCase{"Green", {0, 255, 0}, {120, 255, 255}},
                    HsvCase{"RedGreenTie", {200, 200, 50}, {60, 192, 200}},
                    HsvCase{"RedBlueTie", {200, 50, 200}, {300, 192, 200}},
                    HsvCase{"GreenBlueTie", {50, 200, 200}, {180, 192, 200}},
                    HsvCase{"RedAboveBlueAboveGreen", {200, 50, 100}, {340, 192, 200}},
                    HsvCase{"BlueAboveRedAboveGreen", {100, 50, 200}, {260, 192, 200}},
                    HsvCase{"GreenAboveRedAboveBlue", {100, 200, 50}, {100, 192, 200}},
                    HsvCase{"GreenAboveBlueAboveRed", {50, 200, 100}, {140, 192, 200}},
                    HsvCase{"BlueAboveGreenAboveRed", {50, 100, 200}, {220, 192, 200}},
                    HsvCase{"DarkSaturationCapped", {1, 0, 0}, {0, 255, 1}}),
    [](const testing::TestParamInfo<HsvCase>& info) { return std::string(info.param.name); });

class HsvToRgbValue : public testing::TestWithParam<HsvCase> {};

// HalfSaturation shows the steps: 200 * 128 / 256 = 100 is the spread, so the lowest component is
// 200 - 100 = 100, and hue 30, halfway through its sextant, puts the middle one at 150. At
// saturation 0 the hue has no effect, as the Grey row with hue 123 checks.
TEST_P(HsvToRgbValue, Converts) {
  const HsvCase& c = GetParam();
  EXPECT_EQ(HsvToRgb(c.hsv.h, c.hsv.s, c.hsv.v), c.rgb);
}

// One colour in each sextant of the hue circle; at saturation 255 the formula's c is 254, so the
// lowest component is 1.
INSTANTIATE_TEST_SUITE_P(
    Sextants, HsvToRgbValue,
    testing::Values(HsvCase{"Grey", {77, 77, 77}, {123, 0, 77}},
                    HsvCase{"Sextant0", {255, 128, 1}, {30, 255, 255}},
                    HsvCase{"Sextant1", {128, 255, 1}, {90, 255, 255}},
                    HsvCase{"Sextant2", {1, 255, 128}, {150, 255, 255}},
                    HsvCase{"Sextant3", {1, 128, 255}, {210, 255, 255}},
                    HsvCase{"Sextant4", {128, 1, 255}, {270, 255, 255}},
                    HsvCase{"Sextant5", {255, 1, 128}, {330, 255, 255}},
                    HsvCase{"HalfSaturation", {200, 150, 100}, {30, 128, 200}}),
    [](const testing::TestParamInfo<HsvCase>& info) { return std::string(info.param.name); });

// The adjustments on one colour, blue-green-red as the pixels hold it.
struct AdjustCase {
  const char* name;
  // Takes the input pixel, the output pixel and three offsets. Both adjustments share this
  // signature, so one test body serves them.
  void (*adjust)(const uint8_t*, uint8_t*, int, int, int);
  Rgb in;
  // Offsets in the order of the colour space: hue, saturation, value for AdjustHsv, and Y, Cb, Cr
  // for AdjustYcc.
  int d0, d1, d2;
  Rgb out;
};

class AdjustColour : public testing::TestWithParam<AdjustCase> {};

// The rows can be checked by hand. Raising Cr by 40 on grey 100 gives red 100 + 1.402 * 40 = 156
// and green 100 - 0.714 * 40 = 71, and leaves blue alone.
TEST_P(AdjustColour, Adjusts) {
  const AdjustCase& c = GetParam();
  // Swaps the components into pixel order; the comparison below swaps them back.
  uint8_t in[3] = {uint8_t(c.in.b), uint8_t(c.in.g), uint8_t(c.in.r)}, out[3] = {};
  c.adjust(in, out, c.d0, c.d1, c.d2);
  EXPECT_EQ((Rgb{out[2], out[1], out[0]}), c.out);
}

// Hue 1 is (255, 5, 0). Full saturation gives c = 254, so the smallest component comes back as
// 1 rather than 0.
INSTANTIATE_TEST_SUITE_P(
    Offsets, AdjustColour,
    testing::Values(
        AdjustCase{"Hue1Plus359WrapsTo0", AdjustHsv, {255, 5, 0}, 359, 0, 0, {255, 1, 1}},
        AdjustCase{"Hue0Minus1WrapsTo359", AdjustHsv, {255, 0, 0}, -1, 0, 0, {255, 1, 5}},
        AdjustCase{"ValueLiftsBlackToWhite", AdjustHsv, {0, 0, 0}, 0, 0, 255, {255, 255, 255}},
        AdjustCase{"SaturatedBlackLiftsToRed", AdjustHsv, {0, 0, 0}, 0, 255, 255, {255, 1, 1}},
        AdjustCase{
            "SaturationClampsAtZero", AdjustHsv, {200, 100, 50}, 0, -255, 0, {200, 200, 200}},
        AdjustCase{"ValueClampsAtZero", AdjustHsv, {200, 100, 50}, 0, 0, -255, {0, 0, 0}},
        AdjustCase{"YccZeroKeepsGrey", AdjustYcc, {100, 100, 100}, 0, 0, 0, {100, 100, 100}},
        AdjustCase{"YccLuminanceUp", AdjustYcc, {100, 100, 100}, 50, 0, 0, {150, 150, 150}},
        AdjustCase{"YccLuminanceClamps", AdjustYcc, {100, 100, 100}, 255, 0, 0, {255, 255, 255}},
        AdjustCase{"YccCrTurnsGreyRed", AdjustYcc, {100, 100, 100}, 0, 0, 40, {156, 71, 100}},
        AdjustCase{"YccCbTurnsGreyBlue", AdjustYcc, {100, 100, 100}, 0, 40, 0, {100, 86, 171}}),
    [](const testing::TestParamInfo<AdjustCase>& info) { return std::string(info.param.name); });

// Zero offsets ask for no change: neither conversion's round trip may show through (pure red
// would come back as (255, 1, 1) from HSV and (254, 0, 0) from YCbCr).
struct ZeroCase {
  const char* name;
  void (*adjust)(const uint8_t*, uint8_t*, int, int, int);
};
// Without this gtest would print the raw bytes of the row. It sits inside the unnamed namespace
// because ZeroCase does.
void PrintTo(const ZeroCase& row, std::ostream* os) { *os << row.name; }

class ZeroOffsets : public testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroOffsets, KeepEveryColour) {
  // Steps of 3 reach 255 exactly, so black, white and the pure colours are among the 86 * 86 * 86
  // colours tried.
  for (int r = 0; r < 256; r += 3)
    for (int g = 0; g < 256; g += 3)
      for (int b = 0; b < 256; b += 3) {
        // The output starts as zeros, so an adjustment that returned without writing would fail on
        // the first colour other than black.
        uint8_t in[3] = {uint8_t(b), uint8_t(g), uint8_t(r)}, out[3] = {};
        GetParam().adjust(in, out, 0, 0, 0);
        ASSERT_EQ((Rgb{out[2], out[1], out[0]}), (Rgb{r, g, b}));
      }
}

INSTANTIATE_TEST_SUITE_P(
    BothSpaces, ZeroOffsets,
    testing::Values(ZeroCase{"Hsv", AdjustHsv}, ZeroCase{"Ycc", AdjustYcc}),
    [](const testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

}  // namespace
