/*
 * Gives callers a print system whether or not the backend can print: ThePrintSystem returns the
 * backend's own or, failing that, one shared object that reports no printer.
 */
#include "platform/printer.h"

#include "platform/backend.h"

namespace {

// A backend that cannot print: no printer, and no file output either.
class NoPrintSystem : public PrintSystem {
 public:
  bool SelectDefaultPrinter() override { return false; }
  bool HasPrinter() override { return false; }
  PrinterNames Names() override { return {}; }
  PrinterMode& Mode() override { return mode_; }
  std::vector<PrinterResolutionPair> Resolutions() override { return {}; }
  bool RunSetupDialog(HWND) override { return false; }
  void PrintToFile(const std::string&) override {}
  std::unique_ptr<PrinterDC> CreatePrinterDC() override { return nullptr; }

 private:
  // Mode() hands out a reference, so an object must exist even without a printer.
  PrinterMode mode_;
};

}  // namespace

PrintSystem& ThePrintSystem() {
  static NoPrintSystem none;
  PrintSystem* system = HaveBackend() ? TheBackend().Printing() : nullptr;
  return system ? *system : none;
}
