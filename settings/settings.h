// The settings record: every user preference with its default, the tables of user functions,
// filters and macro retouches, and the load/save of the whole record to ombrix.ini.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/device_class.h"

class IniStore;

// The font, colours and alignment of the Add Text block ("Normal") and of the contact-sheet
// captions ("Contact"). Colours are colour references (red | green << 8 | blue << 16).
struct TextStyle {
  int alignment = 0;            // 0 centred, 1 left, 2 right
  int direction = 0;            // 0 horizontal, 1 vertical up, 2 vertical down ("Normal" only)
  int bold = 0;
  int italic = 0;
  int strike = 0;
  int underline = 0;
  uint32_t colorFore = 0x00FFFFFF;  // white
  uint32_t colorBack = 0x00000000;  // black
  int indexFore = 0;                // palette indexes for palette pictures; never stored
  int indexBack = 0;
  int opaque = 0;
  int points = 10;
  std::string font = "system";  // at most kFontNameChars characters
  std::string text;             // "Normal" only; at most kLongTextChars characters

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

constexpr int kFontNameChars = 31;
constexpr int kMinTextPoints = 4;  // the point sizes a text style can have
constexpr int kMaxTextPoints = 127;
constexpr int kLongTextChars = 254;  // function texts and the Add Text text (255-byte fields)

// The user functions y = f(x) of the interactive RGB panel, and each component's choice.
constexpr int kFunctionCount = 20;
struct FunctionTable {
  std::array<std::string, kFunctionCount> texts;  // at most kLongTextChars characters each
  int nFunctions = kFunctionCount;                // always 20 after a load or reset
  int functionR = 0, functionG = 0, functionB = 0;  // indexes 0 to 19
  int useFunctionR = 1, useFunctionG = 1, useFunctionB = 1;

  friend bool operator==(const FunctionTable&, const FunctionTable&) = default;
};
// The ten built-in formulas followed by ten "x", indexes 0, use flags 1.
FunctionTable DefaultFunctionTable();

// One 5 x 5 convolution filter; the matrix is row by row, row 0 at the top.
constexpr int kFilterCount = 20;
constexpr int kBuiltInFilterCount = 9;
constexpr int kFilterNameChars = 14;
struct FilterSpec {
  std::string name;
  int color = 1;  // kept and stored, not used by the filter
  int r = 1, g = 1, b = 1;
  int div = 1;    // 1 to 999
  int bias = 0;   // -255 to 255
  std::array<int, 25> matrix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

  friend bool operator==(const FilterSpec&, const FilterSpec&) = default;
};
struct FilterTable {
  std::array<FilterSpec, kFilterCount> filters;

  friend bool operator==(const FilterTable&, const FilterTable&) = default;
};
// The nine built-in filters followed by eleven "Identity" filters.
FilterTable DefaultFilterTable();
// Puts the nine built-in filters back into indexes 0 to 8; 9 to 19 are not touched.
void RestoreBuiltInFilters(FilterTable& table);

// The operations a macro step can run.
enum class RetouchOp : uint8_t {
  NoOperation = 0,
  GammaCorrection = 1,
  ColorBalance = 2,
  ContrastEnhance = 3,
  HsvEnhance = 4,
  YccEnhance = 5,
  ExpEnhance = 6,
  LogEnhance = 7,
  SineHEnhance = 8,
  ImageFilter = 9,
};
constexpr int kRetouchOpCount = 10;
// Name as shown in the step lists ("Gamma correction"), number of parameters (0 to 3) and the
// range of parameter k. Codes outside 0 to 9 answer as "No operation".
const char* RetouchOpName(int code);
int RetouchOpParamCount(int code);
int RetouchOpParamMin(int code, int k);
int RetouchOpParamMax(int code, int k);
// Whether `value` is a valid parameter k of the operation.
bool RetouchOpParamInRange(int code, int k, int value);

constexpr int kMacroCount = 17;
constexpr int kMacroStepCount = 8;
constexpr int kMacroNameChars = 25;
struct MacroStep {
  RetouchOp op = RetouchOp::NoOperation;
  std::array<int, 3> param{0, 0, 0};

  friend bool operator==(const MacroStep&, const MacroStep&) = default;
};
struct MacroRetouch {
  std::string name = "Not defined";
  std::array<MacroStep, kMacroStepCount> steps;

  friend bool operator==(const MacroRetouch&, const MacroRetouch&) = default;
};
struct MacroTable {
  std::array<MacroRetouch, kMacroCount> macros;
  int kSCurrent = 0;  // index of the current macro, 0 to 16

