// The drawing context's pixel-walking operations, shared by every backend: lines and inverted
// polylines are plotted point by point through the backend's SetPixel and GetPixel.
#include <cstdlib>

#include "platform/graphics.h"

namespace {

// Points of a line from one end to the other, each once.
template <class Plot>
void Walk(POINT from, POINT to, Plot plot) {
  int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  for (POINT p = from;;) {
    plot(p.x, p.y);
    if (p == to) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

COLORREF Inverted(COLORREF c) { return ~c & 0x00FFFFFF; }

}  // namespace

void DrawingContext::Line(POINT from, POINT to, COLORREF colour) {
  Walk(from, to, [&](int x, int y) { SetPixel(x, y, colour); });
}

void DrawingContext::InvertPolyline(const std::vector<POINT>& points) {
  for (size_t i = 1; i < points.size(); ++i) {
    // A joint ends the segment before it, so it is inverted once.
    bool first = true;
    Walk(points[i - 1], points[i], [&](int x, int y) {
      if (!first || i == 1) SetPixel(x, y, Inverted(GetPixel(x, y)));
      first = false;
    });
  }
}

void DrawingContext::FillPattern(const RECT& rect, const BrushPattern& tile) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) SetPixel(x, y, tile[size_t((y & 7) * 8 + (x & 7))]);
  }
}
