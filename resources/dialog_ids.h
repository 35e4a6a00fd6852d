// Dialog template numbers and the control numbers each template shares with its procedure:
// the templates in resources/ and the procedures beside their commands both name them from
// here. Every dialog's Help button is cmd::kHelp; OK and Cancel are IDOK and IDCANCEL.
#pragma once

#include "resources/commands.h"

namespace dlg {

enum Template : int {
  kAbout = 30,
  // The three-bar retouch dialog of colour balance, HSV and YCbCr.
  kColourBalance = 31,
  kResize = 33,
  kPrint = 35,
  kNewImage = 36,
  kSlideshowOptions = 37,
  kColourDepth = 38,
  kDeviceCaps = 39,
  kJpegOptions = 40,
  kGammaCorrection = 43,
  // The one-bar retouch dialog of contrast, sineh, log and exp.
  kToneEnhance = 44,
  kInteractiveRgb = 48,
  kFunctionEditor = 49,
  kPaletteEntryPicker = 50,
  kColour24Picker = 51,
  kImageFilter = 52,
  kRenameFilter = 53,
  kAddText = 54,
  kMemoryOptions = 55,
  kPrinterOptions = 56,
  kContactSheetOptions = 57,
  kMultipleOpen = 58,
  kInterfaceOptions = 59,
  kContactSheetPreview = 60,
  // The message boxes: with the question, exclamation or asterisk icon, or none.
  kQuestionBox = 61,
  kWarningBox = 62,
  kInfoBox = 63,
  kPlainBox = 64,
  kMacroSetup = 66,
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

// Interface Options: the check boxes, and the radio buttons whose numbers are the values their
// settings hold.
enum InterfaceOptionsControl : int {
  kResizeNeverButton = 101,
  kResizeShrinkButton = 102,
  kResizeEnlargeButton = 103,
  kResizeAlwaysButton = 104,
  // 105 to 110: the placement commands, cmd::kPlaceSame to cmd::kPlaceCentred.
  kDropSlideshowButton = 111,
  kDropBatchButton = 112,
  kDropPrinterButton = 113,
  kDropContactSheetButton = 114,
  kConfirmSavesCheck = 122,
  kPopupIconCheck = 123,
  kClipboardDependentButton = 139,
  kClipboardIndependentButton = 140,
  kEnableUndoCheck = 150,
  kAutoResizeCheck = 187,
  kScrollBarsCheck = 188,
  kThickFrameCheck = 189,
  kAutoQuantizeCheck = 191,
  kAnimateFrameCheck = 193,
  kToolBarLegendCheck = 198,
};

// Memory Options.
enum MemoryOptionsControl : int {
  kMainMemoryButton = 101,
  kTempFilesButton = 102,
  kTempFolderEdit = 103,
};

// Device Caps: the value shown beside each label.
enum DeviceCapsControl : int {
  kCapsDriverVersion = 101,
  kCapsHorizontalPixels,
  kCapsVerticalPixels,
  kCapsBitsPerPixel,
  kCapsPlanes,
  kCapsColourEntries,
  kCapsPaletteDevice,
  kCapsPaletteEntries,
  kCapsReservedEntries,
  kCapsColourResolution,
  kCapsClipping,
  kCapsDiBitmaps,
  kCapsLargeBitmaps,
};

// New Image / Redimension: the two sides and the first of the six size presets.
enum NewImageControl : int {
  kNewWidthEdit = 101,
  kNewHeightEdit = 102,
  kNewFirstPreset = 103,  // + preset 0..5
};

// Resize: the current and new sides, the aspect lock, the presets and the ratio bars.
enum ResizeControl : int {
  kResizeCurrentWidth = 101,
  kResizeCurrentHeight = 102,
  kResizeWidthEdit = 103,
  kResizeHeightEdit = 104,
  kResizeKeepAspect = 105,
  kResizeFirstPreset = 106,  // + preset 0..5
  kResizeColsBar = 112,
  kResizeRowsBar = 113,
  kResizeColsRatio = 114,
  kResizeRowsRatio = 115,
};

// The tone retouch dialogs: up to three bars, each with its letter and value, the preview
// button and the gamma lock.
enum ToneControl : int {
  kToneExecButton = 24,
  kToneFirstBar = 101,     // + bar 0..2
  kToneFirstValue = 104,   // + bar 0..2: the bar's value
  kToneFirstLetter = 107,  // + bar 0..2: the bar's letter
  kGammaLockCheck = 111,
};

// Multiple File Open: the folder list and the selection list with the buttons between them,
// the type list, the four destinations with their Setup button, and the preview.
enum MultipleOpenControl : int {
  kMultiSetup = 23,
  kMultiFolderPath = 101,
  kMultiTypeList = 102,
  kMultiFolderList = 103,
  kMultiSelectAll = 104,
  kMultiUnselectAll = 105,
  kMultiAdd = 106,
  kMultiRemove = 107,
  kMultiAddAll = 108,
  kMultiRemoveAll = 109,
  kMultiSelectionList = 110,
  kMultiSlideshow = 111,
  kMultiContactSheet = 112,
  kMultiCompress = 113,
  kMultiPrinter = 114,
  kMultiSaveList = 115,
  kMultiLoadList = 116,
  kMultiPreviewCheck = 118,
  kMultiPreviewArea = 119,
  kMultiPreviewGray = 120,
};

// Select 24-bit Color: the red, green and blue bars, their value labels and the drawn swatch.
enum Colour24PickerControl : int {
  kPickRedBar = 101,
  kPickGreenBar = 102,
  kPickBlueBar = 103,
  kPickRedLabel = 104,
  kPickGreenLabel = 105,
  kPickBlueLabel = 106,
  kPickSwatch = 120,
};

// Select Color Palette Entry: the drawn grid of the picture's palette.
enum PaletteEntryPickerControl : int {
  kPickGrid = 120,
};

// Interactive RGB Control Panel: the orderings and components are radio buttons whose numbers
// are the values the panel keeps; 120 is the graph.
enum InteractiveRgbControl : int {
  kRgbOrderNone = 102,
  kRgbOrderIncreasing = 103,
  kRgbOrderDecreasing = 104,
  kRgbRedButton = 105,
  kRgbGreenButton = 106,
  kRgbBlueButton = 107,
  kRgbLockCheck = 108,
  kRgbFunctionList = 109,
  kRgbEditFunction = 110,
  kRgbUseFunctions = 111,
  kRgbSelectLabel = 112,
  kRgbGraph = 120,
};

// The function editor's formula.
enum FunctionEditorControl : int {
  kFunctionEdit = 113,
};

// Image Filter Control Pannel: the list, the component boxes, the 5 x 5 matrix edits (row by
// row), division and bias.
enum ImageFilterControl : int {
  kFilterRedCheck = 103,
  kFilterGreenCheck = 104,
  kFilterBlueCheck = 105,
  kFilterDefaults = 106,
  kFilterRename = 107,
  kFilterBiasEdit = 108,
  kFilterDivisionEdit = 109,
  kFilterList = 110,
  kFilterMatrixEdit = 200,  // + 5 x row + column
};

// Rename Filter: the old name and the new one.
enum RenameFilterControl : int {
  kRenameOldName = 101,
  kRenameNewName = 102,
};

// Contact Sheet Options: the sheet sizes, the caption's style, font and colours.
enum ContactOptionsControl : int {
  kContactForegroundButton = 102,
  kContactTransparentCheck = 103,
  kContactBackgroundButton = 104,
  kContactForegroundSwatch = 105,
  kContactBackgroundSwatch = 106,
  kContactFontList = 115,
  kContactPointsList = 116,
  kContactBoldCheck = 117,
  kContactItalicCheck = 118,
  kContactUnderlineCheck = 119,
  kContactStrikeoutCheck = 120,
  kContactLeftButton = 121,
  kContactCenterButton = 122,
  kContactRightButton = 123,
  kContactFirstSize = 127,  // + "ContaDim" 0..3
  kContactSheetSwatch = 131,
  kContactSheetColourButton = 132,
};

// Contact sheet preview: the layout, the selected file's facts, the global resize bar.
enum ContactPreviewControl : int {
  kPreviewArea = 101,
  kPreviewFileName = 102,
  kPreviewFileSize = 103,
  kPreviewFormat = 104,
  kPreviewPlace = 105,
  kPreviewResizeBar = 106,
  kPreviewResizeValue = 107,
  kPreviewReset = 108,
};

// Macro Retouch Setup: the macro list, and per step row i (0 to 7) the operation list
// kMacroOperationList + i and the parameter edits kMacroParamEdit + 3i + k.
enum MacroSetupControl : int {
  kMacroExecButton = 24,
  kMacroList = 101,
  kMacroRenameButton = 102,
  kMacroDefaultsButton = 103,
  kMacroOperationList = 110,
  kMacroParamEdit = 120,
};

// Add Text: the text, the block's rectangle bars with their value labels, the colours, the
// font, the direction and alignment radios, and Exec.
enum AddTextControl : int {
  kAddTextExecButton = 24,
  kAddTextEdit = 101,
  kAddTextForeButton = 102,
  kAddTextTransparentCheck = 103,
  kAddTextBackButton = 104,
  kAddTextForeSwatch = 105,
  kAddTextBackSwatch = 106,
  kAddTextLeftBar = 107,
  kAddTextLeftValue = 108,
  kAddTextTopBar = 109,
  kAddTextTopValue = 110,
  kAddTextWidthBar = 111,
  kAddTextWidthValue = 112,
  kAddTextHeightBar = 113,
  kAddTextHeightValue = 114,
  kAddTextFaceList = 115,
  kAddTextPointsList = 116,
  kAddTextBoldCheck = 117,
  kAddTextItalicCheck = 118,
  kAddTextUnderlineCheck = 119,
  kAddTextStrikeCheck = 120,
  kAddTextLeftRadio = 121,
  kAddTextCenterRadio = 122,
  kAddTextRightRadio = 123,
  kAddTextHorizontalRadio = 124,
  kAddTextUpRadio = 125,
  kAddTextDownRadio = 126,
};
