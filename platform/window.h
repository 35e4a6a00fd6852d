// Windows, window classes, the message queue and its pumps, timers, capture, focus, cursors,
// menus and accelerators of our platform API. One thread; all calls come from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/templates.h"
#include "platform/types.h"

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  uint32_t time = 0;
  // Key messages: the character the key produces (0 for none), read by TranslateMessage;
  // and the modifiers held (MK_SHIFT, MK_CONTROL, and kAltHeld), read by TranslateAccelerator.
  uint32_t character = 0;
  uint32_t modifiers = 0;
};
constexpr uint32_t kAltHeld = 0x100;

struct WNDCLASS {
  uint32_t style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int iconId = 0;  // icon resource, 0 for none
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;
  int menuId = 0;  // menu resource, 0 for none
  std::string lpszClassName;
};

// Window classes. False when the name is taken or the procedure is missing.
bool RegisterClass(const WNDCLASS& windowClass);
bool UnregisterClass(const std::string& name);

// Creates a window (sends WM_CREATE, then WM_SIZE and WM_MOVE like the platform does). For a
// top-level window x, y, width and height are the outer frame in screen pixels; for a child
// (WS_CHILD) they are in the parent's client coordinates and `menuOrId` is its control number.
// Null when the class is unknown or WM_CREATE answered -1.
HWND CreateWindow(const std::string& className, const std::string& caption, uint32_t style,
                  int x, int y, int width, int height, HWND parent, uintptr_t menuOrId);
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The queue. SendMessage calls the procedure at once; PostMessage queues. PostQuitMessage
// queues WM_QUIT (no window). GetMessage waits (returns 0 for WM_QUIT); PeekMessage does not.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);
BOOL GetMessage(MSG& msg);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
BOOL PeekMessage(MSG& msg, UINT removeFlag);
// Posts WM_CHAR for a key message that produces a character; true when it did.
bool TranslateMessage(const MSG& msg);
LRESULT DispatchMessage(const MSG& msg);
// Number of messages waiting in our queue (tests and diagnostics).
size_t PendingMessageCount();

// Whether the window system lets the program place its top-level windows (not so on a Wayland
// session: windows that must stand beside another become its children there).
bool CanPlaceWindows();

// Texts and geometry. Window rectangles are in screen pixels; client rectangles start at 0,0.
void SetWindowText(HWND hwnd, const std::string& text);
std::string GetWindowText(HWND hwnd);
bool GetWindowRect(HWND hwnd, RECT& rect);
bool GetClientRect(HWND hwnd, RECT& rect);
bool ClientToScreen(HWND hwnd, POINT& point);
bool ScreenToClient(HWND hwnd, POINT& point);
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint);
// The outer rectangle of a top-level window of `style` whose client area is `rect`.
bool AdjustWindowRect(RECT& rect, uint32_t style, bool hasMenu);
constexpr UINT SWP_NOSIZE = 0x1;
constexpr UINT SWP_NOMOVE = 0x2;
constexpr UINT SWP_NOZORDER = 0x4;
constexpr UINT SWP_NOACTIVATE = 0x10;
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
bool ShowWindow(HWND hwnd, int showCommand);
bool IsWindowVisible(HWND hwnd);
bool IsIconic(HWND hwnd);
bool IsZoomed(HWND hwnd);
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
std::vector<HWND> GetChildWindows(HWND parent);
std::string GetClassName(HWND hwnd);
uint32_t GetWindowStyle(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
// A pointer-sized value kept for the window's owner.
intptr_t SetWindowUserData(HWND hwnd, intptr_t value);
intptr_t GetWindowUserData(HWND hwnd);

// Painting. InvalidateRect(null rect) invalidates the whole client area; the WM_PAINT comes from
// GetMessage when the queue is empty, or at once from UpdateWindow.
bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase);
bool ValidateRect(HWND hwnd, const RECT* rect);
bool UpdateWindow(HWND hwnd);
struct PAINTSTRUCT {
  HDC hdc = nullptr;
  bool fErase = false;
  RECT rcPaint;
};
HDC BeginPaint(HWND hwnd, PAINTSTRUCT& paint);
void EndPaint(HWND hwnd, const PAINTSTRUCT& paint);
// A drawing context on the window's client area outside WM_PAINT; release it with ReleaseDC.
// Null for the window: the screen's, which exists while a capture shows the frozen screen.
HDC GetDC(HWND hwnd);
void ReleaseDC(HWND hwnd, HDC dc);

