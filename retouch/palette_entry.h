// Editing one palette entry of a palette picture with live preview, and the geometry of the
// 16 x 16 palette grid the entry is picked from.
#pragma once

#include <array>
#include <cstdint>

#include "image/dib_types.h"

class DIBImage;

struct PaletteEntryEdit {
  bool active = false;
  DIBImage* picture = nullptr;
  int index = 0;
  RgbQuad original;                                    // the entry's colour when the edit began
  std::array<uint8_t, kColorTableBytes> palette{};     // the palette when the edit began
};

// The entry the picker starts on: the picture's background index, or 0 when that is not an
// index of its palette.
int StartPaletteIndex(const DIBImage& picture);

// Starts editing entry `index`. False for a true-colour picture, an index outside the palette
// or a picture that cannot be read.
bool BeginPaletteEntryEdit(PaletteEntryEdit& edit, DIBImage& picture, int index);
// Puts `colour` into the picture's entry and rebuilds the
// display palette.
void PreviewPaletteEntry(PaletteEntryEdit& edit, RgbQuad colour);
// OK keeps the colour, with the palette as it was as the undo snapshot when it changed;
// Cancel puts the original colour back. Returns whether the picture now differs.
bool EndPaletteEntryEdit(PaletteEntryEdit& edit, bool keep);

// The grid of the palette picker: `width` x `height` client pixels, 16 cells a row.
struct GridCell {
  int left, top, width, height;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};
// The filled rectangle of entry `index`.
GridCell PaletteGridCell(int index, int width, int height);
// The entry under a click at (x, y), or -1 when the click is on no entry of a palette of
// `count` entries (left of or above the first cell, or past the last entry).
int PaletteGridEntryAt(int x, int y, int width, int height, int count);
