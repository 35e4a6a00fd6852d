// Edit Resize on the picture or on the selection area's pixels.
#include "image/ui/resize_command.h"

#include "image/dib_image.h"
#include "image/ui/measured_screen.h"
#include "image/ui/resize_dialog.h"
#include "shell/app.h"

namespace {

// The image Resize works on: the area's pixels (lifted as a copy first) when an area is
// defined, else the picture; null when the area could not be lifted.
DIBImage* ResizeTarget() {
  if (!AreaDefined()) return &MainPicture();
  if (!AreaDetached() && !DetachArea(false)) return nullptr;
  return &AreaCopy();
}

}  // namespace

void ResizeCommand() {
  if (!MainPicture().HasPicture()) return;
  bool area = AreaDefined();
  DIBImage* image = ResizeTarget();
  if (!image) return;
  ResizeDialogState& s = TheResizeDialogState();
  s.current = s.size = {image->Width(), image->Height()};
  s.area = area;
  s.screen = MeasuredScreen();
  if (RunDialog(dlg::kResize, MainWindow(), RESIZEDLGPROC) != 1) return;
  BeginBusy();
  bool resized = image->Resize(s.chosen.width, s.chosen.height);
  EndBusy();
  if (!resized) {
    ReportNoMemoryMain();
    return;
  }
  if (area) {
    // The resized area moves to the picture's top-left corner.
    SetAreaRect(0, 0, s.chosen.width - 1, s.chosen.height - 1);
    return;
  }
  MarkPictureChanged();
  RefreshTitle();
  FitWindowToPicture();
}
