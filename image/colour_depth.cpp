// DIBImage's colour depth conversions: widening a palette picture to true colour or to more
// slots, reducing any picture to fewer colours (median cut or the Windows colours), mapping a
// picture onto a given colour table, and quantizing a true-colour picture into another object.
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/ui_host.h"
#include "colour/quantizer.h"
#include "image/dib_image.h"
#include "image/page_warmer.h"

namespace {

bool ValidColorCount(int count) { return count >= 0 && count <= int(kMaxColors); }

// The quantizer never makes a map of fewer than two colours; a picture of one colour would
// hold indexes past its table.
int AtLeastTwo(int count) { return std::max(count, 2); }

void SetHeaderColorCount(const DIBImage& image, int count) {
  BitmapInfoHeader header = BitmapInfoHeader::Read(image.GetHeader());
  header.biClrUsed = header.biClrImportant = uint32_t(count);
  header.Write(image.GetHeader());
}

// Counts every row of a locked picture, 8-bit rows through the quantizer's source palette.
void PrescanRows(const DIBImage& image, bool trueColor) {
  Quantizer& q = TheQuantizer();
  int width = image.Width();
  int height = image.Height();
  if (!trueColor) {
    for (int y = height - 1; y >= 0; --y) q.PrescanIndexRow(image.RowPtr(y), width);
    return;
  }
  std::vector<const uint8_t*> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[size_t(y)] = image.RowPtr(y);
  q.PrescanRgbRows(rows.data(), height, width);
}

// Maps every row of a locked picture into the same row of `to` (which may be the same
// picture), from the first stored row upwards as the dither runs.
void MapRows(const DIBImage& from, bool trueColor, const DIBImage& to, bool dither) {
  Quantizer& q = TheQuantizer();
  int width = from.Width();
  for (int y = from.Height() - 1; y >= 0; --y) {
    const uint8_t* source = from.RowPtr(y);
    uint8_t* destination = to.RowPtr(y);
    if (trueColor)
      dither ? q.DitherRgbRow(source, destination, width) : q.MapRgbRow(source, destination, width);
    else
      dither ? q.DitherIndexRow(source, destination, width)
             : q.MapIndexRow(source, destination, width);
  }
}

// A palette picture of the same size with `count` colours and background index 0.
bool CreatePaletteLike(const DIBImage& like, int count, DIBImage& temporary) {
  return temporary.Create(like.Width(), like.Height(), false, nullptr, count, 0);
}

// The picture gives up its block (and undo) for the temporary's.
void TakeBlock(DIBImage& image, DIBImage& temporary) {
  image.Clear();
  image.Attach(temporary.Detach());
}

bool WidenToTrueColor(DIBImage& image) {
  DIBImage temporary;
  if (!temporary.Create(image.Width(), image.Height(), true, nullptr, 0, 0)) return false;
  if (!temporary.CopyRegion(0, 0, image, 0, 0, image.Width() - 1, image.Height() - 1))
    return false;
  TakeBlock(image, temporary);
  return true;
}

// More slots, same pixels: the added slots show whatever the table holds there.
bool WidenColorCount(DIBImage& image, int count) {
  {
    ImageLock lock(image);
    // A compact table has no room for more slots: its rows would move.
    if (!lock || image.IsCompactColorTable()) return false;
    SetHeaderColorCount(image, count);
  }
  image.RebuildPalette();
  return true;
}

// Fewer colours, or the Windows colours: a new palette picture made row by row.
bool Reduce(DIBImage& image, int count, bool dither, bool windows16) {
  Quantizer& q = TheQuantizer();
  DIBImage temporary;
  {
    ImageLock lock(image);
    if (!lock) return false;
    bool trueColor = image.IsTrueColor();
    if (windows16) count = q.SetWindows16Map();
    count = AtLeastTwo(count);
    if (!CreatePaletteLike(image, count, temporary)) return false;
    ImageLock temporaryLock(temporary);
    if (!temporaryLock) return false;
    if (dither) q.ResetDither();
    if (!trueColor) q.SetSourcePalette(image.GetColorTable(), image.GetColorCount());
    q.ClearHistogram();
    if (!windows16) {
      PrescanRows(image, trueColor);
      q.SelectColors(count);
    }
    temporary.SetColorTable(q.GetColorMap());
    MapRows(image, trueColor, temporary, dither);
  }
  TakeBlock(image, temporary);
  return true;
}

}  // namespace

