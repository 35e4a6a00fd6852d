// Grayscale and Negative. Without memory for the undo copy of a true-colour picture the change
// still happens, but the old snapshot is dropped: undoing to it later would throw away this
// change and restore a picture older than the user expects.
#include "retouch/gray_negative.h"

#include <utility>

#include "base/ui_host.h"
#include "image/dib_image.h"
#include "retouch/color_levels.h"
#include "retouch/pixel_map.h"

namespace {

void KeepUndo(DIBImage& picture) {
  if (picture.IsTrueColor()) {
    Block copy = picture.Duplicate();
    if (copy)
      picture.SetUndoPicture(std::move(copy));
    else
      picture.DiscardUndo();
    return;
  }
  uint8_t table[kColorTableBytes] = {};
  picture.CopyColorTableTo(table);
  picture.SetUndoColorTable(table);
}

template <class PixelFn>
bool ChangeInPlace(DIBImage& picture, PixelFn fn) {
  if (!picture.HasPicture()) return false;
  ImageLock lock(picture);
  if (!lock) return false;
  KeepUndo(picture);
  if (picture.IsTrueColor()) {
    BusyScope busy;
    MapPixelRows(picture.GetBits(), picture.GetBits(), picture.Width(), picture.Height(),
                 picture.GetRowStride(), fn);
    return true;
  }
  MapPaletteEntries(picture.GetColorTable(), picture.GetColorTable(), picture.GetColorCount(), fn);
  picture.RebuildPalette();
  return true;
}

}  // namespace

void GrayPixel(const uint8_t* in, uint8_t* out) {
  uint8_t level = uint8_t(Luminance(in[2], in[1], in[0]));
  out[0] = out[1] = out[2] = level;
}

void NegativePixel(const uint8_t* in, uint8_t* out) {
  Ycc ycc = RgbToYcc(in[2], in[1], in[0]);
  StoreBgr(YccToRgb(255 - ycc.y, ycc.cb, ycc.cr), out);
}

bool Grayscale(DIBImage& picture) { return ChangeInPlace(picture, GrayPixel); }

bool Negative(DIBImage& picture) { return ChangeInPlace(picture, NegativePixel); }
