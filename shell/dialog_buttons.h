// What the program's dialogs share about their buttons: the number of the Help button, and
// whether a check box or radio button is checked.
#pragma once

#include "platform/dialog.h"
#include "resources/commands.h"

// The Help button of every dialog that has one; it opens the dialog's help context.
constexpr int kHelpButton = cmd::kHelp;

// True when button `id` of the dialog is checked (an indeterminate check box is not).
inline bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
