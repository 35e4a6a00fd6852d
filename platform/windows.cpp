// Window classes and window records: creation, destruction, texts, geometry, visibility,
// focus. Every change is told to the backend, which mirrors it natively.
#include <algorithm>
#include <cctype>

#include "platform/platform_state.h"

namespace {

// Keeps the model of all windows: records found by handle number in one shared PlatformState,
// changed by the calls here and then reported to the installed backend. Messages reach window
// procedures synchronously, and a procedure may destroy windows, so code that goes on after a send
// looks its handle up again where it needs the record. Changes that start on the native side enter
// through NativeGeometryChanged and NativeWindowStateChanged, which do not report them back.
// InstallBackend has to run before windows can be created.
Backend* installedBackend = nullptr;

std::string Lower(std::string s) {
  // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
  // have.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void Notify(HWND hwnd, WindowChange what) {
  // Without a backend the change stays in the record and nobody is told.
  if (installedBackend) installedBackend->WindowChanged(hwnd, what);
}

}  // namespace

void NotifyBackend(HWND hwnd, WindowChange what) { Notify(hwnd, what); }

PlatformState& State() {
  static PlatformState state;
  return state;
}

// Numbers only count up, so the handle of a destroyed window is not given to the next one created.
// InstallBackend starts the count again with the fresh state.
uint32_t NewHandleNumber() { return State().nextNumber++; }

// Needs an installed backend; where there may be none, ask HaveBackend first.
Backend& TheBackend() { return *installedBackend; }
bool HaveBackend() { return installedBackend != nullptr; }

void InstallBackend(Backend* backend) {
  // The old state goes first, with its windows and classes, so the built-in classes land in the
  // new one. Nothing here sends WM_DESTROY; call DestroyAllWindows before if the procedures must
  // see it. A null backend leaves an empty state without classes.
  State() = PlatformState{};
  installedBackend = backend;
  if (backend) RegisterBuiltInClasses();
}

FrameInsets Backend::TopLevelInsets(uint32_t style, bool hasMenu) {
  ScreenInfo s = Screen();
  FrameInsets in;
  // WS_CAPTION is more than one bit, so the whole mask is compared. A style with only part of it
  // has a border but no title, and its top inset is then as thin as its left one.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    in = s.frame;
  } else if (style & (WS_THICKFRAME | WS_CAPTION)) {
    in = {s.frame.left, s.frame.left, s.frame.right, s.frame.bottom};
  }
  if (hasMenu) in.top += s.menuHeight;
  return in;
}

RECT Backend::ScreenAreaOf(const RECT&) {
  // The rectangle is ignored here: every window is taken to be on one screen that starts at 0,0.
  ScreenInfo s = Screen();
  return {0, 0, s.width, s.height};
}

RECT MonitorRectOf(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(TopLevelOf(hwnd));
  // An unknown window asks with an empty rectangle, so the backend still gives some screen.
  return TheBackend().ScreenAreaOf(w ? w->rect : RECT{});
}

WindowRecord* FindWindowRecord(HWND hwnd) {
  auto& windows = State().windows;
  auto it = windows.find(HandleNumber(hwnd));
  // Null for a stale or null handle. The map owns the record, so the pointer is good only until
  // the window is destroyed; keep the handle, not the pointer, across a SendMessage.
  return it == windows.end() ? nullptr : it->second.get();
}

std::vector<WindowRecord*> AllWindowRecords() {
  std::vector<WindowRecord*> all;
  for (auto& [n, w] : State().windows) all.push_back(w.get());
  return all;
}

std::vector<HWND> AllWindowHandles() {
  // A snapshot by handle, for loops whose body may destroy windows: a dead handle is simply not
  // found, where a record pointer would dangle.
  std::vector<HWND> all;
  for (auto& [n, w] : State().windows) all.push_back(w->Handle());
  return all;
}

