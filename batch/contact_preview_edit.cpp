// The preview's arithmetic: scaling both ways, hit testing, edge drags with the aspect kept,
// the smallest thumbnail and the global resize. Products are taken in 64 bits, so repeated
// enlarging cannot overflow.
#include "batch/contact_preview_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "image/dib_image.h"

namespace {

int Scaled(int value, int to, int from) {
  return int((int64_t(value) * to + from / 2) / std::max(1, from));
}

int Clamped(int64_t side) { return int(std::clamp<int64_t>(side, 1, DIBImage::kMaxSide)); }

// A side that follows another in the file's aspect: trunc(fileSide x side / fileOther), kept
// between 1 and the largest picture side.
int Follow(int fileSide, int side, int fileOther) {
  return Clamped(int64_t(fileSide) * side / std::max(1, fileOther));
}

bool Near(int a, int b) { return std::abs(a - b) <= 1; }

// The side across a dragged edge, kept in the file's aspect.
int WidthForHeight(const ContactCell& cell) { return Follow(cell.fileWidth, cell.Height(), cell.fileHeight); }
int HeightForWidth(const ContactCell& cell) { return Follow(cell.fileHeight, cell.Width(), cell.fileWidth); }

}  // namespace

int PreviewScale::ToPreviewX(int x) const { return Scaled(x, preview.width, sheet.width); }
int PreviewScale::ToPreviewY(int y) const { return Scaled(y, preview.height, sheet.height); }
int PreviewScale::ToSheetX(int px) const { return Scaled(px, sheet.width, preview.width); }
int PreviewScale::ToSheetY(int py) const { return Scaled(py, sheet.height, preview.height); }

Rect PreviewScale::ThumbnailRect(const ContactCell& cell) const {
  return {ToPreviewX(cell.left), ToPreviewY(cell.top), ToPreviewX(cell.right),
          ToPreviewY(cell.bottom)};
}

ThumbnailPart PartAt(const Rect& r, int x, int y) {
  bool acrossX = x >= r.left - 1 && x <= r.right + 1;
  bool acrossY = y >= r.top - 1 && y <= r.bottom + 1;
  if (acrossY && Near(x, r.left)) return ThumbnailPart::LeftEdge;
  if (acrossY && Near(x, r.right)) return ThumbnailPart::RightEdge;
  if (acrossX && Near(y, r.top)) return ThumbnailPart::TopEdge;
  if (acrossX && Near(y, r.bottom)) return ThumbnailPart::BottomEdge;
  bool inside = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
  return inside ? ThumbnailPart::Inside : ThumbnailPart::Outside;
}

int CellAt(const std::vector<ContactCell>& cells, const PreviewScale& scale, int x, int y) {
  for (size_t i = 0; i < cells.size(); ++i) {
    Rect r = scale.ThumbnailRect(cells[i]);
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return int(i);
  }
  return -1;
}

void DragThumbnailEdge(ContactCell& cell, ThumbnailPart edge, int position) {
  switch (edge) {
    case ThumbnailPart::TopEdge:
      cell.top = position;
      cell.left = cell.right - WidthForHeight(cell) + 1;
      break;
    case ThumbnailPart::BottomEdge:
      cell.bottom = position;
      cell.right = cell.left + WidthForHeight(cell) - 1;
      break;
    case ThumbnailPart::LeftEdge:
      cell.left = position;
      cell.top = cell.bottom - HeightForWidth(cell) + 1;
      break;
    case ThumbnailPart::RightEdge:
      cell.right = position;
      cell.bottom = cell.top + HeightForWidth(cell) - 1;
      break;
    default:
      return;
  }
  KeepMinimumSize(cell);
}

void KeepMinimumSize(ContactCell& cell) {
  int width = cell.Width();
  int height = cell.Height();
  if (std::min(width, height) >= kMinContactCell) return;
  // The file's aspect names the smaller side: a thumbnail dragged past its opposite edge has
  // lost its own.
  if (cell.fileWidth <= cell.fileHeight) {
    width = kMinContactCell;
    height = Follow(cell.fileHeight, kMinContactCell, cell.fileWidth);
  } else {
    height = kMinContactCell;
    width = Follow(cell.fileWidth, kMinContactCell, cell.fileHeight);
  }
  cell.right = cell.left + width - 1;
  cell.bottom = cell.top + height - 1;
}

void ResizeAllThumbnails(std::vector<ContactCell>& cells, int percent) {
  for (ContactCell& cell : cells) {
    int64_t span = std::llround(double(cell.right - cell.left) * percent / 100.0);
    int width = Clamped(span + 1);
    cell.right = cell.left + width - 1;
    cell.bottom = cell.top + Follow(cell.fileHeight, width - 1, cell.fileWidth);
    KeepMinimumSize(cell);
  }
}
