// Fitting a picture size into a box: the limiting side takes the box's length, the other is
// rounded, and no size ever leaves the box.
#include "formats/fit_box.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FitCase {
  const char* name;
  int width, height, boxWidth, boxHeight;
  FitSize expected;
};

class FitIntoBoxTable : public testing::TestWithParam<FitCase> {};

TEST_P(FitIntoBoxTable, LimitingSideTakesTheBox) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitIntoBox(c.width, c.height, c.boxWidth, c.boxHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FitIntoBoxTable,
    testing::Values(
        // Scaling the width back from the rounded height gave 1333 x 2 and 101 x 67.
        FitCase{"WideSliverOnScreen", 2000, 3, 1024, 748, {1024, 2}},
        FitCase{"SmallLandscapeEnlarged", 3, 2, 100, 100, {100, 67}},
        FitCase{"WideShrunk", 2000, 100, 1024, 748, {1024, 51}},
        FitCase{"NarrowTallEnlarged", 100, 2000, 1024, 748, {37, 748}},
        FitCase{"HeightLimitedRoundsUp", 100, 101, 100, 100, {99, 100}},
        FitCase{"ExactAspect", 512, 374, 1024, 748, {1024, 748}},
        FitCase{"Square", 7, 7, 30, 20, {20, 20}},
        FitCase{"TallKeepsOnePixelOfWidth", 1, 65535, 1024, 748, {1, 748}},
        FitCase{"WideKeepsOnePixelOfHeight", 65535, 1, 1024, 748, {1024, 1}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// Every size of a grid against a few boxes: inside the box, touching it on one side.
TEST(FitIntoBox, GridOfSizesStaysInsideTheBox) {
  const FitSize boxes[] = {{1024, 748}, {100, 100}, {37, 300}};
  for (const FitSize& box : boxes) {
    for (int width = 1; width <= 400; width += 3) {
      for (int height = 1; height <= 400; height += 7) {
        FitSize fit = FitIntoBox(width, height, box.width, box.height);
        ASSERT_TRUE(fit.width <= box.width && fit.height <= box.height &&
                    (fit.width == box.width || fit.height == box.height) && fit.width >= 1 &&
                    fit.height >= 1)
            << width << "x" << height << " into " << box.width << "x" << box.height << " gave "
            << fit.width << "x" << fit.height;
      }
    }
  }
}

}  // namespace
