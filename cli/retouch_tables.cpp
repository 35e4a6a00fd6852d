// Naming and listing filters and macros, and the formulas of --curve.
#include "cli/retouch_tables.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/same_text.h"

namespace {

template <class Names>
int FindEntry(const Names& names, int count, const std::string& nameOrIndex) {
  int index = -1;
  auto [end, error] = std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index);
  if (error == std::errc() && end == nameOrIndex.data() + nameOrIndex.size() && !nameOrIndex.empty())
    return index >= 0 && index < count ? index : -1;
  for (int i = 0; i < count; ++i) {
    if (SameTextNoCase(names(i), nameOrIndex)) return i;
  }
  return -1;
}

std::string Format(const char* format, auto... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

// 0 red, 1 green, 2 blue for a component letter, -1 for anything else.
int ComponentOf(char c) {
  switch (c) {
    case 'R': case 'r': return 0;
    case 'G': case 'g': return 1;
    case 'B': case 'b': return 2;
    default: return -1;
  }
}

}  // namespace

int FindFilter(const FilterTable& table, const std::string& nameOrIndex) {
  return FindEntry([&](int i) { return table.filters[size_t(i)].name; }, kFilterCount, nameOrIndex);
}

int FindMacro(const MacroTable& table, const std::string& nameOrIndex) {
  return FindEntry([&](int i) { return table.macros[size_t(i)].name; }, kMacroCount, nameOrIndex);
}

std::string ListFilters(const FilterTable& table) {
  std::string out;
  for (int i = 0; i < kFilterCount; ++i) {
    const FilterSpec& f = table.filters[size_t(i)];
    std::string components = std::string(f.r ? "R" : "") + (f.g ? "G" : "") + (f.b ? "B" : "");
    out += Format("%2d  %-14s  division %d, bias %d, components %s:", i, f.name.c_str(), f.div,
                  f.bias, components.empty() ? "none" : components.c_str());
    for (int k = 0; k < 25; ++k) out += Format(k % 5 == 0 && k ? " /%d" : " %d", f.matrix[size_t(k)]);
    out += "\n";
  }
  return out;
}

std::string ListMacros(const MacroTable& table) {
  std::string out;
  for (int i = 0; i < kMacroCount; ++i) {
    const MacroRetouch& m = table.macros[size_t(i)];
    out += Format("%c%2d  %s", i == table.kSCurrent ? '*' : ' ', i, m.name.c_str());
    const char* separator = ": ";
    for (const MacroStep& step : m.steps) {
      int code = int(step.op);
      if (step.op == RetouchOp::NoOperation) continue;
      out += separator + std::string(RetouchOpName(code));
      for (int k = 0; k < RetouchOpParamCount(code); ++k)
        out += Format(k ? ", %d" : " %d", step.param[size_t(k)]);
      separator = "; ";
    }
    out += "\n";
  }
  return out;
}

std::string ParseCurveOption(const std::string& value, std::array<ToneTable, 3>& curves) {
  curves = {IdentityCurve(), IdentityCurve(), IdentityCurve()};
  std::array<std::optional<std::string>, 3> formulas;
  if (value.size() < 2 || value[1] != '=' || ComponentOf(value[0]) < 0) {
    formulas.fill(value);
  } else {
    // Formulas have commas of their own: a component starts only at ",G=" or ",B=".
    std::vector<size_t> starts{0};
    for (size_t i = 1; i + 2 < value.size(); ++i) {
      if (value[i] == ',' && ComponentOf(value[i + 1]) >= 0 && value[i + 2] == '=')
        starts.push_back(i + 1);
    }
    int last = -1;
    for (size_t k = 0; k < starts.size(); ++k) {
      size_t end = k + 1 < starts.size() ? starts[k + 1] - 1 : value.size();
      int c = ComponentOf(value[starts[k]]);
      if (c <= last) return "--curve needs R=FORMULA,G=FORMULA,B=FORMULA (in that order) or one FORMULA";
      formulas[size_t(c)] = value.substr(starts[k] + 2, end - starts[k] - 2);
      last = c;
    }
  }
  for (int c = 0; c < 3; ++c) {
    if (!formulas[size_t(c)]) continue;
    ExpressionStatus status = CurveFromFunction(*formulas[size_t(c)], curves[size_t(c)]);
    if (status != ExpressionStatus::NoErrors)
      return std::string("--curve ") + "RGB"[c] + ": " + ExpressionErrorText(int(status));
  }
  return "";
}
