// Drawn curve points with their ordering, curves from formulas, and the function choices.
#include "retouch/curves.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The tests use this as a start value no formula would give, so entries that were never written
// can be told from computed ones.
ToneTable Constant(int level) {
  ToneTable curve;
  curve.fill(uint16_t(level));
  return curve;
}

// One call of SetCurvePoint: the curve it starts from, the point drawn on it and the ordering to
// keep.
struct PointCase {
  const char* name;
  ToneTable start;
  int x, level;
  CurveOrdering ordering;
  // Spans of the expected curve: entries [from, to] hold `level`, or follow the start curve
  // when `level` is -1.
  struct Span {
    int from, to, level;
  };
  // Entries outside every span are not checked, so the spans of a case have to cover 0 to 255
  // between them to prove that nothing else moved.
  std::vector<Span> expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class SetCurvePointCase : public testing::TestWithParam<PointCase> {};

// The point is set on a copy, because c.start is still needed afterwards as the expected value of
// the spans marked -1.
TEST_P(SetCurvePointCase, Shapes) {
  const PointCase& c = GetParam();
  ToneTable curve = c.start;
  SetCurvePoint(curve, c.x, c.level, c.ordering);
  for (const auto& span : c.expected) {
    for (int i = span.from; i <= span.to; ++i) {
      EXPECT_EQ(curve[i], span.level < 0 ? c.start[i] : span.level) << "entry " << i;
    }
  }
}

// Each entry equals its own index, so an entry that moved differs from its index and the spans
// below can be worked out by hand.
const ToneTable kIdentity = IdentityTable();

// A point writes entry x and the one after it, so x = 100 sets 100 and 101, while x = 255 has no
// neighbour and sets one entry. The ordering then moves the other entries, never the new point.
// With level 200 at 100 and Increasing, entries 102 to 199 hold less than 200 and are raised to
// it, and entry 200 already fits. With level 20, entries 21 to 99 hold more and are lowered to 20.
// An x or a level of 256 is refused and the whole curve stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Points, SetCurvePointCase,
    testing::Values(
        PointCase{"LastEntryAlone", kIdentity, 255, 10, CurveOrdering::None, {{0, 254, -1}, {255, 255, 10}}},
        PointCase{"TwoEntriesWithoutOrdering", kIdentity, 100, 200, CurveOrdering::None,
                  {{0, 99, -1}, {100, 101, 200}, {102, 255, -1}}},
        PointCase{"IncreasingRaisesTheEntriesAbove", kIdentity, 100, 200, CurveOrdering::Increasing,
                  {{0, 99, -1}, {100, 101, 200}, {102, 199, 200}, {200, 255, -1}}},
        PointCase{"IncreasingLowersTheEntriesBelow", kIdentity, 100, 20, CurveOrdering::Increasing,
                  {{0, 20, -1}, {21, 101, 20}, {102, 255, -1}}},
        PointCase{"DecreasingRaisesTheEntriesBelow", Constant(0), 100, 50, CurveOrdering::Decreasing,
                  {{0, 101, 50}, {102, 255, 0}}},
        PointCase{"DecreasingLowersTheEntriesAbove", Constant(200), 100, 50, CurveOrdering::Decreasing,
                  {{0, 99, 200}, {100, 255, 50}}},
        PointCase{"OutsideTheGraphChangesNothing", kIdentity, 256, 0, CurveOrdering::Increasing,
                  {{0, 255, -1}}},
        PointCase{"LevelAbove255ChangesNothing", kIdentity, 10, 256, CurveOrdering::None,
                  {{0, 255, -1}}}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// Decreasing mends a curve by raising the earlier entries to the later ones, not by lowering the
// later ones. The last entry of the identity is 255, so everything before it must reach 255;
// lowering would have given 0 everywhere.
TEST(CurveOrdering, DecreasingOnIdentityMakesEveryEntry255) {
  ToneTable curve = IdentityTable();
  ApplyCurveOrdering(curve, CurveOrdering::Decreasing);
  EXPECT_EQ(curve, Constant(255));
}

// The two dips are raised to their predecessors. Had the entries before them been lowered instead,
// curve[50] would still be 10.
TEST(CurveOrdering, IncreasingMakesTheCurveMonotonic) {
  ToneTable curve = IdentityTable();
  curve[50] = 10;
  curve[200] = 5;
  ApplyCurveOrdering(curve, CurveOrdering::Increasing);
  EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end()));
  EXPECT_EQ(curve[50], 49);  // raised to the running bound of the entries before it
  EXPECT_EQ(curve[200], 199);
}

