// Per-component tone curves as the interactive RGB panel shapes them: drawn point by point
// with an ordering kept, or computed from a formula y = f(x) of the function table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "retouch/expression.h"
#include "retouch/tone_table.h"
#include "settings/settings.h"

// The panel's radio buttons: what a drawn point does to the rest of the curve.
enum class CurveOrdering { None = 102, Increasing = 103, Decreasing = 104 };

// Sets curve[x] (and curve[x + 1] below 255) to `level`, then walks away from the point on
// both sides so that an increasing or decreasing curve stays so. x and level 0..255; other
// values change nothing.
void SetCurvePoint(ToneTable& curve, int x, int level, CurveOrdering ordering);

// Choosing an ordering makes the whole curve follow it at once.
void ApplyCurveOrdering(ToneTable& curve, CurveOrdering ordering);

// Fills `curve` from the formula (white space removed from `text`), x running over i / 255.
// A formula that does not compile leaves the curve as it was; one whose evaluation fails at
// some level leaves the identity. Returns NoErrors, or the status whose message the caller
// shows. A value that is not a number or infinite becomes a level clamped to 0..255.
ExpressionStatus CurveFromFunction(std::string& text, ToneTable& curve);

// Which function each component (0 red, 1 green, 2 blue) uses, and whether it uses one.
struct FunctionChoices {
  std::array<int, 3> index{0, 0, 0};
  std::array<bool, 3> use{true, true, true};
  friend bool operator==(const FunctionChoices&, const FunctionChoices&) = default;
};

// The choices stored in the table; with `lock` every component takes the current one's.
FunctionChoices LoadFunctionChoices(const FunctionTable& table, int current, bool lock);
void StoreFunctionChoices(FunctionTable& table, const FunctionChoices& choices);

struct CurveFailure {
  int component = -1;  // -1 when every curve was computed
  ExpressionStatus status = ExpressionStatus::NoErrors;
};

// Every component that uses a function gets its curve computed from it, the others the
// identity, so no component keeps a curve of an earlier retouch. The first failure is
// reported (its curve as CurveFromFunction leaves it); the later components are still done.
CurveFailure ComputeFunctionCurves(const FunctionTable& table, const FunctionChoices& choices,
                                   std::array<ToneTable, 3>& curves);

// The graph control of W x H pixels shows levels 0..255 on both axes, level 0 at the bottom.
struct CurvePoint {
  int x, level;
  friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};
struct GraphPoint {
  int x, y;
  friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};
GraphPoint CurveToGraph(CurvePoint point, int width, int height);
CurvePoint GraphToCurve(GraphPoint point, int width, int height);

// The polyline drawn for a curve, in curve coordinates: (0, 0), every even x from 0 to 254,
// and (255, 255).
std::vector<CurvePoint> CurvePolyline(const ToneTable& curve);
