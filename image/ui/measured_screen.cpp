/*
 * Queries the system metrics anew on each call, so a changed display mode is picked up.
 */
#include "image/ui/measured_screen.h"

#include "platform/graphics.h"

ScreenMetrics MeasuredScreen() {
  ScreenMetrics screen;
  screen.cxScreen = GetSystemMetrics(SM_CXSCREEN);
  screen.cyScreen = GetSystemMetrics(SM_CYSCREEN);
  // Client area of a maximized window, so smaller than the screen by at least the caption.
  screen.cxFullScreen = GetSystemMetrics(SM_CXFULLSCREEN);
  screen.cyFullScreen = GetSystemMetrics(SM_CYFULLSCREEN);
  screen.cyMenu = GetSystemMetrics(SM_CYMENU);
  return screen;
}
