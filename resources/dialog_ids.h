// Dialog template numbers and the control numbers each template shares with its procedure:
// the templates in resources/ and the procedures beside their commands both name them from
// here. Every dialog's Help button is cmd::kHelp; OK and Cancel are IDOK and IDCANCEL.
#pragma once

#include "resources/commands.h"

namespace dlg {

enum Template : int {
  kAbout = 30,
  kPrint = 35,
  kSlideshowOptions = 37,
  kColourDepth = 38,
  kJpegOptions = 40,
  kPrinterOptions = 56,
  // The message boxes: with the question, exclamation or asterisk icon, or none.
  kQuestionBox = 61,
  kWarningBox = 62,
  kInfoBox = 63,
  kPlainBox = 64,
};

}  // namespace dlg

// About box.
enum AboutControl : int {
  kAboutIcon = 101,
  kAboutName = 103,
  kAboutCredit = 105,
};

// Message boxes.
enum MessageBoxControl : int {
  kMessageIcon = 101,
  kMessageText = 102,
};

// Color Depth.
enum ColourDepthControl : int {
  kTrueColorButton = 101,
  kPaletteButton = 102,
  kCustomButton = 103,
  kCustomCountEdit = 104,
  kColors256Button = 105,
  kWindows16Button = 106,
  kBlackWhiteButton = 107,
  kDitherCheck = 108,
};

// Jpeg I/O Options: one decompression set, the compression options and the set switch.
enum JpegOptionsControl : int {
  kJpegLoadGrayscale = 101,
  kJpegEntropyOptimization = 102,
  kJpegQualityLabel = 103,
  kJpegQualityBar = 104,
  kJpegSaveGrayscale = 105,
  kJpegSwitchButton = 106,
  kJpegFastUpsampling = 107,
  kJpegDctButtons = 108,  // + DCT method: integer accurate, integer fast, floating point
  kJpegOnePassQuantizing = 111,
  kJpegFastDithering = 112,
  kJpegConfirmGrayscale = 121,
  kJpegScaleButtons = 129,  // + scale denominator 1, 2, 4, 8
};

// Print: the printer line, the quality list and the setup button.
enum PrintControl : int {
  kPrintSetupButton = 23,
  kPrintPrinterLine = 1088,
  kPrintQualityList = 1136,
};

// Printer Options: the two check boxes and the two percentage bars with their labels.
enum PrinterOptionsControl : int {
  kPrinterFitCheck = 101,
  kPrinterColsBar = 102,
  kPrinterRowsBar = 103,
  kPrinterColsLabel = 104,
  kPrinterRowsLabel = 105,
  kPrinterCenterCheck = 106,
};

// Slideshow Options.
enum SlideshowControl : int {
  kSlideAutomatic = 101,
  kSlideInteractive = 102,
  kSlideCycle = 103,
  kSlideDelayEdit = 104,
  kSlideFullScreen = 105,
};
