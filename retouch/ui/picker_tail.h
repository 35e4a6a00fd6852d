// What both colour pickers handle alike: OK ends them with IDOK, Cancel and the close box with
// IDCANCEL, Help opens their page. Opened by a menu command they are placed as small dialogs
// and every move is remembered; opened from another dialog they keep their template's
// position and remember none.
#pragma once

#include "shell/app.h"

inline void EndPickerOk(HWND dialog) { EndDialog(dialog, IDOK); }

// True when `message` was one of these; `result` is then the procedure's answer.
inline bool HandlePickerTail(HWND dialog, UINT message, WPARAM wParam, int helpContext, bool placed,
                             intptr_t& result) {
  if (message == WM_INITDIALOG && placed) PlaceDialog(dialog, DialogSize::Small);
  if (message == WM_MOVE && !placed) {
    result = FALSE;
    return true;
  }
  const DialogTail tail = {EndPickerOk, IDCANCEL, helpContext, DialogSize::Small};
  return HandleDialogTail(dialog, message, wParam, tail, result);
}
