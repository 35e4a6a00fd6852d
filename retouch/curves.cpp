// Curve arithmetic of the interactive RGB panel: drawn points with their ordering, curves
// from formulas, and the graph's coordinates.
#include "retouch/curves.h"

#include <algorithm>
#include <cmath>

namespace {

// Walks from `from` towards `to` (inclusive, by `step`) keeping a running bound m: entries on
// the wrong side of m are set to it, the others become the new bound. `raise` keeps entries at
// least m, otherwise at most m.
void Enforce(ToneTable& curve, int from, int to, int step, int m, bool raise) {
  for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
    bool wrongSide = raise ? curve[i] < m : curve[i] > m;
    if (wrongSide)
      curve[i] = uint16_t(m);
    else
      m = curve[i];
  }
}

// y in [0..1] as a level; NaN and infinities clamp like any other out-of-range value.
uint16_t LevelOf(double y) {
  // Tested first because std::clamp passes a NaN through, and converting that to an integer is
  // undefined.
  if (std::isnan(y)) return 0;
  return uint16_t(std::trunc(std::clamp(y * 255.0, 0.0, 255.0)));
}

}  // namespace

void SetCurvePoint(ToneTable& curve, int x, int level, CurveOrdering ordering) {
  if (x < 0 || x > 255 || level < 0 || level > 255) return;
  curve[x] = uint16_t(level);
  if (x < 255) curve[x + 1] = uint16_t(level);
  // The walks start at x + 2 and x - 1, past the entries just set, and do nothing when that is off
  // the table. With Increasing, level 100 at x 10 turns later entries 90, 120, 110 into 100, 120,
  // 120.
  if (ordering == CurveOrdering::Increasing) {
    Enforce(curve, x + 2, 255, 1, level, true);
    Enforce(curve, x - 1, 0, -1, curve[x], false);
  } else if (ordering == CurveOrdering::Decreasing) {
    Enforce(curve, x - 1, 0, -1, level, true);
    Enforce(curve, x + 2, 255, 1, curve[x], false);
  }
}

// Starts from the end where the curve should be lowest, so the walk over the rest only raises
// entries; None leaves the curve alone.
void ApplyCurveOrdering(ToneTable& curve, CurveOrdering ordering) {
  if (ordering == CurveOrdering::Increasing) SetCurvePoint(curve, 0, curve[0], ordering);
  if (ordering == CurveOrdering::Decreasing) SetCurvePoint(curve, 255, curve[255], ordering);
}

ExpressionStatus CurveFromFunction(std::string& text, ToneTable& curve) {
  ExpressionVariables variables(5);
  int x = variables.Create("x", 0);
  ExpressionCode code;
  ExpressionStatus status = CompileExpression(text, code, variables, false);
  // ExecutionError at compile time still leaves runnable code, and the evaluation below sets the
  // status anew.
  if (status != ExpressionStatus::NoErrors && status != ExpressionStatus::ExecutionError)
    return status;
  // Collected apart so that a failure midway never leaves a half-filled curve. For x*x, level 128
  // gives 0.25197 * 255 = 64.25, stored as 64.
  ToneTable computed;
  for (int i = 0; i < 256; ++i) {
    variables.Set(x, i / 255.0);
    double y = EvaluateExpression(code, variables, status);
    if (status != ExpressionStatus::NoErrors) {
      curve = IdentityTable();
      return status;
    }
    computed[i] = LevelOf(y);
  }
  curve = computed;
  return ExpressionStatus::NoErrors;
}

FunctionChoices LoadFunctionChoices(const FunctionTable& table, int current, bool lock) {
  FunctionChoices choices;
  choices.index = {table.functionR, table.functionG, table.functionB};
  choices.use = {table.useFunctionR != 0, table.useFunctionG != 0, table.useFunctionB != 0};
  // ComputeFunctionCurves indexes the texts with these unchecked, so stored values are forced into
  // range here.
  for (int& index : choices.index) index = std::clamp(index, 0, kFunctionCount - 1);
  if (lock) {
    choices.index.fill(choices.index[size_t(current)]);
    choices.use.fill(choices.use[size_t(current)]);
  }
  return choices;
}

void StoreFunctionChoices(FunctionTable& table, const FunctionChoices& choices) {
  table.functionR = choices.index[0];
  table.functionG = choices.index[1];
  table.functionB = choices.index[2];
  table.useFunctionR = choices.use[0];
  table.useFunctionG = choices.use[1];
  table.useFunctionB = choices.use[2];
}

CurveFailure ComputeFunctionCurves(const FunctionTable& table, const FunctionChoices& choices,
                                   std::array<ToneTable, 3>& curves) {
  CurveFailure failure;
  for (int c = 0; c < 3; ++c) {
    if (!choices.use[c]) {
      curves[c] = IdentityTable();
      continue;
    }
    // A copy, because compiling strips white space from the text in place and the table is const.
    std::string text = table.texts[size_t(choices.index[c])];
    ExpressionStatus status = CurveFromFunction(text, curves[c]);
    if (status != ExpressionStatus::NoErrors && failure.component < 0) failure = {c, status};
  }
  return failure;
}

// With 64 pixels, level 128 lands on y 64 - 31 - 1 = 32; the division truncates, so GraphToCurve
// turns that back into 125.
GraphPoint CurveToGraph(CurvePoint point, int width, int height) {
  return {point.x * (width - 1) / 255, height - point.level * (height - 1) / 255 - 1};
}

// The max keeps a one-pixel control from dividing by zero. Points outside the control may fall
// outside 0..255, which SetCurvePoint ignores.
CurvePoint GraphToCurve(GraphPoint point, int width, int height) {
  return {point.x * 255 / std::max(width - 1, 1),
          (height - point.y - 1) * 255 / std::max(height - 1, 1)};
}

// Odd entries, 255 among them, are not read; 128 samples and the two fixed ends make 130 points.
std::vector<CurvePoint> CurvePolyline(const ToneTable& curve) {
  std::vector<CurvePoint> points{{0, 0}};
  for (int x = 0; x < 255; x += 2) points.push_back({x, curve[x]});
  points.push_back({255, 255});
  return points;
}
