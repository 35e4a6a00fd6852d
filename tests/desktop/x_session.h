// A private X server (Xvfb) with a window manager (openbox) for tests that need real window
// management, and what the tests ask of it: windows by title, their geometry and frame,
// their state, and the window manager's maximize request.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <string>
#include <vector>

struct XRect {
  int x = 0, y = 0, width = 0, height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
};

struct XFrame {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class XSession {
 public:
  // Starts Xvfb with one screen of width x height and openbox on it; Ok() tells whether both
  // run, Problem() why not.
  XSession(int width, int height);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ok() const { return connection_ != nullptr && wmRunning_; }
  const std::string& Problem() const { return problem_; }
  const std::string& Display() const { return display_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The managed window whose title contains `title`, 0 while there is none.
  xcb_window_t FindWindow(const std::string& title);
  // Waits up to `ms` for such a window.
  xcb_window_t WaitForWindow(const std::string& title, int ms);
  // The window's own area (inside the frame) on the screen.
  XRect Geometry(xcb_window_t window);
  // Waits until the geometry has stayed the same for a while (at most `ms`), and returns it.
  XRect SettledGeometry(xcb_window_t window, int ms);
  XFrame FrameExtents(xcb_window_t window);
  // The names of the atoms in a property of atoms (_NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS).
  std::vector<std::string> AtomNames(xcb_window_t window, const std::string& property);
  // A property of 32-bit values of any type (_MOTIF_WM_HINTS).
  std::vector<uint32_t> Values(xcb_window_t window, const std::string& property) {
    return Cardinals(window, property, XCB_ATOM_ANY);
  }
  // Asks the window manager to maximize (true) or restore (false) the window, as its title-bar
  // button does.
  void RequestMaximized(xcb_window_t window, bool maximized);
  // The managed windows from the bottom of the stack to the top.
  std::vector<xcb_window_t> StackingOrder();
  // Presses and releases Return in the window (an event sent to it, as a typed key is).
  void PressReturn(xcb_window_t window);
  // Paints the root window (the desktop) in one colour (0xRRGGBB on the 24-bit screen).
  void PaintRoot(uint32_t colour);
  // A managed top-level window of `title` at `place` in `colour`, holding a child window of
  // `innerColour` at `inner` (in the window's own coordinates); the server paints both.
  xcb_window_t CreatePatternWindow(const std::string& title, const XRect& place, uint32_t colour, const XRect& inner,
                                   uint32_t innerColour);
  // Moves the pointer and presses or releases the left button, as the user does (XTEST,
  // through xdotool).
  bool Pointer(const std::string& actions);

 private:
  xcb_atom_t Atom(const std::string& name);
  std::vector<uint32_t> Cardinals(xcb_window_t window, const std::string& property, xcb_atom_t type);

  pid_t server_ = -1, windowManager_ = -1;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  bool wmRunning_ = false;
  std::string display_, problem_;
  int width_, height_;
};

// A child process started with `arguments` and extra environment; ended (and waited for) when
// the object goes.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

 private:
  pid_t pid_ = -1;
};
