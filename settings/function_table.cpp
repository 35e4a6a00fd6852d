// The default user functions of the interactive RGB panel.
#include "settings/settings.h"

namespace {

// Builds the default function texts: the listed formulas first, then "x" in every remaining slot,
// so a formula added here replaces one padding entry and the indexes after it shift.
constexpr const char* kBuiltInFunctions[] = {
    "x^2",
    "x^1.5",
    "x^(1/2)",
    "x^(2/3)",
    "x<0.8?x:0.8+(x-0.8)/2",
    "x*0.7+0.15",
    "x/0.7-3/14",
    "log(9*x+1,10)",
    "log(4*x+1,5)",
    "x<=0.5?sin(x*pi)/2:(sin(x*pi+pi)+1)/2+0.5",
};

}  // namespace

FunctionTable DefaultFunctionTable() {
  FunctionTable table;
  for (int i = 0; i < kFunctionCount; ++i) {
    table.texts[i] = i < int(std::size(kBuiltInFunctions)) ? kBuiltInFunctions[i] : "x";
  }
  return table;
}
