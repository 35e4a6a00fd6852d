// The retouch operations a macro step can run, and the preset macros.
#include "settings/settings.h"

namespace {

// Describes the retouch operations in a table indexed by operation code, and fills macros with
// presets made of those operations. Name, parameter count and limits are all read through InfoOf,
// which sends an unknown code to row 0, so callers need not check codes first. Resetting the
// presets clears every macro before copying the preset names and steps into the first ones.
struct RetouchOpInfo {
  const char* name;
  int paramCount;
  std::array<int, 3> min;
  std::array<int, 3> max;
};

// The rows must stay in the order of the RetouchOp values, since the code is the index. Unused
// parameters have the range 0 to 0, so only 0 passes the range check for them.
constexpr RetouchOpInfo kRetouchOps[kRetouchOpCount] = {
    {"No operation", 0, {0, 0, 0}, {0, 0, 0}},
    {"Gamma correction", 3, {-99, -99, -99}, {300, 300, 300}},
    {"Color balance", 3, {-255, -255, -255}, {255, 255, 255}},
    {"Contrast enhance", 1, {-64, 0, 0}, {64, 0, 0}},
    {"HSV enhance", 3, {-359, -255, -255}, {359, 255, 255}},
    {"YCbCr enhance", 3, {-255, -255, -255}, {255, 255, 255}},
    {"Exp enhance", 1, {0, 0, 0}, {5, 0, 0}},
    {"Log enhance", 1, {0, 0, 0}, {200, 0, 0}},
    {"SineH enhance", 1, {0, 0, 0}, {99, 0, 0}},
    {"Image filter", 1, {0, 0, 0}, {19, 0, 0}},
};

const RetouchOpInfo& InfoOf(int code) {
  return kRetouchOps[code >= 0 && code < kRetouchOpCount ? code : 0];
}

struct PresetStep {
  RetouchOp op;
  std::array<int, 3> param;
};

struct PresetMacro {
  const char* name;
  PresetStep steps[2];
};

constexpr PresetMacro kPresets[] = {
    {"very dark+low contrast", {{RetouchOp::SineHEnhance, {60, 0, 0}}, {RetouchOp::LogEnhance, {10, 0, 0}}}},
    {"very dark+high contrast", {{RetouchOp::LogEnhance, {100, 0, 0}}, {RetouchOp::ExpEnhance, {1, 0, 0}}}},
    {"dark+low contrast", {{RetouchOp::SineHEnhance, {30, 0, 0}}, {RetouchOp::LogEnhance, {5, 0, 0}}}},
    {"dark+high contrast", {{RetouchOp::LogEnhance, {10, 0, 0}}, {RetouchOp::ExpEnhance, {1, 0, 0}}}},
    {"dark+yellowish", {{RetouchOp::LogEnhance, {30, 0, 0}}, {RetouchOp::GammaCorrection, {16, 0, 8}}}},
};

}  // namespace

const char* RetouchOpName(int code) { return InfoOf(code).name; }
int RetouchOpParamCount(int code) { return InfoOf(code).paramCount; }

// A k outside 0 to 2 gives 0 for both limits, so it never indexes past the arrays.
int RetouchOpParamMin(int code, int k) { return k >= 0 && k < 3 ? InfoOf(code).min[k] : 0; }
int RetouchOpParamMax(int code, int k) { return k >= 0 && k < 3 ? InfoOf(code).max[k] : 0; }

bool RetouchOpParamInRange(int code, int k, int value) {
  return value >= RetouchOpParamMin(code, k) && value <= RetouchOpParamMax(code, k);
}

void ResetMacroPresets(MacroTable& table) {
  // This also discards user macros beyond the presets, and leaves NoOperation in the steps a
  // preset does not set.
  table.macros.fill(MacroRetouch{});
  for (size_t i = 0; i < std::size(kPresets); ++i) {
    MacroRetouch& macro = table.macros[i];
    macro.name = kPresets[i].name;
    for (size_t j = 0; j < std::size(kPresets[i].steps); ++j) {
      macro.steps[j].op = kPresets[i].steps[j].op;
      macro.steps[j].param = kPresets[i].steps[j].param;
    }
  }
}

MacroTable DefaultMacroTable() {
  MacroTable table;
  ResetMacroPresets(table);
  return table;
}
