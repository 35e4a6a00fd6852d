// The modal dialog runner: every modal dialog of the program is shown through RunDialog, whose
// wrapper procedure COMMONDLGPROC gives all of them the same grey look.
#pragma once

#include "platform/window.h"

// The deepest nesting of dialogs opened through RunDialog.
constexpr int kDialogStackDepth = 11;

// Runs dialog template `templateId` modally, owned by `owner`, with `proc` as its procedure
// behind COMMONDLGPROC; returns the dialog's end code. Dialogs may nest up to
// kDialogStackDepth; one more is refused with -1, as is a missing template.
intptr_t RunDialog(int templateId, HWND owner, DLGPROC proc);

// The shared look (grey backgrounds for the dialog, its buttons and its static texts), then
// the procedure of the dialog the message is for.
intptr_t COMMONDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Number of dialogs open through RunDialog (tests).
int RunDialogDepth();
