// Selection-area geometry: frame pieces from the area and the scroll position, hit testing,
// moves kept inside the picture, mouse points and auto-scroll, the frame brushes' stripes.
#include "image/area_geometry.h"

#include <algorithm>
#include <cstdio>

namespace {

// A piece before the move to client coordinates: offsets from the area's sides in
// thicknesses, {side, thickness multiple, constant}. Sides: 0 left, 1 top, 2 right + 1,
// 3 bottom + 1 (the first pixel past the area).
struct Edge {
  int side;
  int thicknesses;
  int constant;
};

struct PieceShape {
  Edge left, top, right, bottom;
};

constexpr int L = 0, T = 1, R1 = 2, B1 = 3;

const PieceShape kBars[4] = {
    {{L, -1, 0}, {T, -1, 0}, {L, 0, 0}, {B1, 0, 0}},    // left: L-t, T-t, L, B+1
    {{L, -1, 0}, {B1, 0, 0}, {R1, 0, 0}, {B1, 1, 0}},   // bottom: L-t, B+1, R+1, B+t+1
    {{R1, 0, 0}, {T, 0, 0}, {R1, 1, 0}, {B1, 1, 0}},    // right: R+1, T, R+t+1, B+t+1
    {{L, 0, 0}, {T, -1, 0}, {R1, 1, 0}, {T, 0, 0}},     // top: L, T-t, R+t+1, T
};

const PieceShape kHandles[4] = {
    {{L, -3, 0}, {T, -3, 0}, {L, -1, 1}, {T, -1, 1}},      // top-left: L-3t, T-3t, L-t+1, T-t+1
    {{L, -3, 0}, {B1, 1, -1}, {L, -1, 1}, {B1, 3, 0}},     // bottom-left: L-3t, B+t, L-t+1, B+3t+1
    {{R1, 1, -1}, {B1, 1, -1}, {R1, 3, 0}, {B1, 3, 0}},    // bottom-right: R+t, B+t, R+3t+1, B+3t+1
    {{R1, 1, -1}, {T, -3, 0}, {R1, 3, 0}, {T, -1, 1}},     // top-right: R+t, T-3t, R+3t+1, T-t+1
};

int EdgeValue(const Edge& edge, const Rect& area, int thickness) {
  const int sides[4] = {area.left, area.top, area.right + 1, area.bottom + 1};
  return sides[edge.side] + edge.thicknesses * thickness + edge.constant;
}

Rect PlacePiece(const PieceShape& shape, const Rect& area, int thickness, AreaPoint scroll,
                PictureSize picture) {
  int maxX = picture.width - scroll.x, maxY = picture.height - scroll.y;
  auto x = [&](const Edge& e) { return std::clamp(EdgeValue(e, area, thickness) - scroll.x, 0, std::max(0, maxX)); };
  auto y = [&](const Edge& e) { return std::clamp(EdgeValue(e, area, thickness) - scroll.y, 0, std::max(0, maxY)); };
  return Rect{x(shape.left), y(shape.top), x(shape.right), y(shape.bottom)};
}

bool PointInPiece(const Rect& piece, AreaPoint p) {
  return p.x >= piece.left && p.x < piece.right && p.y >= piece.top && p.y < piece.bottom;
}

// Stripes three pixels wide on the diagonal; the other brushes shift them by two rows each.
constexpr uint8_t kFirstPattern[8] = {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1};
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// One axis of a move kept inside 0 .. side - 1.
int KeptDelta(int low, int high, int delta, int side) {
  if (low + delta < 0) return -low;
  if (high + delta > side - 1) return side - 1 - high;
  return delta;
}

}  // namespace

int FrameThickness(bool thick) { return thick ? 4 : 1; }

FramePieces AreaFramePieces(const Rect& area, int thickness, AreaPoint scroll, PictureSize picture,
                            bool detached) {
  FramePieces pieces{};
  for (int i = 0; i < 4; ++i) {
    pieces.bars[i] = PlacePiece(kBars[i], area, thickness, scroll, picture);
    if (!detached) pieces.handles[i] = PlacePiece(kHandles[i], area, thickness, scroll, picture);
  }
  return pieces;
}

