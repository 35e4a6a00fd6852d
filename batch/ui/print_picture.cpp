// Printing the main picture on one page: the size and place the print settings give it on the
// page, the two questions, and the document around the one stretched picture.
#include "batch/print_geometry.h"
#include "batch/ui/print_command.h"
#include "batch/ui/printer_state.h"
#include "image/dib_image.h"
#include "platform/printer.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

PrintPage PageOf(PrinterDC& dc) {
  return {dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES), dc.GetDeviceCaps(ASPECTX),
          dc.GetDeviceCaps(ASPECTY)};
}

PrintScale ScaleOf(const Settings& s) {
  return {s.percentColsPrint, s.percentRowsPrint, s.fitPrinterPage != 0, s.centerPrinterPage != 0};
}

// False when the user chose to skip the picture.
bool UserWantsIt(const PrintPlacement& place) {
  if (place.nullSize && AskYesNo("Image will be printed with NULL dimensions, skip?") == IDYES) return false;
  if (place.overflow && AskYesNo("Image will overflow printer page dimensions, skip?") == IDYES) return false;
  return true;
}

// The document with its one page; false when the print system refused any part of it.
bool PrintDocument(PrinterDC& dc, const DIBImage& picture, const PrintPlacement& place) {
  if (!dc.StartDoc(DisplayNameOf(CurrentFileName()))) return false;
  bool drawn = false;
  {
    ImageLock lock(picture);
    if (lock) {
      RECT dest{place.x, place.y, place.x + place.width, place.y + place.height};
      RECT source{0, 0, picture.Width(), picture.Height()};
      drawn = dc.StretchDIB(dest, source, DibView{picture.GetHeader(), picture.GetBits()});
    }
  }
  bool pageEnded = dc.EndPage();
  bool docEnded = dc.EndDoc();
  return drawn && pageEnded && docEnded;
}

}  // namespace

int PrintPicture() {
  const DIBImage& picture = MainPicture();
  if (!picture.HasPicture() || !EnsurePrinter()) return 0;
  PrinterDC* dc = PrinterContext();
  if (!dc) {
    WarnMessage("Error creating printer device context");
    return 0;
  }
  if (!(dc->GetDeviceCaps(RASTERCAPS) & RC_STRETCHDIB)) {
    WarnMessage("Printer driver does not support StretchDIBits");
    return 0;
  }
  PrintPlacement place = PlacePrint(picture.Width(), picture.Height(), PageOf(*dc), ScaleOf(TheSettings()));
  if (!UserWantsIt(place)) return 1;
  BeginBusy();
  bool printed = PrintDocument(*dc, picture, place);
  EndBusy();
  if (!printed) {
    WarnMessage("Error printing image!");
    return 0;
  }
  return 1;
}

void PrintCommand() {
  if (!MainPicture().HasPicture() || !EnsurePrinter()) return;
  if (PrintDialog(nullptr) == 1) PrintPicture();
}

void PrinterSetupCommand() { PrinterSetup(nullptr, true); }

void PrinterOptionsCommand() { PrinterOptionsDialog(); }
