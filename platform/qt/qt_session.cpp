/*
 * Tells whether an X server answers by opening a trial connection and closing it; without XCB, a
 * non-empty DISPLAY is enough.
 */
#include "platform/qt/qt_session.h"

#include <cstdlib>

#ifdef OMBRIX_HAVE_XCB
#include <xcb/xcb.h>
#endif

bool XServerReachable() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
#ifdef OMBRIX_HAVE_XCB
  xcb_connection_t* c = xcb_connect(display, nullptr);
  // xcb_connect returns an object even on failure, so the error check decides.
  bool reached = c && !xcb_connection_has_error(c);
  if (c) xcb_disconnect(c);
  return reached;
#else
  return true;
#endif
}
