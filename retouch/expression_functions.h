// The named functions and constants a formula can use, shared by the compiler (names) and
// the stack machine (values).
#pragma once

#include <array>

struct ExpressionFunction {
  const char* name;
  int arguments;                       // 1 or 2, popped in the order they were pushed
  double (*value)(const double* args);
};

// Looked up without regard to case, in this order; the code refers to them by index.
extern const std::array<ExpressionFunction, 16> kExpressionFunctions;

struct ExpressionConstant {
  const char* name;
  double value;
};
extern const std::array<ExpressionConstant, 2> kExpressionConstants;
