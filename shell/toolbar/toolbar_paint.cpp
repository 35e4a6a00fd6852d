// Drawing the toolbar: raised and pressed buttons with their images, the title strip with its
// small box, and the caption button.
#include "platform/graphics.h"
#include "shell/toolbar/toolbar.h"
#include "shell/toolbar/toolbar_state.h"

namespace {

void HLine(HDC dc, int y, int x0, int x1, COLORREF c) { dc->Line({x0, y}, {x1, y}, c); }
void VLine(HDC dc, int x, int y0, int y1, COLORREF c) { dc->Line({x, y0}, {x, y1}, c); }

void DrawImage(HDC dc, int x, int y, const ButtonImage& image) {
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int row = 0; row < 15; ++row) {
    for (int col = 0; col < 16; ++col) {
      // An empty image paints a blank square in the face colour. Any other must hold all 240
      // colours (16 x 15), because the index, up to 14 * 16 + 15 = 239, is not checked.
      COLORREF c = image.pixels.empty() ? face : image.pixels[size_t(row * 16 + col)];
      dc->SetPixel(x + col, y + row, c);
    }
  }
}

// The caption button takes its disabled look from `locked`; the bar buttons take theirs from their
// own `disabled` flags.
const ButtonImage& ImageOf(int index) {
  ToolbarState& t = TheToolbarState();
  if (index == kCaptionButton) return t.images[size_t(t.locked ? kDisabledImage : kCaptionButton)];
  return t.images[size_t(t.disabled[size_t(index)] ? kDisabledImage : index)];
}

}  // namespace

// Draws over the whole cell without looking at the stored pressed flags: the caller decides the
// look through `pressed`. The black edges start one pixel in, which leaves the corners out.
void DrawToolbarButton(HDC dc, int index, bool pressed) {
  const ToolbarState& t = TheToolbarState();
  POINT p = t.positions[size_t(index)];
  COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), face = GetSysColor(COLOR_BTNFACE);
  int x = p.x, y = p.y;
  dc->FillRect({x + 1, y + 1, x + 23, y + 22}, face);
  VLine(dc, x, y + 1, y + 21, black);
  VLine(dc, x + 23, y + 1, y + 21, black);
  HLine(dc, y, x + 1, x + 22, black);
  HLine(dc, y + 22, x + 1, x + 22, black);
  if (pressed) {
    HLine(dc, y + 1, x + 1, x + 22, shadow);
    VLine(dc, x + 1, y + 2, y + 21, shadow);
    // One pixel further right and down than the raised image at (x + 3, y + 4), so the image seems
    // to sink with the button.
    DrawImage(dc, x + 4, y + 5, ImageOf(index));
    return;
  }
  HLine(dc, y + 1, x + 1, x + 21, white);
  VLine(dc, x + 1, y + 2, y + 20, white);
  VLine(dc, x + 22, y + 1, y + 21, shadow);
  HLine(dc, y + 21, x + 1, x + 22, shadow);
  VLine(dc, x + 21, y + 2, y + 21, shadow);
  HLine(dc, y + 20, x + 2, x + 22, shadow);
  DrawImage(dc, x + 3, y + 4, ImageOf(index));
}

// Draws at once, outside WM_PAINT, and stores nothing. A look that must survive the next repaint
// also has to be set in `pressed` or `captionButtonDown`, which PaintToolbar reads.
void RedrawToolbarButton(int index, bool pressed) {
  HWND toolbar = TheToolbarState().toolbar;
  if (!IsWindow(toolbar)) return;
  HDC dc = GetDC(toolbar);
  DrawToolbarButton(dc, index, pressed);
  ReleaseDC(toolbar, dc);
}

void PaintToolbar(HDC dc) {
  const ToolbarState& t = TheToolbarState();
  if (t.collapsed) {
    DrawToolbarButton(dc, kCaptionButton, t.captionButtonDown != 0);
    return;
  }
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  dc->FillRect({0, 0, kToolbarWidth, kToolbarHeight}, GetSysColor(COLOR_BTNFACE));
  dc->FrameRect({0, 0, kToolbarWidth, kToolbarHeight}, frame);
  // From here on the order matters: the strip covers the top of the face, and the small box then
  // covers the strip's left end.
  dc->FillRect({0, 0, kToolbarWidth, kTitleStrip}, GetSysColor(COLOR_ACTIVECAPTION));
  dc->FrameRect({0, 0, kToolbarWidth, kTitleStrip}, frame);
  // The small box at the left collapses the toolbar, like a control-menu box.
  dc->FillRect({0, 0, 14, kTitleStrip}, GetSysColor(COLOR_SCROLLBAR));
  dc->FrameRect({0, 0, 14, kTitleStrip}, frame);
  dc->FillRect({3, 4, 12, 6}, GetSysColor(COLOR_BTNSHADOW));
  // Lies one pixel left of and above the shadow bar, which therefore shows along its right and
  // lower edges.
  dc->FillRect({2, 3, 11, 5}, RGB(255, 255, 255));
  for (int i = 0; i < kBarButtons; ++i) DrawToolbarButton(dc, i, t.pressed[size_t(i)] != 0);
}
