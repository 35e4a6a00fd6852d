// Multiple File Open (dialog 58, command 190): files gathered from any folders into a
// selection list, saved to and loaded from list files, previewed, and handed as a batch list
// to one of the four destinations.
#pragma once

#include "platform/window.h"
#include "resources/dialog_ids.h"

constexpr int kMultipleOpenDialog = dlg::kMultipleOpen;

// cmd::kMultipleOpen: the dialog owned by the main window; OK posts cmd::kRunBatch, which runs
// the batch list it left.
void MultipleOpenCommand();

intptr_t MULTOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
