// The widgets that show our windows: a surface widget for every window that draws (class
// windows, dialogs, static texts, group boxes, owner-drawn buttons) and a frame widget for
// top-level windows with their menu bar and scroll bars.
#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/window.h"

class QAction;
class QMenuBar;
class QScrollBar;
class QtPlatform;

// Everything the backend keeps for one window.
struct NativeWindow {
  HWND hwnd = nullptr;
  QWidget* outer = nullptr;   // positioned and shown: the frame of a top-level window, or the control
  QWidget* client = nullptr;  // holds the children; the surface for windows that draw
  QMenuBar* menuBar = nullptr;
  std::vector<std::pair<QAction*, int>> menuActions;  // the menu bar's command items
  QScrollBar* hbar = nullptr;  // the window's own scroll bars (WS_HSCROLL, WS_VSCROLL)
  QScrollBar* vbar = nullptr;
  bool topLevel = false;
  bool syncing = false;  // set while the model is copied into a native widget
};

// How a surface widget treats the mouse.
enum class SurfaceRole { Window, Label, OwnerDrawnButton };

class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(QtPlatform& platform, HWND hwnd, SurfaceRole role, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Mouse(QMouseEvent* event, UINT message);
  QtPlatform& platform_;
  HWND hwnd_;
  SurfaceRole role_;
};

// A popup without caption or border (the toolbar, its legend): a frameless tool window above its
// owner that never takes the activation or the keyboard focus.
bool IsToolPopup(uint32_t style);

class FrameWidget : public QWidget {
 public:
  FrameWidget(QtPlatform& platform, HWND hwnd, QWidget* owner, bool dialog);

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void GeometryChanged();
  QtPlatform& platform_;
  HWND hwnd_;
};

// A popup without caption, border or frame that is not a dialog: shown frameless, full
// screen, above the other windows.
bool IsBareSurface(HWND hwnd);

// A Qt key event as our key message (key down or up) for a window.
void PostQtKey(HWND hwnd, QKeyEvent* event, bool down);
