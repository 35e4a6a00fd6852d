// The New and Redimension commands around dialog 36.
#include "image/ui/new_image_command.h"

#include <utility>

#include "image/dib_image.h"
#include "image/ui/measured_screen.h"
#include "image/ui/new_image_dialog.h"
#include "settings/device_class.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

constexpr PictureSize kNewPictureSize = {640, 480};

// Runs dialog 36 from `size`; the chosen size, or nothing when cancelled.
bool AskSize(bool redimension, PictureSize& size) {
  NewImageDialogState& s = TheNewImageDialogState();
  s.redimension = redimension;
  s.area = false;
  s.size = s.opened = size;
  s.screen = MeasuredScreen();
  if (RunDialog(dlg::kNewImage, MainWindow(), NEWDLGPROC) != 1) return false;
  size = s.size;
  return true;
}

PictureSize SizeOf(const DIBImage& picture) { return {picture.Width(), picture.Height()}; }

void ShowNewShape() {
  RefreshTitle();
  FitWindowToPicture();
}

}  // namespace

void NewImageCommand() {
  if (!SaveIfChanged()) return;
  DIBImage& picture = MainPicture();
  PictureSize size = picture.HasPicture() ? SizeOf(picture) : kNewPictureSize;
  if (!AskSize(false, size)) return;
  // Made aside first, so that a shortage of memory leaves the old picture as it was.
  DIBImage fresh;
  if (!fresh.CreateFilled(size.width, size.height, DeviceColorClass() == 2, nullptr,
                          TheSettings().nColorsCreatePal, 0)) {
    ReportNoMemoryMain();
    return;
  }
  picture.Clear();
  picture.Attach(fresh.Detach());
  SetCurrentFileName(kUntitled);
  // Nothing of the new picture is unsaved work.
  MarkPictureSaved();
  PictureColoursChanged();
  ShowNewShape();
}

void RedimensionCommand() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  PictureSize size = SizeOf(picture);
  if (!AskSize(true, size)) return;
  if (!picture.Redimension(size.width, size.height)) {
    ReportNoMemoryMain();
    return;
  }
  MarkPictureChanged();
  ShowNewShape();
}
