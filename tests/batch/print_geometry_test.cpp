// Placement of a picture on the printer page: size from aspect and percentages, fit, centring
// and the two questions.
#include "batch/print_geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

void PrintTo(const PrintPlacement& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ") " << p.width << " x " << p.height << (p.nullSize ? " null" : "")
       << (p.overflow ? " overflow" : "");
}

namespace {

// Table rows show as their names in failure messages.
template <class Row>
  requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

struct PlacementCase {
  std::string name;
  int width, height;
  PrintPage page;
  PrintScale scale;
  PrintPlacement expected;
};

class PlacePrintTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacePrintTest, PlacesThePicture) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(PlacePrint(c.width, c.height, c.page, c.scale), c.expected);
}

const PrintPage kPage{2400, 3300, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacePrintTest,
    testing::Values(
        PlacementCase{"SquarePixelsAtFullSize", 300, 200, kPage, {100, 100, false, false}, {0, 0, 300, 200, false, false}},
        PlacementCase{"NonSquareDevicePixels", 100, 100, {2400, 3300, 1, 2}, {100, 100, false, false}, {0, 0, 200, 50, false, false}},
        PlacementCase{"PercentagesEachSide", 300, 200, kPage, {50, 250, false, false}, {0, 0, 150, 500, false, false}},
        PlacementCase{"CentredOnThePage", 300, 200, kPage, {100, 100, false, true}, {1050, 1550, 300, 200, false, false}},
        // Fitting enlarges a small picture until it touches two opposite edges.
        PlacementCase{"FitEnlargesToTheWidth", 300, 200, kPage, {100, 100, true, false}, {0, 0, 2400, 1600, false, false}},
        PlacementCase{"FitEnlargesToTheHeight", 100, 400, kPage, {100, 100, true, true}, {787, 0, 825, 3300, false, false}},
        PlacementCase{"FitShrinksALargePicture", 6000, 3000, kPage, {100, 100, true, false}, {0, 0, 2400, 1200, false, false}},
        // Fitting works on the scaled size: the percentages change the aspect it keeps.
        PlacementCase{"FitKeepsTheScaledAspect", 100, 100, kPage, {200, 100, true, false}, {0, 0, 2400, 1200, false, false}},
        PlacementCase{"NarrowPictureAtTwentyPercent", 4, 100, kPage, {20, 100, false, false}, {0, 0, 0, 100, true, false}},
        PlacementCase{"NullSizeIsNotFitted", 4, 100, kPage, {20, 100, true, false}, {0, 0, 0, 100, true, false}},
        PlacementCase{"WiderThanThePage", 3000, 200, kPage, {100, 100, false, false}, {0, 0, 3000, 200, false, true}},
        PlacementCase{"TallerThanThePageCentred", 200, 4000, kPage, {100, 100, false, true}, {1100, -350, 200, 4000, false, true}},
        // 65535 x 9000 / 1 x 900 % passes 32 bits: held at the largest size, never wrapped.
        PlacementCase{"HugeScaleDoesNotWrap", 65535, 10, {2400, 3300, 1, 9000}, {900, 100, false, false}, {0, 0, 2147483647, 0, true, true}},
        PlacementCase{"ZeroAspectTakenAsOne", 300, 200, {2400, 3300, 0, 0}, {100, 100, false, false}, {0, 0, 300, 200, false, false}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}  // namespace
