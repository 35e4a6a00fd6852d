// Capture mode: while a capture command lets the user pick a window or drag a rectangle, the
// main window's mouse goes to the capture (it holds the mouse capture, hidden, over the frozen
// screen) and Esc cancels; the rubber band is inverted on the screen's drawing context.
#pragma once

#include "platform/window.h"

// Arms capture mode (with the rubber band for a drag), takes the mouse and waits in the pump
// for a button press and its release; the two corners, in screen coordinates. False when the
// user pressed Esc or the program is stopping.
bool TrackCaptureMouse(bool rubberBand, POINT& start, POINT& end);
// The main window's part while capture mode is armed: true when the message was the capture's.
bool CaptureModeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Inverts the one-pixel frame between the two corners on the screen; twice restores it.
void DrawRubberBand();
