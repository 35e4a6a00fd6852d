// The selection area's geometry, for the window procedure to drive: the frame's pieces in
// client coordinates, what a click hits, the rectangles of stretching and moving, the picture
// point of a mouse position with the edge auto-scroll, the marching frame's patterns and
// phases, and the caption shown while dragging. Area rectangles are inclusive picture pixels;
// frame pieces, like client rectangles, exclude their right and bottom edges.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/rect.h"
#include "image/size_presets.h"

struct AreaPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const AreaPoint&, const AreaPoint&) = default;
};

// Frame thickness for "ThickAreaFrame": 4 pixels, else 1.
int FrameThickness(bool thick);

// The four bars (left, bottom, right, top) and the four corner handles (top-left, bottom-left,
// bottom-right, top-right) of the frame around `area`, moved by the scroll position and each
// side clamped to the visible picture (0 .. picture side - scroll position). The handles are
// there for an attached area only; a detached one gets empty handles.
struct FramePieces {
  std::array<Rect, 4> bars;
  std::array<Rect, 4> handles;
};
FramePieces AreaFramePieces(const Rect& area, int thickness, AreaPoint scroll, PictureSize picture,
                            bool detached);

// What a button press hits: inside the area (picture point), else a bar or, attached, a
// handle (client point on the piece), else nothing of the area.
enum class AreaHit { Inside, Bar, TopLeft, BottomLeft, BottomRight, TopRight, Outside };
AreaHit HitTestArea(const Rect& area, const FramePieces& pieces, AreaPoint picturePoint,
                    AreaPoint clientPoint);
// The corner that stays put while a handle is dragged: the one opposite it.
AreaPoint StretchAnchor(AreaHit handle, const Rect& area);

// The rectangle spanned by the anchor and a point, normalised.
Rect SpanRect(AreaPoint anchor, AreaPoint point);
// An attached area moved by `delta` and kept inside the picture without changing its size: a
// side that would leave the picture lands on the border and the other follows. `applied` is
// the move actually made (the anchor follows it).
Rect MoveInsidePicture(const Rect& area, AreaPoint delta, PictureSize picture, AreaPoint& applied);
// A stretch or click that ends with one row or one column leaves no area.
bool AreaTooSmall(const Rect& area);
// The area after its copy turned a quarter: about the same centre, sides exchanged.
Rect AreaAfterTurn(const Rect& area);

// The picture pixel under a client point: clamped to the client rectangle, moved by the scroll
// position, clamped to the picture.
AreaPoint PicturePointOf(AreaPoint client, const Rect& clientRect, AreaPoint scroll,
                         PictureSize picture);
// The scroll a point at the client's edge asks for while dragging: half a page right at or
// past the right edge - 1, left at or before the left edge + 1; the same down and up. Only
// along an axis the view can scroll.
AreaPoint AutoScrollStep(AreaPoint client, const Rect& clientRect, bool canScrollHorizontally,
                         bool canScrollVertically, int horizontalPage, int verticalPage);

// The marching frame: phases 0..3, advanced each tick while "AnimateAreaFrame" is 1. The
// brush is detached offset (0 or 4) + phase: brushes 0..3 red and white, 4..7 blue and white.
constexpr int kFramePhases = 4;
int NextFramePhase(int phase);
int FrameBrush(bool detached, int phase);
// Row 0..7 of brush 0..7, a bit per pixel from the left (most significant bit), 1 = white.
uint8_t FramePatternRow(int brush, int row);
// Colour (0x00RRGGBB) of pixel (x, y) of an 8 x 8 brush tile.
uint32_t FramePatternColor(int brush, int x, int y);

// The caption while an area is made or moved: "%d, %d: %dx%d" (left, top, width, height).
std::string AreaCaption(const Rect& area);
