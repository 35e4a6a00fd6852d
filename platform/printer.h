// Printing in our platform API, at the level of the program's tasks: the chosen printer (its
// names, its device mode's quality and the resolutions it reports), the platform's Print Setup
// dialog, printing to a PDF file instead, and a drawing context on a printer page. The Qt
// backend prints through Qt Print Support; the headless one records the pages it is given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

struct PrinterNames {
  std::string device;
  std::string port;
  bool isDefault = false;
};

// What the program keeps of the device mode: the print quality (negative: a named quality,
// positive: the horizontal resolution) and the vertical resolution.
struct PrinterMode {
  int32_t printQuality = 0;
  int32_t yResolution = 0;
};

struct PrinterResolutionPair {
  int32_t x = 0;
  int32_t y = 0;
};

// A printer device context: the page's capabilities, and one document of one page.
class PrinterDC {
 public:
  virtual ~PrinterDC() = default;
  // HORZRES and VERTRES (the printable page in device pixels), ASPECTX and ASPECTY, RASTERCAPS.
  virtual int GetDeviceCaps(DeviceCap which) = 0;
  // STARTDOC: false when the print system refused the document.
  virtual bool StartDoc(const std::string& name) = 0;
  // Draws the picture's source rectangle (x, y from its top-left) into the page rectangle.
  virtual bool StretchDIB(const RECT& dest, const RECT& source, const DibView& dib) = 0;
  // NEWFRAME and ENDDOC: false when the page or the document failed.
  virtual bool EndPage() = 0;
  virtual bool EndDoc() = 0;
};

class PrintSystem {
 public:
  virtual ~PrintSystem() = default;
  // Chooses the default printer (or, without a default, the first one); false when no printer
  // is installed.
  virtual bool SelectDefaultPrinter() = 0;
  // A printer (or a PDF file) is chosen.
  virtual bool HasPrinter() = 0;
  virtual PrinterNames Names() = 0;
  virtual PrinterMode& Mode() = 0;
  // The resolutions the chosen printer supports; empty when it reports none.
  virtual std::vector<PrinterResolutionPair> Resolutions() = 0;
  // The platform's Print Setup dialog owned by `owner`: true when the user confirmed it; the
  // chosen printer and its mode follow the choice.
  virtual bool RunSetupDialog(HWND owner) = 0;
  // From now on pages go to this PDF file instead of a printer.
  virtual void PrintToFile(const std::string& pdfPath) = 0;
  // A device context on the chosen printer in its mode; null when it cannot be made.
  virtual std::unique_ptr<PrinterDC> CreatePrinterDC() = 0;
};

// The installed backend's print system; one without printers when the backend has none.
PrintSystem& ThePrintSystem();
