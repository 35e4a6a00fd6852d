// Retouch steps applied to a picture without a dialog, with the arithmetic the window applies
// after OK: the operations a macro step can name, Grayscale and Negative, an image filter,
// tone curves, and a whole macro. The tone and colour operations work in place and keep no
// undo snapshot (nothing here can be cancelled).
#pragma once

#include <string>

#include "retouch/tone_table.h"
#include "settings/settings.h"

class DIBImage;

struct RetouchStep {
  enum class Kind { Operation, Grayscale, Negative, Filter, Curves, Macro };
  Kind kind = Kind::Operation;
  MacroStep operation;     // for Kind::Operation
  bool lockGamma = false;  // gamma: the first value and table serve all three components
  // Kind::Filter and Kind::Macro: which one of the settings in use, by index or by name.
  std::string reference;
  ToneTables curves;       // Kind::Curves: red, green and blue
};

// Applies one step to the whole picture (a palette picture through its palette). False, the
// picture unchanged, when there is no picture, memory is short, the filter or macro named is
// not in the settings in use, or the operation is one this path cannot run (a bare filter
// operation: its index goes through Kind::Filter).
bool ApplyRetouchStep(DIBImage& picture, const RetouchStep& step);

// The filter or macro a reference names: an index written in decimal, or else a name, the
// first that matches exactly and then the first that matches regardless of case. -1 when
// none does.
int FindFilter(const FilterTable& table, const std::string& reference);
int FindMacro(const MacroTable& table, const std::string& reference);
