// RENAMEDLGPROC: dialog 53 shows the old name and takes a new one; an empty name is not taken.
#include "platform/dialog.h"
#include "retouch/ui/filter_panel.h"
#include "resources/dialog_ids.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 49;

std::string* renamed = nullptr;  // the name the open dialog replaces

void Accept(HWND dialog) {
  std::string name = GetDlgItemText(dialog, kRenameNewName).substr(0, kFilterNameChars);
  if (name.empty()) return;
  *renamed = name;
  EndDialog(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Small};

intptr_t RENAMEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  intptr_t result = FALSE;
  // Opened from the panel, it keeps its template's place and remembers none.
  if (message != WM_MOVE && HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  SetDlgItemText(dialog, kRenameOldName, *renamed);
  SendDlgItemMessage(dialog, kRenameNewName, EM_LIMITTEXT, kFilterNameChars);
  return TRUE;
}

}  // namespace

int RenameFilterDialog(HWND owner, std::string& name) {
  std::string edited = name;
  renamed = &edited;
  intptr_t answer = RunDialog(dlg::kRenameFilter, owner, RENAMEDLGPROC);
  renamed = nullptr;
  if (answer != IDOK) return IDCANCEL;
  name = edited;
  return IDOK;
}
