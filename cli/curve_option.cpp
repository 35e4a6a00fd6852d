// Splitting --curve into its components and computing each curve as the RGB panel does.
#include "cli/curve_option.h"

#include <cctype>
#include <vector>

#include "retouch/curves.h"

namespace {

// The parts between the commas that stand outside parentheses.
std::vector<std::string> TopLevelParts(const std::string& text) {
  // Starting with one empty part means the result is never empty, so ParseCurves can read parts[0]
  // even for empty text.
  std::vector<std::string> parts(1);
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // A comma inside parentheses stays in its part: "R=f(a,b),G=x" splits into "R=f(a,b)" and
    // "G=x".
    if (c == ',' && depth == 0) {
      parts.emplace_back();
      continue;
    }
    parts.back() += c;
  }
  return parts;
}

// 0, 1, 2 for a part that starts "R=", "G=", "B=" (either case), else -1.
int ComponentOf(const std::string& part) {
  static const char kNames[] = "RGB";
  if (part.size() < 2 || part[1] != '=') return -1;
  for (int c = 0; c < 3; ++c) {
    // The cast keeps the argument non-negative, as toupper requires, where char is signed.
    if (std::toupper(uint8_t(part[0])) == kNames[c]) return c;
  }
  return -1;
}

std::string CurveFrom(const std::string& formula, const char* which, ToneTable& curve) {
  std::string text = formula;
  ExpressionStatus status = CurveFromFunction(text, curve);
  if (status == ExpressionStatus::NoErrors) return "";
  return std::string("--curve ") + which + "'" + formula + "': " + ExpressionErrorText(int(status));
}

}  // namespace

std::string ParseCurves(const std::string& text, ToneTables& curves) {
  curves = SameTables(IdentityTable());
  ToneTable* tables[3] = {&curves.red, &curves.green, &curves.blue};
  std::vector<std::string> parts = TopLevelParts(text);
  // The first part alone picks the form; without a prefix the whole text, commas included, is
  // compiled as one formula.
  if (ComponentOf(parts[0]) < 0) {
    std::string error = CurveFrom(text, "", curves.red);
    curves = SameTables(curves.red);
    return error;
  }
  bool given[3] = {false, false, false};
  for (const std::string& part : parts) {
    int c = ComponentOf(part);
    // An empty part fails here too, so "R=x," is refused for its trailing comma, as "R=x,r=x" is
    // for naming red twice.
    if (c < 0 || given[c]) return "--curve needs FORMULA or R=FORMULA,G=FORMULA,B=FORMULA";
    given[c] = true;
    const char* names[3] = {"R=", "G=", "B="};
    // ComponentOf has already matched two characters, so substr(2) stays in range; "R=" passes on
    // an empty formula.
    std::string error = CurveFrom(part.substr(2), names[c], *tables[c]);
    if (!error.empty()) return error;
  }
  return "";
}
