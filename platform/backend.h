// What a backend provides under our platform API, and the window records it mirrors.
// The records are the truth; the Qt backend shows them as widgets, the headless one keeps them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/screen_capture.h"
#include "platform/templates.h"
#include "platform/window.h"

struct ScrollState {
  int minimum = 0;
  int maximum = 100;
  int pos = 0;
  bool shown = true;
};

// One window: a class window of the program, a dialog, or a control.
struct WindowRecord {
  uint32_t number = 0;
  std::string className;
  WNDPROC proc = nullptr;
  HWND parent = nullptr;  // children: the parent; top-level windows: the owner
  bool child = false;
  int controlId = 0;
  uint32_t style = 0;
  uint32_t classStyle = 0;
  std::string text;
  RECT rect;  // outer rectangle: screen pixels, or the parent's client pixels for a child
  bool visible = false;
  bool enabled = true;
  bool iconic = false;
  bool zoomed = false;  // maximized (kept while minimized, as the window returns maximized)
  intptr_t userData = 0;
  HCURSOR classCursor = nullptr;
  HBRUSH background = nullptr;
  HICON icon = nullptr;
  HMENU menu = nullptr;
  HFONT font = nullptr;
  bool acceptsFiles = false;

  // Painting: the part of the client area that needs WM_PAINT.
  bool invalid = false;
  bool eraseNeeded = false;
  RECT invalidRect;

  // Controls.
  bool isControl = false;
  ControlKind kind = ControlKind::Static;
  int check = 0;
  std::vector<std::string> items;
  std::vector<bool> selected;
  int currentSelection = -1;
  size_t textLimit = 0;  // 0: no limit
  ScrollState scroll;    // SB_CTL of a scroll bar control
  ScrollState hscroll, vscroll;

  // Dialogs.
  bool isDialog = false;
  DLGPROC dialogProc = nullptr;
  int templateId = 0;
  bool dialogEnded = false;
  intptr_t dialogResult = 0;
  bool modal = false;
  TEXTMETRIC dialogFont;

  HWND Handle() const { return HandleFromNumber<HWND>(number); }
};

// The record behind a handle; null for null, stale or foreign handles.
WindowRecord* FindWindowRecord(HWND hwnd);
// Every live window in creation order. The pointers go stale when windows are destroyed:
// to destroy windows while walking, walk AllWindowHandles() instead.
std::vector<WindowRecord*> AllWindowRecords();
std::vector<HWND> AllWindowHandles();
// Destroys every top-level window (a backend going away).
void DestroyAllWindows();
// The top-level window holding `hwnd` (itself for a top-level window).
HWND TopLevelOf(HWND hwnd);

enum class WindowChange { Text, Geometry, Visibility, Enabled, ControlState, Scroll, Menu, Focus, Style };

// The non-client parts of a top-level window in pixels.
struct FrameInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct ScreenInfo {
  int width = 1024;
  int height = 768;
  int bitsPerPixel = 24;
  bool hasPalette = false;
  int dpiY = 96;
  // The window system's version, major in the high byte and minor in the low byte.
  int driverVersion = 0x0100;
  // What the window system puts around a captioned top-level window; the top includes the
  // caption, and its sizing border above the caption is as wide as the left side.
  FrameInsets frame{4, 24, 4, 4};
  int menuHeight = 20;
  int scrollBarWidth = 16;
  int CaptionHeight() const { return frame.top - frame.left; }
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The platform clock in milliseconds.
  virtual uint64_t NowMs() = 0;
  // Lets native input arrive (it posts or sends our messages). Waits at most `timeoutMs`
  // (-1: until something happened) when our queue is empty; returns when anything may have
  // been posted.
  virtual void ProcessNativeEvents(int timeoutMs) = 0;

  virtual void WindowCreated(HWND hwnd) = 0;
  // Called before the record goes.
  virtual void WindowDestroyed(HWND hwnd) = 0;
  virtual void WindowChanged(HWND hwnd, WindowChange what) = 0;
  // The model marked part of the window invalid: the native side may schedule a repaint.
  virtual void Invalidated(HWND hwnd) {}
  // A drawing context on the client area's retained surface.
  virtual std::unique_ptr<DrawingContext> CreateWindowDC(HWND hwnd) = 0;
  // A drawing context that only measures (fonts and metrics of the screen).
  virtual std::unique_ptr<DrawingContext> CreateMeasuringDC() = 0;
  // Moves the pixels of the window's surface by (dx, dy); what moves in from outside is left
  // as it was (ScrollWindow invalidates it).
  virtual void ScrollSurface(HWND hwnd, int dx, int dy) = 0;
  // Drawing ended on this window's surface: show it.
  virtual void SurfaceDrawn(HWND hwnd) {}
  virtual void DialogBuilt(HWND dialog) {}
  virtual void ModalBegin(HWND dialog) {}
  virtual void ModalEnd(HWND dialog) {}
  virtual void MenuChanged(HMENU menu) {}

  virtual ScreenInfo Screen() = 0;
  virtual bool PlacesWindows() { return true; }
  virtual FrameInsets TopLevelInsets(uint32_t style, bool hasMenu);
  // The screen holding most of a window's outer rectangle (one screen: the screen).
  virtual RECT ScreenAreaOf(const RECT& outer);
  // The dialog font's metrics (for dialog units).
  virtual TEXTMETRIC DialogFontMetrics() = 0;
  virtual TextMask RenderTextMask(const LOGFONT* font, const std::string& text) = 0;
  // Two-level, laid out in the box with the DrawText flags; width and height are at least 1.
  virtual TextMask RenderTextBlock(const LOGFONT* font, const std::string& text, int width,
                                   int height, UINT flags) = 0;
  // The width of a menu bar holding these titles on one line.
  virtual int MenuBarWidth(const std::vector<std::string>& titles);
  virtual std::vector<std::string> FontFamilies() = 0;

