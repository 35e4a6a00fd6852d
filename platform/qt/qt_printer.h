// The print system of the Qt backend: a QPrinter for the chosen printer (a CUPS queue or a PDF
// file), QPrintDialog as the Print Setup dialog, and device contexts painting on the printer.
#pragma once

#include <QPrinter>
#include <memory>

#include "platform/printer.h"

class QtPrintSystem : public PrintSystem {
 public:
  bool SelectDefaultPrinter() override;
  bool HasPrinter() override { return printer_ != nullptr; }
  PrinterNames Names() override;
  PrinterMode& Mode() override { return mode_; }
  std::vector<PrinterResolutionPair> Resolutions() override;
  bool RunSetupDialog(HWND owner) override;
  void PrintToFile(const std::string& pdfPath) override;
  std::unique_ptr<PrinterDC> CreatePrinterDC() override;

  // The printer as it stands (tests compare the page it prints with its page geometry).
  const QPrinter* Printer() const { return printer_.get(); }

 private:
  void ModeFromPrinter();

  std::unique_ptr<QPrinter> printer_;
  PrinterMode mode_;
};

// A device context on `printer` for one document (tests and the benchmark use it directly).
std::unique_ptr<PrinterDC> CreateQtPrinterDC(QPrinter& printer);
