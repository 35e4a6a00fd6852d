// Drawing, hiding and re-thickening the selection frame, and its brushes.
#include "shell/selection/area_frame.h"

#include "image/dib_image.h"
#include "platform/graphics.h"
#include "shell/app.h"
#include "shell/area_state.h"
#include "shell/view_scroller.h"

namespace {

// Fills the selection frame's bars and handles with a brush chosen by the area's state, and
// removes them by having the window repainted underneath. Drawing and hiding both take their
// geometry from the current AreaState and scroll position, so the frame must be hidden before the
// rectangle, scroll or thickness changes; afterwards its old pieces can no longer be computed.
constexpr int kFirstFrameBitmap = 760;

HBRUSH FrameBrush(const AreaState& a) {
  // detachedOffset shifts the index to the detached set of brushes; phase picks the step of the
  // march within the set.
  HBRUSH brush = a.brushes[size_t(a.detachedOffset + a.phase)];
  if (brush) return brush;
  return GetStockBrush(a.Detached() ? BLACK_BRUSH : WHITE_BRUSH);
}

bool FrameSkipped(const AreaState& a) { return a.hidingGuard || a.frameHidden; }

}  // namespace

void LoadFrameBrushes() {
  AreaState& a = TheAreaState();
  for (int i = 0; i < kFrameBrushes; ++i) {
    a.brushes[size_t(i)] = CreatePatternBrush(kFirstFrameBitmap + i);
    if (!a.brushes[size_t(i)]) {
      // Clears the brushes already made, so that the march does not alternate between patterns and
      // the stock brush.
      FreeFrameBrushes();
      return;
    }
  }
}

void FreeFrameBrushes() {
  for (HBRUSH& brush : TheAreaState().brushes) {
    if (brush) DeleteBrush(brush);
    brush = nullptr;
  }
}

FramePieces CurrentFramePieces() {
  const AreaState& a = TheAreaState();
  const DIBImage& picture = MainPicture();
  AreaPoint scroll;
  GetScrollPosition(scroll.x, scroll.y);
  return AreaFramePieces(a.rect, a.thickness, scroll, {picture.Width(), picture.Height()},
                         a.Detached());
}

void DrawAreaFrame() {
  const AreaState& a = TheAreaState();
  if (FrameSkipped(a)) return;
  FramePieces pieces = CurrentFramePieces();
  HBRUSH brush = FrameBrush(a);
  HDC dc = GetDC(MainWindow());
  for (const RECT& bar : pieces.bars) FillRect(dc, bar, brush);
  if (!a.Detached()) {
    for (const RECT& handle : pieces.handles) FillRect(dc, handle, brush);
  }
  ReleaseDC(MainWindow(), dc);
}

void HideAreaFrame() {
  AreaState& a = TheAreaState();
  if (FrameSkipped(a)) return;
  // UpdateWindow has the window painted before it returns. While the guard is up, a DrawAreaFrame
  // call made during that paint returns at once instead of putting the frame back.
  a.hidingGuard = true;
  FramePieces pieces = CurrentFramePieces();
  // Each piece is repainted on its own: together they would repaint the whole area.
  auto repaint = [](const RECT& piece) {
    if (IsRectEmpty(piece)) return;
    InvalidateRect(MainWindow(), &piece, false);
    UpdateWindow(MainWindow());
  };
  for (const RECT& bar : pieces.bars) repaint(bar);
  if (!a.Detached()) {
    for (const RECT& handle : pieces.handles) repaint(handle);
  }
  a.hidingGuard = false;
}

void SetFrameThickness(bool thick) {
  AreaState& a = TheAreaState();
  if (a.Defined()) {
    HideAreaFrame();
    a.frameHidden = true;
  }
  a.thickness = FrameThickness(thick);
  if (a.Defined()) {
    a.frameHidden = false;
    DrawAreaFrame();
  }
}

void ScrollUnderFrame(const std::function<void()>& scroll) {
  // Read once, before scrolling, so that hiding and redrawing stay paired whatever `scroll` does.
  bool defined = TheAreaState().Defined();
  if (defined) HideAreaFrame();
  scroll();
  if (defined) DrawAreaFrame();
}
