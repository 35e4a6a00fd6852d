// ombrix-cli retouch: load IN, apply the retouch steps in the order given, exactly as the
// window's retouch dialogs apply them after OK (a palette picture through its palette), and
// save the result as OUT.
#include <charconv>

#include "base/texts.h"
#include "cli/cli_commands.h"
#include "cli/picture_io.h"
#include "retouch/retouch_steps.h"

namespace {

// Which counts of comma-separated values a step takes, as bits: 1 << count.
constexpr unsigned kFlag = 1u << 0;
constexpr unsigned kOne = 1u << 1;
constexpr unsigned kThree = 1u << 3;

struct StepOption {
  const char* name;
  RetouchStep::Kind kind;
  RetouchOp op;
  unsigned counts;
};

const StepOption kStepOptions[] = {
    {"gamma", RetouchStep::Kind::Operation, RetouchOp::GammaCorrection, kOne | kThree},
    {"balance", RetouchStep::Kind::Operation, RetouchOp::ColorBalance, kThree},
    {"contrast", RetouchStep::Kind::Operation, RetouchOp::ContrastEnhance, kOne},
    {"exp", RetouchStep::Kind::Operation, RetouchOp::ExpEnhance, kOne},
    {"log", RetouchStep::Kind::Operation, RetouchOp::LogEnhance, kOne},
    {"sineh", RetouchStep::Kind::Operation, RetouchOp::SineHEnhance, kOne},
    {"hsv", RetouchStep::Kind::Operation, RetouchOp::HsvEnhance, kThree},
    {"ycc", RetouchStep::Kind::Operation, RetouchOp::YccEnhance, kThree},
    {"grayscale", RetouchStep::Kind::Grayscale, RetouchOp::NoOperation, kFlag},
    {"negative", RetouchStep::Kind::Negative, RetouchOp::NoOperation, kFlag},
};

// "a,b,c" into at most three integers; false when a part is not a whole decimal number.
bool ParseValues(const std::string& text, std::vector<int>& values) {
  if (text.empty()) return true;
  size_t start = 0;
  while (values.size() < 4) {
    size_t comma = text.find(',', start);
    size_t end = comma == std::string::npos ? text.size() : comma;
    int value = 0;
    auto [last, error] = std::from_chars(text.data() + start, text.data() + end, value);
    if (error != std::errc() || last != text.data() + end || end == start) return false;
    values.push_back(value);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
  return false;
}

// "--hsv needs 3 values separated by commas, in -359..359, -255..255, -255..255".
std::string RangeError(const StepOption& option) {
  std::string error = std::string("--") + option.name + " needs ";
  error += option.counts == kThree ? "3 values separated by commas" :
           option.counts == kOne   ? "one value" : "1 or 3 values separated by commas";
  error += ", in ";
  int shown = option.counts == kOne ? 1 : 3;
  for (int k = 0; k < shown; ++k) {
    int code = int(option.op);
    error += (k ? ", " : "") + std::to_string(RetouchOpParamMin(code, k)) + ".." +
             std::to_string(RetouchOpParamMax(code, k));
  }
  return error;
}

const StepOption* FindStepOption(const std::string& name) {
  for (const StepOption& option : kStepOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

bool ApplySteps(DIBImage& image, const CliOptions& options, CliHost& host) {
  for (const RetouchStep& step : options.retouchSteps) {
    if (!ApplyRetouchStep(image, step)) {
      host.Note(kNotEnoughMemory);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string AddRetouchStep(CliOptions& options, const std::string& name, const std::string& value) {
  const StepOption* option = FindStepOption(name);
  if (!option) return "unknown retouch step '--" + name + "'";
  std::vector<int> values;
  if (!ParseValues(value, values) || !(option->counts & (1u << values.size())))
    return RangeError(*option);
  RetouchStep step;
  step.kind = option->kind;
  step.operation.op = option->op;
  // One gamma value serves all three components, as with the dialog's lock.
  step.lockGamma = values.size() == 1 && option->counts & kThree;
  for (size_t k = 0; k < values.size(); ++k) {
    if (!RetouchOpParamInRange(int(option->op), int(k), values[k])) return RangeError(*option);
    step.operation.param[k] = values[k];
  }
  options.retouchSteps.push_back(step);
  return "";
}

int RunRetouch(const CliOptions& options, CliHost& host) {
  return TransferPicture(options, host, false, ApplySteps);
}
