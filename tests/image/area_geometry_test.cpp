// The selection area's geometry: frame pieces, hits, stretch anchors, moves kept inside the
// picture, mouse points with auto-scroll, the marching frame's stripes and the caption.
#include <gtest/gtest.h>

#include "image/area_geometry.h"

namespace {

// Checks the arithmetic behind a rectangular selection on a picture: where its frame lies, what a
// mouse point hits, and how moving, stretching, turning and scrolling change coordinates. An area
// has inclusive corners in picture pixels, so {20, 10, 40, 30} is 21 x 21, while frame pieces are
// in client coordinates with right and bottom exclusive. Case tables feed the parameterised tests,
// and the pieces computed for the frame are also what the hit test works on. No test leaves state
// behind for another.
struct FrameCase {
  const char* name;
  Rect area;
  int thickness;
  AreaPoint scroll;
  FramePieces expected;
};

class Frames : public testing::TestWithParam<FrameCase> {};

TEST_P(Frames, PlaceEveryPieceAndClampItToThePicture) {
  const FrameCase& c = GetParam();
  // Subtracting the scroll position turns picture coordinates into client ones: with scroll (10,
  // 5) the corner (80, 60) lands on (70, 55), so a 4-pixel left bar starts at x 70 - 4 = 66.
  FramePieces got = AreaFramePieces(c.area, c.thickness, c.scroll, {100, 80}, false);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got.bars[i], c.expected.bars[i]) << "bar " << i;
    EXPECT_EQ(got.handles[i], c.expected.handles[i]) << "handle " << i;
  }
}

