// The test backend: in-memory windows and surfaces, a manual clock, scripted answers for
// modal dialogs and message boxes, an in-memory clipboard, screen and help window.
// A test creates one HeadlessPlatform; it installs itself and resets the platform state.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_printer.h"
#include "platform/headless/soft_dc.h"

// What a test does in a dialog when it opens, step by step; each step runs when the dialog's
// loop would wait for the user. "When dialog 38 opens: type 15 into 104, press OK":
//   platform.WhenDialogOpens(38).Type(104, "15").Press(IDOK);
class DialogScript {
 public:
  // Sets an edit's text as typing does (EN_CHANGE follows).
  DialogScript& Type(int id, const std::string& text);
  // Clicks a button (auto check boxes and radio buttons change first).
  DialogScript& Press(int id);
  // Clicks an owner-drawn button at (x, y) of its client area: the dialog hears of the button
  // going down there, then of the click.
  DialogScript& Click(int id, int x, int y);
  // Picks item `index` of a list box or drop-down list (the selection notification follows).
  DialogScript& Choose(int id, int index);
  // Moves a scroll bar control: WM_HSCROLL or WM_VSCROLL with the code and thumb position.
  DialogScript& Scroll(int id, int code, int thumb = 0);
  // Closes the dialog from its system menu (WM_CLOSE).
  DialogScript& Close();
  // Any other action on the dialog.
  DialogScript& Do(std::function<void(HWND dialog)> action);

  std::deque<std::function<void(HWND)>> steps;
};

// A control as it stood when its dialog first waited for the user.
struct ControlSnapshot {
  std::string className;
  std::string text;
  bool visible = false;
  bool enabled = false;
  int check = 0;
  std::vector<std::string> items;
  int selection = -1;
  ScrollState scroll;
  std::vector<std::string> drawnTexts;  // texts painted on the control
};

struct OpenedDialog {
  int templateId = 0;
  std::string caption;
  std::map<int, ControlSnapshot> controls;
  bool scripted = false;
  // The drawn texts of control `id`, joined by line breaks.
  std::string DrawnText(int id) const;
};

// A 256-entry system palette: the colour cube of 8 red, 8 green and 4 blue levels.
LogPalette CubeSystemPalette();

class HeadlessPlatform : public Backend {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // The next opening of dialog `templateId` (0: of any dialog without a script of its own)
  // runs this script; scripts for the same dialog are used in the order they were given.
  DialogScript& WhenDialogOpens(int templateId);
  // Dialogs that opened, in order, as they stood when they first waited for the user. A dialog
  // without a script (or whose script ran out) is closed with WM_CLOSE and listed in
  // `unscriptedDialogs`.
  std::vector<OpenedDialog> openedDialogs;
  std::vector<int> unscriptedDialogs;

  // The manual clock: timers come due only when it moves. While a loop waits with nothing
  // else to do, the clock jumps to the next timer (up to `idleLimitMs` of waiting; then, and
  // when no timer can ever come, the wait ends with WM_QUIT -1 and `idleStops` counts it).
  void AdvanceClock(uint64_t ms) { nowMs_ += ms; }
  uint64_t idleLimitMs = 3600 * 1000;
  int idleStops = 0;

  ScreenInfo screen;
  bool placesWindows = true;  // false: like a Wayland session
  TEXTMETRIC dialogFont = TinyFontMetrics(nullptr);
  POINT cursorPos{0, 0};
  std::vector<std::string> fontFamilies{"Courier", "Helv", "System"};

  // The last cursor shape shown, captures and focus seen by the backend.
  HCURSOR shownCursor = nullptr;
  std::map<UINT, std::vector<uint8_t>> clipboard;
  std::vector<std::string> helpPages;
  bool helpOpen = false;
  // The printers and what was printed.
  HeadlessPrintSystem printing;

  // The screen's pixels as capture grabs them (screen.width x screen.height, light grey until
  // a test paints them), at the depth of `screen`: 8-bit screens through `systemPalette`, 4-bit
  // ones through the 16 Windows colours. Other programs' windows, topmost first; the overlay
  // a capture shows (the frozen screen and what was drawn on it); `canCapture` false: like a
  // Wayland session.
  SoftSurface screenPixels;
  std::vector<ScreenWindow> screenWindows;
  LogPalette systemPalette = CubeSystemPalette();
  bool canCapture = true;
  bool overlayShown = false;
  SoftSurface overlay;

  // Surfaces of the windows (client pixels and drawn texts).
  const SoftSurface* SurfaceOf(HWND hwnd) const;
  COLORREF PixelAt(HWND hwnd, int x, int y) const;

  // Backend.
  uint64_t NowMs() override { return nowMs_; }
  void ProcessNativeEvents(int timeoutMs) override;
  void WindowCreated(HWND hwnd) override;
  void WindowDestroyed(HWND hwnd) override;
  void WindowChanged(HWND hwnd, WindowChange what) override {}
  std::unique_ptr<DrawingContext> CreateWindowDC(HWND hwnd) override;
  std::unique_ptr<DrawingContext> CreateMeasuringDC() override;
  void ScrollSurface(HWND hwnd, int dx, int dy) override;
  void ModalBegin(HWND dialog) override;
  void ModalEnd(HWND dialog) override;
  ScreenInfo Screen() override { return screen; }
  bool PlacesWindows() override { return placesWindows; }
  TEXTMETRIC DialogFontMetrics() override { return dialogFont; }
  TextMask RenderTextMask(const LOGFONT* font, const std::string& text) override;
  TextMask RenderTextBlock(const LOGFONT* font, const std::string& text, int width, int height,
                           UINT flags) override;
  std::vector<std::string> FontFamilies() override { return fontFamilies; }
  void ShowCursorShape(HCURSOR cursor) override { shownCursor = cursor; }
  POINT CursorPos() override { return cursorPos; }
  void ClipboardReplace(const std::map<UINT, std::vector<uint8_t>>& contents) override { clipboard = contents; }
  // Copied out, as a transfer from the system's clipboard is.
  ClipboardBytes ClipboardData(UINT format) override {
    auto it = clipboard.find(format);
    return it == clipboard.end() ? ClipboardBytes{} : ClipboardBytes(it->second);
  }
  std::set<UINT> ClipboardFormats() override {
    std::set<UINT> formats;
    for (const auto& entry : clipboard) formats.insert(entry.first);
    return formats;
  }
  bool ShowHelpPage(const std::string& pageFile) override;
  void CloseHelp() override { helpOpen = false; }
  PrintSystem* Printing() override { return &printing; }
  bool CanCaptureScreen() override { return canCapture; }
  DeviceBitmap GrabScreen() override;
  void ShowScreenOverlay(const DeviceBitmap& frozen) override;
  void HideScreenOverlay() override { overlayShown = false; }
  std::unique_ptr<DrawingContext> CreateScreenDC() override;
  bool ScreenWindowAt(POINT point, ScreenWindow& window) override;
  LogPalette SystemPalette() override { return systemPalette; }

 private:
  struct Modal {
    HWND dialog = nullptr;
    std::unique_ptr<DialogScript> script;
    size_t record = 0;  // index in openedDialogs
    bool snapshotTaken = false;
    int closeAttempts = 0;
  };
  void Snapshot(Modal& modal);
  void WaitIdle(int timeoutMs);

  uint64_t nowMs_ = 1000;
  uint64_t idleWaitedMs_ = 0;
  std::map<int, std::deque<std::unique_ptr<DialogScript>>> scripts_;
  std::vector<Modal> modals_;
  std::map<uint32_t, SoftSurface> surfaces_;
  SoftSurface scratch_;
};
