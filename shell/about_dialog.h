// The About box (dialog 30).
#pragma once

#include "platform/window.h"

intptr_t ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the About box owned by the main window.
void ShowAboutDialog();