AreaHit HitTestArea(const Rect& area, const FramePieces& pieces, AreaPoint picturePoint,
                    AreaPoint clientPoint) {
  if (picturePoint.x >= area.left && picturePoint.x <= area.right && picturePoint.y >= area.top &&
      picturePoint.y <= area.bottom)
    return AreaHit::Inside;
  for (const Rect& bar : pieces.bars)
    if (PointInPiece(bar, clientPoint)) return AreaHit::Bar;
  const AreaHit handles[4] = {AreaHit::TopLeft, AreaHit::BottomLeft, AreaHit::BottomRight,
                              AreaHit::TopRight};
  for (int i = 0; i < 4; ++i)
    if (PointInPiece(pieces.handles[i], clientPoint)) return handles[i];
  return AreaHit::Outside;
}

AreaPoint StretchAnchor(AreaHit handle, const Rect& area) {
  switch (handle) {
    case AreaHit::TopLeft:
      return {area.right, area.bottom};
    case AreaHit::BottomLeft:
      return {area.right, area.top};
    case AreaHit::BottomRight:
      return {area.left, area.top};
    case AreaHit::TopRight:
      return {area.left, area.bottom};
    default:
      return {area.left, area.top};
  }
}

Rect SpanRect(AreaPoint anchor, AreaPoint point) {
  return Rect{std::min(anchor.x, point.x), std::min(anchor.y, point.y), std::max(anchor.x, point.x),
              std::max(anchor.y, point.y)};
}

Rect MoveInsidePicture(const Rect& area, AreaPoint delta, PictureSize picture, AreaPoint& applied) {
  applied = {KeptDelta(area.left, area.right, delta.x, picture.width),
             KeptDelta(area.top, area.bottom, delta.y, picture.height)};
  return Rect{area.left + applied.x, area.top + applied.y, area.right + applied.x,
              area.bottom + applied.y};
}

bool AreaTooSmall(const Rect& area) { return area.left == area.right || area.top == area.bottom; }

Rect AreaAfterTurn(const Rect& area) {
  int cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  int width = area.right - area.left + 1, height = area.bottom - area.top + 1;
  // Exactly the turned copy's size, so that applying it drops no row or column.
  int left = cx - (height - 1) / 2, top = cy - (width - 1) / 2;
  return Rect{left, top, left + height - 1, top + width - 1};
}

AreaPoint PicturePointOf(AreaPoint client, const Rect& clientRect, AreaPoint scroll,
                         PictureSize picture) {
  int x = std::clamp(client.x, clientRect.left, std::max(clientRect.left, clientRect.right - 1));
  int y = std::clamp(client.y, clientRect.top, std::max(clientRect.top, clientRect.bottom - 1));
  return {std::clamp(x + scroll.x, 0, std::max(0, picture.width - 1)),
          std::clamp(y + scroll.y, 0, std::max(0, picture.height - 1))};
}

AreaPoint AutoScrollStep(AreaPoint client, const Rect& clientRect, bool canScrollHorizontally,
                         bool canScrollVertically, int horizontalPage, int verticalPage) {
  AreaPoint step;
  if (canScrollHorizontally) {
    if (client.x >= clientRect.right - 1)
      step.x = horizontalPage / 2;
    else if (client.x <= clientRect.left + 1)
      step.x = -(horizontalPage / 2);
  }
  if (canScrollVertically) {
    if (client.y >= clientRect.bottom - 1)
      step.y = verticalPage / 2;
    else if (client.y <= clientRect.top + 1)
      step.y = -(verticalPage / 2);
  }
  return step;
}

int NextFramePhase(int phase) { return (phase + 1) % kFramePhases; }

int FrameBrush(bool detached, int phase) { return (detached ? 4 : 0) + phase % kFramePhases; }

uint8_t FramePatternRow(int brush, int row) {
  int k = brush % kFramePhases;
  return kFirstPattern[(row + 8 - 2 * k) % 8];
}

uint32_t FramePatternColor(int brush, int x, int y) {
  bool white = (FramePatternRow(brush, y & 7) >> (7 - (x & 7))) & 1;
  if (white) return kWhite;
  return brush < kFramePhases ? kRed : kBlue;
}

std::string AreaCaption(const Rect& area) {
  char text[64];
  std::snprintf(text, sizeof text, "%d, %d: %dx%d", area.left, area.top,
                area.right - area.left + 1, area.bottom - area.top + 1);
  return text;
}
