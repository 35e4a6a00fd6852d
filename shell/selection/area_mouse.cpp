// Pressing, dragging and releasing the mouse on the selection area, and its timer.
#include "shell/selection/area_mouse.h"

#include "image/dib_image.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/area_state.h"
#include "shell/main_commands.h"
#include "shell/picture_paint.h"
#include "shell/selection/area_frame.h"
#include "shell/selection/area_operations.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

// Turns button presses, releases, mouse moves and timer ticks into changes of the shared
// AreaState. A press chooses a mode and an anchor in picture pixels. Moves and ticks then run
// TrackingStep, which scrolls at the window's edge, compares the cursor with the anchor and
// updates the rectangle; the frame is drawn after it. The last release settles the mode and gives
// up the mouse capture.
PictureSize PictureExtent() { return {MainPicture().Width(), MainPicture().Height()}; }

AreaPoint ScrollPosition() {
  AreaPoint scroll;
  GetScrollPosition(scroll.x, scroll.y);
  return scroll;
}

RECT ClientRect() {
  RECT client;
  GetClientRect(MainWindow(), client);
  return client;
}

// The picture pixel under a client point, clamped to the client area and the picture.
AreaPoint ClampedPoint(POINT client) {
  return PicturePointOf({client.x, client.y}, ClientRect(), ScrollPosition(), PictureExtent());
}

POINT CursorInClient() {
  POINT p;
  GetCursorPos(p);
  ScreenToClient(MainWindow(), p);
  return p;
}

// At the window's edge the view scrolls by half a page towards it; the frame goes first.
void AutoScroll(POINT client) {
  const ViewerState& v = TheViewerState();
  AreaPoint step = AutoScrollStep({client.x, client.y}, ClientRect(), HasHorizontalRange(),
                                  HasVerticalRange(), v.hPage, v.vPage);
  if (step.x == 0 && step.y == 0) return;
  HideAreaFrame();
  ScrollBy(step.x, step.y);
}

// The anchor is the fixed corner while stretching, but the point up to which movement has already
// been applied while moving the frame.
void BeginDrag(AreaMode mode, AreaPoint anchor) {
  AreaState& a = TheAreaState();
  SetCapture(MainWindow());
  a.mode = mode;
  a.anchor = {anchor.x, anchor.y};
  ShowAreaCaption();
}

void StartNewArea(AreaPoint point) {
  AreaState& a = TheAreaState();
  // Edges are inclusive, so a new area starts as one pixel; AreaButtonUp ends it if it is still
  // too small.
  a.rect = {point.x, point.y, point.x, point.y};
  BeginDrag(AreaMode::Stretching, point);
  SetTimer(MainWindow(), kAreaTimer, kAreaTimerMs);
}

void StartDetachedMove(AreaPoint point) {
  AreaState& a = TheAreaState();
  SetCapture(MainWindow());
  a.mode = AreaMode::MovingDetached;
  // Has to come before frameHidden is set, since HideAreaFrame does nothing once it is. From then
  // on the frame stays away while the copy is dragged.
  HideAreaFrame();
  a.frameHidden = true;
  a.anchor = {point.x, point.y};
  ShowAreaCaption();
}

void PressOnAttached(bool cut, AreaPoint picturePoint, POINT client) {
  AreaState& a = TheAreaState();
  AreaPoint clamped = ClampedPoint(client);
  // The hit test takes the unclamped picture point, so a press beyond the picture's edge is not
  // mistaken for one on its border pixels.
  AreaHit hit = HitTestArea(a.rect, CurrentFramePieces(), picturePoint, {client.x, client.y});
  switch (hit) {
    case AreaHit::Inside:
      if (DetachArea(cut)) StartDetachedMove(clamped);
      return;
    case AreaHit::Bar:
      BeginDrag(AreaMode::MovingFrame, clamped);
      return;
    case AreaHit::Outside:
      EndArea();
      StartNewArea(clamped);
      return;
    default:
      BeginDrag(AreaMode::Stretching, StretchAnchor(hit, a.rect));
      return;
  }
}

void PressOnDetached(AreaPoint picturePoint, POINT client) {
  AreaState& a = TheAreaState();
  AreaHit hit = HitTestArea(a.rect, CurrentFramePieces(), picturePoint, {client.x, client.y});
  if (hit == AreaHit::Inside || hit == AreaHit::Bar) {
    StartDetachedMove(ClampedPoint(client));
    return;
  }
  ApplyArea();
  // This press only puts the area down and starts no drag. Taking its count back to 0 makes
  // AreaButtonUp ignore the matching release.
  --a.buttonDepth;
}

// The rectangle of a stretch or a frame move changed: the frame follows.
void ReplaceRect(const RECT& rect) {
  AreaState& a = TheAreaState();
  if (rect == a.rect) return;
  HideAreaFrame();
  a.rect = rect;
  ShowAreaCaption();
}

