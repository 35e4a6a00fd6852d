// The formula compiler: recursive descent from the loosest operator to the tightest, emitting
// postfix code as it goes. A parse error abandons the compile at once.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "base/same_text.h"
#include "retouch/expression.h"
#include "retouch/expression_functions.h"

namespace {

// Deepest nesting of groups, signs and calls; deeper text would exhaust the stack of the
// recursive descent long before it means anything as a curve.
constexpr int kMaxNesting = 128;

constexpr int kEnd = -1;
// The two-character comparisons, as tokens distinct from any single character.
enum : int { kEqual = 256, kNotEqual, kLessEqual, kGreaterEqual };

struct TwoCharToken {
  char first, second;
  int token;
};
constexpr TwoCharToken kTwoCharTokens[] = {
    {'=', '=', kEqual},     {'!', '=', kNotEqual}, {'<', '=', kLessEqual},
    {'>', '=', kGreaterEqual}, {'&', '&', '&'},    {'|', '|', '|'},
};

struct Operator {
  int token;
  uint8_t opcode;
};
constexpr Operator kRelations[] = {
    {kEqual, '$'}, {kNotEqual, '#'}, {'>', '>'}, {'<', '<'}, {kGreaterEqual, ';'}, {kLessEqual, '"'},
};
constexpr Operator kLogicals[] = {{'&', '&'}, {'|', '|'}};
constexpr Operator kSums[] = {{'+', '+'}, {'-', '-'}};
constexpr Operator kTerms[] = {{'*', '*'}, {'/', '/'}, {'%', '%'}};

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsNameChar(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

template <class Table>
int IndexOfName(const Table& table, std::string_view name) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (SameTextNoCase(table[i].name, name)) return int(i);
  }
  return -1;
}

struct CompileFailure {
  ExpressionStatus status;
};

