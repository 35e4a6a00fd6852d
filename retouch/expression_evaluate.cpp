// The stack machine that runs compiled formulas, the variables table and the status texts.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>

#include "base/same_text.h"
#include "retouch/expression.h"
#include "retouch/expression_functions.h"

namespace {

// Runs the postfix bytes of a compiled formula on a small stack of doubles. EvaluateExpression
// sets the floating-point flags aside, resets the status and starts a Machine, whose Run fetches
// one opcode at a time and hands it to Step. A step that fails writes the reason to the caller's
// status and returns false, which ends the run with 0. Variables are reached by the index the
// compiler wrote into the code, so code and table belong together.
constexpr int kStackSize = 20;

// The position is the code ExpressionErrorText receives: 0 gives the first text, 15 "No Errors". A
// text inserted in between would shift the later ones.
constexpr const char* kStatusTexts[] = {
    "Unbalanced Parenthesis",
    "Comma expected",
    "Parenthesis expected",
    "Too many variables in expression",
    "Execution Error",
    "Syntax Error",
    "Undefined Function",
    "Undefined Variable",
    "Division by Zero",
    "Overflow",
    "Expression too Long",
    "Expression too Complex",
    "Too Many Variables",
    "Expression too Complex",
    "Too Long Identifier",
    "No Errors",
};

// The floor of v as a 16-bit integer; false when it does not fit (or v is not a number).
bool FloorToInt16(double v, int& out) {
  double f = std::floor(v);
  // Written as a negated range test so that a NaN, for which both comparisons are false, is
  // refused too. 32767.9 floors to 32767 and fits; -0.5 becomes -1.
  if (!(f >= -32768.0 && f <= 32767.0)) return false;
  out = int(f);
  return true;
}

class Machine {
 public:
  Machine(const ExpressionCode& code, ExpressionVariables& variables, ExpressionStatus& status)
      : code_(code.bytes.data()), size_(code.bytes.size()), variables_(variables), status_(status) {}

  double Run() {
    for (;;) {
      if (pc_ >= size_) return Stop(ExpressionStatus::ExecutionError);
      uint8_t op = code_[pc_++];
      // The result is the bottom slot: 2+3*4 pushes 2, 3, 4, then leaves 2, 12 and finally 14.
      // Empty code yields 0 without an error.
      if (op == 0) return top_ > 0 ? stack_[0] : 0.0;
      if (!Step(op)) return 0.0;
    }
  }

 private:
  // False when the evaluation stops; the status then says why.
  bool Step(uint8_t op) {
    switch (op) {
      case 1: {
        int index;
        return VariableOperand(index) && Push(variables_.Value(index));
      }
      case 2: return CallFunction();
      case 3: {
        if (pc_ + 8 > size_) return Fail(ExpressionStatus::ExecutionError);
        uint64_t bits = 0;
        // Low byte first, as EmitNumber writes it, so the code does not depend on the byte order
        // of the machine.
        for (int i = 0; i < 8; ++i) bits |= uint64_t(code_[pc_ + i]) << (8 * i);
        pc_ += 8;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return Push(value);
      }
      case '=': {
        int index;
        // The operator is followed by a 1 and the variable's index. The value is read but not
        // popped, so a=b=3 stores 3 in b and then in a.
        if (pc_ >= size_ || code_[pc_++] != 1 || !VariableOperand(index) || !Need(1))
          return Fail(ExpressionStatus::ExecutionError);
        variables_.Set(index, stack_[top_ - 1]);
        return true;
      }
      case '!': return Unary([](double a) { return a == 0.0 ? 1.0 : 0.0; });
      case '~': return Unary([](double a) { return -a; });
      case '+': return Binary([](double a, double b) { return a + b; });
      case '-': return Binary([](double a, double b) { return a - b; });
      case '*': return Binary([](double a, double b) { return a * b; });
      case '^': return Binary([](double a, double b) { return std::pow(a, b); });
      case '/': return Divide();
      case '%': return Remainder();
      // Both operands have already been evaluated, so there is no short circuit: an assignment or
      // a division by zero on the right takes effect even when the left is 0.
      case '&': return Binary([](double a, double b) { return Truth(a != 0.0 && b != 0.0); });
      case '|': return Binary([](double a, double b) { return Truth(a != 0.0 || b != 0.0); });
      case '$': return Binary([](double a, double b) { return Truth(a == b); });
      case '#': return Binary([](double a, double b) { return Truth(a != b); });
      case '>': return Binary([](double a, double b) { return Truth(a > b); });
      case '<': return Binary([](double a, double b) { return Truth(a < b); });
      case ';': return Binary([](double a, double b) { return Truth(a >= b); });
      case '"': return Binary([](double a, double b) { return Truth(a <= b); });
      case '?': {
        if (!Need(3)) return Fail(ExpressionStatus::ExecutionError);
        // The slots hold condition, first and second choice, and the chosen value replaces the
        // condition: 0 ? 5 : 7 leaves 7. Both choices have already run, so 1 ? 2 : 1/0 stops with
        // a division by zero.
        top_ -= 3;
        stack_[top_] = stack_[top_] != 0.0 ? stack_[top_ + 1] : stack_[top_ + 2];
        ++top_;
        return true;
      }
      default: return Fail(ExpressionStatus::ExecutionError);
    }
  }

