// MAINWNDPROC: the main window's messages. Commands arrive as WM_COMMAND or as WM_USER with the
// number in wParam and are dispatched alike; scroll input goes to the view, mouse input and
// timer 2 to the selection area.
#include <string>

#include "batch/ui/batch_driver.h"
#include "platform/graphics.h"
#include "resources/commands.h"
#include "shell/app.h"
#include "shell/capture_mode.h"
#include "shell/fit_window.h"
#include "shell/long_operations.h"
#include "shell/main_commands.h"
#include "shell/main_window.h"
#include "shell/picture_paint.h"
#include "shell/selection/area_frame.h"
#include "shell/selection/area_mouse.h"
#include "shell/selection/area_operations.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/view_scroller.h"

namespace {

constexpr UINT kPauseTimer = 3;

bool OverClient(LPARAM lParam) { return LOWORD(uintptr_t(lParam)) == HTCLIENT; }

void Paint(HWND hwnd) {
  ShellState& s = TheShellState();
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, ps);
  if (!s.fullScreenActive && !s.fitInProgress) PaintPicture(dc, ps.rcPaint);
  EndPaint(hwnd, ps);
}

void Size(WPARAM kind) {
  if (kind == SIZE_MINIMIZED || TheShellState().startingUp) return;
  FitWindowToPicture();
}

POINT ClientPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The right button and releases go to the selection area unless the full-screen view or a
// capture has the mouse.
bool AreaTakesMouse() {
  const ShellState& s = TheShellState();
  return !s.fullScreenActive && !s.captureArmed;
}

LRESULT PaletteMessage(HWND hwnd, WPARAM wParam) {
  if (HWND(wParam) == hwnd) return 1;
  return RealizePicturePalette(hwnd);
}

}  // namespace

LRESULT MAINWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ShellState& s = TheShellState();
  if (s.captureArmed && CaptureModeMessage(hwnd, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_CREATE:
      s.mainMenu = GetMenu(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_MOVE:
      if (!s.startingUp) RunHook(TheShellHooks().showToolbar);
      break;
    case WM_SIZE:
      Size(wParam);
      return 0;
    case WM_ACTIVATE:
      if (!s.startingUp && !IsIconic(hwnd) && !s.quitPending) {
        PostMessage(hwnd, WM_USER, cmd::kToolbarFollows, LOWORD(wParam) != WA_INACTIVE ? 1 : 0);
      }
      break;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_CLOSE:
      if (QueryExit() == 1) ShutDown();
      return 0;
    case WM_QUERYENDSESSION:
      return QueryExit();
    case WM_ERASEBKGND:
      return 0;  // painting covers the whole client area
    case WM_SYSCOLORCHANGE:
      RealizePicturePalette(nullptr);
      return 0;
    case WM_SETCURSOR:
      if (!OverClient(lParam)) break;
      SetCursor(s.busyCursorShown ? LoadSystemCursor(IDC_WAIT)
                : s.captureArmed  ? s.captureCursor
                                  : s.pictureCursor);
      return TRUE;
    case WM_MOUSEACTIVATE:
      return OverClient(lParam) ? MA_ACTIVATEANDEAT : MA_ACTIVATE;
    case WM_TIMER:
      if (wParam == kPauseTimer) s.pausing = 0;  // the slideshow delay ended
      if (wParam == kAreaTimer) AreaTimerTick();
      return 0;
    case WM_HSCROLL:
      ScrollUnderFrame([&] { HandleHScroll(LOWORD(wParam), HIWORD(wParam)); });
      return 0;
    case WM_VSCROLL:
      ScrollUnderFrame([&] { HandleVScroll(LOWORD(wParam), HIWORD(wParam)); });
      return 0;
    case WM_MOUSEWHEEL: {
      // Shift turns the wheel's scrolling sideways, as in every viewer: down goes right.
      int delta = int16_t(HIWORD(wParam));
      bool sideways = (LOWORD(wParam) & MK_SHIFT) != 0;
      ScrollUnderFrame([&] { HandleWheel(sideways, sideways ? -delta : delta); });
      return 0;
    }
    case WM_MOUSEHWHEEL:
      ScrollUnderFrame([&] { HandleWheel(true, int16_t(HIWORD(wParam))); });
      return 0;
    case WM_LBUTTONDOWN:
      if (s.captureArmed) return 0;
      // A click on the picture during a job asks to cancel it.
      if (s.longOpActive) {
        PostMessage(hwnd, WM_USER, cmd::kCancelOperation, 0);
      } else {
        AreaButtonDown(true, ClientPoint(lParam));
      }
      return 0;
    case WM_RBUTTONDOWN:
      if (s.longOpActive) {
        s.pausing = 0;  // show the next picture now
      } else if (AreaTakesMouse()) {
        AreaButtonDown(false, ClientPoint(lParam));
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (AreaTakesMouse()) AreaButtonUp();
      return 0;
    case WM_MOUSEMOVE:
      if (AreaTakesMouse()) AreaMouseMove();
      return 0;
    case WM_DROPFILES:
      DropFilesOnMainWindow(HDROP(wParam), PictureBusy());
      return 0;
    case WM_QUERYNEWPALETTE:
      return RealizePicturePalette(hwnd);
    case WM_PALETTEISCHANGING:
    case WM_PALETTECHANGED:
      return PaletteMessage(hwnd, wParam);
    case WM_COMMAND:
    case WM_USER:
      return DispatchCommand(hwnd, LOWORD(wParam), lParam);
    default:
      break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
