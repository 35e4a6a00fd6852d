// MEMOPTIONSDLGPROC: dialog 55, where the JPEG coder's working storage goes. The coder here
// works in memory whatever the choice; both values are kept and stored (help page 66 says so).
#include "platform/dialog.h"
#include "settings/settings.h"
#include "settings/ui/options_commands.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 66;

void Open(HWND dialog) {
  const Settings& s = TheSettings();
  PlaceDialog(dialog, DialogSize::Small);
  SendDlgItemMessage(dialog, kTempFolderEdit, EM_LIMITTEXT, kTmpPathChars);
  SetDlgItemText(dialog, kTempFolderEdit, s.tmpPath);
  CheckRadioButton(dialog, kMainMemoryButton, kTempFilesButton,
                   s.useTmpFiles == 1 ? kTempFilesButton : kMainMemoryButton);
}

void Accept(HWND dialog) {
  Settings& s = TheSettings();
  s.useTmpFiles = IsChecked(dialog, kTempFilesButton) ? 1 : 0;
  s.tmpPath = NormaliseTmpPath(GetDlgItemText(dialog, kTempFolderEdit).substr(0, kTmpPathChars));
  EndDialog(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Small};

}  // namespace

intptr_t MEMOPTIONSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  Open(dialog);
  return TRUE;
}

void MemoryOptionsCommand() { RunDialog(kMemoryOptionsDialog, MainWindow(), MEMOPTIONSDLGPROC); }
