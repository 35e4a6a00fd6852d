// Formulas y = f(x): a compiler from the text into postfix byte code and a stack machine that
// runs the code for the values of its variables. Compiled once, run once per input level.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The result of a compile or an evaluation. Several codes share a message and some are never
// raised; the numbers are the ones the messages are known by.
enum class ExpressionStatus : int16_t {
  UnbalancedParenthesis = 0,
  CommaExpected = 1,
  ParenthesisExpected = 2,
  TooManyVariablesInExpression = 3,
  ExecutionError = 4,  // a floating-point overflow or invalid operation
  SyntaxError = 5,
  UndefinedFunction = 6,
  UndefinedVariable = 7,
  DivisionByZero = 8,
  Overflow = 9,
  ExpressionTooLong = 10,
  ExpressionTooComplex = 11,
  TooManyVariables = 12,
  StackOverflow = 13,  // shown as "Expression too Complex"
  TooLongIdentifier = 14,
  NoErrors = 15,
};

// The message of a status code; codes outside 0 to 15 give "Unknown Error".
const char* ExpressionErrorText(int code);

// Longest name a variable can hold, and the longest a formula can spell (a name of
// kMaxVariableName letters in a formula is refused as too long).
constexpr int kMaxVariableName = 32;

// The variables a formula may read and assign; names compare without regard to case.
class ExpressionVariables {
 public:
  // Room for `capacity` variables (at most 256).
  explicit ExpressionVariables(int capacity);

  // Index of a new variable, or -1 (TooManyVariables) when the table is full. A longer name
  // is cut to kMaxVariableName characters.
  int Create(const std::string& name, double value);
  // Index of the variable of that name, or -1.
  int Find(std::string_view name) const;
  void Set(int index, double value) { entries_[size_t(index)].value = value; }
  double Value(int index) const { return entries_[size_t(index)].value; }
  int Count() const { return int(entries_.size()); }

 private:
  struct Entry {
    std::string name;
    double value;
  };
  int capacity_;
  std::vector<Entry> entries_;
};

// Postfix code, terminated by byte 0:
//   1 n        push variable n          2 n   call function n (pops its arguments)
//   3 <8 bytes> push a little-endian double
//   '=' 1 n    pop into variable n, then push it
//   '!' not, '~' negation, "+-*/%^" arithmetic, '&' '|' logical, '$' == '#' != '>' '<'
//   ';' >= '"' <=, '?' pops else, then, condition.
constexpr int kMaxExpressionCode = 590;
struct ExpressionCode {
  std::array<uint8_t, kMaxExpressionCode> bytes{};
};

// Compiles `text` into `code`. White space is removed from `text` first, in place, so the
// caller keeps the formula as it was read. With `allowNew`, an unknown name creates a
// variable of value 0; without it the name is UndefinedVariable. The code is terminated
// even when the compile fails. ExecutionError (a number too large for a double) still leaves
// usable code.
ExpressionStatus CompileExpression(std::string& text, ExpressionCode& code,
                                   ExpressionVariables& variables, bool allowNew);

// Runs `code` and returns its value; `status` is NoErrors, or the error that stopped it
// (DivisionByZero, StackOverflow: the value is then 0) or ExecutionError when a floating-point
// overflow or invalid operation happened on the way (the value is then what the arithmetic
// gave). Allocates nothing and leaves the caller's floating-point flags as they were.
double EvaluateExpression(const ExpressionCode& code, ExpressionVariables& variables,
                          ExpressionStatus& status);
