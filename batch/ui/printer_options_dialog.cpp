// PRINTEROPTIONSDLGPROC: dialog 56 edits fitting to the page, centring and the two print
// percentages; OK stores them, Cancel and closing store nothing.
#include "batch/ui/print_command.h"
#include "platform/dialog.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// Copies four print settings into two check boxes and two scroll controls, and copies them back
// only in Accept, so leaving any other way changes nothing. The scroll controls sit in `state`,
// which outlives the window and is set up afresh at each WM_INITDIALOG. Scroll messages reach the
// right control by comparing bar windows.
constexpr int kMinPercent = 20;
constexpr int kMaxPercent = 900;
constexpr int kPercentPage = 8;

struct DialogState {
  ScrollControl cols;
  ScrollControl rows;
};
DialogState state;

void FillControls(HWND dialog, const Settings& s) {
  CheckDlgButton(dialog, kPrinterFitCheck, s.fitPrinterPage != 0);
  CheckDlgButton(dialog, kPrinterCenterCheck, s.centerPrinterPage != 0);
  state.cols.Init(dialog, kPrinterColsBar, kPrinterColsLabel, kMinPercent, kMaxPercent, s.percentColsPrint,
                  kPercentPage);
  state.rows.Init(dialog, kPrinterRowsBar, kPrinterRowsLabel, kMinPercent, kMaxPercent, s.percentRowsPrint,
                  kPercentPage);
}

void Accept(HWND dialog) {
  Settings& s = TheSettings();
  s.fitPrinterPage = IsChecked(dialog, kPrinterFitCheck);
  s.centerPrinterPage = IsChecked(dialog, kPrinterCenterCheck);
  // The percentages come from the scroll controls, not from the label text.
  s.percentColsPrint = state.cols.Value();
  s.percentRowsPrint = state.rows.Value();
  EndDialog(dialog, IDOK);
}

// Both bars send the same message, so the bar's window tells them apart; a null window matches
// neither. The position is read as a signed 16-bit number, which holds the whole range of 20 to
// 900.
void Scroll(HWND bar, WPARAM wParam) {
  for (ScrollControl* control : {&state.cols, &state.rows})
    if (bar && bar == control->ScrollBarWindow()) control->Handle(LOWORD(wParam), int16_t(HIWORD(wParam)));
}

// The Help button has no page of its own.
constexpr DialogTail kTail = {Accept, IDCANCEL, 0, DialogSize::Small};

}  // namespace

intptr_t PRINTEROPTIONSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Caught before HandleDialogTail, so the shared handling never sees the Help button.
  if (message == WM_COMMAND && LOWORD(wParam) == kHelpButton) return TRUE;
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialog(dialog, DialogSize::Small);
      FillControls(dialog, TheSettings());
      return TRUE;
    case WM_HSCROLL:
      Scroll(reinterpret_cast<HWND>(lParam), wParam);
      return TRUE;
    default:
      return FALSE;
  }
}

void PrinterOptionsDialog() { RunDialog(kPrinterOptionsDialog, MainWindow(), PRINTEROPTIONSDLGPROC); }
