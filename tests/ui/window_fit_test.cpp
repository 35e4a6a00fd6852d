// Fitting arithmetic as tables: the auto-resized, maximized and fixed-size cases with and
// without scroll bars, the placement modes, and the scroll steps.
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "resources/commands.h"
#include "shell/window_fit.h"

namespace {

// frame 4, caption 20, menu 20: fw 8, fh 48; available 1024 x 728 (748 less a menu); bars 16.
FitMetrics Metrics() { return FitMetrics{}; }

struct FitCase {
  // Becomes the last part of the test's name through the lambda at the end of the table, so it
  // must be unique in its suite and made of letters and digits.
  const char* name;
  FitRequest request;
  // Rows fill this by position: client width and height, maxX, maxY, then window width and height.
  // Reordering the fields of FitResult would silently change what each row means.
  FitResult expected;
};

FitRequest Auto(int w, int h, bool bars = true) {
  FitRequest q;
  q.pictureWidth = w;
  q.pictureHeight = h;
  q.barsShown = bars;
  return q;
}
// Maximized over the whole screen: the window manager's size, the frame just off the screen.
FitRequest Maximized(int w, int h) {
  FitRequest q = Auto(w, h);
  q.maximized = true;
  // The available 1024 x 728 plus the frame: 1024 + 8 and 728 + 48.
  q.windowWidth = 1032;
  q.windowHeight = 776;
  return q;
}
FitRequest Fixed(int w, int h, int ww, int wh) {
  FitRequest q = Auto(w, h);
  q.autoResize = false;
  // This is the outer size, so the client is what the frame leaves: 400 x 300 gives 392 x 252.
  q.windowWidth = ww;
  q.windowHeight = wh;
  return q;
}

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, ClientSizeMaximumsAndWindowSize) {
  const FitCase& c = GetParam();
  FitResult r = ComputeFit(c.request, Metrics());
  EXPECT_EQ(r.clientWidth, c.expected.clientWidth);
  EXPECT_EQ(r.clientHeight, c.expected.clientHeight);
  EXPECT_EQ(r.maxX, c.expected.maxX);
  EXPECT_EQ(r.maxY, c.expected.maxY);
  EXPECT_EQ(r.windowWidth, c.expected.windowWidth);
  EXPECT_EQ(r.windowHeight, c.expected.windowHeight);
}

// A maximum is the picture size less the client area the bars leave free. The wide picture needs
// only a horizontal bar, which adds 16 to the height (100 + 16 = 116) and leaves 2000 - 1024 = 976
// to scroll. With both bars the view is 1008 x 712, hence 992 and 2288. Width 1015 would fit in
// 1024, but the vertical bar cuts that to 1008, so a horizontal bar follows with a maximum of 7.
// Hidden bars take no room: 2000 - 1024 = 976.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(
        //                                          client      maximums   window
        FitCase{"AutoSmallPictureGetsItsOwnSize", Auto(300, 200), {300, 200, 0, 0, 308, 248}},
        FitCase{"AutoScreenWidthNeedsNoBar", Auto(1024, 100), {1024, 100, 0, 0, 1032, 148}},
        FitCase{"AutoWideGetsAHorizontalBar", Auto(2000, 100), {1024, 116, 976, 0, 1032, 164}},
        FitCase{"AutoHugeGetsBothBars", Auto(2000, 3000), {1024, 728, 992, 2288, 1032, 776}},
        FitCase{"AutoVerticalBarBringsTheHorizontal", Auto(1015, 1000), {1024, 728, 7, 288, 1032, 776}},
        FitCase{"AutoHiddenBarsScrollByKeysAlone", Auto(2000, 3000, false), {1024, 728, 976, 2272, 1032, 776}},
        FitCase{"MaximizedKeepsTheAvailableSize", Maximized(2000, 3000), {1024, 728, 992, 2288, 1032, 776}},
        FitCase{"MaximizedSmallPicture", Maximized(100, 100), {1024, 728, 0, 0, 1032, 776}},
        FitCase{"FixedSizeWithAHorizontalBar", Fixed(500, 200, 400, 300), {392, 252, 108, 0, 400, 300}},
        FitCase{"FixedSizeSmallPicture", Fixed(100, 100, 400, 300), {392, 252, 0, 0, 400, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitMinimumTest, SmallClientGrowsToTheMinimumAndAMaximizedOneDoesNot) {
  FitMetrics m = Metrics();
  m.minClientWidth = 90;
  m.minClientHeight = 40;
  FitResult tiny = ComputeFit(Auto(1, 1), m);
  EXPECT_EQ((RECT{0, 0, tiny.clientWidth, tiny.clientHeight}), (RECT{0, 0, 90, 40}));
  // The sum stands for both maximums being zero, which holds as long as neither is negative.
  EXPECT_EQ(tiny.maxX + tiny.maxY, 0) << "the picture sits at the top left, nothing to scroll";
  EXPECT_EQ(tiny.windowWidth, 98);
  // A 50 x 60 window leaves a client of only 42 x 12, so the width grows to 90 and the window to
  // 90 + 8 = 98.
  FitResult fixed = ComputeFit(Fixed(1, 1, 50, 60), m);
  EXPECT_EQ(fixed.windowWidth, 98) << "a window sized by hand is kept at the minimum too";
  FitResult maximized = ComputeFit(Maximized(1, 1), m);
  EXPECT_EQ(maximized.clientWidth, 1024);
}

struct PlaceCase {
  const char* name;
  int mode, ww, wh;
  POINT expected;
  // Comes last and has a default, so only rows that start from another position need to give it.
  POINT current{50, 60};
};

class PlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacementTest, PutsTheWindowWhereTheModeSays) {
  const PlaceCase& c = GetParam();
  POINT at = PlacementFor(c.mode, c.current, c.ww, c.wh, Metrics());
  EXPECT_EQ(at, c.expected);
}

