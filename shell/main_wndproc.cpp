// MAINWNDPROC: the window messages and the commands handled so far. Commands arrive as
// WM_COMMAND or as WM_USER with the number in wParam and are handled alike.
#include "platform/graphics.h"
#include "shell/about_dialog.h"
#include "shell/help_file.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"

namespace {

void Command(HWND hwnd, int command) {
  switch (command) {
    case 127:
    case 998:
      ShowHelpContents();
      break;
    case 128:
      ShowAboutDialog();
      break;
    case 158:
      ShutDown();
      break;
    default:
      break;
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, ps);
  RECT client;
  GetClientRect(hwnd, client);
  dc->FillRect(client, RGB(255, 255, 255));
  EndPaint(hwnd, ps);
}

bool OverClient(LPARAM lParam) { return LOWORD(uintptr_t(lParam)) == HTCLIENT; }

}  // namespace

LRESULT MAINWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ShellState& s = TheShellState();
  switch (message) {
    case WM_CREATE:
      s.mainMenu = GetMenu(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      ShutDown();
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 0;  // painting covers the whole client area
    case WM_SETCURSOR:
      if (!OverClient(lParam)) break;
      SetCursor(s.busyCursorShown ? LoadSystemCursor(IDC_WAIT)
                : s.captureArmed  ? s.captureCursor
                                  : s.pictureCursor);
      return TRUE;
    case WM_MOUSEACTIVATE:
      return OverClient(lParam) ? MA_ACTIVATEANDEAT : MA_ACTIVATE;
    case WM_COMMAND:
    case WM_USER:
      Command(hwnd, LOWORD(wParam));
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
