// ABOUTDLGPROC: the icon, the program name and version, the JPEG library credit and one button.
#include "shell/about_dialog.h"

#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "shell/run_dialog.h"
#include "shell/shell_state.h"

intptr_t ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // Its one button, or Escape.
      if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
      EndDialog(dialog, 1);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 1);
      return TRUE;
    default:
      return FALSE;
  }
}

void ShowAboutDialog() { RunDialog(dlg::kAbout, TheShellState().mainWindow, ABOUTDLGPROC); }