void DestroyAllWindows() {
  for (HWND hwnd : AllWindowHandles()) {
    WindowRecord* w = FindWindowRecord(hwnd);
    // Destroying one window takes its children and owned windows along, so later handles in the
    // list may already be gone.
    if (w && !w->child) DestroyWindow(hwnd);
  }
}

HWND TopLevelOf(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  while (w && w->child) w = FindWindowRecord(w->parent);
  // Null when the handle is unknown or a parent on the way up no longer exists.
  return w ? w->Handle() : nullptr;
}

POINT ClientOrigin(const WindowRecord& w) {
  if (!w.child) {
    // Example: a top-level window at 100,100 with insets of 4 left and 23 top has its client
    // origin at 104,123. A bordered child at 10,20 inside it then starts at 115,144, one pixel
    // being its border.
    FrameInsets in = TheBackend().TopLevelInsets(w.style, w.menu != nullptr);
    return {w.rect.left + in.left, w.rect.top + in.top};
  }
  POINT p{w.rect.left, w.rect.top};
  if (WindowRecord* parent = FindWindowRecord(w.parent)) {
    POINT o = ClientOrigin(*parent);
    p.x += o.x;
    p.y += o.y;
  }
  if (w.style & WS_BORDER) {
    p.x += 1;
    p.y += 1;
  }
  return p;
}

SIZE ClientSize(const WindowRecord& w) {
  int width = w.rect.right - w.rect.left;
  int height = w.rect.bottom - w.rect.top;
  if (!w.child) {
    FrameInsets in = TheBackend().TopLevelInsets(w.style, w.menu != nullptr);
    width -= in.left + in.right;
    height -= in.top + in.bottom;
  } else if (w.style & WS_BORDER) {
    width -= 2;
    height -= 2;
  }
  int bar = TheBackend().Screen().scrollBarWidth;
  // A bar takes room only when the style has it and it is shown. A bordered child 100 wide with a
  // 16 pixel vertical bar has 100 - 2 - 16 = 82 left; windows too small for their frame end at 0,
  // not below.
  if ((w.style & WS_VSCROLL) && w.vscroll.shown) width -= bar;
  if ((w.style & WS_HSCROLL) && w.hscroll.shown) height -= bar;
  return {std::max(0, width), std::max(0, height)};
}

bool RegisterClass(const WNDCLASS& windowClass) {
  std::string key = Lower(windowClass.lpszClassName);
  // Names are compared without case, so "Button" and "BUTTON" are the same class and the second
  // registration fails.
  if (key.empty() || !windowClass.lpfnWndProc || State().classes.count(key)) return false;
  State().classes[key] = windowClass;
  return true;
}

// Windows of the class live on, because CreateWindow copied its procedure and other settings into
// their records.
bool UnregisterClass(const std::string& name) { return State().classes.erase(Lower(name)) > 0; }

