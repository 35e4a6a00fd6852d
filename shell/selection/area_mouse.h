// The main window's mouse input and timer 2 as the selection area takes them: a button press
// starts, stretches, moves or lifts out an area, moving the mouse drags it, releasing ends the
// drag; each tick of the timer tracks the mouse (auto-scrolling at the window's edge) and
// draws the marching frame.
#pragma once

#include "platform/types.h"

// A press at `client` (client pixels): the left button lifts an area out as a cut, the right
// one as a copy. Ignored unless the picture holds an image and is free (no load, save, job or
// lock).
void AreaButtonDown(bool cut, POINT client);
void AreaButtonUp();
// A mouse move: the tracking step while the area is being dragged.
void AreaMouseMove();
// Timer 2: the tracking step, then the frame.
void AreaTimerTick();
