// Xvfb picks a free display itself (-displayfd); openbox is running once it has put its
// check window on the root. Everything else is plain xcb.
#include "x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// xcb hands out replies in malloc'ed memory that the caller has to free(), so a Reply must not
// fall back on delete.
struct FreeReply {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Returns the child's pid, or -1 when fork fails. It does not report whether the program could be
// run, as that is known only in the child. `environment` is added to what the child inherits, and
// keepFd is the one descriptor from 3 up that the child keeps, -1 for none.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int keepFd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  // putenv stores the pointer it is given, so each entry needs a copy of its own; exec replaces
  // the whole memory, so nothing has to free it.
  for (const std::string& e : environment) putenv(strdup(e.c_str()));
  int null = open("/dev/null", O_RDWR);
  dup2(null, 1);
  dup2(null, 2);
  // Without this the child would hold on to the parent's pipe ends and X connections, and closing
  // them in the parent would not end them.
  for (int fd = 3; fd < 256; ++fd) {
    if (fd != keepFd) close(fd);
  }
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when execvp failed. _exit skips the exit handlers and stdio buffers copied from
  // the parent, which would otherwise run or be written twice.
  _exit(127);
}

// Asks with SIGTERM, polls for up to about a second (100 turns of 10 ms), then kills. A pid of 0
// or -1 must not get as far as kill(), where it means a whole group of processes.
void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A child reaped in the loop makes this call return -1, not 0, so SIGKILL goes only to one that
  // is still running.
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  pid = -1;
}

// The display number Xvfb writes once it listens; empty when it ended first.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  char c;
  while (read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

}  // namespace

// A failing step sets problem_ and returns, which leaves Ok() false; the destructor still runs and
// stops whatever was started by then.
XSession::XSession(int width, int height) : width_(width), height_(height) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    problem_ = "no pipe";
    return;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {},
                  pipeFds[1]);
  // The parent's write end has to be closed before reading: while it is open, a server that ends
  // without writing would never give end of file, and the read would wait forever.
  close(pipeFds[1]);
  std::string number = ReadDisplayNumber(pipeFds[0]);
  close(pipeFds[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not start (Debian: xvfb)";
    return;
  }
  display_ = ":" + number;
  connection_ = xcb_connect(display_.c_str(), nullptr);
  if (xcb_connection_has_error(connection_)) {
    // xcb_connect returns an object even on failure, and that has to be released too. The null
    // pointer then makes Ok() false and keeps the destructor from disconnecting again.
    xcb_disconnect(connection_);
    connection_ = nullptr;
    problem_ = "cannot connect to Xvfb on " + display_;
    return;
  }
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  windowManager_ = Spawn({"openbox"}, {"DISPLAY=" + display_});
  auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline && !wmRunning_) {
    wmRunning_ = !Cardinals(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
    // Ends the wait early when openbox is gone. This call has reaped it, so its pid may be used
    // again by another process and must not reach Stop().
    if (waitpid(windowManager_, nullptr, WNOHANG) == windowManager_) {
      windowManager_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!wmRunning_) problem_ = "openbox did not start (Debian: openbox)";
}

// The server goes last, because this connection and openbox are both its clients.
XSession::~XSession() {
  if (connection_) xcb_disconnect(connection_);
  Stop(windowManager_);
  Stop(server_);
}

// The 0 lets the server create a name it does not know yet. The result is XCB_ATOM_NONE when the
// request fails.
xcb_atom_t XSession::Atom(const std::string& name) {
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, uint16_t(name.size()), name.c_str()), nullptr));
  return reply ? reply->atom : XCB_ATOM_NONE;
}

// Empty when the window is gone, the property is missing (format 0) or has another type than asked
// for, so callers cannot tell these apart. At most 4096 values are read.
std::vector<uint32_t> XSession::Cardinals(xcb_window_t window, const std::string& property, xcb_atom_t type) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, Atom(property), type, 0, 4096), nullptr));
  if (!reply || reply->format != 32) return {};
  auto* values = static_cast<uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: four frame sides arrive as 16 bytes, 16 / 4 = 4 values.
  return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t XSession::FindWindow(const std::string& title) {
  for (uint32_t window : Cardinals(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
    Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 1024),
        nullptr));
    // The window may have closed since the list was read.
    if (!name) continue;
    std::string text(static_cast<const char*>(xcb_get_property_value(name.get())),
                     size_t(xcb_get_property_value_length(name.get())));
    if (text.find(title) != std::string::npos) return window;
  }
  return 0;
}

