// The OK/Cancel/Help tail shared by the dialog procedures.
#include "shell/dialog_buttons.h"

#include "shell/help_file.h"

bool HandleDialogTail(HWND dialog, int id, const DialogTail& tail) {
  switch (id) {
    case IDOK:
      tail.accept(dialog);
      return true;
    case IDCANCEL:
      EndDialog(dialog, tail.cancelCode);
      return true;
    case kHelpButton:
      ShowHelpContext(tail.helpContext);
      return true;
    default:
      return false;
  }
}
