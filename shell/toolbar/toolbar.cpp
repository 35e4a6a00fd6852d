// The toolbar's life: creation with its images, placing beside the main window or in its
// caption, showing and hiding, the UI lock, graying with the menu and the JPEG button.
#include "shell/toolbar/toolbar.h"

#include <algorithm>

#include "base/process_record.h"
#include "platform/graphics.h"
#include "settings/settings.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/toolbar/toolbar_buttons.h"
#include "shell/toolbar/toolbar_state.h"

ToolbarState& TheToolbarState() { return ProcessRecord<ToolbarState>(); }

namespace {

// Button image i has the resource id 700 + i, so the resources must follow the order of the
// buttons.
constexpr int kFirstImage = 700;

// Turns 15 rows of 16 letters into 240 pixels, row after row. A dot takes the system's button face
// colour; a letter without a palette colour, or a wrong size, fails the whole image.
bool LoadImage(int id, ButtonImage& image) {
  const BitmapImage* source = FindBitmapImage(id);
  if (!source || source->rows.size() != 15) return false;
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  image.id = id;
  image.pixels.clear();
  for (const std::string& row : source->rows) {
    if (row.size() != 16) return false;
    for (char letter : row) {
      COLORREF c = face;
      if (letter != '.' && !BitmapPaletteColour(letter, c)) return false;
      image.pixels.push_back(c);
    }
  }
  return true;
}

// All or nothing: one bad image empties the set, and CreateToolbar then fails before it makes a
// window.
bool LoadImages(ToolbarState& t) {
  for (int i = 0; i < kAllImages; ++i) {
    if (!LoadImage(kFirstImage + i, t.images[size_t(i)])) {
      t.images = {};
      return false;
    }
  }
  return true;
}

void RegisterToolbarClass(const char* name, WNDPROC proc, COLORREF background) {
  WNDCLASS c;
  c.lpfnWndProc = proc;
  c.hCursor = LoadSystemCursor(IDC_ARROW);
  c.hbrBackground = CreateSolidBrush(background);
  c.lpszClassName = name;
  // A second start in the same process finds the class registered: the brush goes with it.
  if (!RegisterClass(c)) DeleteBrush(c.hbrBackground);
}

// Where the windows can be placed, they are popups beside the main window; elsewhere they
// are its children, docked at the edge of its client area.
uint32_t PopupStyle() { return CanPlaceWindows() ? WS_POPUP : WS_CHILD; }

void PositionButtons(ToolbarState& t) {
  for (int i = 0; i < kAllImages; ++i) t.positions[size_t(i)] = FullToolbarPosition(i);
}

// Screen coordinates where windows can be placed, client coordinates (origin 0, 0) where the
// toolbar is a docked child. The placing functions branch on the same test, so the two must agree.
RECT MainRect() {
  RECT r;
  HWND main = TheShellState().mainWindow;
  if (CanPlaceWindows()) {
    GetWindowRect(main, r);
  } else {
    GetClientRect(main, r);
  }
  return r;
}

// Leaves stacking order and activation alone, so the main window keeps the keyboard. It also makes
// the window visible, so placing means showing.
void Move(HWND hwnd, int x, int y, int w, int h) {
  SetWindowPos(hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
}

void PlaceFull(ToolbarState& t) {
  RECT m = MainRect();
  int screenRight = GetSystemMetrics(SM_CXSCREEN), screenBottom = GetSystemMetrics(SM_CYSCREEN);
  int x = 0, y = 0;
  if (CanPlaceWindows()) {
    int frame = GetSystemMetrics(SM_CXFRAME);
    // The toolbar overlaps the main window's border by one frame width. The clamps keep it on the
    // screen, so beside a window that reaches the screen's edge it is pushed back over that
    // window.
    x = t.onLeft ? std::min(screenRight - kToolbarWidth, std::max(0, m.left + frame - kToolbarWidth))
                 : std::max(0, std::min(screenRight - kToolbarWidth, m.right - frame));
    int below = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYFRAME);
    y = std::max(0, std::min(screenBottom - kToolbarHeight, m.top + below));
  } else {
    x = t.onLeft ? 0 : std::max(0, m.right - kToolbarWidth);
  }
  PositionButtons(t);
  Move(t.toolbar, x, y, kToolbarWidth, kToolbarHeight);
  InvalidateRect(t.toolbar, nullptr, true);
  // Brings the grayed states up to date now that the full bar is on view again.
  RefreshToolbarButtons();
}

void PlaceCaptionButton(ToolbarState& t) {
  RECT m = MainRect();
  int x = 0, y = 0;
  if (CanPlaceWindows()) {
    // Leaves room for two caption buttons and the frame: with a right edge of 800, a button size
    // of 18 and a frame of 4, the button ends at 800 - 36 - 4 = 760.
    x = m.right - 2 * GetSystemMetrics(SM_CXSIZE) - GetSystemMetrics(SM_CXFRAME) - kButtonWidth;
    y = m.top + GetSystemMetrics(SM_CYFRAME) - (kButtonHeight + 1 - GetSystemMetrics(SM_CYCAPTION)) / 2;
  } else {
    x = std::max(0, m.right - kButtonWidth);
  }
  Move(t.toolbar, x, y, kButtonWidth, kButtonHeight);
  InvalidateRect(t.toolbar, nullptr, true);
}

bool MainWindowMinimized() { return IsIconic(TheShellState().mainWindow); }

}  // namespace

