// --curve: tone curves y = f(x) from the formulas of the interactive RGB panel, one for all
// three components or one per component.
#pragma once

#include <string>

#include "retouch/tone_table.h"

// "FORMULA" for all three components, or "R=FORMULA,G=FORMULA,B=FORMULA" in any order, each
// component at most once (a component not given keeps its levels). Commas inside a formula's
// parentheses belong to the formula. Returns the usage error, or "" with the three curves
// computed; a formula counts only when it compiles and evaluates at every level.
std::string ParseCurves(const std::string& text, ToneTables& curves);