// One step of a detached move: the picture shows where the area was, the area copy where it
// goes; the rectangle may leave the picture.
void MoveDetached(AreaPoint point) {
  AreaState& a = TheAreaState();
  AreaPoint delta{point.x - a.anchor.x, point.y - a.anchor.y};
  if (delta.x == 0 && delta.y == 0) return;
  // Moving columns 10 to 109 right by 3 uncovers only columns 10 to 12; the rest of the old place
  // lies under the new one.
  RECT old = a.rect;
  RECT moved{old.left + delta.x, old.top + delta.y, old.right + delta.x, old.bottom + delta.y};
  // Set only while the uncovered strips are repainted; MovingDetached is back before the new place
  // is painted, so the mode tells the two paints apart.
  a.mode = AreaMode::DetachedStep;
  HideAreaFrame();
  // Only what the area leaves uncovered shows the picture; the rest is painted again below.
  for (const RECT& uncovered : RectMinus(AreaClientRect(old), AreaClientRect(moved))) RepaintNow(uncovered);
  a.rect = moved;
  a.mode = AreaMode::MovingDetached;
  RepaintNow(AreaClientRect(moved));
  a.anchor = {point.x, point.y};
  ShowAreaCaption();
}

void TrackingStep() {
  AreaState& a = TheAreaState();
  POINT client = CursorInClient();
  // Stands before the Dragging test so that timer ticks also march the frame of an area at rest.
  if (TheSettings().animateAreaFrame == 1) a.phase = NextFramePhase(a.phase);
  if (!a.Dragging()) return;
  // Scrolls before the cursor is converted, so that the point is worked out from the new scroll
  // position.
  AutoScroll(client);
  AreaPoint point = ClampedPoint(client);
  switch (a.mode) {
    case AreaMode::Stretching:
      ReplaceRect(SpanRect({a.anchor.x, a.anchor.y}, point));
      break;
    case AreaMode::MovingFrame: {
      AreaPoint applied;
      ReplaceRect(MoveInsidePicture(a.rect, {point.x - a.anchor.x, point.y - a.anchor.y},
                                    PictureExtent(), applied));
      // Adds only the movement that was granted. If the cursor is 30 pixels past the anchor but
      // the frame could move 10, the anchor moves 10, and the frame turns back only once the
      // cursor has passed that point again.
      a.anchor.x += applied.x;
      a.anchor.y += applied.y;
      break;
    }
    case AreaMode::MovingDetached:
      MoveDetached(point);
      break;
    default:
      break;
  }
}

}  // namespace

void AreaButtonDown(bool cut, POINT client) {
  AreaState& a = TheAreaState();
  if (!MainPicture().HasPicture() || PictureBusy()) return;
  // A second button pressed during the first starts nothing new; it only shows the frame of a
  // detached area being moved. Further presses still count as 2.
  if (++a.buttonDepth > 1) {
    a.buttonDepth = 2;
    if (a.mode == AreaMode::MovingDetached) {
      a.frameHidden = false;
      DrawAreaFrame();
    }
    return;
  }
  a.frameHidden = false;
  AreaPoint scroll = ScrollPosition();
  AreaPoint picturePoint{client.x + scroll.x, client.y + scroll.y};
  if (!a.Defined()) {
    StartNewArea(ClampedPoint(client));
  } else if (!a.Detached()) {
    PressOnAttached(cut, picturePoint, client);
  } else {
    PressOnDetached(picturePoint, client);
  }
}

void AreaButtonUp() {
  AreaState& a = TheAreaState();
  // A release without a press on the area (a click that cancelled a job) changes nothing.
  if (a.buttonDepth <= 0) return;
  // With two presses counted, this release only hides the frame again; the drag goes on until the
  // next one.
  if (a.buttonDepth-- > 1) {
    if (a.mode == AreaMode::MovingDetached) {
      HideAreaFrame();
      a.frameHidden = true;
    }
    return;
  }
  a.buttonDepth = 0;
  switch (a.mode) {
    case AreaMode::Stretching:
      if (AreaTooSmall(a.rect)) {
        EndArea();
      } else {
        a.mode = AreaMode::Idle;
      }
      break;
    case AreaMode::MovingFrame:
      a.mode = AreaMode::Idle;
      break;
    case AreaMode::MovingDetached:
      a.mode = AreaMode::Idle;
      // Cleared before DrawAreaFrame, which would otherwise skip the drawing.
      a.frameHidden = false;
      DrawAreaFrame();
      break;
    default:
      break;
  }
  RestoreCursor();
  ReleaseCapture();
  RefreshTitle();
}

void AreaMouseMove() {
  if (!TheAreaState().Dragging()) return;
  TrackingStep();
  DrawAreaFrame();
}

void AreaTimerTick() {
  if (!TheAreaState().Defined()) return;
  TrackingStep();
  DrawAreaFrame();
}
