// Screen capture on Qt's X11 platform: the screen grabbed once through Qt, a full-screen
// overlay showing the grab that takes the mouse and Esc for the capture, our windows' wait
// until the X server has unmapped them, and other programs' windows found through the X server
// (the window under the pointer, WM_STATE for the client window, _NET_FRAME_EXTENTS for the
// frame around it).
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "platform/screen_capture.h"

// Whether this session is on an X server that we can ask.
bool X11CaptureAvailable();
// The whole primary screen, 32 bits per pixel; empty when Qt cannot grab it.
DeviceBitmap GrabPrimaryScreen();
// The window manager's frame around a shown top-level widget (the widget's own window when it
// has none): asked while the widget is still managed, since once it is hidden the window
// manager gives the widget back to the root and keeps its frame on the screen a while longer.
WId ScreenFrameOf(QWidget* widget);
// Waits (a short while at most) until none of these frames is on the screen any more, then
// lets the windows they uncovered repaint.
void WaitUntilUnmapped(const std::vector<WId>& frames);
// The window under a screen point, leaving out `ignored` (the overlay).
bool X11WindowAt(POINT point, WId ignored, ScreenWindow& window);

// The overlay: the frozen screen, what the screen's drawing context drew on it, and the
// mouse and Esc forwarded to the window holding the mouse capture.
class CaptureOverlay : public QWidget {
 public:
  explicit CaptureOverlay(const DeviceBitmap& frozen);
  QImage& Shown() { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage shown_;
};