// One formula with the status it must report and a few sample levels of the curve it leaves.
struct FunctionCase {
  const char* name;
  std::string text;
  ExpressionStatus status;
  std::vector<std::pair<int, int>> levels;  // (input level, output level)
};

void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.name; }

class CurveFromFunctionCase : public testing::TestWithParam<FunctionCase> {};

// The start level 7 separates the two kinds of failure: after a compile error the curve still
// holds 7, after a failed evaluation it holds the identity.
TEST_P(CurveFromFunctionCase, Levels) {
  const FunctionCase& c = GetParam();
  ToneTable curve = Constant(7);
  // CurveFromFunction rewrites the text it is given, and the test parameter is const, so it gets a
  // copy.
  std::string text = c.text;
  EXPECT_EQ(CurveFromFunction(text, curve), c.status);
  for (auto [in, out] : c.levels) EXPECT_EQ(curve[in], out) << "level " << in;
}

// The input level i goes in as x = i / 255, and the result is multiplied by 255, cut to an integer
// and clamped to 0..255. For the broken curve at 255 this is 0.8 + 0.2 / 2 = 0.9, or 229.5, stored
// as 229. Infinite results are clamped like other large ones and are no error. A single failing
// level spoils the whole curve: "1/x" fails only at level 0, yet level 100 reads 100 and not the
// 255 it would clamp to.
INSTANTIATE_TEST_SUITE_P(
    Formulas, CurveFromFunctionCase,
    testing::Values(
        // trunc((128 / 255)^2 * 255) = trunc(64.25)
        FunctionCase{"Square", "x^2", ExpressionStatus::NoErrors, {{0, 0}, {128, 64}, {255, 255}}},
        FunctionCase{"BrokenCurveOfTheTable", "x<0.8?x:0.8+(x-0.8)/2", ExpressionStatus::NoErrors,
                     {{100, 100}, {204, 204}, {230, 217}, {255, 229}}},
        FunctionCase{"AboveOneClampsTo255", "2*x", ExpressionStatus::NoErrors, {{127, 254}, {128, 255}}},
        FunctionCase{"BelowZeroClampsTo0", "x-0.5", ExpressionStatus::NoErrors, {{0, 0}, {127, 0}, {255, 127}}},
        FunctionCase{"MinusInfinityClampsTo0", "ln(x)", ExpressionStatus::NoErrors, {{0, 0}, {255, 0}}},
        FunctionCase{"PlusInfinityClampsTo255", "-ln(x)", ExpressionStatus::NoErrors, {{0, 255}, {255, 0}}},
        FunctionCase{"FailedLevelLeavesTheIdentity", "1/x", ExpressionStatus::DivisionByZero,
                     {{0, 0}, {100, 100}, {255, 255}}},
        FunctionCase{"ExecutionErrorLeavesTheIdentity", "ln(x-0.5)", ExpressionStatus::ExecutionError,
                     {{0, 0}, {200, 200}}},
        FunctionCase{"CompileErrorKeepsTheCurve", "sin(x", ExpressionStatus::ParenthesisExpected,
                     {{0, 7}, {255, 7}}},
        FunctionCase{"OtherVariablesAreUnknown", "y", ExpressionStatus::UndefinedVariable, {{0, 7}}}),
    [](const testing::TestParamInfo<FunctionCase>& info) { return std::string(info.param.name); });

TEST(CurveFromFunction, RemovesWhiteSpaceFromTheText) {
  ToneTable curve;
  std::string text = "x * 0.7 + 0.15";
  EXPECT_EQ(CurveFromFunction(text, curve), ExpressionStatus::NoErrors);
  EXPECT_EQ(text, "x*0.7+0.15");
}

// The second argument is the current component, in the order red, green, blue. With the lock on,
// component 1 hands its function 4 and its unset use flag to the other two.
TEST(FunctionChoices, LockGivesEveryComponentTheCurrentOne) {
  FunctionTable table = DefaultFunctionTable();
  table.functionR = 1, table.functionG = 4, table.functionB = 7;
  table.useFunctionR = 1, table.useFunctionG = 0, table.useFunctionB = 1;
  FunctionChoices unlocked = LoadFunctionChoices(table, 1, false);
  EXPECT_EQ(unlocked.index, (std::array<int, 3>{1, 4, 7}));
  EXPECT_EQ(unlocked.use, (std::array<bool, 3>{true, false, true}));
  FunctionChoices locked = LoadFunctionChoices(table, 1, true);
  EXPECT_EQ(locked.index, (std::array<int, 3>{4, 4, 4}));
  EXPECT_EQ(locked.use, (std::array<bool, 3>{false, false, false}));

  // Storing and loading again must give the same choices. The current component is 0 this time,
  // which makes no difference while the lock is off.
  FunctionTable stored = DefaultFunctionTable();
  StoreFunctionChoices(stored, unlocked);
  EXPECT_EQ(LoadFunctionChoices(stored, 0, false), unlocked);
}

