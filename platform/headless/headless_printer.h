// The test print system: printers a test describes, a scripted Print Setup answer, and every
// document printed recorded with its drawing calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

struct RecordedDraw {
  RECT dest;
  RECT source;
  int pictureWidth = 0;   // the DIB's size as its header gives it
  int pictureHeight = 0;
};

struct RecordedDocument {
  std::string name;
  std::string file;  // the PDF file it went to; empty for a printer
  std::vector<RecordedDraw> draws;
  bool pageEnded = false;
  bool ended = false;
};

struct HeadlessPrinterSpec {
  PrinterNames names{"Laser", "LPT1:", true};
  PrinterMode mode{-4, 0};
  std::vector<PrinterResolutionPair> resolutions;
  int pageWidth = 2400;
  int pageHeight = 3300;
  int aspectX = 1;
  int aspectY = 1;
  int rasterCaps = RC_STRETCHDIB;
};

class HeadlessPrintSystem : public PrintSystem {
 public:
  ~HeadlessPrintSystem() override { *alive_ = false; }

  // The installed printers, the first the default; none: no printer installed.
  std::vector<HeadlessPrinterSpec> printers{HeadlessPrinterSpec{}};
  // What the Print Setup dialog does: returns whether the user confirmed it, and may change
  // the chosen printer (the argument).
  std::function<bool(HeadlessPrinterSpec& chosen)> setupAnswer = [](HeadlessPrinterSpec&) { return false; };
  std::vector<HWND> setupOwners;
  // Faults to show: the device context cannot be made, the document or its end is refused.
  bool failCreateDC = false;
  bool failStartDoc = false;
  bool failEndDoc = false;

  std::vector<RecordedDocument> documents;
  int contextsCreated = 0;
  int contextsAlive = 0;

  bool SelectDefaultPrinter() override;
  bool HasPrinter() override { return chosen_; }
  PrinterNames Names() override { return spec_.names; }
  PrinterMode& Mode() override { return spec_.mode; }
  std::vector<PrinterResolutionPair> Resolutions() override { return spec_.resolutions; }
  bool RunSetupDialog(HWND owner) override;
  void PrintToFile(const std::string& pdfPath) override;
  std::unique_ptr<PrinterDC> CreatePrinterDC() override;
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

  // The chosen printer as the program left it (its mode, after the dialogs).
  const HeadlessPrinterSpec& Chosen() const { return spec_; }

 private:
  // Device contexts may outlive the system (the program keeps its context between prints);
  // they stop recording once it is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool chosen_ = false;
  std::string file_;
  HeadlessPrinterSpec spec_;
};
