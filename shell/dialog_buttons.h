// What the program's dialogs share about their buttons: the number of the Help button, whether
// a check box or radio button is checked, and the OK/Cancel/Help tail of their procedures.
#pragma once

#include "platform/dialog.h"
#include "resources/commands.h"

// The Help button of every dialog that has one; it opens the dialog's help context.
constexpr int kHelpButton = cmd::kHelp;

// True when button `id` of the dialog is checked (an indeterminate check box is not).
inline bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// The OK, Cancel and Help buttons every option dialog ends its WM_COMMAND handling with.
struct DialogTail {
  void (*accept)(HWND dialog);  // OK: reads the controls and ends the dialog, or keeps it open
  intptr_t cancelCode;          // Cancel (and closing) ends the dialog with this
  int helpContext;              // Help opens this page
};
// Handles command `id` when it is OK, Cancel or Help; false for any other control.
bool HandleDialogTail(HWND dialog, int id, const DialogTail& tail);