// Looks before it checks the time, so even with `ms` 0 the window is sought once.
xcb_window_t XSession::WaitForWindow(const std::string& title, int ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (xcb_window_t window = FindWindow(title)) return window;
    if (Clock::now() > deadline) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// A managed window usually sits inside its frame, so its own x and y count from there; translating
// its corner 0,0 to the root gives the place on the screen. All zeros when the window is gone.
XRect XSession::Geometry(xcb_window_t window) {
  XRect r;
  Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
  if (!size || !at) return r;
  return {at->dst_x, at->dst_y, size->width, size->height};
}

// Settled means 600 ms without a change, and each change starts that time again: after a move at
// 500 ms the answer comes at about 1100 ms. When `ms` runs out first, the last geometry seen is
// returned without any sign of it.
XRect XSession::SettledGeometry(xcb_window_t window, int ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  XRect last = Geometry(window);
  auto stableSince = Clock::now();
  while (Clock::now() < deadline && Clock::now() - stableSince < std::chrono::milliseconds(600)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    XRect now = Geometry(window);
    if (now.x != last.x || now.y != last.y || now.width != last.width || now.height != last.height) {
      last = now;
      stableSince = Clock::now();
    }
  }
  return last;
}

// The property lists left, right, top, bottom, the order of XFrame's fields. All zeros when it is
// not set.
XFrame XSession::FrameExtents(xcb_window_t window) {
  std::vector<uint32_t> sides = Cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
  if (sides.size() != 4) return {};
  return {int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
}

std::vector<std::string> XSession::AtomNames(xcb_window_t window, const std::string& property) {
  std::vector<std::string> names;
  for (uint32_t atom : Cardinals(window, property, XCB_ATOM_ATOM)) {
    Reply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
    if (name) names.emplace_back(xcb_get_atom_name_name(name.get()), size_t(xcb_get_atom_name_name_length(name.get())));
  }
  return names;
}

// The request goes to the root window with the substructure masks, where a window manager listens.
// It returns before anything has changed, so callers have to wait for the new geometry.
void XSession::RequestMaximized(xcb_window_t window, bool maximized) {
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = window;
  ask.type = Atom("_NET_WM_STATE");
  ask.data.data32[0] = maximized ? 1 : 0;  // add, remove
  ask.data.data32[1] = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
  ask.data.data32[2] = Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
  ask.data.data32[3] = 1;  // from an application
  xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection_);
}

std::vector<xcb_window_t> XSession::StackingOrder() {
  std::vector<uint32_t> order = Cardinals(root_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
  return std::vector<xcb_window_t>(order.begin(), order.end());
}

void XSession::PressReturn(xcb_window_t window) {
  constexpr uint32_t kReturnKeysym = 0xff0d;
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  int count = setup->max_keycode - setup->min_keycode + 1;
  Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, uint8_t(count)), nullptr));
  if (!map) return;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  xcb_keycode_t keycode = 0;
  // The table is flat, with keysyms_per_keycode entries for each key. With 7 per key and a lowest
  // keycode of 8, index 196 belongs to keycode 8 + 196 / 7 = 36.
  for (int i = 0; i < count * map->keysyms_per_keycode && !keycode; ++i) {
    if (syms[i] == kReturnKeysym) keycode = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
  }
  // Press and release events share one layout, so one struct serves both.
  for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
    xcb_key_press_event_t key{};
    key.response_type = type;
    key.detail = keycode;
    key.time = XCB_CURRENT_TIME;
    key.root = root_;
    key.event = window;
    key.same_screen = 1;
    xcb_send_event(connection_, 1, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                   reinterpret_cast<const char*>(&key));
  }
  xcb_flush(connection_);
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
    : pid_(Spawn(arguments, environment)) {}

// Blocks until the child has ended, so whatever it held, such as the clipboard, is given up by
// then.
ChildProcess::~ChildProcess() { Stop(pid_); }

void XSession::PaintRoot(uint32_t colour) {
  xcb_change_window_attributes(connection_, root_, XCB_CW_BACK_PIXEL, &colour);
  // A new background shows only where the server paints again; a width and height of 0 reach to
  // the window's far edges, so this clears all of the root.
  xcb_clear_area(connection_, 0, root_, 0, 0, 0, 0);
  xcb_flush(connection_);
}

xcb_window_t XSession::CreatePatternWindow(const std::string& title, const XRect& place, uint32_t colour,
                                           const XRect& inner, uint32_t innerColour) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  xcb_window_t window = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, int16_t(place.x), int16_t(place.y),
                    uint16_t(place.width), uint16_t(place.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL, &colour);
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      uint32_t(title.size()), title.c_str());
  // FindWindow reads this property and not WM_NAME, so the window can be found by title only with
  // it.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 8,
                      uint32_t(title.size()), title.c_str());
  // Where the window asks to stand: openbox follows a program's position request.
  uint32_t hints[18] = {1 | 4 | 8, uint32_t(place.x), uint32_t(place.y), uint32_t(place.width), uint32_t(place.height)};
  // The flags 1 | 4 | 8 mark the position as given by user and program and the size as given by
  // the program; the fields left at zero are not flagged.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                      18, hints);
  xcb_window_t child = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, child, window, int16_t(inner.x), int16_t(inner.y),
                    uint16_t(inner.width), uint16_t(inner.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL, &innerColour);
  // The child becomes visible only with its parent, so mapping it first lets both appear together.
  xcb_map_window(connection_, child);
  xcb_map_window(connection_, window);
  xcb_flush(connection_);
  return window;
}

// `actions` is split into words by the shell and may chain several xdotool commands. The result is
// true when xdotool ran and ended with 0.
bool XSession::Pointer(const std::string& actions) {
  std::string command = "DISPLAY=" + display_ + " xdotool " + actions + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}
