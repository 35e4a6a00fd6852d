// PRINTDLGPROC: dialog 35 shows the chosen printer and lets the user choose its print quality
// (a named quality or one of the resolutions the printer reports); Setup... opens the
// platform's Print Setup.
#include <string>
#include <vector>

#include "batch/print_quality.h"
#include "batch/ui/print_command.h"
#include "platform/dialog.h"
#include "platform/printer.h"
#include "shell/app.h"

namespace {

// Shows the printer in use and keeps the print system's mode in step with the quality list.
// Filling the list reads the mode and writes it back, and each choice goes straight into the mode,
// so Accept has nothing left to store. PrintDialog makes sure of a printer before the window
// opens, because the first fill already asks for its names and resolutions.
constexpr int kHelpContext = 14;

std::string PrinterLine(const PrinterNames& names) {
  const char* format = names.isDefault ? "Default Printer (%s on %s)" : "%s on %s";
  char line[300];
  // Longer text is cut to 299 characters and still ends with a null.
  std::snprintf(line, sizeof line, format, names.device.c_str(), names.port.c_str());
  return line;
}

PrintQuality QualityOf(const PrinterMode& mode) { return {mode.printQuality, mode.yResolution}; }

void StoreQuality(PrinterMode& mode, const PrintQuality& q) {
  mode.printQuality = q.quality;
  mode.yResolution = q.yResolution;
}

std::vector<PrintResolution> ResolutionsOf(PrintSystem& printing) {
  std::vector<PrintResolution> list;
  for (const PrinterResolutionPair& r : printing.Resolutions()) list.push_back({r.x, r.y});
  return list;
}

void FillQualityList(HWND dialog) {
  PrintSystem& printing = ThePrintSystem();
  PrintQuality q = QualityOf(printing.Mode());
  QualityList list = MakeQualityList(q, ResolutionsOf(printing));
  // Written back so that any change MakeQualityList makes to q also reaches the mode.
  StoreQuality(printing.Mode(), q);
  // The list is filled again after Setup, so the previous printer's entries must go first.
  SendDlgItemMessage(dialog, kPrintQualityList, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : list.entries)
    SendDlgItemMessage(dialog, kPrintQualityList, CB_ADDSTRING, 0, LPARAM(entry.c_str()));
  SendDlgItemMessage(dialog, kPrintQualityList, CB_SETCURSEL, WPARAM(list.selected), 0);
}

void ShowPrinter(HWND dialog) {
  SetDlgItemText(dialog, kPrintPrinterLine, PrinterLine(ThePrintSystem().Names()));
  FillQualityList(dialog);
}

void QualityChosen(HWND dialog) {
  int index = int(SendDlgItemMessage(dialog, kPrintQualityList, CB_GETCURSEL, 0, 0));
  // CB_GETCURSEL gives a negative value when nothing is chosen; the mode then stays untouched.
  if (index < 0) return;
  std::string text;
  // This platform layer fills a std::string through the pointer, not a character buffer.
  SendDlgItemMessage(dialog, kPrintQualityList, CB_GETLBTEXT, WPARAM(index), LPARAM(&text));
  PrinterMode& mode = ThePrintSystem().Mode();
  PrintQuality q = QualityOf(mode);
  PickQuality(q, index, text);
  StoreQuality(mode, q);
}

void Setup(HWND dialog) {
  // Dropped before the setup runs, so the next print makes a context from the printer and mode
  // then in use.
  DeletePrinterDC();
  // Another printer may report other resolutions, so a confirmed setup refreshes both the line and
  // the list.
  if (PrinterSetup(dialog, true) == 1) ShowPrinter(dialog);
}

void Accept(HWND dialog) { EndDialog(dialog, 1); }

constexpr DialogTail kTail = {Accept, 0, kHelpContext, DialogSize::Small};

}  // namespace

intptr_t PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialog(dialog, DialogSize::Small);
      ShowPrinter(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kPrintQualityList && HIWORD(wParam) == CBN_SELCHANGE) QualityChosen(dialog);
      if (LOWORD(wParam) == kPrintSetupButton) Setup(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

int PrintDialog(HWND owner) {
  if (!EnsurePrinter()) return 0;
  // Any dialog result other than 1 becomes 0, so callers need only compare with 1.
  return RunDialog(kPrintDialog, owner ? owner : MainWindow(), PRINTDLGPROC) == 1 ? 1 : 0;
}
