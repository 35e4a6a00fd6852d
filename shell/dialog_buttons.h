// What the program's dialogs share: the number of the Help button, whether a check box or
// radio button is checked, and the messages every option dialog's procedure handles alike.
#pragma once

#include "platform/dialog.h"
#include "resources/commands.h"
#include "settings/dialog_place.h"

// The Help button of every dialog that has one; it opens the dialog's help context.
constexpr int kHelpButton = cmd::kHelp;

// True when button `id` of the dialog is checked (an indeterminate check box is not).
inline bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// What every option dialog handles alike: OK, Cancel and Help among its commands, closing (as
// Cancel) and moving (its offset from the main window is remembered).
struct DialogTail {
  void (*accept)(HWND dialog);  // OK: reads the controls and ends the dialog, or keeps it open
  intptr_t cancelCode;          // Cancel and closing end the dialog with this
  int helpContext;              // Help opens this page
  DialogSize size;              // which remembered place a move updates
};
// Handles `message` when it is one of the above and sets the procedure's answer in `result`;
// false for any other message, which the dialog's own procedure handles.
bool HandleDialogTail(HWND dialog, UINT message, WPARAM wParam, const DialogTail& tail,
                      intptr_t& result);
