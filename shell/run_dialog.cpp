// RunDialog's procedure stack and COMMONDLGPROC. Each stack entry is bound to its dialog when
// the dialog initialises, so a message for an outer dialog (a repaint, a timer) still reaches
// that dialog's procedure while an inner one is open.
#include "shell/run_dialog.h"

#include <array>

#include "platform/dialog.h"
#include "platform/graphics.h"

namespace {

struct StackEntry {
  DLGPROC proc = nullptr;
  HWND dialog = nullptr;
};
std::array<StackEntry, kDialogStackDepth> stack;
int depth = 0;

DLGPROC ProcedureFor(HWND dialog) {
  for (int i = depth - 1; i >= 0; --i) {
    if (stack[size_t(i)].dialog == dialog) return stack[size_t(i)].proc;
  }
  // A dialog not seen yet is the innermost one being opened.
  if (depth > 0 && !stack[size_t(depth - 1)].dialog) {
    stack[size_t(depth - 1)].dialog = dialog;
    return stack[size_t(depth - 1)].proc;
  }
  return nullptr;
}

bool TakesGreyBackground(uint16_t kind) {
  return kind == CTLCOLOR_MSGBOX || kind == CTLCOLOR_BTN || kind == CTLCOLOR_DLG ||
         kind == CTLCOLOR_STATIC;
}

}  // namespace

intptr_t RunDialog(int templateId, HWND owner, DLGPROC proc) {
  if (depth >= kDialogStackDepth) return -1;
  stack[size_t(depth++)] = StackEntry{proc, nullptr};
  intptr_t result = DialogBoxParam(templateId, owner, COMMONDLGPROC);
  stack[size_t(--depth)] = StackEntry{};
  return result;
}

int RunDialogDepth() { return depth; }

intptr_t COMMONDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLOR && TakesGreyBackground(HIWORD(uintptr_t(lParam)))) {
    reinterpret_cast<HDC>(wParam)->SetBkColor(GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<intptr_t>(GetStockBrush(LTGRAY_BRUSH));
  }
  if (message == WM_PAINT) {
    // The painted 3-D frames belong to old platform versions; only the painting itself stays.
    PAINTSTRUCT ps;
    BeginPaint(dialog, ps);
    EndPaint(dialog, ps);
  }
  DLGPROC proc = ProcedureFor(dialog);
  return proc ? proc(dialog, message, wParam, lParam) : FALSE;
}
