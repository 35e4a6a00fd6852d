// Where the selection area stands, as painting, the menu rules and the file commands read it:
// defined, detached into the area copy, and its rectangle in picture coordinates. The
// selection commands keep it.
#pragma once

#include "platform/types.h"

struct AreaState {
  bool defined = false;
  bool detached = false;
  bool dragging = false;        // the area's frame is being dragged: the caption stays
  bool moveTransient = false;   // a detached area is in a move step: its copy is not painted
  RECT rect;                    // inclusive, picture coordinates
};

AreaState& TheAreaState();
