// PaintPicture and RealizePicturePalette. The picture block is never patched: each band goes
// through a display header that copies the picture's header and colour table and describes
// only the rows being painted.
#include "shell/picture_paint.h"

#include <array>
#include <cstring>

#include "image/dib_image.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "resources/commands.h"
#include "settings/device_class.h"
#include "shell/area_state.h"
#include "shell/caption.h"
#include "shell/main_picture.h"
#include "shell/shell_state.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

COLORREF LightGrey() {
  COLORREF grey = RGB(192, 192, 192);
  GetBrushColor(GetStockBrush(LTGRAY_BRUSH), grey);
  return grey;
}

// A header and a 256-slot colour table describing one band of a picture's rows.
class DisplayHeader {
 public:
  explicit DisplayHeader(const DIBImage& image) {
    std::memcpy(bytes_.data(), image.GetHeader(), kHeaderBytes);
    if (UsesIndexHeader(DeviceColorClass(), image.IsTrueColor())) {
      FillFromPalette(image);
    } else {
      std::memcpy(bytes_.data() + kHeaderBytes, image.GetColorTable(), kColorTableBytes);
    }
    stride_ = image.GetRowStride();
  }
  // Describes `rows` rows only.
  const uint8_t* ForRows(int rows) {
    BitmapInfoHeader h = BitmapInfoHeader::Read(bytes_.data());
    h.biHeight = rows;
    h.biSizeImage = uint32_t(stride_ * uint64_t(rows));
    h.Write(bytes_.data());
    return bytes_.data();
  }
  uint32_t Stride() const { return stride_; }

 private:
  // Index i paints with palette entry i, which is the picture's colour i: the table is the
  // logical palette itself.
  void FillFromPalette(const DIBImage& image) {
    const LogPalette* palette = image.GetPalette();
    uint8_t* quad = bytes_.data() + kHeaderBytes;
    for (int i = 0; palette && i < palette->palNumEntries; ++i) {
      quad[4 * i] = palette->entries[i].blue;
      quad[4 * i + 1] = palette->entries[i].green;
      quad[4 * i + 2] = palette->entries[i].red;
    }
  }
  std::array<uint8_t, kHeaderBytes + kColorTableBytes> bytes_{};
  uint32_t stride_ = 0;
};

// Draws one band; false when the drawing context refused it.
bool DrawBand(HDC dc, const DIBImage& image, DisplayHeader& header, const BandPlan& band) {
  DibView view;
  view.info = header.ForRows(band.rows);
  view.bits = image.GetBits() + uint64_t(band.firstStored) * header.Stride();
  RECT source{band.sourceX, 0, band.sourceX + (band.dest.right - band.dest.left), band.rows};
  return dc->StretchDIB(band.dest, source, view);
}

// A band the drawing context refused is repainted in quarters from the message loop.
void PostSplitRepaint(const RECT& part) {
  PostMessage(TheShellState().mainWindow, WM_USER, cmd::kSplitRepaint, LPARAM(new RECT(part)));
}

// The detached area's rectangle in client pixels (exclusive edges), cut to the paint rectangle.
// In the middle of a move step the picture shows there instead.
bool AreaOnScreen(const RECT& paint, int sx, int sy, RECT& area) {
  const AreaState& a = TheAreaState();
  if (!a.Detached() || a.MoveTransient() || !AreaCopy().HasPicture()) return false;
  RECT placed{a.rect.left - sx, a.rect.top - sy, a.rect.left - sx + AreaCopy().Width(),
              a.rect.top - sy + AreaCopy().Height()};
  return IntersectRect(area, placed, paint);
}

void PaintAreaCopy(HDC dc, const RECT& area, const RECT& picturePart, int sx, int sy) {
  const AreaState& a = TheAreaState();
  const DIBImage& copy = AreaCopy();
  RECT visible;
  if (!IntersectRect(visible, area, picturePart)) return;
  ImageLock lock(copy);
  if (!lock) return;
  DisplayHeader header(copy);
  BandPlan band;
  if (PlanBand(visible, copy.Width(), copy.Height(), a.rect.left - sx, a.rect.top - sy, band)) {
    DrawBand(dc, copy, header, band);  // a failure here is not reported
  }
}

void RefreshTitleUnlessDragging() {
  if (!TheAreaState().Dragging()) RefreshTitle();
}

}  // namespace

bool PlanBand(const RECT& paint, int w, int h, int originX, int originY, BandPlan& band) {
  RECT placed{originX, originY, originX + w, originY + h};
  RECT part;
  if (!IntersectRect(part, placed, paint)) return false;
  band.dest = part;
  band.rows = part.bottom - part.top;
  band.firstStored = h - (part.top - originY) - band.rows;
  band.sourceX = part.left - originX;
  return true;
}

std::vector<RECT> RectMinus(const RECT& r, const RECT& hole) {
  RECT cut;
  if (!IntersectRect(cut, r, hole)) return {r};
  std::vector<RECT> parts;
  auto add = [&parts](RECT p) {
    if (!IsRectEmpty(p)) parts.push_back(p);
  };
  add({r.left, r.top, r.right, cut.top});
  add({r.left, cut.bottom, r.right, r.bottom});
  add({r.left, cut.top, cut.left, cut.bottom});
  add({cut.right, cut.top, r.right, cut.bottom});
  return parts;
}

bool UsesIndexHeader(int displayClass, bool trueColorPicture) {
  return displayClass == 1 && !trueColorPicture;
}

void PaintPicture(HDC dc, const RECT& paint) {
  ShellState& s = TheShellState();
  const DIBImage& picture = MainPicture();
  if (s.fitInProgress) return;
  if (IsIconic(s.mainWindow)) {
    RefreshTitleUnlessDragging();
    return;
  }
  if (!picture.HasPicture()) {
    dc->FillRect(paint, LightGrey());
    if (s.uiLockCount == 0) RefreshTitle();
    return;
  }
  ImageLock lock(picture);
  if (!lock) return;
  if (TheViewerState().splitRepaintDepth == 0) RefreshTitleUnlessDragging();

  int sx = 0, sy = 0;
  GetScrollPosition(sx, sy);
  RECT area;
  bool paintArea = AreaOnScreen(paint, sx, sy, area);

  DisplayHeader header(picture);
  BandPlan whole;
  RECT picturePart{};
  if (PlanBand(paint, picture.Width(), picture.Height(), -sx, -sy, whole)) {
    picturePart = whole.dest;
    // The picture is not painted under the area copy.
    for (const RECT& piece : paintArea ? RectMinus(picturePart, area) : std::vector<RECT>{picturePart}) {
      BandPlan band;
      if (PlanBand(piece, picture.Width(), picture.Height(), -sx, -sy, band) &&
          !DrawBand(dc, picture, header, band)) {
        PostSplitRepaint(band.dest);
      }
    }
  }
  if (paintArea) PaintAreaCopy(dc, area, picturePart, sx, sy);
  COLORREF grey = LightGrey();
  for (const RECT& outside : RectMinus(paint, picturePart)) dc->FillRect(outside, grey);
}

bool RealizePicturePalette(HWND window) {
  if (DeviceColorClass() != 1) return false;
  // The screens this program runs on show every colour directly; the palette a palette
  // picture paints through is its own colour table, so realising it changes no entry and
  // nothing needs repainting.
  return true;
}
