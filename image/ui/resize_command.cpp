#include "image/ui/resize_command.h"

#include "image/dib_image.h"
#include "image/ui/measured_screen.h"
#include "image/ui/resize_dialog.h"
#include "shell/app.h"

void ResizeCommand() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  ResizeDialogState& s = TheResizeDialogState();
  s.current = s.size = {picture.Width(), picture.Height()};
  s.area = false;
  s.screen = MeasuredScreen();
  if (RunDialog(dlg::kResize, MainWindow(), RESIZEDLGPROC) != 1) return;
  BeginBusy();
  bool resized = picture.Resize(s.chosen.width, s.chosen.height);
  EndBusy();
  if (!resized) {
    ReportNoMemoryMain();
    return;
  }
  MarkPictureChanged();
  RefreshTitle();
  FitWindowToPicture();
}
