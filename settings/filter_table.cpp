// The built-in convolution filters and the "Identity" filter that fills the other slots.
#include "settings/settings.h"

namespace {

// Supplies the starting contents of the convolution filter slots. A constant table gives name, 5 x
// 5 matrix, divisor and bias for the first slots. A default table is made by filling every slot
// with a pass-through filter and then copying the constant entries over the front. That copying
// step can also be called alone, and then the later slots keep what they hold.
struct BuiltInFilter {
  const char* name;
  std::array<int, 25> matrix;
  int div;
  int bias;
};

// Except in the last two entries, div is the sum of the matrix: "Smooth" has 8 * 1 + 5 = 13. The
// last two sum to 0 and use 1.
constexpr BuiltInFilter kBuiltInFilters[kBuiltInFilterCount] = {
    {"Smooth",
     {0, 0, 0, 0, 0, /**/ 0, 1, 1, 1, 0, /**/ 0, 1, 5, 1, 0, /**/ 0, 1, 1, 1, 0, /**/ 0, 0, 0, 0, 0},
     13, 0},
    {"Smooth +",
     {1, 1, 1, 1, 1, /**/ 1, 5, 5, 5, 1, /**/ 1, 5, 44, 5, 1, /**/ 1, 5, 5, 5, 1, /**/ 1, 1, 1, 1, 1},
     100, 0},
    {"Blur",
     {1, 1, 1, 1, 1, /**/ 1, 0, 0, 0, 1, /**/ 1, 0, 0, 0, 1, /**/ 1, 0, 0, 0, 1, /**/ 1, 1, 1, 1, 1},
     16, 0},
    {"Sharpen",
     {0, 0, 0, 0, 0, /**/ 0, -2, -2, -2, 0, /**/ 0, -2, 32, -2, 0, /**/ 0, -2, -2, -2, 0, /**/ 0, 0, 0, 0, 0},
     16, 0},
    {"Detail",
     {0, 0, 0, 0, 0, /**/ 0, 0, -1, 0, 0, /**/ 0, -1, 10, -1, 0, /**/ 0, 0, -1, 0, 0, /**/ 0, 0, 0, 0, 0},
     6, 0},
    {"Edge enhance",
     {0, 0, 0, 0, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, -1, 10, -1, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, 0, 0, 0, 0},
     2, 0},
    {"Edge enhance +",
     {0, 0, 0, 0, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, -1, 9, -1, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, 0, 0, 0, 0},
     1, 0},
    {"Find edges",
     {0, 0, 0, 0, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, -1, 8, -1, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, 0, 0, 0, 0},
     1, 0},
    {"Contour",
     {0, 0, 0, 0, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, -1, 8, -1, 0, /**/ 0, -1, -1, -1, 0, /**/ 0, 0, 0, 0, 0},
     1, 255},
};

FilterSpec IdentityFilter() {
  FilterSpec spec;  // all flags 1, division 1, bias 0, 1 in the centre
  spec.name = "Identity";
  return spec;
}

}  // namespace

void RestoreBuiltInFilters(FilterTable& table) {
  for (int i = 0; i < kBuiltInFilterCount; ++i) {
    const BuiltInFilter& builtIn = kBuiltInFilters[i];
    // A fresh spec also puts color, r, g and b back to 1.
    FilterSpec spec;
    spec.name = builtIn.name;
    spec.matrix = builtIn.matrix;
    spec.div = builtIn.div;
    spec.bias = builtIn.bias;
    table.filters[i] = spec;
  }
}

FilterTable DefaultFilterTable() {
  FilterTable table;
  // The fill must come first, as it overwrites all slots.
  table.filters.fill(IdentityFilter());
  RestoreBuiltInFilters(table);
  return table;
}
