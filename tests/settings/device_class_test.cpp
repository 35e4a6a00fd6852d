// The screen's colour class: from the reported depth, and forced by OMBRIX_DISPLAY_CLASS.
#include "settings/device_class.h"

#include <gtest/gtest.h>

#include "temp_ini.h"

namespace {

// The classes are 0 for sixteen colours, 1 for a palette device and 2 for true colour.
struct DepthCase {
  const char* name;
  int bitsPerPixel;
  bool paletteDevice;
  int expected;
};

class ScreenClass : public ::testing::TestWithParam<DepthCase> {};

TEST_P(ScreenClass, FromDepthAndPalette) {
  EXPECT_EQ(ClassifyDisplay(GetParam().bitsPerPixel, GetParam().paletteDevice), GetParam().expected);
}

// The depth limit lies between 7 and 8 bits, and the palette flag wins at 8 and at 24 alike.
INSTANTIATE_TEST_SUITE_P(Display, ScreenClass,
                         ::testing::Values(DepthCase{"FourBits", 4, false, 0},
                                           DepthCase{"SevenBits", 7, false, 0},
                                           DepthCase{"EightBitsNoPalette", 8, false, 2},
                                           DepthCase{"EightBitPalette", 8, true, 1},
                                           DepthCase{"TrueColour", 24, false, 2},
                                           DepthCase{"PaletteWinsOverDepth", 24, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class DisplayClass : public ::testing::Test {
 protected:
  // The reported depth is program-wide state and would otherwise reach the next test.
  void TearDown() override { ResetScreenColorDepth(); }
  // Removes a value set in the user's own shell, which would override the depths reported below;
  // as a member it lasts until after TearDown.
  ScopedEnv noForce_{"OMBRIX_DISPLAY_CLASS", nullptr};
};

TEST_F(DisplayClass, TrueColourUntilTheScreenIsReported) {
  EXPECT_EQ(DeviceColorClass(), 2);
  SetScreenColorDepth(4);
  EXPECT_EQ(DeviceColorClass(), 0);
  EXPECT_TRUE(IsSixteenColorDevice());
  SetScreenColorDepth(8, true);
  EXPECT_TRUE(IsPaletteDevice());
  EXPECT_FALSE(IsTrueColorDevice());
}

TEST_F(DisplayClass, EnvironmentForcesTheClass) {
  SetScreenColorDepth(32);
  {
    // The depth is not reported again, so the variable is read at each query, and it beats the 32
    // bits that alone give class 2.
    ScopedEnv force("OMBRIX_DISPLAY_CLASS", "1");
    EXPECT_EQ(DeviceColorClass(), 1);
  }
  {
    ScopedEnv force("OMBRIX_DISPLAY_CLASS", "0");
    EXPECT_EQ(DeviceColorClass(), 0);
  }
  // The text is taken as a whole: 12 starts with a valid digit and is ignored all the same, and
  // the reported depth decides.
  for (const char* ignored : {"3", "-1", "", "12", "x"}) {
    ScopedEnv force("OMBRIX_DISPLAY_CLASS", ignored);
    EXPECT_EQ(DeviceColorClass(), 2) << '"' << ignored << '"';
  }
}

}  // namespace
