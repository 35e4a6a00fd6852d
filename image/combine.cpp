// Palette combination for CopyRegion, as "CombineMode" says: keep the destination's palette
// and map the copied pixels onto it (501), take the source's palette for the whole picture
// (500), or merge both pictures into one median-cut palette (502).
#include "image/combine.h"

#include <cstring>

#include "colour/quantizer.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

constexpr int kCombineUseSourcePalette = 500;
constexpr int kCombineUseDestinationPalette = 501;
constexpr int kCombineMergePalettes = 502;

// The copy after clipping, both pictures locked: source columns left.., rows top.. go to (x, y).
struct Region {
  DIBImage& destination;
  int x, y;
  const DIBImage& source;
  int left, top, width, height;
};

// A picture's colour table and count, copied before either changes.
struct ColourTable {
  uint8_t quads[kColorTableBytes] = {};
  int count = 0;
  explicit ColourTable(const DIBImage& image) : count(image.GetColorCount()) {
    image.CopyColorTableTo(quads);
  }
};

bool Dithering() { return TheSettings().useDithering != 0; }

// The region rows, top to bottom: fn(source row at left, destination row at x, width).
template <class Fn>
void ForRegionRows(const Region& r, int sourceBytesPerPixel, Fn fn) {
  for (int i = 0; i < r.height; ++i)
    fn(r.source.RowPtr(r.top + i) + size_t(r.left) * sourceBytesPerPixel,
       r.destination.RowPtr(r.y + i) + r.x, r.width);
}

// Every row of a whole picture, from the first stored (bottom) row upwards: fn(row, width).
template <class Fn>
void ForEveryRow(const DIBImage& image, Fn fn) {
  int width = image.Width();
  for (int y = image.Height() - 1; y >= 0; --y) fn(image.RowPtr(y), width);
}

// Maps every row of an 8-bit picture in place through the quantizer's source palette.
void MapEveryIndexRow(DIBImage& image, bool dither) {
  Quantizer& q = TheQuantizer();
  ForEveryRow(image, [&](uint8_t* row, int width) {
    dither ? q.DitherIndexRow(row, row, width) : q.MapIndexRow(row, row, width);
  });
}

void MapRegionIndexRows(const Region& r, bool dither) {
  Quantizer& q = TheQuantizer();
  ForRegionRows(r, 1, [&](const uint8_t* from, uint8_t* to, int width) {
    dither ? q.DitherIndexRow(from, to, width) : q.MapIndexRow(from, to, width);
  });
}

void MapRegionRgbRows(const Region& r, bool dither) {
  Quantizer& q = TheQuantizer();
  ForRegionRows(r, 3, [&](const uint8_t* from, uint8_t* to, int width) {
    dither ? q.DitherRgbRow(from, to, width) : q.MapRgbRow(from, to, width);
  });
}

// For each colour of `from`, the nearest entry of the picture's logical palette; 0 elsewhere.
void NearestIndexTable(const ColourTable& from, const DIBImage& onto, uint8_t table[256]) {
  LogPalette palette;
  onto.FillLogPalette(palette);
  std::memset(table, 0, 256);
  for (int i = 0; i < from.count; ++i) {
    const uint8_t* quad = from.quads + i * 4;
    table[i] = uint8_t(GetNearestPaletteIndex(palette, MakeColorRef(quad[2], quad[1], quad[0])));
  }
}

// The destination takes the quantizer's colour map as its colour table and count.
void AdoptColorMap(DIBImage& image) {
  Quantizer& q = TheQuantizer();
  int count = q.GetColorMapCount();
  {
    ImageLock lock(image);
    if (!lock) return;
    BitmapInfoHeader header = BitmapInfoHeader::Read(image.GetHeader());
    header.biClrUsed = header.biClrImportant = uint32_t(count);
    header.Write(image.GetHeader());
  }
  image.SetColorTable(q.GetColorMap());  // rebuilds the logical palette
}

// Prescans every row of a whole 8-bit picture through its own colour table.
void PrescanPicture(const DIBImage& image, const ColourTable& table) {
  Quantizer& q = TheQuantizer();
  q.SetSourcePalette(table.quads, table.count);
  ForEveryRow(image, [&](const uint8_t* row, int width) { q.PrescanIndexRow(row, width); });
}

// ---- Both pictures 8 bits ----

// Readies the quantizer to dither pixels indexing `from` onto the colours of `onto`.
void StartDitherMap(const ColourTable& from, const ColourTable& onto) {
  Quantizer& q = TheQuantizer();
  q.SetSourcePalette(from.quads, from.count);
  q.SetTargetColorMap(onto.quads, onto.count);
  q.ResetDither();
}

