// The window manager's frame around a normal top-level window, asked of it before any of our
// windows shows, so that windows can be sized and placed frame and caption included.
#pragma once

#include "platform/backend.h"

// Asks the window manager on a connection of its own, on a second thread, so that the answer is
// there by the time Qt has started; before the QApplication exists. Without it the question is
// asked on Qt's connection when the frame is wanted.
void StartFrameQuery();

// The frame the window manager would give a normal window (its _NET_FRAME_EXTENTS), or none
// when there is no X11 window manager that tells.
FrameInsets WindowManagerFrame();
