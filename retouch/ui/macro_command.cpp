// Commands 200 and 201: the setup dialog, and the run of the current macro on the main
// picture with the busy cursor, under a lock of the user interface that it gives back itself.
#include "image/dib_image.h"
#include "retouch/macro_run.h"
#include "retouch/ui/macro_command.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

void RunCurrentMacro(DIBImage& picture) {
  const Settings& settings = TheSettings();
  const MacroRetouch& macro = settings.macros.macros[size_t(settings.macros.kSCurrent)];
  BeginBusy();
  MacroRunResult result = RunMacroRetouch(picture, macro, settings.filters);
  EndBusy();
  if (result == MacroRunResult::NoMemory) ReportNoMemoryMain();
  if (result != MacroRunResult::Changed) return;
  MarkPictureChanged();
  if (!picture.IsTrueColor()) PictureColoursChanged();
  RepaintPicture();
}

}  // namespace

void MacroRetouchCommand() {
  MacroSetupOutcome outcome = RunMacroSetupDialog(MainWindow());
  if (!outcome.ok) return;
  TheSettings().macros.kSCurrent = outcome.shown;
  if (outcome.run) RunMacroCommand();
}

void RunMacroCommand() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  // A job that holds the lock (a slideshow pausing between pictures) keeps it after the run.
  LockUi();
  if (AskApplyDetached()) RunCurrentMacro(picture);
  UnlockUi();
}
