// Dialog template 37, "Slideshow Options": cycling, full screen, and how the next slide comes.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Describes one dialog as static data, built on the first call to SlideshowDialogs and then shared
// by reference with the lookup in FindDialogTemplate.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind E = ControlKind::Edit;

}  // namespace

const std::vector<DialogTemplate>& SlideshowDialogs() {
  // The interactive button's WS_GROUP opens the radio pair and the delay field's closes it, so the
  // two choices exclude each other. The field spans x 78 to 108, between the automatic button
  // ending at 76 and the label at 112, so the row reads as one sentence.
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kSlideshowOptions, "Slideshow Options", 40, 30, 200, 96,
       {
           {B, kSlideCycle, "&Cycle slides", 8, 8, 100, 12, BS_AUTOCHECKBOX | WS_GROUP},
           {B, kSlideFullScreen, "&View full screen", 8, 22, 100, 12, BS_AUTOCHECKBOX | WS_GROUP},
           {B, -1, "Next slide", 4, 38, 148, 52, BS_GROUPBOX},
           {B, kSlideInteractive, "&Interactive after a mouse click.", 10, 50, 138, 12,
            BS_AUTORADIOBUTTON | WS_GROUP},
           {B, kSlideAutomatic, "&Automatic after", 10, 66, 66, 12, BS_AUTORADIOBUTTON},
           {E, kSlideDelayEdit, "", 78, 66, 30, 12, ES_LEFT | WS_BORDER | WS_GROUP},
           {S, -1, "seconds.", 112, 68, 36, 10, SS_LEFT},
           {B, IDOK, "OK", 160, 8, 34, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 160, 26, 34, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 160, 44, 34, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
