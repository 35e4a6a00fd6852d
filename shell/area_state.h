// Where the selection area stands: its mode, rectangle, frame and mouse tracking, as painting,
// the menu rules, the mouse handlers and the Edit commands read and keep it.
#pragma once

#include <array>

#include "platform/types.h"

enum class AreaMode {
  None,            // no area
  Idle,            // defined, no button held
  Stretching,      // a new rubber band or a corner being dragged
  MovingFrame,     // the frame of an attached area being dragged
  MovingDetached,  // a detached area being dragged
  DetachedStep,    // inside one step of a detached move: the picture shows, not the area copy
};

// Added to the animation phase to pick the frame brush: brushes 0..3 attached, 4..7 detached.
constexpr int kDetachedOffset = 4;
constexpr int kFrameBrushes = 8;

struct AreaState {
  AreaMode mode = AreaMode::None;
  int detachedOffset = 0;
  int phase = 0;                // 0..3, the marching frame
  POINT anchor{};               // fixed corner while stretching, last point while moving
  int buttonDepth = 0;          // buttons held on the area, at most 2
  bool frameHidden = false;     // a detached area is dragged: the frame is not drawn
  bool hidingGuard = false;     // the frame is being hidden
  int thickness = 4;            // "ThickAreaFrame": 4, else 1
  bool cutSnapshot = false;     // the picture's undo holds the picture before the area was cut out
  RECT rect;                    // inclusive, picture coordinates, normalised
  std::array<HBRUSH, kFrameBrushes> brushes{};  // null when they could not be made

  bool Defined() const { return mode != AreaMode::None; }
  bool Detached() const { return detachedOffset > 0; }
  bool Dragging() const { return mode != AreaMode::None && mode != AreaMode::Idle; }
  bool MoveTransient() const { return mode == AreaMode::DetachedStep; }
};

AreaState& TheAreaState();
