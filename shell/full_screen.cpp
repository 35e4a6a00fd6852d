// FULLWNDPROC and the opening, drawing and ending of the full-screen view. The picture is drawn
// on the view's own surface, so WM_PAINT can draw it again whenever the window system asks.
#include "shell/full_screen.h"

#include "formats/fit_box.h"
#include "image/dib_image.h"
#include "platform/graphics.h"
#include "shell/fit_window.h"
#include "shell/long_operations.h"
#include "shell/main_picture.h"
#include "shell/messages.h"
#include "shell/picture_paint.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"

namespace {

constexpr UINT kKeepTimer = 4;
constexpr UINT kKeepMs = 200;
constexpr WPARAM kEscape = 27;
constexpr WPARAM kEnter = 13;
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The picture drawn through a resampled true-colour copy of the fitted size, for when the
// drawing context refuses to stretch it.
bool DrawResampled(HDC dc, const DIBImage& picture, const RECT& place) {
  DIBImage copy;
  copy.EnableUndo(false);
  int w = place.right - place.left, h = place.bottom - place.top;
  if (!copy.CreateFilled(w, h, true, nullptr, 0, 0)) return false;
  if (!copy.Resample(copy.GetRect(), picture, picture.GetRect())) return false;
  ImageLock lock(copy);
  if (!lock) return false;
  DibView view{copy.GetHeader(), copy.GetBits()};
  return dc->StretchDIB(place, RECT{0, 0, w, h}, view);
}

// Black over the whole view and the picture fitted and centred; false when it could not be
// drawn at all.
bool DrawFullScreen(HWND hwnd, HDC dc) {
  RECT client;
  GetClientRect(hwnd, client);
  dc->FillRect(client, kBlack);
  const DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return true;
  RECT place = FullScreenPlacement(picture.Width(), picture.Height(), client.right, client.bottom);
  {
    ImageLock lock(picture);
    if (!lock) return true;
    DibView view{picture.GetHeader(), picture.GetBits()};
    if (dc->StretchDIB(place, RECT{0, 0, picture.Width(), picture.Height()}, view)) return true;
  }
  return DrawResampled(dc, picture, place);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, ps);
  DrawFullScreen(hwnd, dc);  // a failure shows black; PaintFullScreen reports it
  EndPaint(hwnd, ps);
}

// Esc and Enter act as the left and the right button at the pointer.
void PostButtonForKey(HWND hwnd, WPARAM key) {
  POINT at{0, 0};
  GetCursorPos(at);
  ScreenToClient(hwnd, at);
  UINT button = key == kEscape ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
  PostMessage(hwnd, button, MK_LBUTTON, MAKELPARAM(uint16_t(at.x), uint16_t(at.y)));
}

// Another window took the pointer: the view ends. The focus is only taken back.
void KeepCaptureAndFocus(HWND hwnd) {
  if (GetCapture() != hwnd) {
    LeaveFullScreen();
    return;
  }
  if (GetFocus() != hwnd) SetFocus(hwnd);
}

}  // namespace

RECT FullScreenPlacement(int width, int height, int screenWidth, int screenHeight) {
  FitSize size{width, height};
  if (width > screenWidth || height > screenHeight) size = FitIntoBox(width, height, screenWidth, screenHeight);
  int x = (screenWidth - size.width) >> 1, y = (screenHeight - size.height) >> 1;
  return {x, y, x + size.width, y + size.height};
}

bool RegisterFullScreenClass() {
  WNDCLASS c;
  c.lpfnWndProc = FULLWNDPROC;
  c.hCursor = LoadSystemCursor(IDC_ARROW);
  c.lpszClassName = kFullScreenClass;
  TheShellHooks().leaveFullScreen = LeaveFullScreen;
  return RegisterClass(c);
}

LRESULT FULLWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ShellState& s = TheShellState();
  switch (message) {
    case WM_CREATE:
      SetCapture(hwnd);
      SetFocus(hwnd);
      s.fullScreenActive = 1;
      SetTimer(hwnd, kKeepTimer, kKeepMs);
      return 0;
    case WM_DESTROY:
      if (GetCapture() == hwnd) ReleaseCapture();
      KillTimer(hwnd, kKeepTimer);
      s.fullScreenActive = 0;
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      SetCursor(LoadSystemCursor(IDC_ARROW));
      return TRUE;
    case WM_CHAR:
      if (wParam == kEscape || wParam == kEnter) PostButtonForKey(hwnd, wParam);
      return 0;
    case WM_TIMER:
      if (wParam == kKeepTimer) KeepCaptureAndFocus(hwnd);
      return 0;
    case WM_RBUTTONDOWN:
      if (s.longOpActive) {
        s.pausing = 0;  // the slideshow shows the next picture
        return 0;
      }
      LeaveFullScreen();
      return 0;
    case WM_LBUTTONDOWN:
      LeaveFullScreen();
      return 0;
    case WM_PALETTECHANGED:
      if (HWND(wParam) == hwnd) return 0;
      return RealizePicturePalette(hwnd);
    case WM_QUERYNEWPALETTE:
      return RealizePicturePalette(hwnd);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void OpenFullScreen() {
  ShellState& s = TheShellState();
  if (s.fullScreenActive) return;
  RECT screen = MonitorRectOf(s.mainWindow);
  s.fullScreenWindow = CreateWindow(kFullScreenClass, "", WS_POPUP, screen.left, screen.top,
                                    screen.right - screen.left, screen.bottom - screen.top, nullptr, 0);
  if (s.fullScreenWindow) ShowWindow(s.fullScreenWindow, SW_SHOWNORMAL);
}

void LeaveFullScreen() {
  ShellState& s = TheShellState();
  if (s.leavingFullScreen) return;
  s.leavingFullScreen = 1;
  if (s.fullScreenActive) {
    HWND view = s.fullScreenWindow;
    s.fullScreenWindow = nullptr;
    DestroyWindow(view);
    if (!s.longOpActive) RestoreMainMenu();
    FitWindowToPicture();
  }
  s.leavingFullScreen = 0;
}

void PaintFullScreen() {
  OpenFullScreen();
  ShellState& s = TheShellState();
  HWND view = s.fullScreenWindow;
  if (!s.fullScreenActive || !view) return;
  HDC dc = GetDC(view);
  bool drawn = dc && DrawFullScreen(view, dc);
  if (dc) ReleaseDC(view, dc);
  ValidateRect(view, nullptr);
  if (drawn) return;
  LeaveFullScreen();
  ReportNoMemoryMain();
}

void FullScreenCommand() {
  if (TheShellState().uiLockCount == 0) PaintFullScreen();
}
