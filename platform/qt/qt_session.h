// The display session the program starts in.
#pragma once

// An X server answers on $DISPLAY (on a Wayland session: XWayland).
bool XServerReachable();
