// The capture's wait for the mouse, the main window's mouse handling while it is armed, and
// the rubber band.
#include "shell/capture_mode.h"

#include <utility>

#include "platform/graphics.h"
#include "shell/message_loop.h"
#include "shell/shell_state.h"

namespace {

// Lets the user click a point or drag a rectangle while the main window holds the mouse.
// TrackCaptureMouse arms the mode and pumps messages; CaptureModeMessage turns those messages into
// flags and corners in the shell state, and the two wait loops watch these flags. The band is
// drawn by inversion, so each drawing must be paired with a second one at the same corners.
POINT ScreenPoint(HWND hwnd, LPARAM lParam) {
  POINT p{int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))};
  ClientToScreen(hwnd, p);
  return p;
}

void ButtonDown(POINT p) {
  ShellState& s = TheShellState();
  s.captureStart = s.captureCurrent = p;
  s.captureButtonDown = 1;
}

void MouseMove(POINT p) {
  ShellState& s = TheShellState();
  if (!s.captureRubberBand || !s.captureButtonDown) return;
  // The old band has to go before captureCurrent changes, or its pixels stay inverted. On the
  // first move both corners are equal, so the sides are empty and nothing is inverted.
  DrawRubberBand();
  s.captureCurrent = p;
  DrawRubberBand();
}

void ButtonUp(POINT p) {
  ShellState& s = TheShellState();
  // A release without a press seen in this capture is ignored, so the wait goes on.
  if (!s.captureButtonDown) return;
  s.captureArmed = 0;
  s.captureCurrent = p;
  s.captureButtonUp = 1;
  // This takes the band off the screen, its last drawing having been at this corner.
  if (s.captureRubberBand) DrawRubberBand();
}

void Cancel() {
  ShellState& s = TheShellState();
  if (s.captureRubberBand && s.captureButtonDown) DrawRubberBand();
  s.captureArmed = 0;
  s.captureCancelled = 1;
}

// One side of the band as a span: from the smaller corner, and its length (one less when
// the corners come in order, as the band has always been drawn).
std::pair<int, int> Span(int& from, int& to) {
  // The arguments are references, so the swap also leaves the caller's x1 and y1 as the larger
  // corner, which the far sides need. 10 to 50 gives 10 and length 39; 50 to 10 gives 10 and
  // length 40.
  if (from < to) return {from, to - from - 1};
  std::swap(from, to);
  return {from, to - from};
}

}  // namespace

bool TrackCaptureMouse(bool rubberBand, POINT& start, POINT& end) {
  ShellState& s = TheShellState();
  s.captureRubberBand = rubberBand ? 1 : 0;
  s.captureArmed = 1;
  s.captureCancelled = 0;
  SetCapture(s.mainWindow);
  SetCursor(rubberBand ? s.pictureCursor : s.captureCursor);
  // Both flags must be cleared before the loops, or a previous capture would end the wait at once.
  s.captureButtonDown = s.captureButtonUp = 0;
  while (!s.captureButtonDown && !s.captureCancelled && PumpOneMessage()) {
  }
  while (!s.captureButtonUp && !s.captureCancelled && PumpOneMessage()) {
  }
  ReleaseCapture();
  s.captureArmed = 0;
  start = s.captureStart;
  end = s.captureCurrent;
  return s.captureButtonUp && !s.captureCancelled;
}

bool CaptureModeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: ButtonDown(ScreenPoint(hwnd, lParam)); return true;
    case WM_MOUSEMOVE: MouseMove(ScreenPoint(hwnd, lParam)); return true;
    case WM_LBUTTONUP: ButtonUp(ScreenPoint(hwnd, lParam)); return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return true;
    case WM_KEYDOWN:
      if (wParam != VK_ESCAPE) return false;
      Cancel();
      return true;
    default: return false;
  }
}

void DrawRubberBand() {
  ShellState& s = TheShellState();
  HDC dc = GetDC(nullptr);
  if (!dc) return;
  int x0 = s.captureStart.x, x1 = s.captureCurrent.x;
  int y0 = s.captureStart.y, y1 = s.captureCurrent.y;
  auto [left, w] = Span(x0, x1);
  auto [top, h] = Span(y0, y1);
  const RECT sides[] = {
      {left, top, left + 1, top + h},
      {left, top, left + w, top + 1},
      {x1 - 1, top, x1, top + h},
      {left, y1 - 1, left + w, y1},
  };
  for (const RECT& side : sides) dc->InvertRect(side);
  ReleaseDC(nullptr, dc);
}