// The frame may hang 4 pixels over each screen edge, so positions start at -4 and the far edges
// end at 1028 and 772: 1028 - 308 = 720 and 772 - 248 = 524. Centring gives (1024 - 308) / 2 =
// 358; for a width of 2000 it gives -488, which is clamped to -4.
INSTANTIATE_TEST_SUITE_P(
    Modes, PlacementTest,
    ::testing::Values(PlaceCase{"SamePosition", cmd::kPlaceSame, 308, 248, {50, 60}},
                      PlaceCase{"TopLeft", cmd::kPlaceTopLeft, 308, 248, {-4, -4}},
                      PlaceCase{"BottomLeft", cmd::kPlaceBottomLeft, 308, 248, {-4, 524}},
                      PlaceCase{"TopRight", cmd::kPlaceTopRight, 308, 248, {720, -4}},
                      PlaceCase{"BottomRight", cmd::kPlaceBottomRight, 308, 248, {720, 524}},
                      PlaceCase{"Centred", cmd::kPlaceCentred, 308, 248, {358, 260}},
                      PlaceCase{"CentredLargerThanTheScreenIsClamped", cmd::kPlaceCentred, 2000, 1000, {-4, -4}},
                      PlaceCase{"SamePositionComesBackOnTheScreen", cmd::kPlaceSame, 1032, 776, {-4, -4}},
                      PlaceCase{"SamePositionKeepsTheCaptionOnTheScreen", cmd::kPlaceSame, 308, 248, {50, -4}, {50, -30}},
                      PlaceCase{"SamePositionKeepsTheBottomOnTheScreen", cmd::kPlaceSame, 308, 248, {-4, 524}, {-100, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
  const char* name;
  // The thumb value matters only in the two thumb rows; the others pass 0.
  int code, thumb, position, expected;
};

class ScrollStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScrollStepTest, StaysInsideTheRange) {
  const StepCase& c = GetParam();
  // The page is 50 and the maximum 100, so a page down from 10 gives 60, and from 80 it gives 130,
  // cut to 100.
  EXPECT_EQ(NextScrollPosition(c.code, c.thumb, c.position, 50, 100), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollStepTest,
    ::testing::Values(StepCase{"LineDown", SB_LINEDOWN, 0, 10, 11},
                      StepCase{"LineUpAtTheTop", SB_LINEUP, 0, 0, 0},
                      StepCase{"PageDown", SB_PAGEDOWN, 0, 10, 60},
                      StepCase{"PageDownStopsAtTheMaximum", SB_PAGEDOWN, 0, 80, 100},
                      StepCase{"PageUpStopsAtZero", SB_PAGEUP, 0, 30, 0},
                      StepCase{"Thumb", SB_THUMBTRACK, 42, 10, 42},
                      StepCase{"ThumbBeyondTheMaximum", SB_THUMBPOSITION, 400, 10, 100},
                      StepCase{"Top", SB_TOP, 0, 70, 0},
                      StepCase{"Bottom", SB_BOTTOM, 0, 10, 100},
                      StepCase{"EndScrollChangesNothing", SB_ENDSCROLL, 0, 33, 33}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrolledValidPart, LeavesOutTheUncoveredStrip) {
  RECT client{0, 0, 100, 80};
  // The extra parentheses keep the macro from splitting the braced list at its commas. A shift of
  // -10 uncovers the strip from x = 90 to 100, so the part still valid ends at 90.
  EXPECT_EQ(ScrolledValidPart(client, -10, 0), (RECT{0, 0, 90, 80}));
  EXPECT_EQ(ScrolledValidPart(client, 10, 0), (RECT{10, 0, 100, 80}));
  EXPECT_EQ(ScrolledValidPart(client, 0, -5), (RECT{0, 0, 100, 75}));
  EXPECT_EQ(ScrolledValidPart(client, 3, 5), (RECT{3, 5, 100, 80}));
}

}  // namespace
