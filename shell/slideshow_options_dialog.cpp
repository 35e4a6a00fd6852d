// SLIDEDLGPROC: dialog 37 edits "SSCycle", "SSFullScreen", "SSAuto" and "SSNSecondsDelay"; the
// delay is read only when the automatic advance is chosen.
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/slideshow.h"

namespace {

constexpr int kHelpContext = 27;
// The largest delay Accept takes: 32767 itself passes, 32768 brings the warning.
constexpr int kLongestDelay = 32767;

// The flags are compared with 1, so a stored value other than 1 shows as off, or as the
// interactive choice for the advance. The stored delay is filled in even when its field is
// disabled, so switching to automatic starts from the last number.
void FillControls(HWND dialog, const Settings& s) {
  bool automatic = s.sSAuto == 1;
  SetDlgItemInt(dialog, kSlideDelayEdit, s.sSNSecondsDelay, false);
  CheckRadioButton(dialog, kSlideAutomatic, kSlideInteractive, automatic ? kSlideAutomatic : kSlideInteractive);
  EnableDlgItem(dialog, kSlideDelayEdit, automatic);
  CheckDlgButton(dialog, kSlideCycle, s.sSCycle == 1);
  CheckDlgButton(dialog, kSlideFullScreen, s.sSFullScreen == 1);
  SetDlgItemFocus(dialog, automatic ? kSlideDelayEdit : kSlideInteractive);
}

void ChooseAutomatic(HWND dialog, bool automatic) {
  EnableDlgItem(dialog, kSlideDelayEdit, automatic);
  if (automatic) SetDlgItemFocus(dialog, kSlideDelayEdit);
}

// Checks the delay before it stores anything: a rejected number leaves the settings as they were
// and the dialog open, with the focus back in the field.
void Accept(HWND dialog) {
  Settings& s = TheSettings();
  bool automatic = IsChecked(dialog, kSlideAutomatic);
  int delay = 0;
  if (automatic) {
    bool number = false;
    // `number` tells an empty or non-numeric field from a real 0, which is a valid delay.
    delay = GetDlgItemInt(dialog, kSlideDelayEdit, &number, false);
    if (!number || delay < 0 || delay > kLongestDelay) {
      WarnMessageFor(dialog, "Please enter a non-negative number.");
      SetDlgItemFocus(dialog, kSlideDelayEdit);
      return;
    }
    // Under the interactive choice this is skipped, so the earlier delay survives for the next
    // time automatic is chosen.
    s.sSNSecondsDelay = delay;
  }
  s.sSAuto = automatic ? 1 : 0;
  s.sSCycle = IsChecked(dialog, kSlideCycle) ? 1 : 0;
  s.sSFullScreen = IsChecked(dialog, kSlideFullScreen) ? 1 : 0;
  EndDialog(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Small};

}  // namespace

intptr_t SLIDEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  intptr_t result = FALSE;
  // The shared tail sees each message first; what it claims never reaches the switch. Accept is
  // reached only through kTail.
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialog(dialog, DialogSize::Small);
      FillControls(dialog, TheSettings());
      // FALSE keeps the focus FillControls has just set; TRUE would let the dialog manager set its
      // own.
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kSlideAutomatic || LOWORD(wParam) == kSlideInteractive) {
        ChooseAutomatic(dialog, LOWORD(wParam) == kSlideAutomatic);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

void SlideshowOptionsDialog(HWND owner) {
  RunDialog(dlg::kSlideshowOptions, owner ? owner : MainWindow(), SLIDEDLGPROC);
}

void SlideshowOptionsCommand() { SlideshowOptionsDialog(nullptr); }
