// The tone retouch commands: the detached selection area first, then the retouch of the whole
// picture through its dialog.
#include "image/dib_image.h"
#include "retouch/ui/tone_dialog.h"
#include "shell/app.h"

void ToneRetouchCommand(int command) {
  const ToneDialogSpec* spec = ToneDialogForCommand(command);
  DIBImage& picture = MainPicture();
  RetouchContext& context = TheRetouchContext();
  if (!spec || !picture.HasPicture() || context.active) return;
  if (!AskApplyDetached()) return;
  if (!BeginRetouch(context, picture, spec->kind)) {
    ReportNoMemoryMain();
    return;
  }
  bool keep = RunToneDialog(*spec) == IDOK;
  if (EndRetouch(context, keep)) MarkPictureChanged();
  RepaintPicture();
}
