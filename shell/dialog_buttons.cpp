// The messages every option dialog's procedure handles alike.
#include "shell/dialog_buttons.h"

#include "shell/dialog_placement.h"
#include "shell/help_file.h"

namespace {

// Answers the messages that option dialogs share, driven by the caller's DialogTail.
// HandleDialogTail sorts by message and passes commands to HandleTailCommand; false from either
// leaves the message to the dialog's own procedure.
bool HandleTailCommand(HWND dialog, int id, const DialogTail& tail) {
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

}  // namespace

bool HandleDialogTail(HWND dialog, UINT message, WPARAM wParam, const DialogTail& tail,
                      intptr_t& result) {
  switch (message) {
    case WM_COMMAND:
      // Other commands leave result untouched, so the caller must set its own answer.
      if (!HandleTailCommand(dialog, LOWORD(wParam), tail)) return false;
      result = TRUE;
      return true;
    case WM_CLOSE:
      EndDialog(dialog, tail.cancelCode);
      result = TRUE;
      return true;
    case WM_MOVE:
      StoreDialogPlace(dialog, tail.size);
      // The move counts as handled although the answer is FALSE.
      result = FALSE;
      return true;
    default:
      return false;
  }
}
