// The printer kept for the whole run: chosen at first use (the default printer, or a PDF file
// when none is installed), set up through the platform's dialog, and its device context, kept
// between prints.
#include <memory>

#include "base/process_record.h"
#include "batch/ui/print_command.h"
#include "batch/ui/printer_state.h"
#include "platform/file_chooser.h"
#include "platform/printer.h"
#include "shell/app.h"

namespace {

struct PrinterState {
  std::unique_ptr<PrinterDC> dc;
};

PrinterState& State() { return ProcessRecord<PrinterState>(); }

// Without a printer the print system can still write the page as a PDF file.
bool OfferPdfFile() {
  if (AskYesNo("No printer is installed.\n\nPrint to a PDF file instead?") != IDYES) return false;
  FileChooserRequest request;
  request.owner = MainWindow();
  request.save = true;
  request.title = "Print to PDF file";
  request.filters = {{"PDF file (*.pdf)", "*.pdf"}};
  request.folder = StartFolder();
  request.fileName = DisplayNameOf(CurrentFileName()) + ".pdf";
  request.okPressed = [](const std::string&) { return ChooserVerdict::Accept; };
  FileChooserResult chosen = RunFileChooser(request);
  if (!chosen.chosen || chosen.path.empty()) return false;
  DeletePrinterDC();
  ThePrintSystem().PrintToFile(chosen.path);
  return true;
}

}  // namespace

bool EnsurePrinter() {
  PrintSystem& printing = ThePrintSystem();
  if (printing.HasPrinter() || printing.SelectDefaultPrinter()) return true;
  return OfferPdfFile();
}

int PrinterSetup(HWND owner, bool) {
  if (!EnsurePrinter()) return 0;
  bool confirmed = ThePrintSystem().RunSetupDialog(owner ? owner : MainWindow());
  DeletePrinterDC();
  return confirmed ? 1 : 0;
}

PrinterDC* PrinterContext() {
  PrinterState& s = State();
  if (!s.dc) s.dc = ThePrintSystem().CreatePrinterDC();
  return s.dc.get();
}

void DeletePrinterDC() { State().dc.reset(); }

void ReleasePrinter() { DeletePrinterDC(); }