HWND CreateWindow(const std::string& className, const std::string& caption, uint32_t style,
                  int x, int y, int width, int height, HWND parent, uintptr_t menuOrId) {
  auto found = State().classes.find(Lower(className));
  if (found == State().classes.end() || !HaveBackend()) return nullptr;
  const WNDCLASS& cls = found->second;
  auto record = std::make_unique<WindowRecord>();
  WindowRecord& w = *record;
  w.number = NewHandleNumber();
  w.className = cls.lpszClassName;
  w.proc = cls.lpfnWndProc;
  w.classStyle = cls.style;
  w.classCursor = cls.hCursor;
  w.background = cls.hbrBackground;
  w.icon = cls.iconId ? LoadIcon(cls.iconId) : nullptr;
  w.child = (style & WS_CHILD) != 0;
  w.parent = parent;
  // Visibility is kept in its own flag, which ShowWindow sets below; GetWindowStyle adds the bit
  // back from that flag.
  w.style = style & ~WS_VISIBLE;
  w.enabled = (style & WS_DISABLED) == 0;
  w.text = caption;
  w.rect = {x, y, x + width, y + height};
  // The last argument has two meanings: the control number of a child, or the menu handle of a
  // top-level window. A menu given here wins over the menu of the class.
  if (w.child) {
    w.controlId = int(menuOrId);
  } else if (menuOrId) {
    w.menu = HandleFromNumber<HMENU>(uint32_t(menuOrId));
  } else if (cls.menuId) {
    w.menu = LoadMenu(cls.menuId);
  }
  w.isControl = w.child && ControlKindOfClass(w.className, w.kind);
  HWND hwnd = w.Handle();
  // The record must be in the table, and the backend told, before WM_CREATE, since the procedure
  // may already use the handle to set texts or create children. Moving the pointer leaves the
  // record where it is, so `w` still refers to it.
  State().windows[w.number] = std::move(record);
  TheBackend().WindowCreated(hwnd);
  // A refused window is destroyed the normal way, so its procedure gets WM_DESTROY as well.
  if (SendMessage(hwnd, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  SIZE client = ClientSize(*FindWindowRecord(hwnd));
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(uint16_t(client.cx), uint16_t(client.cy)));
  // Shown last, when the procedure has seen WM_SIZE and could lay out its children.
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

bool DestroyWindow(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  // Children first, then owned top-level windows, as the platform does.
  for (HWND other : AllWindowHandles()) {
    WindowRecord* o = FindWindowRecord(other);
    // Matches children and owned top-level windows alike, as both keep their parent in the same
    // field. The recursion clears their own descendants first.
    if (o && o->parent == hwnd) DestroyWindow(other);
  }
  // A procedure called in the loop may have destroyed this window too; then the work is done.
  if (!FindWindowRecord(hwnd)) return true;
  // The procedure still finds a complete window in WM_DESTROY. The native side goes next, then
  // timers and focus, and the record last.
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  TheBackend().WindowDestroyed(hwnd);
  ForgetWindow(hwnd);
  State().windows.erase(HandleNumber(hwnd));
  return true;
}

void ForgetWindow(HWND hwnd) {
  PlatformState& s = State();
  std::erase_if(s.timers, [&](const TimerRecord& t) { return t.hwnd == hwnd; });
  // Cleared silently, without WM_KILLFOCUS or WM_ACTIVATE, so that no later call is sent to a dead
  // handle.
  if (s.focus == hwnd) s.focus = nullptr;
  if (s.capture == hwnd) s.capture = nullptr;
  if (s.active == hwnd) s.active = nullptr;
}

bool IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) != nullptr; }

void SetWindowText(HWND hwnd, const std::string& text) {
  // Goes through the window procedure so that a control can react to its new text. The pointer is
  // good only during the call.
  SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string GetWindowText(HWND hwnd) {
  std::string text;
  // The parameter points to a std::string and not to a character buffer; the largest WPARAM stands
  // for no length limit.
  SendMessage(hwnd, WM_GETTEXT, WPARAM(-1), reinterpret_cast<LPARAM>(&text));
  return text;
}

// The record side of WM_SETTEXT, used by DefWindowProc and the controls.
void StoreWindowText(HWND hwnd, const std::string& text) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return;
  // A limit of 0 means none; with a limit of 5, "Notepad" is stored as "Notep".
  w->text = w->textLimit ? text.substr(0, w->textLimit) : text;
  Notify(hwnd, WindowChange::Text);
}

bool GetWindowRect(HWND hwnd, RECT& rect) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  rect = w->rect;
  // A child's rectangle is kept relative to its parent's client area, so the parent's client
  // origin is added; a top-level one is in screen pixels already.
  if (w->child) {
    POINT o{0, 0};
    if (WindowRecord* parent = FindWindowRecord(w->parent)) o = ClientOrigin(*parent);
    rect = {rect.left + o.x, rect.top + o.y, rect.right + o.x, rect.bottom + o.y};
  }
  return true;
}

