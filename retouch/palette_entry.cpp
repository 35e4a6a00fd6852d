// The palette-entry edit and the picker grid's arithmetic.
#include "retouch/palette_entry.h"

#include <cstring>

#include "image/dib_image.h"

namespace {

constexpr int kGridSide = 16;
constexpr int kGridMargin = 2;

// Reads the whole table, replaces one 4-byte entry and writes the whole table back, so the other
// entries return unchanged. When the table can't be copied out, nothing is written.
void WriteEntry(DIBImage& picture, int index, RgbQuad colour) {
  uint8_t table[kColorTableBytes] = {};
  if (!picture.CopyColorTableTo(table)) return;
  std::memcpy(table + 4 * index, &colour, 4);
  picture.SetColorTable(table);
}

}  // namespace

int StartPaletteIndex(const DIBImage& picture) {
  int index = picture.GetBackgroundIndex();
  return index >= 0 && index < picture.GetColorCount() ? index : 0;
}

// Resets the edit before any check, so a failed start leaves it inactive and later preview or end
// calls do nothing. The edit keeps a bare pointer, so the picture must outlive it.
bool BeginPaletteEntryEdit(PaletteEntryEdit& edit, DIBImage& picture, int index) {
  edit = PaletteEntryEdit{};
  if (!picture.HasPicture() || picture.IsTrueColor()) return false;
  if (index < 0 || index >= picture.GetColorCount()) return false;
  if (!picture.CopyColorTableTo(edit.palette.data())) return false;
  edit.picture = &picture;
  edit.index = index;
  std::memcpy(&edit.original, edit.palette.data() + 4 * index, 4);
  edit.active = true;
  return true;
}

void PreviewPaletteEntry(PaletteEntryEdit& edit, RgbQuad colour) {
  if (!edit.active) return;
  WriteEntry(*edit.picture, edit.index, colour);
}

bool EndPaletteEntryEdit(PaletteEntryEdit& edit, bool keep) {
  if (!edit.active) return false;
  DIBImage& picture = *edit.picture;
  // Compares the picture's present entry with the original, so previewing back to the first colour
  // counts as no change and makes no undo snapshot.
  bool changed = keep && !(picture.ColorAt(edit.index) == edit.original);
  if (!keep) WriteEntry(picture, edit.index, edit.original);
  if (changed) picture.SetUndoColorTable(edit.palette.data());
  edit = PaletteEntryEdit{};
  return changed;
}

// Multiplies before dividing, which spreads the remainder over the grid. At 320 x 320, index 17 is
// column 1, row 1: left and top 22, size 16 x 16.
GridCell PaletteGridCell(int index, int width, int height) {
  return {kGridMargin + (index % kGridSide) * width / kGridSide,
          kGridMargin + (index / kGridSide) * height / kGridSide, width / kGridSide - 4,
          height / kGridSide - 4};
}

int PaletteGridEntryAt(int x, int y, int width, int height, int count) {
  // Without the margin test, x = 1 would truncate to column 0; without the size test, the
  // divisions could be by zero.
  if (x < kGridMargin || y < kGridMargin || width <= 0 || height <= 0) return -1;
  // The gap after a cell belongs to that cell: at width 320, x = 21 gives column 0 and x = 22
  // column 1.
  int column = ((x - kGridMargin) * kGridSide) / width;
  int row = ((y - kGridMargin) * kGridSide) / height;
  if (column >= kGridSide || row >= kGridSide) return -1;
  int index = column + kGridSide * row;
  return index < count ? index : -1;
}
