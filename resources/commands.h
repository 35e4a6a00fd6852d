// The main window's command numbers (the menu items, the accelerators, the toolbar buttons and
// the commands the program posts to itself) and its menu resources. Menus, accelerators, the
// dispatch table, the enabling rules and the tests all name them from here. The numbers are
// the program's interface (other programs post some of them), so each keeps its value.
#pragma once

namespace cmd {

enum Command : int {
  // Window placement ("PosMode" stores the number).
  kPlaceSame = 105,
  kPlaceTopLeft = 106,
  kPlaceBottomLeft = 107,
  kPlaceTopRight = 108,
  kPlaceBottomRight = 109,
  kPlaceCentred = 110,

  // Options menu dialogs.
  kBackgroundColour = 115,
  kJpegOptions = 116,
  kSlideshowOptions = 117,
  kPrinterOptions = 118,
  kContactSheetOptions = 119,
  kMemoryOptions = 120,
  kLoadAll = 124,
  kSaveAll = 125,
  kDefault = 126,

  // Help menu.
  kHelpContents = 127,
  kAbout = 128,
  kDiagnosis = 129,
  kDeviceCaps = 130,

  // Keyboard scrolling.
  kScrollPageUp = 131,
  kScrollPageDown = 132,
  kScrollPageLeft = 133,
  kScrollPageRight = 134,
  kScrollLineUp = 135,
  kScrollLineDown = 136,
  kScrollLineLeft = 137,
  kScrollLineRight = 138,

  kColorDepth = 141,
  kOpenCommandLine = 143,  // posted after start-up
  kFullScreen = 144,

  // Edit menu, Capture popup.
  kCaptureWindow = 145,
  kCaptureClientArea = 146,
  kCaptureDesktopArea = 147,
  kCaptureDesktop = 148,

  kQuantizingOptions = 149,

  // File menu.
  kNew = 151,
  kOpen = 152,
  kSave = 153,
  kSaveAs = 154,
  kDeleteFile = 155,
  kPrint = 156,
  kPrinterSetup = 157,
  kExit = 158,

  // Edit menu.
  kUndo = 159,
  kCut = 160,
  kCopy = 161,
  kPaste = 162,
  kDeleteArea = 163,
  kResize = 164,
  kRedimension = 165,
  kCrop = 166,
  kUndefineArea = 167,
  kApplyArea = 168,
  kAddText = 169,
  kFlipHorizontal = 170,
  kFlipVertical = 171,
  kRotateLeft = 172,
  kRotateRight = 173,

  // Retouch menu.
  kGammaCorrection = 174,
  kInteractiveRgb = 175,
  kLogEnhance = 176,
  kExpEnhance = 177,
  kSineHEnhance = 178,
  kHsvAdjust = 179,
  kYCbCrAdjust = 180,
  kColourBalance = 181,
  kContrastEnhance = 182,
  kGrayScale = 183,
  kNegative = 184,
  kPaletteEntry = 185,
  kImageFilters = 186,

  kMultipleOpen = 190,
  kInterfaceOptions = 194,
  kReopen = 195,
  kSplitRepaint = 197,   // posted by the painter with a heap rectangle
  kCtrlX = 199,          // an accelerator without a command: ignored
  kMacroRetouch = 200,
  kRunMacro = 201,

  kCancelOperation = 600,  // the one item of the progress menus
  kPictureSize = 800,      // answered for any sender
  kRunBatch = 801,
  kToolbarFollows = 802,   // posted on activation
  kHelp = 998,             // F1 and every dialog's Help button
};

}  // namespace cmd

// Menu resources: the main menu bar, the one-item progress menus whose item is
// cmd::kCancelOperation, and the main menu's one-letter titles.
namespace menu {

enum Id : int {
  kMain = 1,
  kLoading = 2,
  kSaving = 3,
  kPausing = 4,
  kCompressing = 5,
  kPrinting = 6,
  kShortTitles = 7,
};

}  // namespace menu