bool DIBImage::ConvertDepth(int colorCount, bool dither, bool windows16) {
  BusyScope busy;
  if (!ValidColorCount(colorCount)) return false;
  if (IsTrueColor()) {
    if (colorCount == 0) return false;
  } else if (!windows16) {
    int count = GetColorCount();
    if (colorCount == count) return true;
    if (colorCount == 0) return WidenToTrueColor(*this);
    if (colorCount > count) return WidenColorCount(*this, colorCount);
  }
  return Reduce(*this, colorCount, dither, windows16);
}

bool DIBImage::MapToPalette(int colorCount, bool dither, const uint8_t* table) {
  if (colorCount == 0) return ConvertDepth(0, false, false);
  if (!ValidColorCount(colorCount) || !table) return false;
  Quantizer& q = TheQuantizer();
  DIBImage temporary;
  bool trueColor;
  {
    ImageLock lock(*this);
    if (!lock) return false;
    trueColor = IsTrueColor();
    int count = GetColorCount();
    const DIBImage* target = this;
    if (trueColor) {
      if (!CreatePaletteLike(*this, colorCount, temporary) || !temporary.Lock()) return false;
      target = &temporary;
    } else {
      if (colorCount == count && std::memcmp(GetColorTable(), table, size_t(count) * 4) == 0)
        return true;
      // A compact table cannot change its size in place: its rows would move.
      if (IsCompactColorTable() && colorCount != count) return false;
      q.SetSourcePalette(GetColorTable(), count);
    }
    q.SetTargetColorMap(table, colorCount);
    if (dither) q.ResetDither();
    MapRows(*this, trueColor, *target, dither);
    if (trueColor)
      temporary.Unlock();
    else
      SetHeaderColorCount(*this, colorCount);
  }
  if (trueColor) TakeBlock(*this, temporary);
  SetColorTable(q.GetColorMap());
  return true;
}

bool DIBImage::ChooseColorsFrom(const DIBImage& source, int colorCount, bool dither,
                                bool windows16) {
  if (&source == this) return false;
  BusyScope busy;
  Clear();
  if (!source.IsTrueColor() || colorCount == 0 || !ValidColorCount(colorCount)) return false;
  ImageLock sourceLock(source);
  if (!sourceLock) return false;
  Quantizer& q = TheQuantizer();
  if (windows16) colorCount = q.SetWindows16Map();
  colorCount = AtLeastTwo(colorCount);
  if (!CreatePaletteLike(source, colorCount, *this)) return false;
  ImageLock lock(*this);
  if (!lock) {
    Clear();
    return false;
  }
  if (dither) q.ResetDither();
  q.ClearHistogram();
  if (!windows16) {
    // The new pixels' pages come in while the colours are counted, not when they are mapped.
    PageWarmer warmer(GetBits(), GetImageBytes());
    PrescanRows(source, true);
    q.SelectColors(colorCount);
  }
  SetColorTable(q.GetColorMap());
  return true;
}

bool DIBImage::QuantizeFrom(const DIBImage& source, int colorCount, bool dither,
                            bool windows16) {
  // Clearing this object first would destroy a source that is this object.
  if (&source == this) return ConvertDepth(colorCount, dither, windows16);
  BusyScope busy;
  if (!ChooseColorsFrom(source, colorCount, dither, windows16)) return false;
  {
    ImageLock sourceLock(source);
    ImageLock lock(*this);
    if (!sourceLock || !lock) {
      Clear();
      return false;
    }
    MapRows(source, true, *this, dither);
  }
  RebuildPalette();
  return true;
}