bool GetClientRect(HWND hwnd, RECT& rect) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  SIZE s = ClientSize(*w);
  rect = {0, 0, s.cx, s.cy};
  return true;
}

bool ClientToScreen(HWND hwnd, POINT& point) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  POINT o = ClientOrigin(*w);
  point.x += o.x;
  point.y += o.y;
  return true;
}

bool ScreenToClient(HWND hwnd, POINT& point) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  POINT o = ClientOrigin(*w);
  point.x -= o.x;
  point.y -= o.y;
  return true;
}

static WPARAM SizeKind(const WindowRecord& w) {
  // Minimized wins: a window that was maximized before keeps `zoomed` set but reports
  // SIZE_MINIMIZED.
  return w.iconic ? SIZE_MINIMIZED : w.zoomed ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

static void SendSize(WindowRecord& w) {
  SIZE client = ClientSize(w);
  SendMessage(w.Handle(), WM_SIZE, SizeKind(w), MAKELPARAM(uint16_t(client.cx), uint16_t(client.cy)));
}

// Moves the record and sends WM_MOVE / WM_SIZE for what changed.
static void Relocate(WindowRecord& w, const RECT& r, bool fromNative) {
  RECT old = w.rect;
  // The record changes before any message goes out, so handlers that ask for the geometry get the
  // new one.
  w.rect = r;
  HWND hwnd = w.Handle();
  // A change that came from the native widget is not sent back to it, which could start an endless
  // exchange.
  if (!fromNative) Notify(hwnd, WindowChange::Geometry);
  bool moved = old.left != r.left || old.top != r.top;
  bool sized = old.right - old.left != r.right - r.left || old.bottom - old.top != r.bottom - r.top;
  if (sized) {
    if (w.classStyle & (CS_HREDRAW | CS_VREDRAW)) InvalidateRect(hwnd, nullptr, true);
    SendSize(w);
  }
  // The WM_SIZE handler may have destroyed the window, hence the new lookup.
  if (moved && FindWindowRecord(hwnd)) {
    POINT o = ClientOrigin(*FindWindowRecord(hwnd));
    // WM_MOVE carries the position in the parent for a child, but the client area's screen
    // position for a top-level window.
    if (w.child) o = {r.left, r.top};
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(uint16_t(o.x), uint16_t(o.y)));
  }
}

void NativeGeometryChanged(HWND hwnd, const RECT& outer) {
  if (WindowRecord* w = FindWindowRecord(hwnd)) Relocate(*w, outer, true);
}

void NativeWindowStateChanged(HWND hwnd, bool maximized, bool minimized) {
  WindowRecord* w = FindWindowRecord(hwnd);
  // Reports that change nothing end here, so repeated native events send no extra WM_SIZE.
  if (!w || (w->zoomed == maximized && w->iconic == minimized)) return;
  bool zoomChanged = w->zoomed != maximized;
  w->zoomed = maximized;
  w->iconic = minimized;
  // Only a change of the maximized state sends WM_SIZE; minimizing merely updates the flags.
  if (zoomChanged && !minimized) SendSize(*w);
}

bool AdjustWindowRect(RECT& rect, uint32_t style, bool hasMenu) {
  if (!HaveBackend()) return false;
  FrameInsets in = TheBackend().TopLevelInsets(style, hasMenu);
  // The reverse of ClientOrigin: a client area of 0,0,200,100 with insets 4, 23, 4, 4 gives
  // -4,-23,204,104. Scroll bars are not counted.
  rect = {rect.left - in.left, rect.top - in.top, rect.right + in.right, rect.bottom + in.bottom};
  return true;
}

bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  Relocate(*w, {x, y, x + width, y + height}, false);
  // Asks for a full repaint even when the rectangle stayed the same.
  if (repaint) InvalidateRect(hwnd, nullptr, true);
  return true;
}

bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  RECT r = w->rect;
  // What a flag holds fixed is taken from the record. With both flags set no WM_MOVE or WM_SIZE
  // follows, though the backend is still notified.
  if (flags & SWP_NOMOVE) {
    x = r.left;
    y = r.top;
  }
  if (flags & SWP_NOSIZE) {
    width = r.right - r.left;
    height = r.bottom - r.top;
  }
  Relocate(*w, {x, y, x + width, y + height}, false);
  return true;
}

bool CanPlaceWindows() { return TheBackend().PlacesWindows(); }

bool ShowWindow(HWND hwnd, int showCommand) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  bool wasVisible = w->visible;
  bool show = showCommand != SW_HIDE;
  bool iconic = showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE ||
                showCommand == SW_SHOWMINNOACTIVE;
  // The maximized flag outlives minimizing and hiding, so a later SW_SHOW brings the window back
  // maximized; only SW_SHOWNORMAL and SW_RESTORE clear it. The minimized flag is worked out anew
  // on each call.
  bool zoomed = showCommand == SW_SHOWMAXIMIZED ? true
                : showCommand == SW_SHOWNORMAL || showCommand == SW_RESTORE ? false
                                                                            : w->zoomed;
  if (show != wasVisible || iconic != w->iconic || zoomed != w->zoomed) {
    w->visible = show;
    w->iconic = iconic;
    w->zoomed = zoomed;
    // The flags are set by now, so the handler sees the new state. The backend hears of it
    // afterwards, and only if the window still exists.
    SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
    if (WindowRecord* again = FindWindowRecord(hwnd)) {
      if (show) {
        // A window that appears is painted from scratch, whatever was still valid before.
        again->invalid = true;
        again->eraseNeeded = true;
        again->invalidRect = {0, 0, ClientSize(*again).cx, ClientSize(*again).cy};
      }
      Notify(hwnd, WindowChange::Visibility);
    }
  }
  if (show && !iconic && showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE && !w->child && State().active != hwnd) {
    HWND previous = State().active;
    // Set before the messages, so both procedures already get the new window from GetActiveWindow;
    // the old one is told first.
    State().active = hwnd;
    if (IsWindow(previous)) SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
  }
  // The result is the earlier visibility, not success: false also for a hidden window that is now
  // shown.
  return wasVisible;
}

bool IsWindowVisible(HWND hwnd) {
  // A window counts as visible only if it and its parents up to the top level are. A child whose
  // parent is missing is not.
  for (WindowRecord* w = FindWindowRecord(hwnd); w; w = w->child ? FindWindowRecord(w->parent) : nullptr) {
    if (!w->visible) return false;
    if (!w->child) return true;
  }
  return false;
}

bool IsIconic(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w && w->iconic;
}

bool IsZoomed(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w && w->zoomed;
}

bool EnableWindow(HWND hwnd, bool enable) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  // The result tells whether the window was disabled before, not whether the call worked. Setting
  // the same state again sends nothing.
  bool wasDisabled = !w->enabled;
  if (w->enabled != enable) {
    w->enabled = enable;
    Notify(hwnd, WindowChange::Enabled);
    SendMessage(hwnd, WM_ENABLE, enable, 0);
  }
  return wasDisabled;
}

bool IsWindowEnabled(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w && w->enabled;
}