// Moves the client area's pixels by (dx, dy) and invalidates the strips that were uncovered.
bool ScrollWindow(HWND hwnd, int dx, int dy);

// Window scroll bars (SB_HORZ, SB_VERT) and scroll bar controls (SB_CTL on the control).
int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw);
int GetScrollPos(HWND hwnd, int bar);
void SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, bool redraw);
void GetScrollRange(HWND hwnd, int bar, int& minimum, int& maximum);
void ShowScrollBar(HWND hwnd, int bar, bool show);

// Timers: WM_TIMER to the window every `elapseMs` from the platform clock; a second SetTimer
// with the same id restarts it. GetTickCount is that clock in milliseconds.
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs);
bool KillTimer(HWND hwnd, UINT id);
uint32_t GetTickCount();

// Mouse capture: mouse messages go to the capturing window wherever the mouse is.
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();

// Cursors: a cursor resource of the program, or a system cursor.
enum SystemCursor : uint32_t {
  IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515,
  IDC_SIZEWE = 32644, IDC_SIZENS = 32645,
};
HCURSOR LoadCursor(int resourceId);
HCURSOR LoadSystemCursor(SystemCursor which);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
HCURSOR GetClassCursor(HWND hwnd);
bool GetCursorPos(POINT& point);
// The deepest visible window at a screen point, null over none of ours.
HWND WindowFromPoint(POINT point);
// The screen (monitor) a window is on, in screen pixels: the one holding most of it.
RECT MonitorRectOf(HWND hwnd);

// Menus by command number. A window's menu bar is built from a menu resource; popup items send
// WM_COMMAND with the command number; a top-level item that has no popup sends it at once.
HMENU LoadMenu(int resourceId);
HMENU CreateMenuFrom(const MenuTemplate& menu);
bool DestroyMenu(HMENU menu);
bool SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// Both return the previous state (MF_GRAYED / MF_CHECKED bits), -1 when the command is absent.
int EnableMenuItem(HMENU menu, int command, UINT flags);
int CheckMenuItem(HMENU menu, int command, UINT flags);
// MF_GRAYED and MF_CHECKED bits of an item, -1 when absent.
int GetMenuState(HMENU menu, int command);
std::string GetMenuItemText(HMENU menu, int command);
// A new text for the item of the menu bar at `position` (MF_BYPOSITION; a popup keeps its
// items); false when there is none. Shown after DrawMenuBar.
bool ModifyMenu(HMENU menu, UINT position, UINT flags, const std::string& text);
// The text of a menu bar item by position (MF_BYPOSITION) or of an item by command.
std::string GetMenuString(HMENU menu, UINT item, UINT flags);
// Shows the window's menu bar again after its items changed.
void DrawMenuBar(HWND hwnd);
// The width a menu bar needs to show every title of `menu` on one line, in pixels.
int GetMenuBarWidth(HMENU menu);
// The command numbers of a menu in order (popups flattened), for tests and menu refreshes.
std::vector<int> GetMenuCommands(HMENU menu);

HACCEL LoadAccelerators(const std::string& name);
// For a key message matching an entry: sends WM_COMMAND (command, 1) to `hwnd`, true.
bool TranslateAccelerator(HWND hwnd, HACCEL table, const MSG& msg);

// Dropped files: WM_DROPFILES carries an HDROP while it is dispatched.
void DragAcceptFiles(HWND hwnd, bool accept);
int DragQueryFileCount(HDROP drop);
std::string DragQueryFile(HDROP drop, int index);
void DragFinish(HDROP drop);
