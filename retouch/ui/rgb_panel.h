// Interactive RGB: the panel (dialog 48) in which the user shapes one tone curve per colour
// component, by drawing it with the mouse in a small graph or from a formula y = f(x) of the
// function table, previews the curves on the picture with Exec and keeps them with OK; and
// the function editor (dialog 49) that checks a formula before it is stored.
#pragma once

#include <array>
#include <string>

#include "platform/window.h"
#include "resources/dialog_ids.h"
#include "retouch/curves.h"

// What the panel keeps for the whole run: the component shown (its radio button), the
// ordering, the lock, the three curves and each component's function choice.
struct RgbPanelState {
  int component = kRgbRedButton;
  CurveOrdering ordering = CurveOrdering::Increasing;
  bool lock = true;
  std::array<ToneTable, 3> curves{IdentityTable(), IdentityTable(), IdentityTable()};
  FunctionChoices choices;
  std::string editing;  // the formula in the function editor
};
RgbPanelState& TheRgbPanelState();

// Menu command 175.
void InteractiveRgbCommand();

intptr_t RGBDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Edits TheRgbPanelState().editing; OK only for a formula that compiles and evaluates at every
// level, stored without its white space.
intptr_t NEWFUNCDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
