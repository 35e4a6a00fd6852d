// The sixteen functions of the formulas and the constants e and pi (stored to 10 places).
#include "retouch/expression_functions.h"

#include <cmath>

namespace {

// Adapts the math library to one signature, so that the stack machine can call any function with a
// pointer to its first argument on the stack. Arguments outside a function's domain are not
// checked here: Ln(-1) gives a NaN and raises the invalid flag, which EvaluateExpression reports
// as an execution error.
double Log(const double* a) { return std::log(a[0]) / std::log(a[1]); }
double Ln(const double* a) { return std::log(a[0]); }
double Exp(const double* a) { return std::exp(a[0]); }
double Sin(const double* a) { return std::sin(a[0]); }
double Cos(const double* a) { return std::cos(a[0]); }
double Tan(const double* a) { return std::tan(a[0]); }
double Cotg(const double* a) { return 1.0 / std::tan(a[0]); }
double Sec(const double* a) { return 1.0 / std::cos(a[0]); }
double Cosec(const double* a) { return 1.0 / std::sin(a[0]); }
double Atan(const double* a) { return std::atan(a[0]); }
double Asin(const double* a) { return std::asin(a[0]); }
double Acos(const double* a) { return std::acos(a[0]); }
double Abs(const double* a) { return std::fabs(a[0]); }
double Sinh(const double* a) { return std::sinh(a[0]); }
double Cosh(const double* a) { return std::cosh(a[0]); }
double Tanh(const double* a) { return std::tanh(a[0]); }

}  // namespace

// Compiled calls store the position in this table, so reordering it changes what existing code
// calls. The argument count steers both the compiler's parsing and the machine's popping.
const std::array<ExpressionFunction, 16> kExpressionFunctions = {{
    {"Log", 2, Log},     {"Ln", 1, Ln},     {"Exp", 1, Exp},   {"Sin", 1, Sin},
    {"Cos", 1, Cos},     {"Tan", 1, Tan},   {"Cotg", 1, Cotg}, {"Sec", 1, Sec},
    {"Cosec", 1, Cosec}, {"Atan", 1, Atan}, {"Asin", 1, Asin}, {"Acos", 1, Acos},
    {"Abs", 1, Abs},     {"Sinh", 1, Sinh}, {"Cosh", 1, Cosh}, {"Tanh", 1, Tanh},
}};

// Searched after the functions and before the variables, so a formula cannot create a variable
// named e or PI.
const std::array<ExpressionConstant, 2> kExpressionConstants = {{
    {"e", 2.7182818284},
    {"pi", 3.1415926535},
}};
