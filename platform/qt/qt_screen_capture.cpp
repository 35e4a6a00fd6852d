// The X11 side of screen capture. The overlay shows the grab rather than drawing on the live
// root window, whose inverted pixels a compositing manager does not keep.
#include "platform/qt/qt_screen_capture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/messages.h"

#ifdef OMBRIX_HAVE_XCB
#include "platform/qt/qt_xcb.h"
#endif

namespace {

// A busy window manager can take a while to take a frame down.
constexpr int kUnmapWaitMs = 3000;
// Windows that were under ours repaint themselves when they are uncovered.
constexpr int kRepaintMs = 40;

#ifdef OMBRIX_HAVE_XCB
using qt_xcb::Reply;

// Null when no application object exists or Qt runs on another platform than X11. The connection
// belongs to Qt and must not be closed here.
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t Atom(xcb_connection_t* c, const char* name) { return qt_xcb::Atom(c, name, true); }

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window) {
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
  if (!tree) return {};
  // The child list lies inside the reply, so it is copied out before the reply is freed. The X
  // server gives it in stacking order, bottom first, which X11WindowAt relies on.
  xcb_window_t* kids = xcb_query_tree_children(tree.get());
  return std::vector<xcb_window_t>(kids, kids + xcb_query_tree_children_length(tree.get()));
}

// The window's ancestor just below the root: its window manager's frame, or itself.
xcb_window_t TopAncestor(xcb_connection_t* c, xcb_window_t window) {
  xcb_window_t root = Root(c);
  for (;;) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    // A window directly below the root is returned as it is; a client inside a frame yields the
    // frame. If a query fails, because the window has just gone for instance, the last one reached
    // is the answer.
    if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE) return window;
    window = tree->parent;
  }
}

bool Viewable(xcb_connection_t* c, xcb_window_t window) {
  Reply<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
  // Viewable means that the window and all its ancestors are mapped. A destroyed window gives no
  // reply and counts as not viewable, so a wait for it ends.
  return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool HasProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
  // A length of 0 asks for the property's type without its data; the type is none when the
  // property does not exist.
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr));
  return reply && reply->type != XCB_ATOM_NONE;
}

std::vector<uint32_t> Cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
  return qt_xcb::Property(c, window, property, XCB_ATOM_CARDINAL, 16);
}

// The window's rectangle on the screen, its border included.
RECT ScreenRectOf(xcb_connection_t* c, xcb_window_t window, bool withBorder) {
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  // A failed query gives an empty rectangle, which Inside finds to hold no point, so the search
  // passes over that window.
  if (!g) return {};
  Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(c), 0, 0), nullptr));
  if (!at) return {};
  // The translated origin is the corner inside the border, so the border is added on all four
  // sides. A 200 by 100 window at (100, 50) with border 2 gives {98, 48, 302, 152}.
  int border = withBorder ? g->border_width : 0;
  return {at->dst_x - border, at->dst_y - border, at->dst_x + g->width + border, at->dst_y + g->height + border};
}

// The client window inside a frame: the first window, breadth first, that carries WM_STATE.
xcb_window_t ClientOf(xcb_connection_t* c, xcb_window_t frame, xcb_atom_t wmState) {
  std::vector<xcb_window_t> level{frame};
  while (!level.empty()) {
    std::vector<xcb_window_t> next;
    for (xcb_window_t w : level) {
      // The frame itself is tested first, so a window without a separate frame is found as its own
      // client. Windows with no WM_STATE anywhere in their tree give XCB_WINDOW_NONE.
      if (HasProperty(c, w, wmState)) return w;
      for (xcb_window_t kid : Children(c, w)) next.push_back(kid);
    }
    level = std::move(next);
  }
  return XCB_WINDOW_NONE;
}

// Right and bottom are exclusive: a point on the shared edge of two adjoining windows belongs to
// just one of them.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
#endif

}  // namespace

bool X11CaptureAvailable() {
#ifdef OMBRIX_HAVE_XCB
  return Connection() != nullptr && QGuiApplication::primaryScreen() != nullptr;
#else
  return false;
#endif
}

DeviceBitmap GrabPrimaryScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // The conversion fixes the pixels at four bytes each, which the row copies below depend on. Rows
  // are copied one by one because the two images may pad them differently.
  QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  DeviceBitmap bitmap = CreateCompatibleBitmap(image.width(), image.height(), 32);
  if (!bitmap) return bitmap;
  // Format_RGB32 keeps blue, green, red and 0xFF in memory order: our 32-bit layout.
  for (int y = 0; y < bitmap.height; ++y) std::memcpy(bitmap.Row(y), image.constScanLine(y), size_t(bitmap.width) * 4);
  return bitmap;
}

