// The filter and macro tables as ombrix-cli retouch names and lists them, and the curves of
// --curve.
#pragma once

#include <array>
#include <string>

#include "retouch/curves.h"
#include "settings/settings.h"

// The entry that NAME|INDEX names: a whole decimal number is an index, anything else the first
// name that matches without regard to case. -1 when there is none.
int FindFilter(const FilterTable& table, const std::string& nameOrIndex);
int FindMacro(const MacroTable& table, const std::string& nameOrIndex);

// One line per entry: index, name, then what it does.
std::string ListFilters(const FilterTable& table);
std::string ListMacros(const MacroTable& table);  // the current macro marked with '*'

// "R=FORMULA,G=FORMULA,B=FORMULA" (any of the three, in that order) or one FORMULA for all
// three; the components not named keep the identity. Returns the usage error, or "".
std::string ParseCurveOption(const std::string& value, std::array<ToneTable, 3>& curves);