HWND GetParent(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->parent : nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
  for (WindowRecord* w : AllWindowRecords()) {
    // Looks at direct children only; a control nested in another child is not found.
    if (w->child && w->parent == dialog && w->controlId == id) return w->Handle();
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->controlId : 0;
}

std::vector<HWND> GetChildWindows(HWND parent) {
  std::vector<HWND> children;
  for (WindowRecord* w : AllWindowRecords()) {
    if (w->child && w->parent == parent) children.push_back(w->Handle());
  }
  return children;
}

std::string GetClassName(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->className : std::string();
}

uint32_t GetWindowStyle(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? (w->style | (w->visible ? WS_VISIBLE : 0) | (w->enabled ? 0 : WS_DISABLED)) : 0;
}

HWND SetFocus(HWND hwnd) {
  HWND previous = State().focus;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  if (previous == hwnd) return previous;
  // Changed before the messages, so GetFocus gives the new window in both handlers. Each message
  // carries the other window's handle number.
  State().focus = hwnd;
  if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, WPARAM(HandleNumber(hwnd)), 0);
  if (hwnd) {
    SendMessage(hwnd, WM_SETFOCUS, WPARAM(HandleNumber(previous)), 0);
    // The backend is told only when a window gains the focus, not when it is cleared with null.
    if (HaveBackend()) TheBackend().FocusChanged(hwnd);
  }
  return previous;
}

HWND GetFocus() { return State().focus; }
HWND GetActiveWindow() { return State().active; }

intptr_t SetWindowUserData(HWND hwnd, intptr_t value) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  // The swap leaves the old value in `value`, which is returned.
  std::swap(w->userData, value);
  return value;
}

intptr_t GetWindowUserData(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->userData : 0;
}

static ScrollState* BarOf(HWND hwnd, int bar) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  if (bar == SB_CTL) return &w->scroll;
  // Anything other than SB_CTL and SB_HORZ ends up at the vertical bar.
  return bar == SB_HORZ ? &w->hscroll : &w->vscroll;
}

int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw) {
  ScrollState* s = BarOf(hwnd, bar);
  if (!s) return 0;
  int previous = s->pos;
  // A range may run backwards, but std::clamp needs its lower bound first: in a range from 10 to
  // 0, position 15 becomes 10.
  s->pos = std::clamp(pos, std::min(s->minimum, s->maximum), std::max(s->minimum, s->maximum));
  Notify(hwnd, WindowChange::Scroll);
  return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
  ScrollState* s = BarOf(hwnd, bar);
  return s ? s->pos : 0;
}

void SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, bool redraw) {
  ScrollState* s = BarOf(hwnd, bar);
  if (!s) return;
  s->minimum = minimum;
  s->maximum = maximum;
  // A narrower range pulls the position along: 80 becomes 50 when the range shrinks to 0 to 50.
  s->pos = std::clamp(s->pos, std::min(minimum, maximum), std::max(minimum, maximum));
  Notify(hwnd, WindowChange::Scroll);
}

void GetScrollRange(HWND hwnd, int bar, int& minimum, int& maximum) {
  ScrollState* s = BarOf(hwnd, bar);
  minimum = s ? s->minimum : 0;
  maximum = s ? s->maximum : 0;
}

void ShowScrollBar(HWND hwnd, int bar, bool show) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return;
  SIZE before = ClientSize(*w);
  // Showing a bar gives the window one, as the platform does for windows created without.
  if (bar == SB_HORZ || bar == SB_BOTH) {
    // Hiding leaves the style bit alone; ClientSize wants both the bit and this flag, so clearing
    // the flag is enough to give the room back.
    w->hscroll.shown = show;
    if (show) w->style |= WS_HSCROLL;
  }
  if (bar == SB_VERT || bar == SB_BOTH) {
    w->vscroll.shown = show;
    if (show) w->style |= WS_VSCROLL;
  }
  if (bar == SB_CTL) {
    // For SB_CTL the window is itself the bar, so it is shown as a whole, without activation.
    ShowWindow(hwnd, show ? SW_SHOWNA : SW_HIDE);
    return;
  }
  Notify(hwnd, WindowChange::Scroll);
  SIZE after = ClientSize(*w);
  // WM_SIZE goes out only if the client area really changed: a 16 pixel bar turns a width of 200
  // into 184, while showing a bar already there sends nothing.
  if (before.cx != after.cx || before.cy != after.cy) {
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(uint16_t(after.cx), uint16_t(after.cy)));
  }
}