// Builds everything but shows nothing: the windows stay hidden until MarkToolbarReady and then
// ShowToolbar have run. The main window must already exist, as it becomes the parent or owner.
bool CreateToolbar(bool collapsed, bool onLeft) {
  ToolbarState& t = TheToolbarState();
  t = ToolbarState{};
  RegisterToolbarClass(kToolbarClass, TOOLBARWNDPROC, GetSysColor(COLOR_BTNFACE));
  RegisterToolbarClass(kLegendClass, LEGENDWNDPROC, RGB(255, 255, 0));
  if (!LoadImages(t)) return false;
  HWND main = TheShellState().mainWindow;
  t.toolbar = CreateWindow(kToolbarClass, "", PopupStyle(), 0, 0, kToolbarWidth, kToolbarHeight, main, 0);
  if (!t.toolbar) return false;
  // As a child of the toolbar the legend would be clipped to it, so where windows are docked it
  // belongs to the main window instead. LegendOrigin converts to that parent's coordinates.
  t.legend = CreateWindow(kLegendClass, "", PopupStyle(), 0, 0, 10, 10, CanPlaceWindows() ? t.toolbar : main, 0);
  if (!t.legend) {
    DestroyWindow(t.toolbar);
    t.toolbar = nullptr;
    return false;
  }
  SetTimer(t.toolbar, kToolbarTimer, kToolbarTick);
  t.collapsed = collapsed;
  t.onLeft = onLeft;
  PositionButtons(t);
  return true;
}

void MarkToolbarReady() { TheToolbarState().ready = 1; }

// Does not look at wantedVisible, although Move shows the window; LockToolbar, UnlockToolbar and
// ApplyToolbarLayout test it first, so that a hidden toolbar stays hidden.
void PlaceToolbar() {
  ToolbarState& t = TheToolbarState();
  if (!t.ready || !IsWindow(t.toolbar) || MainWindowMinimized()) return;
  if (t.collapsed) {
    PlaceCaptionButton(t);
  } else {
    PlaceFull(t);
  }
}

void ShowToolbar() {
  TheToolbarState().wantedVisible = 1;
  PlaceToolbar();
}

void HideToolbar() {
  ToolbarState& t = TheToolbarState();
  HideLegend();
  t.wantedVisible = 0;
  if (IsWindow(t.toolbar)) ShowWindow(t.toolbar, SW_HIDE);
}

// collapsedByLock is set only when the lock itself did the collapsing. A full bar goes to
// collapsed 1, collapsedByLock 1 and unlocks to full; a bar the user had collapsed keeps 0 and
// stays collapsed. Locks are not counted: a second one changes neither flag, and one unlock ends
// both.
void LockToolbar() {
  ToolbarState& t = TheToolbarState();
  t.locked = 1;
  if (!t.collapsed) {
    t.collapsed = 1;
    t.collapsedByLock = 1;
  }
  if (!t.wantedVisible) return;
  HideLegend();
  PlaceToolbar();
}

