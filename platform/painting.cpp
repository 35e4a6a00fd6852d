// Invalid regions, WM_PAINT and WM_ERASEBKGND, drawing contexts, default window handling and
// the WM_CTLCOLOR question that decides the background of dialogs and their controls.
#include <algorithm>

#include "platform/platform_state.h"

namespace {

// An empty rectangle adds nothing. Without these tests {0, 0, 0, 0} joined with {50, 50, 60, 60}
// would stretch to the origin.
RECT Union(const RECT& a, const RECT& b) {
  if (IsRectEmpty(a)) return b;
  if (IsRectEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

RECT ClientRectOf(const WindowRecord& w) {
  SIZE s = ClientSize(w);
  return {0, 0, s.cx, s.cy};
}

// State() owns the context from here on; the raw pointer is both the handle and the key, valid
// until DropContext.
HDC KeepContext(HWND hwnd, std::unique_ptr<DrawingContext> dc) {
  HDC raw = dc.get();
  State().contexts[raw] = {hwnd, std::move(dc)};
  return raw;
}

void DropContext(HDC dc) {
  auto it = State().contexts.find(dc);
  if (it == State().contexts.end()) return;
  HWND hwnd = it->second.first;
  // The context is destroyed before the backend hears that drawing is done. An unknown handle has
  // already returned above, so releasing twice does nothing.
  State().contexts.erase(it);
  if (!hwnd) TheBackend().ScreenDrawn();
  if (IsWindow(hwnd)) TheBackend().SurfaceDrawn(hwnd);
}

uint16_t ColorKindOf(const WindowRecord& w) {
  // Tested before the kind, so a dialog is reported as CTLCOLOR_DLG whatever its `kind` says.
  if (w.isDialog) return CTLCOLOR_DLG;
  switch (w.kind) {
    case ControlKind::Button: return CTLCOLOR_BTN;
    case ControlKind::Edit: return CTLCOLOR_EDIT;
    case ControlKind::ListBox: return CTLCOLOR_LISTBOX;
    case ControlKind::ComboBox: return CTLCOLOR_LISTBOX;
    case ControlKind::ScrollBar: return CTLCOLOR_SCROLLBAR;
    case ControlKind::Static: return CTLCOLOR_STATIC;
  }
  return CTLCOLOR_STATIC;
}

}  // namespace

bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  RECT r = rect ? *rect : ClientRectOf(*w);
  // Keeps one bounding rectangle: {0, 0, 10, 10} and {50, 50, 60, 60} become {0, 0, 60, 60}.
  // Nothing is painted here; WM_PAINT does that later.
  w->invalidRect = w->invalid ? Union(w->invalidRect, r) : r;
  w->invalid = true;
  // One request to erase sticks until the whole pending area is validated.
  w->eraseNeeded = w->eraseNeeded || erase;
  TheBackend().Invalidated(hwnd);
  return true;
}

namespace {

// The pending repaint is one bounding rectangle. A validated rectangle removes it when it covers
// it, trims it when it covers a whole band along one side, and otherwise leaves it: painting a
// little more is harmless, painting less would lose pixels.
RECT ValidatedRemainder(const RECT& pending, const RECT& valid) {
  RECT r = pending;
  // With {0, 0, 100, 100} pending, validating {0, 0, 100, 30} leaves {0, 30, 100, 100}, while the
  // middle band {0, 40, 100, 60} changes nothing. Full cover shrinks the rectangle to an empty
  // one, which ValidateRect takes as done.
  if (valid.left <= r.left && valid.right >= r.right) {
    if (valid.top <= r.top && valid.bottom > r.top) r.top = std::min(valid.bottom, r.bottom);
    else if (valid.bottom >= r.bottom && valid.top < r.bottom) r.bottom = std::max(valid.top, r.top);
  }
  if (valid.top <= r.top && valid.bottom >= r.bottom) {
    if (valid.left <= r.left && valid.right > r.left) r.left = std::min(valid.right, r.right);
    else if (valid.right >= r.right && valid.left < r.right) r.right = std::max(valid.left, r.left);
  }
  return r;
}

}  // namespace

bool ValidateRect(HWND hwnd, const RECT* rect) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  if (rect && w->invalid) {
    RECT rest = ValidatedRemainder(w->invalidRect, *rect);
    // While some area remains, the window stays invalid and keeps its erase request.
    if (rest.left < rest.right && rest.top < rest.bottom) {
      w->invalidRect = rest;
      return true;
    }
  }
  w->invalid = false;
  w->eraseNeeded = false;
  w->invalidRect = {};
  return true;
}

