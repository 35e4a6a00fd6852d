// Retouch steps applied to a picture without a dialog, with the arithmetic the window applies
// after OK: the operations a macro step can name, plus Grayscale and Negative. The tone and
// colour operations work in place and keep no undo snapshot (nothing here can be cancelled).
#pragma once

#include "settings/settings.h"

class DIBImage;

struct RetouchStep {
  enum class Kind { Operation, Grayscale, Negative };
  Kind kind = Kind::Operation;
  MacroStep operation;     // for Kind::Operation
  bool lockGamma = false;  // gamma: the first value and table serve all three components
};

// Applies one step to the whole picture (a palette picture through its palette). False, the
// picture unchanged, when there is no picture, memory is short, or the operation is one this
// path cannot run (the image filters).
bool ApplyRetouchStep(DIBImage& picture, const RetouchStep& step);