void UseDestinationPalette(const Region& r) {
  Quantizer& q = TheQuantizer();
  ColourTable source(r.source), destination(r.destination);
  if (Dithering()) {
    StartDitherMap(source, destination);
    MapRegionIndexRows(r, true);
    return;
  }
  uint8_t translation[256];
  NearestIndexTable(source, r.destination, translation);
  q.SetTranslationTable(translation);
  ForRegionRows(r, 1, [&](const uint8_t* from, uint8_t* to, int width) {
    q.TranslateRow(from, to, width);
  });
  q.SetTranslationTable(nullptr);  // the table lives on this stack frame
}

void UseSourcePalette(const Region& r) {
  Quantizer& q = TheQuantizer();
  ColourTable source(r.source), destination(r.destination);
  if (Dithering()) {
    StartDitherMap(destination, source);
    MapEveryIndexRow(r.destination, true);
    q.ResetDither();
    q.SetSourcePalette(source.quads, source.count);
    MapRegionIndexRows(r, true);
  } else {
    q.SetTargetColorMap(source.quads, source.count);
    uint8_t translation[256];
    NearestIndexTable(destination, r.source, translation);
    q.SetTranslationTable(translation);
    ForEveryRow(r.destination, [&](uint8_t* row, int width) { q.TranslateRow(row, row, width); });
    q.SetTranslationTable(nullptr);
    // The copied pixels already index the source's colours.
    ForRegionRows(r, 1, [](const uint8_t* from, uint8_t* to, int width) {
      std::memcpy(to, from, size_t(width));
    });
  }
  AdoptColorMap(r.destination);
}

void MergePalettes(const Region& r) {
  Quantizer& q = TheQuantizer();
  ColourTable source(r.source), destination(r.destination);
  bool dither = Dithering();
  q.ClearHistogram();
  PrescanPicture(r.destination, destination);
  PrescanPicture(r.source, source);
  if (dither) q.ResetDither();
  q.SelectColors(TheSettings().nColorsCreatePal);
  q.SetSourcePalette(destination.quads, destination.count);
  MapEveryIndexRow(r.destination, dither);
  if (dither) q.ResetDither();
  q.SetSourcePalette(source.quads, source.count);
  MapRegionIndexRows(r, dither);
  AdoptColorMap(r.destination);
}

// ---- Destination 8 bits, source 24 bits ----

void QuantizeOntoDestinationPalette(const Region& r) {
  Quantizer& q = TheQuantizer();
  ColourTable destination(r.destination);
  bool dither = Dithering();
  q.SetTargetColorMap(destination.quads, destination.count);
  if (dither) q.ResetDither();
  MapRegionRgbRows(r, dither);
}

void QuantizeIntoMergedPalette(const Region& r) {
  Quantizer& q = TheQuantizer();
  ColourTable destination(r.destination);
  bool dither = Dithering();
  q.ClearHistogram();
  PrescanPicture(r.destination, destination);
  ForEveryRow(r.source, [&](const uint8_t* row, int width) { q.PrescanRgbRow(row, width); });
  if (dither) q.ResetDither();
  q.SelectColors(TheSettings().nColorsCreatePal);
  // The old colours stay in the quantizer's source palette for remapping the old pixels.
  AdoptColorMap(r.destination);
  MapEveryIndexRow(r.destination, dither);
  if (dither) q.ResetDither();
  MapRegionRgbRows(r, dither);
}

struct ModeAction {
  int mode;
  void (*run)(const Region&);
};

constexpr ModeAction kPaletteActions[] = {
    {kCombineUseDestinationPalette, UseDestinationPalette},
    {kCombineUseSourcePalette, UseSourcePalette},
    {kCombineMergePalettes, MergePalettes},
};

constexpr ModeAction kQuantizeActions[] = {
    {kCombineUseSourcePalette, QuantizeOntoDestinationPalette},
    {kCombineUseDestinationPalette, QuantizeOntoDestinationPalette},
    {kCombineMergePalettes, QuantizeIntoMergedPalette},
};

// Runs the current mode's action; an unknown mode leaves the region unchanged.
template <size_t N>
bool RunMode(const ModeAction (&actions)[N], const Region& region) {
  int mode = TheSettings().combineMode;
  for (const ModeAction& action : actions)
    if (action.mode == mode) action.run(region);
  return true;
}

}  // namespace

bool CombinePaletteRegion(DIBImage& destination, int x, int y, const DIBImage& source, int left,
                          int top, int width, int height) {
  return RunMode(kPaletteActions, Region{destination, x, y, source, left, top, width, height});
}

bool QuantizeRegionInto(DIBImage& destination, int x, int y, const DIBImage& source, int left,
                        int top, int width, int height) {
  return RunMode(kQuantizeActions, Region{destination, x, y, source, left, top, width, height});
}
