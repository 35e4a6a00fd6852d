// ombrix-cli retouch: load IN, apply the retouch steps in the order given, exactly as the
// window's retouch dialogs apply them after OK (a palette picture through its palette), and
// save the result as OUT; or list the macros or filters of the settings in use.
#include <charconv>
#include <iostream>

#include "base/texts.h"
#include "cli/cli_commands.h"
#include "cli/curve_option.h"
#include "cli/picture_io.h"
#include "cli/retouch_tables.h"
#include "cli/run_settings.h"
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

// --filter and --macro: an index is checked at once, a name once the settings are read.
struct TableStep {
  const char* name;
  RetouchStep::Kind kind;
  int count;
  const char* what;
  const char* list;
  int (*find)(const Settings& settings, const std::string& reference);
};

const TableStep kTableSteps[] = {
    {"filter", RetouchStep::Kind::Filter, kFilterCount, "filter", "--list-filters",
     [](const Settings& s, const std::string& r) { return FindFilter(s.filters, r); }},
    {"macro", RetouchStep::Kind::Macro, kMacroCount, "macro", "--list-macros",
     [](const Settings& s, const std::string& r) { return FindMacro(s.macros, r); }},
};

const TableStep* FindTableStep(const std::string& name) {
  for (const TableStep& step : kTableSteps) {
    if (name == step.name) return &step;
  }
  return nullptr;
}

const TableStep* TableStepOf(RetouchStep::Kind kind) {
  for (const TableStep& step : kTableSteps) {
    if (kind == step.kind) return &step;
  }
  return nullptr;
}

// An index outside the table; a reference that is not a number is a name.
bool IndexOutside(const std::string& text, int count) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  bool number = last == end && (error == std::errc() || error == std::errc::result_out_of_range);
  return number && (error != std::errc() || value < 0 || value >= count);
}

std::string AddTableStep(CliOptions& options, const TableStep& table, const std::string& value) {
  if (value.empty() || IndexOutside(value, table.count))
    return std::string("--") + table.name + " needs a " + table.what + " name or an index from 0 to " +
           std::to_string(table.count - 1);
  RetouchStep step;
  step.kind = table.kind;
  step.reference = value;
  options.retouchSteps.push_back(step);
  return "";
}

std::string AddCurveStep(CliOptions& options, const std::string& value) {
  RetouchStep step;
  step.kind = RetouchStep::Kind::Curves;
  std::string error = ParseCurves(value, step.curves);
  if (error.empty()) options.retouchSteps.push_back(step);
  return error;
}

// Every name --filter and --macro give is in the settings of the run.
std::string CheckNames(const CliOptions& options) {
  for (const RetouchStep& step : options.retouchSteps) {
    const TableStep* table = TableStepOf(step.kind);
    if (table && table->find(TheSettings(), step.reference) < 0)
      return std::string("no ") + table->what + " named '" + step.reference +
             "' in the settings in use (" + table->list + " shows them)";
  }
  return "";
}

int ListTables(const CliOptions& options, CliHost& host) {
  std::string error;
  if (!PrepareSettings(options.iniPath, error)) return UsageError(host, error);
  if (options.listMacros) PrintMacroTable(std::cout, TheSettings().macros);
  if (options.listFilters) PrintFilterTable(std::cout, TheSettings().filters);
  return std::cout.flush() ? kExitSuccess : kExitFailure;
}

bool ApplySteps(DIBImage& image, const CliOptions& options, CliHost& host) {
  // Nothing here is undone: no snapshot is worth its memory.
  image.EnableUndo(false);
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
  if (const TableStep* table = FindTableStep(name)) return AddTableStep(options, *table, value);
  if (name == "curve") return AddCurveStep(options, value);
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
  if (options.listMacros || options.listFilters) return ListTables(options, host);
  return TransferPicture(options, host, false, ApplySteps, CheckNames);
}