// A decimal number too small for a double reads as 0, one too large as infinity; the caller
// needs to know which. `digits` is what the scanner accepted.
bool IsDecimalOverflow(std::string_view digits) {
  size_t i = 0;
  while (i < digits.size() && digits[i] == '0') ++i;
  long magnitude = 0;
  size_t intStart = i;
  while (i < digits.size() && IsDigit(digits[i])) ++i;
  long intDigits = long(i - intStart);
  if (i < digits.size() && digits[i] == '.') {
    ++i;
    long zeros = 0;
    while (intDigits == 0 && i < digits.size() && digits[i] == '0') ++i, ++zeros;
    while (i < digits.size() && IsDigit(digits[i])) ++i;
    magnitude = intDigits > 0 ? intDigits - 1 : -zeros - 1;
  } else {
    magnitude = intDigits - 1;
  }
  if (i < digits.size()) {  // exponent
    ++i;
    bool negative = digits[i] == '-';
    if (digits[i] == '+' || digits[i] == '-') ++i;
    long exponent = 0;
    for (; i < digits.size(); ++i) exponent = std::min(exponent * 10 + (digits[i] - '0'), 100000L);
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude > 0;
}

class Compiler {
 public:
  Compiler(std::string_view text, ExpressionCode& code, ExpressionVariables& variables,
           bool allowNew)
      : text_(text), code_(code), variables_(variables), allowNew_(allowNew) {}

  ExpressionStatus Run() {
    try {
      Conditional();
      if (pos_ < text_.size()) status_ = ExpressionStatus::SyntaxError;
    } catch (const CompileFailure& failure) {
      status_ = failure.status;
    }
    code_.bytes[length_] = 0;
    return status_;
  }

 private:
  [[noreturn]] void Fail(ExpressionStatus status) { throw CompileFailure{status}; }

  int Next() {
    if (pos_ >= text_.size()) {
      width_ = 0;
      return kEnd;
    }
    char c = text_[pos_];
    char d = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
    for (const TwoCharToken& two : kTwoCharTokens) {
      if (c == two.first && d == two.second) {
        width_ = 2;
        pos_ += 2;
        return two.token;
      }
    }
    width_ = 1;
    ++pos_;
    return static_cast<unsigned char>(c);
  }
  void PutBack() { pos_ -= width_; }

  // One byte stays free for the terminator.
  void Emit(const uint8_t* bytes, size_t count) {
    if (length_ + count > code_.bytes.size() - 1) Fail(ExpressionStatus::ExpressionTooLong);
    std::memcpy(code_.bytes.data() + length_, bytes, count);
    length_ += count;
  }
  void Emit(std::initializer_list<uint8_t> bytes) { Emit(bytes.begin(), bytes.size()); }
  void EmitNumber(double value) {
    uint8_t bytes[9] = {3};
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes[1 + i] = uint8_t(bits >> (8 * i));
    Emit(bytes, sizeof bytes);
  }

  // operand { operator operand }, left to right.
  template <size_t N>
  void LeftToRight(void (Compiler::*operand)(), const Operator (&operators)[N]) {
    (this->*operand)();
    for (;;) {
      int token = Next();
      const Operator* found =
          std::find_if(operators, operators + N, [&](const Operator& o) { return o.token == token; });
      if (found == operators + N) {
        PutBack();
        return;
      }
      (this->*operand)();
      Emit({found->opcode});
    }
  }

  // logical { "?" logical ":" logical }: a ? b : c ? d : e groups as (a ? b : c) ? d : e.
  void Conditional() {
    Logical();
    while (Next() == '?') {
      Logical();
      if (Next() != ':') Fail(ExpressionStatus::SyntaxError);
      Logical();
      Emit({'?'});
    }
    PutBack();
  }
  void Logical() { LeftToRight(&Compiler::Relation, kLogicals); }
  void Relation() { LeftToRight(&Compiler::Sum, kRelations); }
  void Sum() { LeftToRight(&Compiler::Term, kSums); }
  void Term() { LeftToRight(&Compiler::Power, kTerms); }

  // unary { "^" unary }, right to left; the operands are unary forms, so -x^2 is (-x)^2.
  void Power() {
    Unary();
    if (Next() == '^') {
      Power();
      Emit({'^'});
    } else {
      PutBack();
    }
  }

  void Unary() {
    if (++nesting_ > kMaxNesting) Fail(ExpressionStatus::ExpressionTooComplex);
    int token = Next();
    if (token == '!') {
      Unary();
      Emit({'!'});
    } else if (token == '-') {
      Unary();
      Emit({'~'});
    } else if (token == '+') {
      Unary();
    } else if (token == '(') {
      Conditional();
      if (Next() != ')') Fail(ExpressionStatus::UnbalancedParenthesis);
    } else if (IsDigit(token)) {
      PutBack();
      Number();
    } else if (IsNameChar(token)) {
      PutBack();
      Name();
    } else {
      Fail(ExpressionStatus::SyntaxError);
    }
    --nesting_;
  }

  // Digits, an optional fraction after a point, an optional exponent with its sign.
  void Number() {
    size_t start = pos_;
    auto digits = [&] {
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    };
    digits();
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      digits();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      size_t mark = pos_++;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (pos_ < text_.size() && IsDigit(text_[pos_]))
        digits();
      else
        pos_ = mark;  // an "e" not followed by digits is not part of the number
    }
    std::string_view number = text_.substr(start, pos_ - start);
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
      value = 0;
      if (IsDecimalOverflow(number)) {
        value = HUGE_VAL;
        status_ = ExpressionStatus::ExecutionError;  // the overflow the conversion raised
      }
    }
    EmitNumber(value);
  }

  void Name() {
    size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_]) &&
           pos_ - start < size_t(kMaxVariableName))
      ++pos_;
    std::string_view name = text_.substr(start, pos_ - start);
    if (name.size() == size_t(kMaxVariableName)) Fail(ExpressionStatus::TooLongIdentifier);
    if (int function = IndexOfName(kExpressionFunctions, name); function >= 0) {
      Call(function);
    } else if (int constant = IndexOfName(kExpressionConstants, name); constant >= 0) {
      EmitNumber(kExpressionConstants[size_t(constant)].value);
    } else {
      Variable(name);
    }
  }

  void Call(int function) {
    if (Next() != '(') Fail(ExpressionStatus::UnbalancedParenthesis);
    for (int i = 0; i < kExpressionFunctions[size_t(function)].arguments; ++i) {
      if (i > 0 && Next() != ',') Fail(ExpressionStatus::CommaExpected);
      Conditional();
    }
    if (Next() != ')') Fail(ExpressionStatus::ParenthesisExpected);
    Emit({2, uint8_t(function)});
  }

  void Variable(std::string_view name) {
    int index = variables_.Find(name);
    if (index < 0) {
      if (!allowNew_) Fail(ExpressionStatus::UndefinedVariable);
      index = variables_.Create(std::string(name), 0.0);
      if (index < 0) Fail(ExpressionStatus::TooManyVariables);
    }
    if (Next() == '=') {
      Conditional();
      Emit({'=', 1, uint8_t(index)});
    } else {
      PutBack();
      Emit({1, uint8_t(index)});
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  size_t width_ = 0;  // of the last token read, for PutBack
  int nesting_ = 0;
  ExpressionCode& code_;
  size_t length_ = 0;
  ExpressionVariables& variables_;
  bool allowNew_;
  ExpressionStatus status_ = ExpressionStatus::NoErrors;
};

}  // namespace

ExpressionStatus CompileExpression(std::string& text, ExpressionCode& code,
                                   ExpressionVariables& variables, bool allowNew) {
  std::erase_if(text, IsSpace);
  return Compiler(text, code, variables, allowNew).Run();
}
