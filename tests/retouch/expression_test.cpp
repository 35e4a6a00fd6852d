// The formula language: values of formulas, the status of faulty ones, and the limits.
#include <cfenv>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "retouch/expression.h"

namespace {

// The defaults of the last two members let an Outcome be built from the compile status alone,
// before the evaluation has run.
struct Outcome {
  ExpressionStatus compile;
  ExpressionStatus evaluate = ExpressionStatus::NoErrors;
  double value = 0;
};

// Compiles with "x" as the one known variable, as the curve editor does, and evaluates once.
Outcome CompileAndRun(std::string text, double x, bool allowNew = false) {
  ExpressionVariables variables(5);
  int index = variables.Create("x", 0);
  ExpressionCode code;
  // CompileExpression strips white space from its text in place, which is why the function takes
  // its string by value.
  Outcome outcome{CompileExpression(text, code, variables, allowNew)};
  // The variable gets its value only after compiling. The code therefore has to read it from the
  // table when it runs, as one compiled formula must serve many values of x.
  variables.Set(index, x);
  // This runs whatever the compile status was, so after a failed compile the callers must not rely
  // on the evaluation status or the value.
  outcome.value = EvaluateExpression(code, variables, outcome.evaluate);
  return outcome;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A formula that must compile and run without fault, the x it is run with, and its value.
struct ValueCase {
  const char* name;
  std::string text;
  double x;
  double value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.text; }

class ExpressionValue : public testing::TestWithParam<ValueCase> {};

// Both statuses are fatal checks, since the value means nothing after a fault. The tolerance
// absorbs rounding, as in tan(1)*cos(1) against sin(1), but is tight enough to fix the constants:
// "e" and "PI" stop after ten decimals, and the full value of either would miss by more than
// 1e-12.
TEST_P(ExpressionValue, EvaluatesTo) {
  const ValueCase& c = GetParam();
  Outcome outcome = CompileAndRun(c.text, c.x);
  ASSERT_EQ(outcome.compile, ExpressionStatus::NoErrors) << c.text;
  ASSERT_EQ(outcome.evaluate, ExpressionStatus::NoErrors) << c.text;
  EXPECT_NEAR(outcome.value, c.value, 1e-12) << c.text;
}

// Powers group from the right, 2^(3^2) = 512, while the minus sign is applied first, so -x^2 at
// 0.5 is (-0.5)^2 = 0.25. Relations yield 0 or 1 and go left to right: 3>2>1 becomes 1>1, which is
// 0. The remainder floors both sides, so 7.9%2.5 is 7%2 = 1. In "(x=3)*x" the left side runs first
// and the right one sees 3. The nested sum keeps 19 ones waiting while the innermost is pushed,
// which makes 20 values at once, the largest number that fits.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ExpressionValue,
    testing::Values(
        ValueCase{"SquareRootAsPower", "x^(1/2)", 0.25, 0.5},
        ValueCase{"PowerGroupsFromTheRight", "2^3^2", 0, 512},
        ValueCase{"UnaryMinusBindsTighterThanPower", "-x^2", 0.5, 0.25},
        ValueCase{"PowerOfNegatedExponent", "2^-1", 0, 0.5},
        ValueCase{"LogToBaseAtZero", "log(9*x+1,10)", 0, 0},
        ValueCase{"LogToBaseAtOne", "log(9*x+1,10)", 1, 1},
        ValueCase{"FunctionNamesIgnoreCase", "LOG(100,10)+SiN(0)", 0, 2},
        ValueCase{"ConditionalThenBranch", "x<0.8?x:0.8+(x-0.8)/2", 0.5, 0.5},
        ValueCase{"ConditionalElseBranch", "x<0.8?x:0.8+(x-0.8)/2", 0.9, 0.85},
        ValueCase{"LessOrEqualAtTheBound", "x<=0.5?1:0", 0.5, 1},
        ValueCase{"GreaterOrEqualAtTheBound", "x>=0.5?1:0", 0.5, 1},
        // (1 ? 0 : 5) ? 2 : 3 is 3; grouping from the right, 1 ? 0 : (5 ? 2 : 3), would be 0.
        ValueCase{"ConditionalsGroupFromTheLeft", "1?0:5?2:3", 0, 3},
        ValueCase{"ProductBeforeSum", "1+2*3", 0, 7},
        ValueCase{"SumsGoLeftToRight", "10-4-3", 0, 3},
        ValueCase{"TermsGoLeftToRight", "12/3/2", 0, 2},
        ValueCase{"RelationsGoLeftToRight", "3>2>1", 0, 0},
        ValueCase{"SumBeforeRelation", "1+1==2", 0, 1},
        ValueCase{"RelationBeforeLogical", "1<2&2<1|1", 0, 1},
        ValueCase{"LogicalAndIsZeroOrOne", "2&&3", 0, 1},
        ValueCase{"LogicalOrWithBothFalse", "0||0", 0, 0},
        ValueCase{"NotEqual", "x!=0.5", 0.25, 1},
        ValueCase{"LogicalNot", "!x+!0", 0.25, 1},
        ValueCase{"UnaryPlusEmitsNothing", "+x", 0.25, 0.25},
        ValueCase{"RemainderOfIntegers", "7%2", 0, 1},
        ValueCase{"RemainderTakesTheLeftSign", "-7%2", 0, -1},
        ValueCase{"RemainderOfFloors", "7.9%2.5", 0, 1},
        ValueCase{"ConstantE", "e", 0, 2.7182818284},
        ValueCase{"ConstantPiIgnoresCase", "PI", 0, 3.1415926535},
        ValueCase{"VariableIgnoresCase", "X*2", 0.25, 0.5},
        ValueCase{"AssignmentYieldsTheValue", "x=x+1", 1, 2},
        ValueCase{"AssignmentIsSeenLater", "(x=3)*x", 1, 9},
        ValueCase{"ExponentNumber", "1.5e2+2E-1", 0, 150.2},
        ValueCase{"PointWithoutFraction", "2.*x", 0.5, 1},
        ValueCase{"WhiteSpaceIgnored", " x ^\t2\r\n", 0.5, 0.25},
        ValueCase{"Cotg", "cotg(1)", 0, 1 / std::tan(1.0)},
        ValueCase{"Sec", "sec(1)", 0, 1 / std::cos(1.0)},
        ValueCase{"Cosec", "cosec(1)", 0, 1 / std::sin(1.0)},
        ValueCase{"InverseFunctions", "atan(1)+asin(1)+acos(0)", 0, std::atan(1.0) + std::asin(1.0) + std::acos(0.0)},
        ValueCase{"Hyperbolic", "sinh(1)+cosh(1)+tanh(1)", 0, std::sinh(1.0) + std::cosh(1.0) + std::tanh(1.0)},
        ValueCase{"LnExpAbs", "ln(exp(2))+abs(-3)", 0, 5},
        ValueCase{"TanCos", "tan(1)*cos(1)", 0, std::sin(1.0)},
        ValueCase{"NineteenPendingValuesFit", Repeat("(1+", 19) + "1" + Repeat(")", 19), 0, 20}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// A faulty formula with the status expected from each of the two stages.
struct StatusCase {
  const char* name;
  std::string text;
  ExpressionStatus compile;
  // Compared only when compiling gave NoErrors or ExecutionError; in the other cases it is just
  // filled in with kOk.
  ExpressionStatus evaluate;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.text; }

class ExpressionStatusOf : public testing::TestWithParam<StatusCase> {};

TEST_P(ExpressionStatusOf, Reports) {
  const StatusCase& c = GetParam();
  // At x = 0.5, "x-x" gives a zero divisor and "ln(x-1)" the logarithm of a negative number.
  Outcome outcome = CompileAndRun(c.text, 0.5);
  EXPECT_EQ(outcome.compile, c.compile) << c.text;
  // ExecutionError is let through here because a number too large for a double is reported while
  // compiling, yet the code can still be run and reports no error of its own.
  if (c.compile == ExpressionStatus::NoErrors || c.compile == ExpressionStatus::ExecutionError) {
    EXPECT_EQ(outcome.evaluate, c.evaluate) << c.text;
  }
}

constexpr auto kOk = ExpressionStatus::NoErrors;

// The compile faults depend on how the text is read. White space goes first, so "sin x" is the
// unknown name "sinx"; a name ends at a digit, so "x2" leaves a 2 over. Names of 31 letters are
// looked up, 32 are too many. Among the run-time faults, 1%0.5 divides by zero because 0.5 is
// floored to 0, and 20 waiting ones plus the innermost make 21 values, one more than the stack
// holds. A thousand nested parentheses must end in a status too.
INSTANTIATE_TEST_SUITE_P(
    Faults, ExpressionStatusOf,
    testing::Values(
        StatusCase{"DivisionByZero", "1/(x-x)", kOk, ExpressionStatus::DivisionByZero},
        StatusCase{"RemainderByFloorZero", "1%0.5", kOk, ExpressionStatus::DivisionByZero},
        StatusCase{"FunctionWithoutParenthesis", "sin+1", ExpressionStatus::UnbalancedParenthesis, kOk},
        StatusCase{"MissingComma", "log(x)", ExpressionStatus::CommaExpected, kOk},
        StatusCase{"MissingClosingOfCall", "sin(x", ExpressionStatus::ParenthesisExpected, kOk},
        StatusCase{"TooManyArguments", "sin(x,1)", ExpressionStatus::ParenthesisExpected, kOk},
        StatusCase{"MissingClosingOfGroup", "(x+1", ExpressionStatus::UnbalancedParenthesis, kOk},
        StatusCase{"UndefinedVariable", "y*2", ExpressionStatus::UndefinedVariable, kOk},
        StatusCase{"UndefinedNameCalled", "foo(x)", ExpressionStatus::UndefinedVariable, kOk},
        StatusCase{"DigitsEndAName", "x2", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"SpaceRemovedFromName", "sin x", ExpressionStatus::UndefinedVariable, kOk},
        StatusCase{"NumberStartingWithPoint", ".5", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"Empty", "", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"TrailingOperator", "x+", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"ConditionalWithoutColon", "x?1", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"ThenBranchIsNotAConditional", "1?0?1:2:3", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"CharactersLeftOver", "x)", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"OperatorCharacterOfTheCode", "x$1", ExpressionStatus::SyntaxError, kOk},
        StatusCase{"NameOf32Letters", std::string(32, 'a'), ExpressionStatus::TooLongIdentifier, kOk},
        StatusCase{"NameOf31LettersLookedUp", std::string(31, 'a'), ExpressionStatus::UndefinedVariable, kOk},
        StatusCase{"TwentyOnePendingValues", Repeat("(1+", 21) + "1" + Repeat(")", 21), kOk,
                   ExpressionStatus::StackOverflow},
        StatusCase{"TwentyPendingValues", Repeat("(1+", 20) + "1" + Repeat(")", 20), kOk,
                   ExpressionStatus::StackOverflow},
        StatusCase{"OverflowingProduct", "1e300*1e300", kOk, ExpressionStatus::ExecutionError},
        StatusCase{"OverflowingExp", "exp(1000)", kOk, ExpressionStatus::ExecutionError},
        StatusCase{"LogOfNegative", "ln(x-1)", kOk, ExpressionStatus::ExecutionError},
        StatusCase{"AsinOutsideDomain", "asin(2)", kOk, ExpressionStatus::ExecutionError},
        StatusCase{"RemainderOfHugeLeft", "40000%3", kOk, ExpressionStatus::ExecutionError},
        StatusCase{"RemainderOfHugeRight", "3%1e10", kOk, ExpressionStatus::ExecutionError},
        StatusCase{"RemainderOfNotANumber", "asin(2)%3", kOk, ExpressionStatus::ExecutionError},
        StatusCase{"NumberTooLargeForADouble", "1e999", ExpressionStatus::ExecutionError,
                   kOk},
        StatusCase{"RunawayNesting", Repeat("(", 1000) + "x" + Repeat(")", 1000),
                   ExpressionStatus::ExpressionTooComplex, kOk}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Division by zero abandons the whole evaluation: the result is 0, and the 5 that was already
// waiting is dropped.
TEST(Expression, StopsWithZeroOnDivisionByZero) {
  Outcome outcome = CompileAndRun("5+1/(x-x)", 0.5);
  EXPECT_EQ(outcome.evaluate, ExpressionStatus::DivisionByZero);
  EXPECT_EQ(outcome.value, 0);
}

// Unlike a division by zero, a remainder whose operand is out of range does not stop the
// evaluation. It counts as 0, the addition still runs, and 0 + 2 = 2 is returned together with the
// error status.
TEST(Expression, RemainderOutOfRangeGoesOnWithZero) {
  Outcome outcome = CompileAndRun("40000%3+2", 0.5);
  EXPECT_EQ(outcome.evaluate, ExpressionStatus::ExecutionError);
  EXPECT_EQ(outcome.value, 2);
}

// The counterpart of "1e999": a number too small for a double becomes 0 and is not reported, so
// the sum is just x.
TEST(Expression, TinyNumberReadsAsZero) {
  Outcome outcome = CompileAndRun("1e-999+x", 0.5);
  EXPECT_EQ(outcome.compile, ExpressionStatus::NoErrors);
  EXPECT_EQ(outcome.value, 0.5);
}

// The text is an in-out argument, and the caller gets back the form that was compiled, even when
// the compile succeeds.
TEST(Expression, CompileRemovesWhiteSpaceFromTheText) {
  ExpressionVariables variables(5);
  variables.Create("x", 0);
  ExpressionCode code;
  std::string text = "x ^ 2";
  EXPECT_EQ(CompileExpression(text, code, variables, false), ExpressionStatus::NoErrors);
  EXPECT_EQ(text, "x^2");
}

// The table has room for three: x takes index 0, a gets 1 and b gets 2, in the order they appear
// in the formula. Looking up "B" also shows that the case of a name does not matter. The table
// stays full between compiles, so c has no slot left.
TEST(Expression, AllowNewCreatesVariablesUntilTheTableIsFull) {
  ExpressionVariables variables(3);
  variables.Create("x", 0);
  ExpressionCode code;
  std::string two = "a+b";
  EXPECT_EQ(CompileExpression(two, code, variables, true), ExpressionStatus::NoErrors);
  EXPECT_EQ(variables.Find("B"), 2);
  std::string third = "c";
  EXPECT_EQ(CompileExpression(third, code, variables, true), ExpressionStatus::TooManyVariables);
}

// The formula that is an undefined variable elsewhere compiles here because new names are allowed,
// and y counts as 0, giving 0 + 1.
TEST(Expression, NewVariablesStartAtZero) {
  Outcome outcome = CompileAndRun("y+1", 0.5, true);
  EXPECT_EQ(outcome.compile, ExpressionStatus::NoErrors);
  EXPECT_EQ(outcome.value, 1);
}

// Code of exactly 590 bytes (589 and the terminator) compiles; one byte more is too long.
TEST(Expression, CodeLimitIs590Bytes) {
  ExpressionVariables variables(5);
  variables.Create("x", 0);
  ExpressionCode code;
  // "!!x" is 4 bytes of code and each "+x" adds 3: 4 + 3 * 195 = 589.
  std::string fits = "!!x" + Repeat("+x", 195);
  EXPECT_EQ(CompileExpression(fits, code, variables, false), ExpressionStatus::NoErrors);
  // One more "!" adds a single byte: 5 + 3 * 195 = 590, and the terminator makes 591. Any change
  // in how operators or variables are encoded shifts these sums, and both texts have to be worked
  // out again.
  std::string tooLong = "!!!x" + Repeat("+x", 195);
  EXPECT_EQ(CompileExpression(tooLong, code, variables, false),
            ExpressionStatus::ExpressionTooLong);
}

// The function takes a plain number, so this fixes which number has which text. Numbers 11 and 13
// share one text, 15 is the success case and the last known number, and values beyond either end
// get the fallback text.
TEST(Expression, ErrorTexts) {
  EXPECT_STREQ(ExpressionErrorText(0), "Unbalanced Parenthesis");
  EXPECT_STREQ(ExpressionErrorText(8), "Division by Zero");
  EXPECT_STREQ(ExpressionErrorText(11), "Expression too Complex");
  EXPECT_STREQ(ExpressionErrorText(13), "Expression too Complex");
  EXPECT_STREQ(ExpressionErrorText(15), "No Errors");
  EXPECT_STREQ(ExpressionErrorText(16), "Unknown Error");
  EXPECT_STREQ(ExpressionErrorText(-1), "Unknown Error");
}

// The evaluation neither leaves its own flags behind nor clears the caller's.
TEST(Expression, CallersFloatingPointFlagsKept) {
  // Starting with no flags set means that an overflow flag found later can come only from the
  // evaluation.
  std::feclearexcept(FE_ALL_EXCEPT);
  // This stands for a flag of the caller. It has to differ from the one exp(1000) raises, or the
  // two checks below could not be told apart.
  std::feraiseexcept(FE_UNDERFLOW);
  Outcome outcome = CompileAndRun("exp(1000)", 0);
  EXPECT_EQ(outcome.evaluate, ExpressionStatus::ExecutionError);
  EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW));
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));
  // The flags belong to the thread, so they are cleared for the tests that run after this one.
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
