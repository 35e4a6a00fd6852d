// _NET_REQUEST_FRAME_EXTENTS on a window that is never mapped: the window manager writes the
// frame it would draw into _NET_FRAME_EXTENTS, which we wait for a short while.
#include "platform/qt/qt_frame_extents.h"

#include <QGuiApplication>

#ifdef OMBRIX_HAVE_XCB
#include <unistd.h>

#include <future>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/qt/qt_xcb.h"

namespace {

// The same question can be put over two connections. StartFrameQuery runs it on a second thread
// with a connection of its own and leaves the result in earlyAnswer; WindowManagerFrame collects
// that result, blocking until the thread is done, and falls back to Qt's connection when there is
// none. Both ways end in AskFrame. Without XCB the two entry points do nothing and report empty
// insets.
constexpr int kWaitSteps = 500;
constexpr useconds_t kStepMicroseconds = 1000;

using qt_xcb::Reply;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) { return qt_xcb::Atom(c, name, false); }

std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  return qt_xcb::Property(c, window, property, type, 1024);
}

// A window manager that does not list the request would leave AskFrame polling through its whole
// wait.
bool WindowManagerAnswers(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
  for (uint32_t atom : Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)) {
    if (atom == request) return true;
  }
  return false;
}

FrameInsets AskFrame(xcb_connection_t* c, const xcb_screen_t& screen) {
  xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (!WindowManagerAnswers(c, screen.root, request)) return {};
  xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  xcb_window_t probe = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen.root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen.root_visual, 0, nullptr);
  xcb_atom_t normal = Atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &normal);
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = probe;
  ask.type = request;
  // Sent to the root with the substructure masks, because the window manager is the client
  // listening there.
  xcb_send_event(c, 0, screen.root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(c);
  FrameInsets frame;
  // 500 sleeps of 1000 microseconds give up after about half a second, leaving the insets empty.
  for (int step = 0; step < kWaitSteps; ++step) {
    std::vector<uint32_t> sides = Property(c, probe, extents, XCB_ATOM_CARDINAL);
    if (sides.size() == 4) {  // left, right, top, bottom
      // The property puts right before top, the insets top before right: 1, 2, 30, 4 becomes {1,
      // 30, 2, 4}.
      frame = {int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3])};
      break;
    }
    usleep(kStepMicroseconds);
  }
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return frame;
}

FrameInsets AskOnFirstScreen(xcb_connection_t* c) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return screen ? AskFrame(c, *screen) : FrameInsets{};
}

// Nothing when the display cannot be reached from here.
std::optional<FrameInsets> AskOnOwnConnection() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  std::optional<FrameInsets> frame;
  if (!xcb_connection_has_error(c)) frame = AskOnFirstScreen(c);
  // XCB wants a failed connection released as well.
  xcb_disconnect(c);
  return frame;
}

std::future<std::optional<FrameInsets>> earlyAnswer;

}  // namespace

void StartFrameQuery() {
  if (qGuiApp || earlyAnswer.valid() || qgetenv("DISPLAY").isEmpty()) return;
  try {
    earlyAnswer = std::async(std::launch::async, AskOnOwnConnection);
  } catch (const std::system_error&) {
    // No thread to spare: asked on Qt's connection later.
  }
}

FrameInsets WindowManagerFrame() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return {};
  // get() empties the future, so a later call asks on Qt's connection. Early insets that are empty
  // still count as an answer; only nullopt leads to a second query.
  std::optional<FrameInsets> early = earlyAnswer.valid() ? earlyAnswer.get() : std::nullopt;
  return early ? *early : AskOnFirstScreen(c);
}

#else

void StartFrameQuery() {}
FrameInsets WindowManagerFrame() { return {}; }

#endif