void UnlockToolbar() {
  ToolbarState& t = TheToolbarState();
  t.locked = 0;
  if (t.collapsed && t.collapsedByLock) {
    t.collapsedByLock = 0;
    t.collapsed = 0;
  }
  if (t.wantedVisible) PlaceToolbar();
}

void RefreshToolbarButtons() {
  ToolbarState& t = TheToolbarState();
  const ShellState& s = TheShellState();
  // During a long operation the buttons keep the states they had.
  if (s.longOpActive || !IsWindow(t.toolbar)) return;
  for (int i = 0; i < kBarButtons; ++i) {
    int state = GetMenuState(s.mainMenu, ToolbarButtonAt(i).command);
    int disabled = (state & (MF_GRAYED | MF_DISABLED)) != 0 ? 1 : 0;
    if (disabled == t.disabled[size_t(i)]) continue;
    t.disabled[size_t(i)] = disabled;
    // While collapsed only the flag is recorded; PlaceFull repaints the whole bar when it opens.
    if (!t.collapsed) RedrawToolbarButton(i, false);
  }
}

// The swap is its own inverse, so an unchanged state must return early or a repeated call would
// swap the images back. Calls with 1, 2 and 0 from state 0 swap, do nothing, and swap back, as any
// non-zero value counts as on.
void SetToolbarJpegButton(int state) {
  ToolbarState& t = TheToolbarState();
  if ((state != 0) == (t.jpegButtonState != 0)) return;
  std::swap(t.images[size_t(kJpegButton)], t.images[size_t(kJpegSecondImage)]);
  t.jpegButtonState = !t.jpegButtonState;
  if (!t.collapsed) RedrawToolbarButton(kJpegButton, false);
}

void ApplyToolbarLayout(bool collapsed, bool onLeft) {
  ToolbarState& t = TheToolbarState();
  t.onLeft = onLeft;
  // While the lock holds the toolbar in the caption, the new choice waits for the unlock.
  if (t.locked) {
    // Choosing the full bar under the lock sets this to 1, so UnlockToolbar opens it; choosing the
    // collapsed one sets 0, and it stays in the caption.
    t.collapsedByLock = !collapsed;
  } else {
    t.collapsed = collapsed;
  }
  if (!t.wantedVisible || !IsWindow(t.toolbar)) return;
  HideLegend();
  PlaceToolbar();
}

void DestroyToolbar() {
  ToolbarState& t = TheToolbarState();
  // Must run before the images are emptied and the window destroyed, since it swaps the one and
  // redraws in the other.
  if (t.jpegButtonState) SetToolbarJpegButton(0);
  t.images = {};
  if (IsWindow(t.legend)) DestroyWindow(t.legend);
  if (IsWindow(t.toolbar)) DestroyWindow(t.toolbar);
  t.toolbar = t.legend = nullptr;
}

// The user's choice: a collapse the lock made (exit locks the toolbar too) is not one.
bool ToolbarCollapsed() {
  const ToolbarState& t = TheToolbarState();
  return t.collapsed && !t.collapsedByLock;
}
bool ToolbarOnLeft() { return TheToolbarState().onLeft != 0; }

void InstallToolbarHooks() {
  ShellHooks& hooks = TheShellHooks();
  hooks.refreshToolbarButtons = RefreshToolbarButtons;
  // True for a collapse by the lock as well, unlike ToolbarCollapsed, which reports only the
  // user's choice.
  hooks.toolbarInCaption = [] { return TheToolbarState().collapsed != 0; };
  hooks.lockToolbar = LockToolbar;
  hooks.unlockToolbar = UnlockToolbar;
  hooks.showToolbar = ShowToolbar;
  hooks.hideToolbar = HideToolbar;
  hooks.setJpegButton = SetToolbarJpegButton;
  hooks.refreshToolbarLayout = ApplyToolbarLayout;
}
