// The Color Depth and Quantizing options commands: each presets dialog 38, runs it, and acts on
// the choice, the first on the main picture, the second on the quantizing options.
#include "colour/ui/colour_depth_command.h"

#include "colour/ui/colour_depth_dialog.h"
#include "image/dib_image.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// The palette the options would make: the Windows colours or "NColorsCreatePal".
void PresetFromOptions(ColourDepthDialogState& state, const Settings& options) {
  PresetPaletteChoice(state, options.nColorsCreatePal, options.useSysPalette == 1);
}

bool RunColourDepthDialog() {
  return RunDialog(kColourDepthDialog, MainWindow(), CDEPTHDLGPROC) == 1;
}

// The picture was converted: show its new colours and count, and keep the old block for Undo.
void PictureConverted(DIBImage& picture, Block snapshot) {
  PictureColoursChanged();
  RefreshTitle();
  RepaintPicture();
  MarkPictureChanged();
  picture.SetUndoPicture(std::move(snapshot));
}

void WriteBackOptions(const ColourDepthDialogState& choice, Settings& options) {
  options.useDithering = choice.dithering;
  if (!choice.paletteImage) {
    options.needQuantizeRead = 0;
    options.useSysPalette = 0;
    return;
  }
  options.needQuantizeRead = 1;
  options.useSysPalette = choice.windows16;
  options.nColorsCreatePal = choice.windows16 ? 16 : choice.colorCount;
}

}  // namespace

void ColorDepthCommand() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  const Settings& options = TheSettings();
  ColourDepthDialogState& state = TheColourDepthDialogState();
  state.quantizingOptionsMode = false;
  state.dithering = options.useDithering;
  // The dialog offers the other kind of picture first.
  state.paletteImage = picture.IsTrueColor();
  if (state.paletteImage) {
    PresetFromOptions(state, options);
  } else {
    PresetPaletteChoice(state, 256, false);
  }
  if (!RunColourDepthDialog()) return;

  Block snapshot = picture.Duplicate();
  // A count of 16, custom or not, means the Windows colours.
  int count = state.colorCount;
  if (picture.ConvertDepth(count, state.dithering, count == 16)) {
    PictureConverted(picture, std::move(snapshot));
  } else {
    ReportNoMemoryMain();
  }
}

void QuantizingOptionsCommand() {
  ColourDepthDialogState saved = TheColourDepthDialogState();
  Settings& options = TheSettings();
  ColourDepthDialogState& state = TheColourDepthDialogState();
  state.quantizingOptionsMode = true;
  state.dithering = options.useDithering;
  state.paletteImage = options.needQuantizeRead;
  if (options.needQuantizeRead == 0) {
    PresetPaletteChoice(state, 256, false);
  } else {
    PresetFromOptions(state, options);
  }
  if (RunColourDepthDialog()) WriteBackOptions(state, options);
  TheColourDepthDialogState() = saved;
}