// Every component that uses a function is computed, not only the current one, and the others
// start from the identity instead of what an earlier retouch left.
TEST(FunctionChoices, EveryComponentIsComputed) {
  FunctionTable table = DefaultFunctionTable();  // 0 "x^2", 2 "x^(1/2)"
  FunctionChoices choices;
  // Component 1 has an index too, but its use flag is off, so the index is ignored and its 9s
  // become the identity.
  choices.index = {0, 0, 2};
  choices.use = {true, false, true};
  std::array<ToneTable, 3> curves{Constant(9), Constant(9), Constant(9)};
  CurveFailure failure = ComputeFunctionCurves(table, choices, curves);
  // A component of -1 means that no curve failed.
  EXPECT_EQ(failure.component, -1);
  EXPECT_EQ(curves[0][128], 64);
  EXPECT_EQ(curves[1], IdentityTable());
  EXPECT_EQ(curves[2][64], 127);  // trunc(sqrt(64 / 255) * 255)
}

// Component 1 fails while evaluating and is left as the identity; component 2 has a text that does
// not compile and keeps its 9s. The report names component 1, so the later fault does not replace
// the earlier one. The use flags are left at their defaults, under which the functions are
// computed.
TEST(FunctionChoices, FirstFailureIsReported) {
  FunctionTable table = DefaultFunctionTable();
  table.texts[3] = "1/x";
  table.texts[4] = "sin(";
  FunctionChoices choices;
  choices.index = {0, 3, 4};
  std::array<ToneTable, 3> curves{Constant(9), Constant(9), Constant(9)};
  CurveFailure failure = ComputeFunctionCurves(table, choices, curves);
  EXPECT_EQ(failure.component, 1);
  EXPECT_EQ(failure.status, ExpressionStatus::DivisionByZero);
  EXPECT_EQ(curves[0][128], 64);
  EXPECT_EQ(curves[1], IdentityTable());
  EXPECT_EQ(curves[2], Constant(9));
}

struct GraphCase {
  const char* name;
  int width, height;
  CurvePoint curve;
  GraphPoint graph;
};

class GraphGeometry : public testing::TestWithParam<GraphCase> {};

// Both directions are checked with the same pair, so a case must survive the round trip. A graph
// 128 wide has fewer positions than there are levels, which is why its cases are corners. The
// vertical axis is turned over: level 100 on a graph 256 high lies at 255 - 100 = 155.
TEST_P(GraphGeometry, MapsBothWays) {
  const GraphCase& c = GetParam();
  EXPECT_EQ(CurveToGraph(c.curve, c.width, c.height), c.graph);
  EXPECT_EQ(GraphToCurve(c.graph, c.width, c.height), c.curve);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, GraphGeometry,
    testing::Values(GraphCase{"LowerLeft", 128, 128, {0, 0}, {0, 127}},
                    GraphCase{"UpperRight", 128, 128, {255, 255}, {127, 0}},
                    GraphCase{"FullSizeMiddle", 256, 256, {100, 100}, {100, 155}}),
    [](const testing::TestParamInfo<GraphCase>& info) { return std::string(info.param.name); });

// The 130 points are the fixed origin, one for each of the 128 even levels 0 to 254, and the fixed
// end at 255. A flat curve at 40 shows that the two ends do not come from the table.
TEST(CurvePolyline, StartsAtOriginPassesEvenLevelsEndsAtTop) {
  ToneTable curve = Constant(40);
  std::vector<CurvePoint> points = CurvePolyline(curve);
  // A fatal check, because the lines below index into the vector.
  ASSERT_EQ(points.size(), 130u);
  EXPECT_EQ(points.front(), (CurvePoint{0, 0}));
  EXPECT_EQ(points[1], (CurvePoint{0, 40}));
  EXPECT_EQ(points[128], (CurvePoint{254, 40}));
  EXPECT_EQ(points.back(), (CurvePoint{255, 255}));
}

}  // namespace
