// The table listings of ombrix-cli retouch.
#include "cli/retouch_tables.h"

#include <iomanip>
#include <string>

namespace {

std::string StepText(const MacroStep& step) {
  int code = int(step.op);
  std::string text = RetouchOpName(code);
  // Only as many parameters as the operation takes are shown, whatever else param holds: two of
  // them, 10 and 5, read "NAME 10,5".
  for (int k = 0; k < RetouchOpParamCount(code); ++k)
    text += (k ? "," : " ") + std::to_string(step.param[size_t(k)]);
  return text;
}

std::string StepsText(const MacroRetouch& macro) {
  std::string text;
  for (const MacroStep& step : macro.steps) {
    // Skipped before the separator is chosen, so a left-out step leaves no stray comma; a macro of
    // nothing else reads "(no steps)".
    if (step.op == RetouchOp::NoOperation) continue;
    text += (text.empty() ? "" : ", ") + StepText(step);
  }
  return text.empty() ? "(no steps)" : text;
}

std::string Components(const FilterSpec& spec) {
  return std::string(spec.r ? "R" : "-") + (spec.g ? "G" : "-") + (spec.b ? "B" : "-");
}

std::string MatrixText(const FilterSpec& spec) {
  std::string text;
  for (size_t i = 0; i < spec.matrix.size(); ++i) {
    // Five values to a row: i = 5, 10, 15 start a new one, and i = 0 gets no separator.
    if (i) text += i % 5 ? " " : " / ";
    text += std::to_string(spec.matrix[i]);
  }
  return text;
}

}  // namespace

void PrintMacroTable(std::ostream& out, const MacroTable& table) {
  for (size_t i = 0; i < table.macros.size(); ++i) {
    const MacroRetouch& macro = table.macros[i];
    // An index outside the table marks no row.
    char current = int(i) == table.kSCurrent ? '*' : ' ';
    // std::left stays set on the stream, so each row must set std::right again for its index; setw
    // pads but never cuts.
    out << std::right << std::setw(2) << i << ' ' << current << ' ' << std::left << std::setw(kMacroNameChars)
        << macro.name << "  " << StepsText(macro) << "\n";
  }
}

void PrintFilterTable(std::ostream& out, const FilterTable& table) {
  for (size_t i = 0; i < table.filters.size(); ++i) {
    const FilterSpec& spec = table.filters[i];
    out << std::right << std::setw(2) << i << ' ' << std::left << std::setw(kFilterNameChars) << spec.name
        << "  div " << spec.div << " bias " << spec.bias << ' ' << Components(spec) << "  "
        << MatrixText(spec) << "\n";
  }
}