  virtual void ShowCursorShape(HCURSOR cursor) {}
  virtual POINT CursorPos() = 0;
  virtual void CaptureChanged(HWND hwnd) {}
  virtual void FocusChanged(HWND hwnd) {}

  // The clipboard as formats and bytes.
  virtual void ClipboardReplace(const std::map<UINT, std::vector<uint8_t>>& contents) = 0;
  // One format's bytes, converted from what is offered when needed; empty when not offered.
  virtual ClipboardBytes ClipboardData(UINT format) = 0;
  // The formats ClipboardData gives, without converting or transferring any contents (the
  // menus ask after every message).
  virtual std::set<UINT> ClipboardFormats() = 0;
  // Every offered format with its bytes.
  std::map<UINT, std::vector<uint8_t>> ClipboardRead();

  // Help window: show a page file, or close.
  virtual bool ShowHelpPage(const std::string& pageFile) = 0;
  virtual void CloseHelp() = 0;

  // The printers; null when the backend cannot print.
  virtual PrintSystem* Printing() { return nullptr; }

  // Screen capture (platform/screen_capture.h); a backend without it grabs nothing.
  virtual bool CanCaptureScreen() { return false; }
  // Returns once the window system has taken every hidden window of ours off the screen.
  virtual void WaitUntilHidden() {}
  // The whole screen at its depth; empty when it cannot be grabbed.
  virtual DeviceBitmap GrabScreen() { return {}; }
  // A full-screen window above all others showing `frozen`, and its removal.
  virtual void ShowScreenOverlay(const DeviceBitmap& frozen) {}
  virtual void HideScreenOverlay() {}
  // A drawing context on the overlay; null while none shows. ScreenDrawn: drawing ended.
  virtual std::unique_ptr<DrawingContext> CreateScreenDC() { return nullptr; }
  virtual void ScreenDrawn() {}
  // The window of another program under a screen point.
  virtual bool ScreenWindowAt(POINT point, ScreenWindow& window) { return false; }
  // The screen's system palette (palette screens).
  virtual LogPalette SystemPalette() { return {}; }
};

// The installed backend. Installing one resets the platform state (windows, queue, timers).
Backend& TheBackend();
bool HaveBackend();
void InstallBackend(Backend* backend);

// Backends report native input through these; they keep the model and the queue in step.
// Mouse messages go to the capturing window when there is one.
void PostMouseMessage(HWND hwnd, UINT message, POINT client, WPARAM keys);
void PostKeyMessage(HWND hwnd, UINT message, int virtualKey, uint32_t character, uint32_t modifiers);
// A wheel turned over a window (WM_MOUSEWHEEL or WM_MOUSEHWHEEL, delta as they carry it).
void PostWheelMessage(HWND hwnd, UINT message, int delta, WPARAM keys);
// The user moved or resized a top-level window: the record follows and WM_MOVE/WM_SIZE go out.
void NativeGeometryChanged(HWND hwnd, const RECT& outer);
// The window manager maximized, restored or minimized a top-level window: the record follows,
// and a change of maximizing sends WM_SIZE with its kind.
void NativeWindowStateChanged(HWND hwnd, bool maximized, bool minimized);
// The window system activated or deactivated a top-level window.
void NativeActivationChanged(HWND hwnd, bool active);
// A dropped list of files for a window that accepts them: posts WM_DROPFILES.
void PostDroppedFiles(HWND hwnd, std::vector<std::string> files);
// The user changed a control's state natively (typed, toggled, picked an item): the record follows.
void NativeTextChanged(HWND control, const std::string& text);
void NativeSelectionChanged(HWND control, int index, bool selected);
void NativeScrollPositionChanged(HWND control, int pos);
// The user clicked a button: auto check boxes and radio buttons change, WM_COMMAND is posted.
void NativeButtonClicked(HWND button);
// A mouse button went down on an owner-drawn button (`client`: the button's own coordinates).
// Its dialog gets the mouse message with the point in the dialog's client area, as a click
// that passes through a control does, so a drawn control such as a colour grid can tell where
// it was clicked; the click itself (BN_CLICKED) follows when the button is let go.
void NativeControlPressed(HWND control, UINT message, POINT client, WPARAM keys);
// The user chose a menu command of a window's menu bar: WM_COMMAND is posted.
void NativeMenuCommand(HWND hwnd, int command);
// The user moved a scroll bar: WM_HSCROLL/WM_VSCROLL is posted to the bar's owner (a scroll bar
// control's dialog with the control in lParam, or the window itself for SB_HORZ/SB_VERT).
void PostScrollAction(HWND hwnd, int bar, int code, int pos);
// The resource number behind a cursor or icon handle, 0 for a system one.
int CursorResourceId(HCURSOR cursor);
int IconResourceId(HICON icon);
// Sends WM_PAINT now when the window is invalid (the native side is about to show it).
void PaintIfInvalid(HWND hwnd);
// The background a control or dialog asks its dialog for (WM_CTLCOLOR), or its default.
COLORREF ControlBackground(HWND hwnd);
