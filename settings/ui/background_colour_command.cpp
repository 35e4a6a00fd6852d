// Background colour: the true-colour picker for a true-colour picture, the palette grid for a
// palette picture; both placed as small dialogs.
#include "image/dib_image.h"
#include "retouch/palette_entry.h"
#include "retouch/ui/colour_pickers.h"
#include "settings/ui/options_commands.h"
#include "shell/app.h"

namespace {

// The background colour reads 0x00RRGGBB; the picker's colour is blue, green, red, spare.
RgbQuad QuadOf(uint32_t colour) {
  return {uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), uint8_t(colour >> 24)};
}
uint32_t ColourOf(RgbQuad q) {
  return uint32_t(q.blue) | uint32_t(q.green) << 8 | uint32_t(q.red) << 16 | uint32_t(q.reserved) << 24;
}

}  // namespace

void BackgroundColourCommand() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  if (picture.IsTrueColor()) {
    RgbQuad colour = QuadOf(picture.GetBackgroundColor());
    if (PickColor24(MainWindow(), colour, true) == IDOK) picture.SetBackgroundColor(ColourOf(colour));
    return;
  }
  int index = StartPaletteIndex(picture);
  if (PickPaletteEntry(MainWindow(), index, true) == IDOK) picture.SetBackgroundIndex(index);
}
