// The rename dialog: one request at a time, read by its procedure.
#include "retouch/ui/key_name_dialog.h"

#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "shell/app.h"

namespace {

// The caller's request is reached through this pointer while the dialog runs. AskKeyName sets it
// before RunDialog and clears it afterwards; in between the procedure reads the caption, old name
// and limits through it, and Accept writes the new name straight into the request.
KeyNameRequest* current = nullptr;

void Accept(HWND dialog) {
  std::string name = GetDlgItemText(dialog, kRenameNewName);
  if (name.empty()) return;
  current->name = name.substr(0, size_t(current->maxChars));
  EndDialog(dialog, IDOK);
}

intptr_t KEYNAMEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // Built on each message, not constant, because the help context comes from the request.
  DialogTail tail = {Accept, IDCANCEL, current->helpContext, DialogSize::Small};
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, tail, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  PlaceDialog(dialog, DialogSize::Small);
  SetWindowText(dialog, current->caption);
  SetDlgItemText(dialog, kRenameOldName, current->name);
  SendDlgItemMessage(dialog, kRenameNewName, EM_LIMITTEXT, WPARAM(current->maxChars), 0);
  return TRUE;
}

}  // namespace

bool AskKeyName(HWND owner, KeyNameRequest& request) {
  current = &request;
  bool renamed = RunDialog(dlg::kRenameFilter, owner, KEYNAMEDLGPROC) == IDOK;
  current = nullptr;
  return renamed;
}
