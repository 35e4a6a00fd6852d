// libFuzzer target for the formula compiler and stack machine: compile any text (as the curve
// editor does, and with new variables allowed), run it over the 256 levels, and check what
// must always hold: a status among the known codes, no white space left in the text, and the
// same code when the cleaned text is compiled again.
#include <cstdlib>
#include <string>

#include "retouch/curves.h"
#include "retouch/expression.h"

namespace {

bool KnownStatus(ExpressionStatus status) {
  return int(status) >= 0 && int(status) <= int(ExpressionStatus::NoErrors);
}

void Check(bool condition) {
  if (!condition) std::abort();
}

ExpressionStatus CompileWithX(std::string& text, ExpressionCode& code, bool allowNew) {
  ExpressionVariables variables(5);
  variables.Create("x", 0);
  return CompileExpression(text, code, variables, allowNew);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  bool allowNew = size > 0 && (data[0] & 1);
  std::string text(reinterpret_cast<const char*>(data), size);

  ExpressionVariables variables(5);
  int x = variables.Create("x", 0);
  ExpressionCode code;
  ExpressionStatus compiled = CompileExpression(text, code, variables, allowNew);
  Check(KnownStatus(compiled));
  for (char c : text) Check(c != ' ' && (c < '\t' || c > '\r'));

  // What the caller would run: the code of a compile that succeeded, and partial code too.
  for (int i = 0; i < 256; ++i) {
    variables.Set(x, i / 255.0);
    ExpressionStatus status;
    EvaluateExpression(code, variables, status);
    Check(KnownStatus(status));
  }

  if (!allowNew) {
    std::string again = text;
    ExpressionCode second;
    Check(CompileWithX(again, second, false) == compiled && again == text);
    if (compiled == ExpressionStatus::NoErrors) Check(second.bytes == code.bytes);
  }

  ToneTable curve = IdentityTable();
  std::string curveText = text;
  CurveFromFunction(curveText, curve);
  for (uint16_t level : curve) Check(level <= 255);
  return 0;
}
