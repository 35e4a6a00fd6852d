// The screen as the capture commands see it: hiding the program's windows until the window
// system has taken them off the screen, one grab of the whole screen that every later copy is
// cut from, a full-screen overlay showing that grab while the user picks a window or drags a
// rectangle (the screen's drawing context draws on it), and the windows of other programs.
#pragma once

#include <vector>

#include "platform/device_bitmap.h"
#include "platform/types.h"

// A window of any program: its outer rectangle (the window manager's frame included) and its
// client area, in screen pixels, right and bottom exclusive.
struct ScreenWindow {
  RECT frame;
  RECT client;
};

// Whether the screen's pixels can be grabbed and its windows found here (not on Wayland).
bool ScreenCaptureAvailable();
// Hides every shown top-level window of the program and waits until none of them is on the
// screen any more; returns them, for ShowWindows.
std::vector<HWND> HideProgramWindows();
// Shows the windows again (SW_SHOWNORMAL), in order.
void ShowWindows(const std::vector<HWND>& windows);
// Grabs the whole screen once; with `overlay` it is shown above everything, and the mouse
// and Esc on it go to the window that holds the mouse capture. False when nothing could be
// grabbed.
bool FreezeScreen(bool overlay);
// Takes the overlay away and drops the grab.
void ThawScreen();
// The part of the grab inside `rect` (screen pixels, exclusive), at the screen's depth; empty
// when nothing of it is on the screen or no grab is held.
DeviceBitmap CopyFrozenScreen(const RECT& rect);
// The window under a screen point (on X11 the desktop's own where no other is); false when
// there is none.
bool WindowFromScreenPoint(POINT point, ScreenWindow& window);

// Backends report input on the overlay through these: a mouse message at a screen point, or
// a key, for the window holding the mouse capture (nothing happens without one).
void PostScreenMouseMessage(UINT message, POINT screen, WPARAM keys);
void PostScreenKeyMessage(int virtualKey);
