// NEWFUNCDLGPROC: dialog 49 takes a formula only when it compiles and gives a level for every
// input; otherwise the evaluator's message is shown and the dialog stays open.
#include "platform/dialog.h"
#include "retouch/ui/rgb_panel.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 75;
constexpr size_t kLongestFormula = 254;

void Accept(HWND dialog) {
  std::string text = GetDlgItemText(dialog, kFunctionEdit).substr(0, kLongestFormula);
  ToneTable scratch = IdentityTable();
  ExpressionStatus status = CurveFromFunction(text, scratch);
  if (status != ExpressionStatus::NoErrors) {
    WarnMessageFor(dialog, "%s", ExpressionErrorText(int(status)));
    SetDlgItemFocus(dialog, kFunctionEdit);
    return;
  }
  TheRgbPanelState().editing = text;
  EndDialog(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Small};

}  // namespace

intptr_t NEWFUNCDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  intptr_t result = FALSE;
  // Opened from the panel, it keeps its template's place and remembers none.
  if (message != WM_MOVE && HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  SendDlgItemMessage(dialog, kFunctionEdit, EM_LIMITTEXT, kLongestFormula);
  SetDlgItemText(dialog, kFunctionEdit, TheRgbPanelState().editing);
  return TRUE;
}
