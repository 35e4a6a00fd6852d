// Loading and painting the preview thumbnail. Only regular files are decoded, so a FIFO or a
// device in a list shows no thumbnail instead of stopping the dialog.
#include "batch/ui/multi_open_preview.h"

#include "image/dib_image.h"
#include "platform/graphics.h"

namespace {

constexpr int kMargin = 6;  // the thumbnail's box is the area less 3 pixels on every side

COLORREF LightGrey() {
  COLORREF grey = RGB(192, 192, 192);
  GetBrushColor(GetStockBrush(LTGRAY_BRUSH), grey);
  return grey;
}

void PaintThumbnail(DrawingContext& dc, const RECT& area, const DIBImage& image) {
  int w = image.Width(), h = image.Height();
  int x = area.left + (area.right - area.left - w) / 2;
  int y = area.top + (area.bottom - area.top - h) / 2;
  dc.FillRect(area, LightGrey());
  dc.FrameRect({x - 2, y - 2, x + w + 2, y + h + 2}, RGB(0, 0, 0));
  dc.Line({x - 1, y + h + 2}, {x + w + 2, y + h + 2}, RGB(255, 255, 255));
  dc.Line({x + w + 2, y + h + 2}, {x + w + 2, y - 1}, RGB(255, 255, 255));
  ImageLock lock(image);
  if (!lock) return;
  DibView view{image.GetHeader(), image.GetBits()};
  dc.StretchDIB({x, y, x + w, y + h}, {0, 0, w, h}, view);
}

}  // namespace

DIBImage& PreviewImage() {
  static DIBImage image;
  return image;
}

void LoadPreview(HWND area, const std::string& path) {
  DIBImage& image = PreviewImage();
  image.Clear();
  RECT box;
  if (!path.empty() && GetClientRect(area, box)) {
    image.LoadThumbnail(path, box.right - box.left - kMargin, box.bottom - box.top - kMargin);
  }
  InvalidateRect(area, nullptr, false);
}

void PaintPreview(const DRAWITEMSTRUCT& item, bool previewOn) {
  DrawingContext& dc = *item.hDC;
  const DIBImage& image = PreviewImage();
  if (!previewOn) {
    dc.FillRect(item.rcItem, GetSysColor(COLOR_BTNFACE));
  } else if (!image.HasPicture()) {
    dc.FillRect(item.rcItem, LightGrey());
  } else {
    PaintThumbnail(dc, item.rcItem, image);
  }
}
