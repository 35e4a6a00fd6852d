// The program's backend on Qt 6 Widgets: one widget per window forwarding input as our
// messages, native widgets for the controls, retained surfaces for drawing, and our queue's
// waits on top of Qt's event loop. A QApplication must exist before it is created.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend.h"

class CaptureOverlay;
class QTextBrowser;
struct NativeWindow;

class QtPlatform : public Backend {
 public:
  QtPlatform();
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // The top-level window as it shows (with its children), and the modal dialogs above it at
  // their places, for screenshots.
  QImage GrabWithDialogs(HWND topLevel);
  // The widget that shows a window (tests).
  QWidget* WidgetOf(HWND hwnd) const;
  // The retained surface of a window (what its drawing produced).
  QImage SurfaceOf(HWND hwnd) const;

  // Backend.
  uint64_t NowMs() override;
  void ProcessNativeEvents(int timeoutMs) override;
  void WindowCreated(HWND hwnd) override;
  void WindowDestroyed(HWND hwnd) override;
  void WindowChanged(HWND hwnd, WindowChange what) override;
  void Invalidated(HWND hwnd) override;
  std::unique_ptr<DrawingContext> CreateWindowDC(HWND hwnd) override;
  std::unique_ptr<DrawingContext> CreateMeasuringDC() override;
  void ScrollSurface(HWND hwnd, int dx, int dy) override;
  void SurfaceDrawn(HWND hwnd) override;
  void MenuChanged(HMENU menu) override;
  ScreenInfo Screen() override;
  RECT ScreenAreaOf(const RECT& outer) override;
  bool PlacesWindows() override;
  TEXTMETRIC DialogFontMetrics() override;
  TextMask RenderTextMask(const LOGFONT* font, const std::string& text) override;
  TextMask RenderTextBlock(const LOGFONT* font, const std::string& text, int width, int height,
                           UINT flags) override;
  std::vector<std::string> FontFamilies() override;
  int MenuBarWidth(const std::vector<std::string>& titles) override;
  void ShowCursorShape(HCURSOR cursor) override;
  POINT CursorPos() override;
  void CaptureChanged(HWND hwnd) override;
  void FocusChanged(HWND hwnd) override;
  void ClipboardReplace(const std::map<UINT, std::vector<uint8_t>>& contents) override;
  ClipboardBytes ClipboardData(UINT format) override;
  std::set<UINT> ClipboardFormats() override;
  bool ShowHelpPage(const std::string& pageFile) override;
  void CloseHelp() override;
  PrintSystem* Printing() override;
  bool CanCaptureScreen() override;
  void WaitUntilHidden() override;
  DeviceBitmap GrabScreen() override;
  void ShowScreenOverlay(const DeviceBitmap& frozen) override;
  void HideScreenOverlay() override;
  std::unique_ptr<DrawingContext> CreateScreenDC() override;
  void ScreenDrawn() override;
  bool ScreenWindowAt(POINT point, ScreenWindow& window) override;

  // Used by the widgets.
  QImage& Surface(HWND hwnd);
  // The outer rectangle of a top-level window whose widget (menu bar, client area and scroll
  // bars) has the geometry `widget`.
  RECT WithDecoration(HWND hwnd, const QRect& widget);
  void LayOut(HWND hwnd);
  void NoteMouseOver(QWidget* widget) { mouseWidget_ = widget; }

 private:
  void ApplyGeometry(HWND hwnd);
  void BuildMenuBar(HWND hwnd);
  void SyncControl(HWND hwnd);
  void SyncScrollBars(HWND hwnd);
  void Show(HWND hwnd, bool show);

  std::map<uint32_t, std::unique_ptr<NativeWindow>> windows_;
  std::map<uint32_t, QImage> surfaces_;
  QImage scratch_;
  QPointer<QWidget> mouseWidget_;
  QMetaObject::Connection focusTracking_;
  QTextBrowser* help_ = nullptr;
  HWND captured_ = nullptr;
  std::unique_ptr<PrintSystem> printing_;
  // Frames of the top-level windows hidden since the last wait for them to leave the screen.
  std::vector<WId> unmapping_;
  std::unique_ptr<CaptureOverlay> overlay_;  // made at first use: start-up never waits on CUPS
  bool waitOverride_ = false;
  int processDepth_ = 0;
  uint64_t clockStart_ = 0;
  int menuHeight_ = 0;
  FrameInsets frame_;
};