// The bars share no pixel because each takes one corner: in Thick the left bar covers y 6 to 30
// and the bottom bar starts at 31. The top-left handle is 9 pixels high and would start at 7 - 9 =
// -2, so it is cut to 0. A piece that falls wholly outside keeps equal edges, like the right bar
// {90, 55, 90, 75}, and so is empty. The names become test names, which googletest requires to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AreaGeometry, Frames,
    testing::Values(
        // Bars left, bottom, right, top; handles top-left, bottom-left, bottom-right, top-right.
        FrameCase{"Thick", {20, 10, 40, 30}, 4, {0, 0},
                  {{Rect{16, 6, 20, 31}, Rect{16, 31, 41, 35}, Rect{41, 10, 45, 35}, Rect{20, 6, 45, 10}},
                   {Rect{8, 0, 17, 7}, Rect{8, 34, 17, 43}, Rect{44, 34, 53, 43},
                    Rect{44, 0, 53, 7}}}},
        // One-pixel bars, three-pixel handles.
        FrameCase{"Thin", {20, 10, 40, 30}, 1, {0, 0},
                  {{Rect{19, 9, 20, 31}, Rect{19, 31, 41, 32}, Rect{41, 10, 42, 32}, Rect{20, 9, 42, 10}},
                   {Rect{17, 7, 20, 10}, Rect{17, 31, 20, 34}, Rect{41, 31, 44, 34}, Rect{41, 7, 44, 10}}}},
        // Moved by the scroll position and cut at the visible picture (100 - 10 by 80 - 5).
        FrameCase{"ScrolledAtTheCorner", {80, 60, 99, 79}, 4, {10, 5},
                  {{Rect{66, 51, 70, 75}, Rect{66, 75, 90, 75}, Rect{90, 55, 90, 75}, Rect{70, 51, 90, 55}},
                   {Rect{58, 43, 67, 52}, Rect{58, 75, 67, 75}, Rect{90, 75, 90, 75},
                    Rect{90, 43, 90, 52}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Detaching empties the handles but leaves the bars where they were, so the frame stays visible
// while stretching has nothing to grab.
TEST(AreaGeometry, ADetachedAreaHasNoHandles) {
  FramePieces pieces = AreaFramePieces({20, 10, 40, 30}, 1, {0, 0}, {100, 80}, true);
  for (const Rect& handle : pieces.handles) EXPECT_EQ(handle, Rect{});
  EXPECT_EQ(pieces.bars[0], (Rect{19, 9, 20, 31}));
}

// The anchor matters for handle hits alone; the other cases leave it at its default and the test
// does not look at it.
struct HitCase {
  const char* name;
  bool detached;
  AreaPoint point;  // picture and client point alike (no scroll)
  AreaHit hit;
  AreaPoint anchor;  // for a handle: the corner that stays
};

class Hits : public testing::TestWithParam<HitCase> {};

TEST_P(Hits, TellInsideBarsHandlesAndOutside) {
  const HitCase& c = GetParam();
  Rect area{20, 10, 40, 30};
  FramePieces pieces = AreaFramePieces(area, 4, {0, 0}, {100, 80}, c.detached);
  // The area is tested in picture coordinates and the pieces in client coordinates, which is why
  // the point is passed twice. Without scrolling both are the same.
  EXPECT_EQ(HitTestArea(area, pieces, c.point, c.point), c.hit);
  // A stretch keeps the corner diagonally opposite the grabbed handle: TopLeft on {20, 10, 40, 30}
  // anchors at (40, 30), BottomLeft at (40, 10).
  if (c.hit != AreaHit::Inside && c.hit != AreaHit::Bar && c.hit != AreaHit::Outside) {
    EXPECT_EQ(StretchAnchor(c.hit, area), c.anchor);
  }
}

// The point (40, 30) is the last pixel of the area, since its corners are inclusive, and the bars
// start at 41 and 31. The top-left handle ends at pixel (16, 6), which is also the first pixel of
// the left bar, so that point settles which of the two is tested first.
INSTANTIATE_TEST_SUITE_P(
    AreaGeometry, Hits,
    testing::Values(HitCase{"InsideCorner", false, {40, 30}, AreaHit::Inside, {}},
                    HitCase{"LeftBar", false, {17, 20}, AreaHit::Bar, {}},
                    HitCase{"BottomBar", false, {30, 33}, AreaHit::Bar, {}},
                    // Where a handle overlaps a bar the bar wins.
                    HitCase{"BarBeforeHandle", false, {16, 6}, AreaHit::Bar, {}},
                    HitCase{"TopLeftHandle", false, {10, 2}, AreaHit::TopLeft, {40, 30}},
                    HitCase{"BottomLeftHandle", false, {10, 40}, AreaHit::BottomLeft, {40, 10}},
                    HitCase{"BottomRightHandle", false, {50, 40}, AreaHit::BottomRight, {20, 10}},
                    HitCase{"TopRightHandle", false, {50, 2}, AreaHit::TopRight, {20, 30}},
                    HitCase{"DetachedHandleIsOutside", true, {10, 2}, AreaHit::Outside, {}},
                    HitCase{"DetachedBar", true, {17, 20}, AreaHit::Bar, {}},
                    HitCase{"FarAway", false, {90, 70}, AreaHit::Outside, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The applied value is the part of the wanted delta that was really used, which differs from it
// once the border stops the move.
struct MoveCase {
  const char* name;
  AreaPoint delta;
  Rect expected;
  AreaPoint applied;
};

class Moves : public testing::TestWithParam<MoveCase> {};

// The 21 x 21 area at (20, 10) of a 100 x 80 picture stops at the border without shrinking.
TEST_P(Moves, KeepTheAreaInsideAndItsSize) {
  const MoveCase& c = GetParam();
  AreaPoint applied;
  EXPECT_EQ(MoveInsidePicture({20, 10, 40, 30}, c.delta, {100, 80}, applied), c.expected);
  EXPECT_EQ(applied, c.applied);
}

// Each axis is limited by itself: the left edge may go back 20 and the top 10, the right edge may
// advance 99 - 40 = 59 and the bottom 79 - 30 = 49.
INSTANTIATE_TEST_SUITE_P(AreaGeometry, Moves,
                         testing::Values(MoveCase{"Free", {5, -3}, {25, 7, 45, 27}, {5, -3}},
                                         MoveCase{"PastTheLeft", {-50, 0}, {0, 10, 20, 30}, {-20, 0}},
                                         MoveCase{"PastTheBottomRight", {100, 100}, {79, 59, 99, 79}, {59, 49}},
                                         MoveCase{"PastTheTop", {0, -11}, {20, 0, 40, 20}, {0, -10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two points may be any pair of opposite corners, because a stretch can cross over its anchor;
// the result has the smaller coordinates first.
TEST(AreaGeometry, StretchingSpansANormalisedRectangle) {
  EXPECT_EQ(SpanRect({40, 30}, {20, 10}), (Rect{20, 10, 40, 30}));
  EXPECT_EQ(SpanRect({20, 30}, {40, 10}), (Rect{20, 10, 40, 30}));
  // A click without moving leaves one pixel: no area.
  EXPECT_TRUE(AreaTooSmall(SpanRect({5, 5}, {5, 5})));
  // Five pixels wide but one high is still too small: both sides need at least two pixels, as in
  // the 2 x 2 rectangle below.
  EXPECT_TRUE(AreaTooSmall({5, 5, 9, 5}));
  EXPECT_FALSE(AreaTooSmall({5, 5, 6, 6}));
}

// The centre is rounded down, (10 + 29) / 2 = 19, and the new edge lies (size - 1) / 2 before it:
// a width of 6 starts at 19 - 2 = 17 and a height of 20 at 12 - 9 = 3. The function gets no
// picture size, so the result is not fitted to one.
TEST(AreaGeometry, ATurnedAreaKeepsItsCentre) {
  // 21 x 11 at (10, 20): centre (20, 25); it becomes 11 x 21 around it.
  EXPECT_EQ(AreaAfterTurn({10, 20, 30, 30}), (Rect{15, 15, 25, 35}));
  // 20 x 6 at (10, 10): centre (19, 12); it becomes exactly 6 x 20, none of it lost.
  EXPECT_EQ(AreaAfterTurn({10, 10, 29, 15}), (Rect{17, 3, 22, 22}));
}

struct PointCase {
  const char* name;
  AreaPoint client, scroll, picturePoint;
};

class Points : public testing::TestWithParam<PointCase> {};

// A 200 x 100 client showing a 300 x 150 picture.
TEST_P(Points, ClampToTheClientThenToThePicture) {
  const PointCase& c = GetParam();
  // The order of the two clamps shows in LeftOfTheWindow: (-40, -5) first becomes (0, 0) and then
  // scrolls to (50, 30), where adding the scroll first would give (10, 25). PastThePicture gives
  // 199 + 150 = 349, cut to 299.
  EXPECT_EQ(PicturePointOf(c.client, {0, 0, 200, 100}, c.scroll, {300, 150}), c.picturePoint);
}

INSTANTIATE_TEST_SUITE_P(AreaGeometry, Points,
                         testing::Values(PointCase{"Plain", {10, 20}, {0, 0}, {10, 20}},
                                         PointCase{"Scrolled", {10, 20}, {50, 30}, {60, 50}},
                                         PointCase{"LeftOfTheWindow", {-40, -5}, {50, 30}, {50, 30}},
                                         PointCase{"PastTheWindow", {500, 500}, {0, 0}, {199, 99}},
                                         PointCase{"PastThePicture", {199, 99}, {150, 100}, {299, 149}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page sizes 200 and 100 give steps of 100 and 50, signed towards the edge the point is at.
// Both axes can move at once, and column 1 already counts as the left edge, not just column 0.
TEST(AreaGeometry, AutoScrollsHalfAPageAtTheEdgesItCanScroll) {
  Rect client{0, 0, 200, 100};
  EXPECT_EQ(AutoScrollStep({199, 50}, client, true, true, 200, 100), (AreaPoint{100, 0}));
  EXPECT_EQ(AutoScrollStep({1, 0}, client, true, true, 200, 100), (AreaPoint{-100, -50}));
  EXPECT_EQ(AutoScrollStep({100, 99}, client, true, true, 200, 100), (AreaPoint{0, 50}));
  EXPECT_EQ(AutoScrollStep({100, 50}, client, true, true, 200, 100), (AreaPoint{0, 0}));
  // The corner point would scroll both ways, but with both flags false no step is given.
  EXPECT_EQ(AutoScrollStep({199, 99}, client, false, false, 200, 100), (AreaPoint{0, 0}));
}

// Each row is the one above rotated left by one bit, which makes the diagonal. 0x83 is 1000 0011,
// three set bits wrapping round the byte, and 0xC1 rotates back to 0x83, so the pattern tiles
// without a seam.
TEST(AreaGeometry, TheFirstBrushHasThreePixelDiagonalStripes) {
  const uint8_t rows[8] = {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1};
  for (int row = 0; row < 8; ++row) EXPECT_EQ(FramePatternRow(0, row), rows[row]) << row;
}

TEST(AreaGeometry, EachPhaseMovesTheStripesByTwoRowsInBothColours) {
  // Brushes 0 to 3 and 4 to 7 have the same shapes. Adding 8 keeps the row index from going
  // negative: brush 1, row 0 reads row (0 + 8 - 2) % 8 = 6 of brush 0, which is 0xE0.
  for (int brush = 0; brush < 8; ++brush)
    for (int row = 0; row < 8; ++row)
      EXPECT_EQ(FramePatternRow(brush, row), FramePatternRow(0, (row + 8 - 2 * (brush % 4)) % 8))
          << "brush " << brush << " row " << row;
  EXPECT_EQ(FramePatternColor(0, 0, 0), 0xFFFFFFu);  // row 0 starts with a white pixel
  EXPECT_EQ(FramePatternColor(0, 1, 0), 0xFF0000u);
  // Pixel 3 is the first clear bit there; clear bits take 0xFF0000 in brush 0 but 0x0000FF in
  // brush 5.
  EXPECT_EQ(FramePatternColor(5, 3, 0), 0x0000FFu);  // brush 5 row 0 is 1110 0000
}

TEST(AreaGeometry, PhasesCycleAndPickTheBrushOfTheAreasState) {
  EXPECT_EQ(NextFramePhase(0), 1);
  EXPECT_EQ(NextFramePhase(3), 0);
  // A true flag moves the phase into the second set of four brushes: 3 + 4 = 7.
  EXPECT_EQ(FrameBrush(false, 2), 2);
  EXPECT_EQ(FrameBrush(true, 3), 7);
  EXPECT_EQ(FrameThickness(true), 4);
  EXPECT_EQ(FrameThickness(false), 1);
}

TEST(AreaGeometry, CaptionShowsTheCornerAndTheSize) {
  // Inclusive corners give 40 - 20 + 1 = 21 for the width.
  EXPECT_EQ(AreaCaption({20, 10, 40, 30}), "20, 10: 21x21");
}

}  // namespace
