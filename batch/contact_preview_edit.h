// The hand changes to a contact sheet's layout in its preview: the preview's scale, what the
// mouse is over, moving a thumbnail, dragging one of its edges with the aspect kept, the
// smallest thumbnail, and resizing every thumbnail at once.
#pragma once

#include <vector>

#include "base/rect.h"
#include "batch/contact_sheet.h"

// The preview (width x height pixels) stands for the whole sheet; integer scaling, rounded.
struct PreviewScale {
  SheetSize sheet;
  SheetSize preview;
  int ToPreviewX(int x) const;
  int ToPreviewY(int y) const;
  int ToSheetX(int px) const;
  int ToSheetY(int py) const;
  // A thumbnail in preview pixels (right and bottom inclusive).
  Rect ThumbnailRect(const ContactCell& cell) const;
};

enum class ThumbnailPart { Outside, Inside, TopEdge, BottomEdge, LeftEdge, RightEdge };

// Where a preview point is on a thumbnail's preview rectangle: within 1 pixel of an edge (the
// left and right edges win at corners), inside, or outside.
ThumbnailPart PartAt(const Rect& thumbnail, int x, int y);

// The first cell, in file order, whose thumbnail holds the preview point; -1 for none.
int CellAt(const std::vector<ContactCell>& cells, const PreviewScale& scale, int x, int y);

// The dragged edge moves to `position` (a sheet x for the left and right edges, a sheet y for
// the top and bottom), the side across follows the file's aspect and the opposite edge stays;
// then the smallest-thumbnail rule.
void DragThumbnailEdge(ContactCell& cell, ThumbnailPart edge, int position);

// A thumbnail whose smaller side is below kMinContactCell gets the file's smaller side back at
// kMinContactCell, the other side in the file's aspect; it stays anchored at its top-left.
void KeepMinimumSize(ContactCell& cell);

// Every thumbnail scaled by `percent` from its top-left, its height following the file's aspect.
void ResizeAllThumbnails(std::vector<ContactCell>& cells, int percent);