WId ScreenFrameOf(QWidget* widget) {
#ifdef OMBRIX_HAVE_XCB
  xcb_connection_t* c = Connection();
  // internalWinId only reads the native window, where winId would create one; a widget that has
  // none yet gives 0.
  if (c && widget->internalWinId()) return WId(TopAncestor(c, xcb_window_t(widget->internalWinId())));
#else
  (void)widget;
#endif
  return 0;
}

void WaitUntilUnmapped(const std::vector<WId>& frames) {
#ifdef OMBRIX_HAVE_XCB
  xcb_connection_t* c = Connection();
  if (!c) return;
  // One deadline serves all the frames together, so the polling lasts about 3000 ms at most
  // however many there are. The thread sleeps and handles no Qt events meanwhile.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kUnmapWaitMs);
  for (WId frame : frames) {
    while (Viewable(c, xcb_window_t(frame)) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // This pause comes even when no frame had to be waited for or the deadline has passed.
  std::this_thread::sleep_for(std::chrono::milliseconds(kRepaintMs));
#else
  (void)frames;
#endif
}

bool X11WindowAt(POINT point, WId ignored, ScreenWindow& window) {
#ifdef OMBRIX_HAVE_XCB
  xcb_connection_t* c = Connection();
  if (!c) return false;
  xcb_window_t root = Root(c);
  std::vector<xcb_window_t> stack = Children(c, root);  // bottom to top
  xcb_atom_t wmState = Atom(c, "WM_STATE"), extents = Atom(c, "_NET_FRAME_EXTENTS");
  // Walks from the topmost window down, so the first hit is the one the user sees at that point.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    // The overlay lies on top and covers the screen; unless skipped it would be the answer for
    // every point.
    if (*it == xcb_window_t(ignored) || !Viewable(c, *it)) continue;
    RECT outer = ScreenRectOf(c, *it, true);
    if (!Inside(outer, point)) continue;
    xcb_window_t client = ClientOf(c, *it, wmState);
    // A window without a WM_STATE client stands for itself.
    if (client == XCB_WINDOW_NONE) client = *it;
    window.client = ScreenRectOf(c, client, false);
    window.frame = window.client;
    std::vector<uint32_t> sides = Cardinals(c, client, extents);  // left, right, top, bottom
    // The extents need all four values. A client at {100, 100, 500, 400} with sides 1, 1, 30, 1
    // gets the frame {99, 70, 501, 401}.
    if (sides.size() == 4) {
      window.frame = {window.client.left - int(sides[0]), window.client.top - int(sides[2]),
                      window.client.right + int(sides[1]), window.client.bottom + int(sides[3])};
    } else if (client != *it) {
      // Without extents, the reparenting window with its border is taken as the frame. A window
      // that is its own client keeps frame and client equal.
      window.frame = outer;
    }
    return true;
  }
  // Over the bare desktop the root window is the answer, so with a connection the call succeeds
  // for any point.
  window.frame = window.client = ScreenRectOf(c, root, false);
  return true;
#else
  (void)point, (void)ignored, (void)window;
  return false;
#endif
}

// Bypassing the window manager keeps it from framing or moving the overlay, which must lie exactly
// over the pixels it shows. The grab is copied into shown_, so the caller's bitmap is not needed
// afterwards.
CaptureOverlay::CaptureOverlay(const DeviceBitmap& frozen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::BypassWindowManagerHint),
      shown_(frozen.width, frozen.height, QImage::Format_RGB32) {
  for (int y = 0; y < frozen.height; ++y) std::memcpy(shown_.scanLine(y), frozen.Row(y), size_t(frozen.width) * 4);
  // The image fills the widget, so Qt need not clear the background first. Mouse tracking delivers
  // moves even while no button is down.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setGeometry(0, 0, frozen.width, frozen.height);
}

// Shown() lets others draw into this image; what they draw appears at the next paint.
void CaptureOverlay::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, shown_); }

namespace {
POINT GlobalPoint(const QMouseEvent* event) {
  QPoint p = event->globalPosition().toPoint();
  return {p.x(), p.y()};
}
}  // namespace

void CaptureOverlay::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PostScreenMouseMessage(WM_LBUTTONDOWN, GlobalPoint(event), MK_LBUTTON);
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent* event) {
  PostScreenMouseMessage(WM_MOUSEMOVE, GlobalPoint(event), (event->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0);
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent* event) {
  // The button is already up by now, so the held-button state is 0. Other buttons are dropped, as
  // on a press.
  if (event->button() == Qt::LeftButton) PostScreenMouseMessage(WM_LBUTTONUP, GlobalPoint(event), 0);
}

void CaptureOverlay::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) PostScreenKeyMessage(VK_ESCAPE);
}
