/*
 * Turns the program's printing calls into painting on one QPrinter that the print system owns. A
 * printer is chosen first, through the default lookup, the setup dialog or a PDF path, and a
 * successful choice resets the mode. CreatePrinterDC then turns the mode into a resolution, sets
 * it on the printer and hands out a device context that refers to that same QPrinter. On the
 * context, StartDoc begins the painter, StretchDIB draws and EndDoc ends it; drawing outside that
 * span fails.
 */
#include "platform/qt/qt_printer.h"

#include <QList>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <array>

#include "image/dib_types.h"
#include "platform/backend.h"
#include "platform/qt/qt_platform.h"

namespace {

// The resolutions the named qualities stand for on a printer that reports none (a PDF file):
// High, Medium, Low, Draft.
constexpr std::array<int, 4> kNamedQualityDpi = {1200, 600, 300, 150};
constexpr int kHighQuality = -4;

bool IsPdfFile(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

// Null when there is no owner or the backend in use is not the Qt one; the dialog then opens
// without a parent.
QWidget* OwnerWidget(HWND owner) {
  auto* platform = HaveBackend() ? dynamic_cast<QtPlatform*>(&TheBackend()) : nullptr;
  return platform && owner ? platform->WidgetOf(TopLevelOf(owner)) : nullptr;
}

// The DIB's rows as a picture Qt can draw, without copying 24-bit pixels; rows stay
// bottom-up, as stored.
QImage StoredRows(const DibView& dib, const BitmapInfoHeader& h) {
  // The stride covers the padding at each row's end. The QImage refers to dib.bits rather than
  // owning them, so the DIB must outlive the returned picture.
  int stride = int(RowStride(uint64_t(h.biWidth), h.biBitCount));
  if (h.biBitCount == 24) return QImage(dib.bits, h.biWidth, h.biHeight, stride, QImage::Format_BGR888);
  QImage rows(dib.bits, h.biWidth, h.biHeight, stride, QImage::Format_Indexed8);
  QList<QRgb> table(256);
  // The colour table starts right after the header, four bytes an entry in the order blue, green,
  // red, unused, hence the offsets 2, 1, 0 for qRgb.
  const uint8_t* quad = dib.info + h.biSize;
  for (int i = 0; i < 256; ++i) table[i] = qRgb(quad[4 * i + 2], quad[4 * i + 1], quad[4 * i]);
  rows.setColorTable(table);
  return rows;
}

class QtPrinterDC : public PrinterDC {
 public:
  explicit QtPrinterDC(QPrinter& printer) : printer_(printer) {}
  // Ends a document that was dropped before EndDoc, while the printer it paints on still exists.
  ~QtPrinterDC() override {
    if (painter_.isActive()) painter_.end();
  }

  int GetDeviceCaps(DeviceCap which) override {
    // In device pixels the page size follows the printer's resolution, so the resolution must be
    // set before a caller asks for sizes.
    QRectF page = printer_.pageRect(QPrinter::DevicePixel);
    switch (which) {
      case HORZRES: return int(page.width());
      case VERTRES: return int(page.height());
      // The relative width and height of a device pixel: the inverse of the resolutions.
      case ASPECTX: return printer_.logicalDpiY();
      case ASPECTY: return printer_.logicalDpiX();
      case LOGPIXELSX: return printer_.logicalDpiX();
      case LOGPIXELSY: return printer_.logicalDpiY();
      case RASTERCAPS: return RC_STRETCHDIB;
      case BITSPIXEL: return 24;
      case PLANES: return 1;
      default: return 0;
    }
  }

  bool StartDoc(const std::string& name) override {
    // The name goes in before begin, since QPrinter refuses to change it once printing is active.
    printer_.setDocName(QString::fromLocal8Bit(name.c_str()));
    return painter_.begin(&printer_);
  }

  bool StretchDIB(const RECT& dest, const RECT& source, const DibView& dib) override {
    if (!painter_.isActive() || !dib.info || !dib.bits) return false;
    BitmapInfoHeader h = BitmapInfoHeader::Read(dib.info);
    if (h.biWidth <= 0 || h.biHeight <= 0 || (h.biBitCount != 8 && h.biBitCount != 24)) return false;
    QRect to(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top);
    // The source rectangle counted from the bottom, as the rows are stored; the page is
    // flipped about the destination's middle so the top row lands at the top.
    QRect from(source.left, h.biHeight - source.bottom, source.right - source.left, source.bottom - source.top);
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Maps y to top + bottom + 1 - y. QRect's bottom is top + height - 1, so for top 100 and
    // height 50 the sum is 100 + 149 + 1 = 250: 100 goes to 150 and 150 to 100, which keeps the
    // picture in its own rectangle.
    painter_.translate(0, to.top() + to.bottom() + 1);
    painter_.scale(1, -1);
    painter_.drawImage(to, StoredRows(dib, h), from);
    painter_.restore();
    return true;
  }

  // Starts no new page: the page was opened by begin and is finished by end.
  bool EndPage() override { return painter_.isActive(); }

  bool EndDoc() override {
    if (!painter_.isActive()) return false;
    // Ending the painter can itself fail, and the printer's state is looked at only after it has
    // ended.
    return painter_.end() && printer_.printerState() != QPrinter::Error;
  }

 private:
  QPrinter& printer_;
  QPainter painter_;
};

}  // namespace

std::unique_ptr<PrinterDC> CreateQtPrinterDC(QPrinter& printer) { return std::make_unique<QtPrinterDC>(printer); }

bool QtPrintSystem::SelectDefaultPrinter() {
  QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
  if (chosen.isNull()) {
    QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    if (all.isEmpty()) return false;
    // With no default set, the first printer of the list serves. With no printer at all, printer_
    // and mode_ stay as they were.
    chosen = all.front();
  }
  printer_ = std::make_unique<QPrinter>(chosen, QPrinter::HighResolution);
  ModeFromPrinter();
  return true;
}

PrinterNames QtPrintSystem::Names() {
  if (!printer_) return {};
  if (IsPdfFile(*printer_)) return {"PDF file", printer_->outputFileName().toStdString(), false};
  QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
  // A print queue has no port: where it stands, or the print system, takes the port's place.
  QString where = info.location().isEmpty() ? QStringLiteral("CUPS") : info.location();
  return {printer_->printerName().toStdString(), where.toStdString(), info.isDefault()};
}

std::vector<PrinterResolutionPair> QtPrintSystem::Resolutions() {
  std::vector<PrinterResolutionPair> list;
  if (!printer_ || IsPdfFile(*printer_)) return list;
  for (int dpi : QPrinterInfo::printerInfo(printer_->printerName()).supportedResolutions())
    if (dpi > 0) list.push_back({dpi, dpi});
  return list;
}

void QtPrintSystem::ModeFromPrinter() {
  // An empty list, as for a PDF file, gives a named quality with 0 beside it; otherwise the
  // printer's current resolution is stored for both directions.
  if (Resolutions().empty()) {
    mode_ = {kHighQuality, 0};
  } else {
    mode_ = {printer_->resolution(), printer_->resolution()};
  }
}

bool QtPrintSystem::RunSetupDialog(HWND owner) {
  // The dialog edits an existing QPrinter, so one is made when none was chosen yet. A cancelled
  // dialog leaves mode_ untouched.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer_.get(), OwnerWidget(owner));
  dialog.setWindowTitle("Print Setup");
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return false;
  ModeFromPrinter();
  return true;
}

void QtPrintSystem::PrintToFile(const std::string& pdfPath) {
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(QString::fromLocal8Bit(pdfPath.c_str()));
  mode_ = {kHighQuality, 0};
}

std::unique_ptr<PrinterDC> QtPrintSystem::CreatePrinterDC() {
  if (!printer_) return nullptr;
  // A positive quality is the resolution itself. A named one is an index counted from -4: -4 gives
  // entry 0 (1200), -3 gives 600, -1 gives 150. Values below -4 get 1200.
  int dpi = mode_.printQuality > 0 ? mode_.printQuality
            : mode_.printQuality >= kHighQuality ? kNamedQualityDpi[size_t(mode_.printQuality - kHighQuality)]
                                                   : kNamedQualityDpi[0];
  // Set before the context exists, so that its page size and its painter both use this resolution.
  // The context keeps a reference to *printer_, so no other printer may be chosen while it lives.
  printer_->setResolution(dpi);
  return CreateQtPrinterDC(*printer_);
}