  static double Truth(bool b) { return b ? 1.0 : 0.0; }

  double Stop(ExpressionStatus status) {
    status_ = status;
    return 0.0;
  }
  bool Fail(ExpressionStatus status) {
    status_ = status;
    return false;
  }
  bool Need(int count) const { return top_ >= count; }
  bool Push(double value) {
    // Pending left operands occupy slots, so right-nested groups such as 1+(2+(3+4)) use one slot
    // per level; the 21st value stops the run.
    if (top_ == kStackSize) return Fail(ExpressionStatus::StackOverflow);
    stack_[top_++] = value;
    return true;
  }

  bool VariableOperand(int& index) {
    if (pc_ >= size_) return Fail(ExpressionStatus::ExecutionError);
    index = code_[pc_++];
    // Fails when the table has fewer entries than the one the code was compiled with.
    return index < variables_.Count() || Fail(ExpressionStatus::ExecutionError);
  }

  template <class Fn>
  bool Unary(Fn fn) {
    if (!Need(1)) return Fail(ExpressionStatus::ExecutionError);
    stack_[top_ - 1] = fn(stack_[top_ - 1]);
    return true;
  }
  template <class Fn>
  bool Binary(Fn fn) {
    if (!Need(2)) return Fail(ExpressionStatus::ExecutionError);
    --top_;
    stack_[top_ - 1] = fn(stack_[top_ - 1], stack_[top_]);
    return true;
  }

  bool CallFunction() {
    if (pc_ >= size_ || code_[pc_] >= kExpressionFunctions.size())
      return Fail(ExpressionStatus::ExecutionError);
    const ExpressionFunction& function = kExpressionFunctions[code_[pc_++]];
    if (!Need(function.arguments)) return Fail(ExpressionStatus::ExecutionError);
    // Lowering the top first makes it point at the first argument, with the others after it in
    // source order. Log(8,2) sees 8 and 2, and its result overwrites the 8.
    top_ -= function.arguments;
    stack_[top_] = function.value(&stack_[top_]);
    ++top_;
    return true;
  }

  bool Divide() {
    if (!Need(2)) return Fail(ExpressionStatus::ExecutionError);
    if (stack_[top_ - 1] == 0.0) return Fail(ExpressionStatus::DivisionByZero);
    return Binary([](double a, double b) { return a / b; });
  }

  // The floors as 16-bit integers, remainder with the sign of the left operand. Operands
  // that do not fit are an execution error (the result is then 0) rather than a wild cast.
  bool Remainder() {
    if (!Need(2)) return Fail(ExpressionStatus::ExecutionError);
    int a, b;
    // When the left operand does not fit, the right is not converted and b stays unset, so fits
    // must be tested before b is read. -7.5 % 3 works on -8 and 3 and gives -2.
    bool fits = FloorToInt16(stack_[top_ - 2], a) && FloorToInt16(stack_[top_ - 1], b);
    if (fits && b == 0) return Fail(ExpressionStatus::DivisionByZero);
    // Unlike a zero divisor, this does not stop the run: the 0 goes on into the rest of the
    // formula while the status keeps the error.
    if (!fits) status_ = ExpressionStatus::ExecutionError;
    --top_;
    stack_[top_ - 1] = fits ? double(a % b) : 0.0;
    return true;
  }

  const uint8_t* code_;
  size_t size_;
  size_t pc_ = 0;
  ExpressionVariables& variables_;
  ExpressionStatus& status_;
  double stack_[kStackSize];
  int top_ = 0;
};

}  // namespace

const char* ExpressionErrorText(int code) {
  if (code < 0 || code >= int(std::size(kStatusTexts))) return "Unknown Error";
  return kStatusTexts[code];
}

ExpressionVariables::ExpressionVariables(int capacity)
    : capacity_(std::clamp(capacity, 0, 256)) {  // indexes are one byte in the code
  entries_.reserve(size_t(capacity_));
}

int ExpressionVariables::Create(const std::string& name, double value) {
  // The compiler turns -1 into TooManyVariables. Otherwise the entry is appended, so the indexes
  // already written into compiled code still hold.
  if (Count() >= capacity_) return -1;
  entries_.push_back({name.substr(0, kMaxVariableName), value});
  return Count() - 1;
}

int ExpressionVariables::Find(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (SameTextNoCase(entries_[i].name, name)) return int(i);
  }
  return -1;
}

double EvaluateExpression(const ExpressionCode& code, ExpressionVariables& variables,
                          ExpressionStatus& status) {
  // The caller's flags and traps are kept aside: the evaluation starts clean, runs without
  // traps, and its own overflow or invalid operation shows as an execution error.
  std::fenv_t callers;
  std::feholdexcept(&callers);
  status = ExpressionStatus::NoErrors;
  double value = Machine(code, variables, status).Run();
  // Must come before fesetenv, which puts the caller's flags back over these. An error set by the
  // machine takes precedence, and the value is returned even on overflow.
  if (status == ExpressionStatus::NoErrors && std::fetestexcept(FE_OVERFLOW | FE_INVALID))
    status = ExpressionStatus::ExecutionError;
  std::fesetenv(&callers);
  return value;
}
