/*
 * Records print jobs in memory instead of sending them anywhere. Choosing a printer, by default,
 * by the dialog or by PrintToFile, fills the current spec, and only then does CreatePrinterDC hand
 * out a context with its own copy of it. StartDoc appends a document to the system's list, and the
 * later drawing and ending calls change the last entry there, so they fail while the list is
 * empty. A shared flag tells a context whether the system still exists.
 */
#include "platform/headless/headless_printer.h"

#include <memory>
#include <utility>

#include "image/dib_types.h"

namespace {

class RecordingPrinterDC : public PrinterDC {
 public:
  RecordingPrinterDC(HeadlessPrintSystem& system, const HeadlessPrinterSpec& spec, std::string file)
      : system_(system), alive_(system.AliveToken()), spec_(spec), file_(std::move(file)) {
    ++system_.contextsAlive;
  }
  ~RecordingPrinterDC() override {
    // The flag is tested first because the system may already be destroyed, and the reference
    // would then dangle.
    if (*alive_) --system_.contextsAlive;
  }

  int GetDeviceCaps(DeviceCap which) override {
    switch (which) {
      case HORZRES: return spec_.pageWidth;
      case VERTRES: return spec_.pageHeight;
      case ASPECTX: return spec_.aspectX;
      case ASPECTY: return spec_.aspectY;
      case RASTERCAPS: return spec_.rasterCaps;
      default: return 0;
    }
  }
  bool StartDoc(const std::string& name) override {
    if (!*alive_ || system_.failStartDoc) return false;
    system_.documents.push_back({name, file_, {}, false, false});
    return true;
  }
  bool StretchDIB(const RECT& dest, const RECT& source, const DibView& dib) override {
    if (!*alive_ || system_.documents.empty() || !dib.info || !dib.bits) return false;
    BitmapInfoHeader h = BitmapInfoHeader::Read(dib.info);
    system_.documents.back().draws.push_back({dest, source, h.biWidth, h.biHeight});
    return true;
  }
  bool EndPage() override {
    if (!*alive_ || system_.documents.empty()) return false;
    system_.documents.back().pageEnded = true;
    return true;
  }
  bool EndDoc() override {
    if (!*alive_ || system_.documents.empty() || system_.failEndDoc) return false;
    system_.documents.back().ended = true;
    return true;
  }

 private:
  HeadlessPrintSystem& system_;
  std::shared_ptr<bool> alive_;
  HeadlessPrinterSpec spec_;
  std::string file_;
};

}  // namespace

bool HeadlessPrintSystem::SelectDefaultPrinter() {
  if (printers.empty()) return false;
  spec_ = printers.front();
  chosen_ = true;
  // Drops the path of an earlier PrintToFile, or documents would still be recorded as going to
  // that file.
  file_.clear();
  return true;
}

bool HeadlessPrintSystem::RunSetupDialog(HWND owner) {
  setupOwners.push_back(owner);
  // The dialog answers on a copy, so a cancelled one leaves the current choice as it was.
  HeadlessPrinterSpec choice = spec_;
  if (!setupAnswer(choice)) return false;
  spec_ = choice;
  chosen_ = true;
  return true;
}

void HeadlessPrintSystem::PrintToFile(const std::string& pdfPath) {
  spec_ = HeadlessPrinterSpec{};
  spec_.names = {"PDF file", pdfPath, false};
  file_ = pdfPath;
  chosen_ = true;
}

std::unique_ptr<PrinterDC> HeadlessPrintSystem::CreatePrinterDC() {
  if (!chosen_ || failCreateDC) return nullptr;
  ++contextsCreated;
  return std::make_unique<RecordingPrinterDC>(*this, spec_, file_);
}