  friend bool operator==(const MacroTable&, const MacroTable&) = default;
};
// The five preset macros followed by twelve "Not defined"; kSCurrent 0.
MacroTable DefaultMacroTable();
// Puts the presets back into every macro; kSCurrent is not touched.
void ResetMacroPresets(MacroTable& table);

// Every option. Field names are the INI keys with the first letter lowered. The background
// colour ("CBackR", "CBackG", "CBackB") lives in image/background.h. The initial values are
// the full defaults; NeedQuantizeRead and UseSysPalette follow the display class.
struct Settings {
  int autoResize = 1;
  int posMode = 105;        // 105 same position ... 110 centre
  int showSBars = 1;
  int resizeOnLoad = 101;   // 101 never, 102 shrink, 103 enlarge, 104 always
  int dropTo = 111;         // 111 slideshow, 112 batch compression, 113 printer, 114 contact sheet
  int warnAllSaves = 1;
  int popupIcon = 0;
  int thickAreaFrame = 1;
  int animateAreaFrame = 1;
  int copyClipbdFmt = 140;  // 140 device-independent, 139 device-dependent
  int showToolBarLegend = 1;
  int combineMode = 502;    // 500, 501 or 502
  int nColorsCreatePal = 256;
  int useDithering = 1;
  int needQuantizeRead = 0;  // 1 on a palette or sixteen-colour screen
  int useSysPalette = 0;     // 1 on a sixteen-colour screen
  int jpegQuality = 75;
  int saveJpegGS = 0;
  int jpegEntOpt = 1;
  int warnJpegGsSave = 1;
  int jpegDecompressionSetup = 0;  // 0 the "Normal" set, 1 the "Preview" set
  int loadJpegGSNormal = 0;
  int jpegDenomNormal = 1;
  int jpegFastUpNormal = 0;
  int jpegDCTTypeNormal = 0;
  int jpegOptionFastQuantNormal = 0;
  int jpegOption1PassNormal = 0;
  int loadJpegGSPreview = 0;
  int jpegDenomPreview = 1;
  int jpegFastUpPreview = 1;
  int jpegDCTTypePreview = 1;
  int jpegOptionFastQuantPreview = 1;
  int jpegOption1PassPreview = 1;
  int sSCycle = 0;
  int sSFullScreen = 1;
  int sSAuto = 1;
  int sSNSecondsDelay = 5;
  int useTmpFiles = 1;
  int maxMegapixels = 512;  // readers ask before making a larger picture
  std::string tmpPath = "./";  // always ends in one '/'
  int enableUndo = 1;
  int centerPrinterPage = 1;
  int fitPrinterPage = 1;
  int percentColsPrint = 100;
  int percentRowsPrint = 100;
  int contaDim = 1;  // 0 640 x 480, 1 800 x 600, 2 1024 x 768, 3 1280 x 1024
  int contaBackR = 0, contaBackG = 0, contaBackB = 0;
  int dlgX = 60, dlgY = 60;        // small-dialog offset from the main window (full reset)
  int bigDlgX = 40, bigDlgY = 40;  // large-dialog offset (full reset)
  int lockRGBGamma = 1;
  int tBarCaption = 0;  // full reset
  int tBarRight = 1;    // full reset
  int autoQuantize = 1;
  int imagePreview = 1;
  int imagePreviewGray = 1;

  TextStyle normalStyle;   // keys "Normal..."
  TextStyle contactStyle;  // keys "Contact..."

  FunctionTable functions = DefaultFunctionTable();  // full reset
  FilterTable filters = DefaultFilterTable();        // full reset
  MacroTable macros = DefaultMacroTable();

  friend bool operator==(const Settings&, const Settings&) = default;
};

// "TmpPath" as stored: one trailing '/' however many the text had; an empty text is the
// current folder, "./". Paths are kept whole up to kTmpPathChars: a cut path would name
// another folder.
std::string NormaliseTmpPath(std::string path);
constexpr size_t kTmpPathChars = 4096;

// The process-wide record, at the full defaults until the first load.
Settings& TheSettings();

// The contact-sheet background as a colour reference.
uint32_t ContaBackColorRef(const Settings& settings);

// Sets the defaults in memory (writes nothing). Every option not marked full, both text styles,
// "TmpPath", "UseTmpFiles", the macro table and "KSCurrent"; with `full` also the dialog
// places, the function table, the toolbar state, the background colour and the filter table.
void ResetSettings(bool full);
void ResetSettings(Settings& settings, bool full);  // the same on any record (background aside)

// The record and an INI store, with no file involved: batch jobs, the contact sheet, the
// options dialogs and the command line work on a record of their own this way. The
// background colour ("CBackR", "CBackG", "CBackB") is the program's, outside the record:
// ReadSettings sets it, WriteSettings writes it.
//
// Reads `settings` from `store` over the defaults a partial reset leaves. False, the record
// untouched, when the store is not one of ours (its identification does not match).
bool ReadSettings(const IniStore& store, Settings& settings);
// Puts every option and the exit keys of `settings` into `store`, keeping its other keys.
void WriteSettings(IniStore& store, const Settings& settings);

// Reads ombrix.ini into TheSettings(). A missing or foreign file (identification mismatch)
// sets the full defaults and writes a new file at once. Values outside the ranges the dialogs
// allow are brought into them.
void LoadAllSettings();
// Rewrites ombrix.ini from scratch with every option, then the exit keys. A file that held keys
// the new one lacks is first kept as ombrix.ini.bak. False, with a warning through the host,
// when the file could not be written (the old file is then intact); the same for the exit save.
bool SaveAllSettings();
// Writes the identification, dialog places, functions, filters, toolbar state, background
// colour, "AutoQuantize", preview flags and macros into ombrix.ini, keeping everything else.
bool SaveExitSettings();

// Where ombrix.ini lives: $OMBRIX_INI if set, else $XDG_CONFIG_HOME/ombrix/ombrix.ini, else
// ~/.config/ombrix/ombrix.ini (the account's home folder when HOME is not set). A relative
// path is taken from the folder the program started in.
std::string SettingsFilePath();
