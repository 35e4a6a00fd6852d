// Grayscale, Negative and EditPaletteEntry on the main picture.
#include "retouch/ui/colour_commands.h"

#include "image/dib_image.h"
#include "retouch/gray_negative.h"
#include "retouch/palette_entry.h"
#include "retouch/ui/colour_pickers.h"
#include "shell/app.h"

namespace {

void PictureRetouched() {
  MarkPictureChanged();
  PictureColoursChanged();
  RepaintPicture();
}

void ChangeWholePicture(bool (*change)(DIBImage&)) {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture() || !AskApplyDetached()) return;
  if (!change(picture)) {
    ReportNoMemoryMain();
    return;
  }
  PictureRetouched();
}

}  // namespace

void GrayscaleCommand() { ChangeWholePicture(Grayscale); }

void NegativeCommand() { ChangeWholePicture(Negative); }

void EditPaletteEntry() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture() || picture.IsTrueColor() || !AskApplyDetached()) return;
  int index = StartPaletteIndex(picture);
  if (PickPaletteEntry(MainWindow(), index, true) != IDOK) return;
  PaletteEntryEdit edit;
  if (!BeginPaletteEntryEdit(edit, picture, index)) return;
  bool keep = PickColor24(MainWindow(), edit, true) == IDOK;
  // Kept: the entry's old palette becomes the undo snapshot. Cancelled: the entry gets its
  // colour back exactly.
  if (EndPaletteEntryEdit(edit, keep)) {
    PictureRetouched();
    return;
  }
  PictureColoursChanged();
  RepaintPicture();
}