bool ScrollWindow(HWND hwnd, int dx, int dy) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  RECT client = ClientRectOf(*w);
  TheBackend().ScrollSurface(hwnd, dx, dy);
  // A pending repaint moves with the pixels.
  if (w->invalid) {
    RECT& r = w->invalidRect;
    // Must happen before the uncovered strips are added below, or those would be shifted too.
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  }
  // The strip lies on the side the pixels moved away from: scrolling by -10 in a client area 200
  // wide uncovers columns 190 to 200.
  RECT uncoveredColumns = dx > 0 ? RECT{0, 0, dx, client.bottom}
                                 : RECT{client.right + dx, 0, client.right, client.bottom};
  RECT uncoveredRows = dy > 0 ? RECT{0, 0, client.right, dy}
                              : RECT{0, client.bottom + dy, client.right, client.bottom};
  if (dx != 0) InvalidateRect(hwnd, &uncoveredColumns, true);
  if (dy != 0) InvalidateRect(hwnd, &uncoveredRows, true);
  return true;
}

bool UpdateWindow(HWND hwnd) {
  PaintIfInvalid(hwnd);
  // False when the window was destroyed while painting.
  return IsWindow(hwnd);
}

void PaintIfInvalid(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->invalid || !IsWindowVisible(hwnd)) return;
  // Sent directly, so the window paints before this returns, ahead of anything in the queue.
  SendMessage(hwnd, WM_PAINT, 0, 0);
  // Looked up again because the procedure may have destroyed the window and its record.
  if (WindowRecord* again = FindWindowRecord(hwnd)) again->invalid = false;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT& paint) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  paint.rcPaint = w->invalid ? w->invalidRect : RECT{};
  // The area and the erase request are read before ValidateRect clears both.
  bool erase = w->eraseNeeded;
  ValidateRect(hwnd, nullptr);
  paint.hdc = KeepContext(hwnd, TheBackend().CreateWindowDC(hwnd));
  // fErase ends up true only when erasing was asked for and the window answered 0, which leaves
  // the background to the caller.
  paint.fErase = erase && SendMessage(hwnd, WM_ERASEBKGND, WPARAM(paint.hdc), 0) == 0;
  return paint.hdc;
}

// DropContext finds the window through the context, so `hwnd` plays no part; the same holds for
// ReleaseDC.
void EndPaint(HWND hwnd, const PAINTSTRUCT& paint) { DropContext(paint.hdc); }

// A null window means the whole screen, for which the backend may offer no context. Each context
// returned stays in State().contexts until ReleaseDC.
HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    std::unique_ptr<DrawingContext> screen = TheBackend().CreateScreenDC();
    return screen ? KeepContext(nullptr, std::move(screen)) : nullptr;
  }
  if (!IsWindow(hwnd)) return nullptr;
  return KeepContext(hwnd, TheBackend().CreateWindowDC(hwnd));
}

void ReleaseDC(HWND hwnd, HDC dc) { DropContext(dc); }

COLORREF ControlBackground(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return GetSysColor(COLOR_WINDOW);
  // A dialog is asked about itself, a control's question goes to its parent.
  HWND dialog = w->isDialog ? hwnd : w->parent;
  // Only lends the handler a valid context during the question; it is destroyed on return.
  std::unique_ptr<DrawingContext> dc = TheBackend().CreateMeasuringDC();
  LRESULT answer = SendMessage(dialog, WM_CTLCOLOR, WPARAM(dc.get()),
                               MAKELPARAM(uint16_t(w->controlId), ColorKindOf(*w)));
  COLORREF colour;
  // No answer, or one that is not a brush with a colour, falls through to the window colour.
  if (answer && GetBrushColor(reinterpret_cast<HBRUSH>(answer), colour)) return colour;
  return GetSysColor(COLOR_WINDOW);
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  switch (message) {
    // Draws nothing itself, but BeginPaint validates the window and sends WM_ERASEBKGND if an
    // erase is pending.
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, ps);
      EndPaint(hwnd, ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      COLORREF colour;
      // Answering 0 makes BeginPaint set fErase.
      if (!w->background || !GetBrushColor(w->background, colour)) return 0;
      reinterpret_cast<HDC>(wParam)->FillRect(ClientRectOf(*w), colour);
      return 1;
    }
    case WM_CLOSE:
      // `w` must not be used after this call, since the record may be gone.
      DestroyWindow(hwnd);
      return 0;
    case WM_SETTEXT:
      StoreWindowText(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : "");
      return 1;
    case WM_GETTEXT: {
      auto* out = reinterpret_cast<std::string*>(lParam);
      if (!out) return 0;
      *out = w->text.substr(0, wParam);
      return LRESULT(out->size());
    }
    case WM_GETTEXTLENGTH:
      return LRESULT(w->text.size());
    case WM_SETCURSOR:
      // The parent is asked first and can claim the cursor with a nonzero answer; wParam still
      // names the window under the mouse.
      if (w->child && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (LOWORD(uintptr_t(lParam)) != HTCLIENT) return FALSE;
      SetCursor(w->classCursor ? w->classCursor : LoadSystemCursor(IDC_ARROW));
      return TRUE;
    case WM_MOUSEACTIVATE:
      if (w->child) {
        // A parent's answer of 0 counts as no opinion and falls back to MA_ACTIVATE.
        if (LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
      }
      return MA_ACTIVATE;
    case WM_QUERYENDSESSION:
      return TRUE;
    default:
      return 0;
  }
}
