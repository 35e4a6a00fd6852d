// Moving the settings record between memory and ombrix.ini: the five sections, their keys
// and value formats, and the rules that repair what a hand-edited file may hold.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/atomic_file.h"
#include "base/regular_file.h"
#include "base/ui_host.h"
#include "image/background.h"
#include "image/dib_types.h"
#include "settings/ini_store.h"
#include "settings/option_ranges.h"
#include "settings/settings.h"

namespace {

// Carries the settings between a Settings record and an IniStore, and the store to and from disk.
// ReadSettings demands the identification strings, resets the record, then reads each group with
// the reset value as fallback where the key is missing, and clamps the result at the end. The key
// tables pair an ini key with a record field and serve both reading and writing. A full save
// builds its store from nothing, while an exit save loads the present file and replaces the exit
// keys in it. Both end in WriteSettingsFile, which backs up the old file when lines would be lost.
constexpr const char* kIdSection = "Ombrix for Windows";
constexpr const char* kOptions = "Options";
constexpr const char* kFunctions = "Functions";
constexpr const char* kFilters = "Filters";
constexpr const char* kMacros = "One keystroke retouch";

constexpr const char* kAuthor = "The Ombrix developers";
constexpr const char* kCopyright = "Copyright (C) The Ombrix developers";
// Written for information: IsOurFile does not compare it, so a file with another version number is
// still read.
constexpr const char* kVersion = "1.6";
// Length limit for reading the identification texts back. Both must fit within it, since a
// shortened text would not equal its constant.
constexpr size_t kIdChars = 49;

// One row ties a key to an int member of Settings through a member pointer. A row added to a table
// is read and written without further code, because ReadInts and WriteInts walk the same tables.
struct IntKey {
  const char* key;
  int Settings::*field;
};

// "Options" as "Sa&ve all!" writes it, up to "UseTmpFiles", then the pixel ceiling; "TmpPath" and
// "EnableUndo" follow.
constexpr IntKey kBulkOptions[] = {
    {"AutoResize", &Settings::autoResize},
    {"PosMode", &Settings::posMode},
    {"ShowSBars", &Settings::showSBars},
    {"ResizeOnLoad", &Settings::resizeOnLoad},
    {"DropTo", &Settings::dropTo},
    {"WarnAllSaves", &Settings::warnAllSaves},
    {"PopupIcon", &Settings::popupIcon},
    {"ThickAreaFrame", &Settings::thickAreaFrame},
    {"AnimateAreaFrame", &Settings::animateAreaFrame},
    {"CopyClipbdFmt", &Settings::copyClipbdFmt},
    {"ShowToolBarLegend", &Settings::showToolBarLegend},
    {"CombineMode", &Settings::combineMode},
    {"NColorsCreatePal", &Settings::nColorsCreatePal},
    {"UseDithering", &Settings::useDithering},
    {"NeedQuantizeRead", &Settings::needQuantizeRead},
    {"UseSysPalette", &Settings::useSysPalette},
    {"JpegQuality", &Settings::jpegQuality},
    {"SaveJpegGS", &Settings::saveJpegGS},
    {"JpegEntOpt", &Settings::jpegEntOpt},
    {"WarnJpegGsSave", &Settings::warnJpegGsSave},
    {"JpegDecompressionSetup", &Settings::jpegDecompressionSetup},
    {"LoadJpegGSNormal", &Settings::loadJpegGSNormal},
    {"JpegDenomNormal", &Settings::jpegDenomNormal},
    {"JpegFastUpNormal", &Settings::jpegFastUpNormal},
    {"JpegDCTTypeNormal", &Settings::jpegDCTTypeNormal},
    {"JpegOptionFastQuantNormal", &Settings::jpegOptionFastQuantNormal},
    {"JpegOption1PassNormal", &Settings::jpegOption1PassNormal},
    {"LoadJpegGSPreview", &Settings::loadJpegGSPreview},
    {"JpegDenomPreview", &Settings::jpegDenomPreview},
    {"JpegFastUpPreview", &Settings::jpegFastUpPreview},
    {"JpegDCTTypePreview", &Settings::jpegDCTTypePreview},
    {"JpegOptionFastQuantPreview", &Settings::jpegOptionFastQuantPreview},
    {"JpegOption1PassPreview", &Settings::jpegOption1PassPreview},
    {"SSCycle", &Settings::sSCycle},
    {"SSFullScreen", &Settings::sSFullScreen},
    {"SSAuto", &Settings::sSAuto},
    {"SSNSecondsDelay", &Settings::sSNSecondsDelay},
    {"UseTmpFiles", &Settings::useTmpFiles},
    {"MaxMegapixels", &Settings::maxMegapixels},
};
// Outside the bulk table because the string TmpPath is written between the two, and a table row
// can hold ints alone.
constexpr IntKey kEnableUndo = {"EnableUndo", &Settings::enableUndo};

// Written by "Sa&ve all!" after the two text styles.
constexpr IntKey kPrintOptions[] = {
    {"CenterPrinterPage", &Settings::centerPrinterPage},
    {"FitPrinterPage", &Settings::fitPrinterPage},
    {"PercentColsPrint", &Settings::percentColsPrint},
    {"PercentRowsPrint", &Settings::percentRowsPrint},
    {"ContaDim", &Settings::contaDim},
};
// Colour components: read with the default 255, only the low byte kept.
constexpr IntKey kContaBack[] = {
    {"ContaBackR", &Settings::contaBackR},
    {"ContaBackG", &Settings::contaBackG},
    {"ContaBackB", &Settings::contaBackB},
};

// Written at every exit.
constexpr IntKey kExitPlaces[] = {
    {"DlgX", &Settings::dlgX},
    {"DlgY", &Settings::dlgY},
    {"BigDlgX", &Settings::bigDlgX},
    {"BigDlgY", &Settings::bigDlgY},
    {"LockRGBGamma", &Settings::lockRGBGamma},
};
// Separate from the places above because WriteExitKeys puts the functions and filters between the
// two groups.
constexpr IntKey kExitToolbar[] = {
    {"TBarCaption", &Settings::tBarCaption},
    {"TBarRight", &Settings::tBarRight},
};
constexpr IntKey kExitFlags[] = {
    {"AutoQuantize", &Settings::autoQuantize},
    {"ImagePreview", &Settings::imagePreview},
    {"ImagePreviewGray", &Settings::imagePreviewGray},
};

// The order must match BackgroundComponents and the shifts in ReadOptions: index 0 is red, 1
// green, 2 blue.
constexpr const char* kBackKeys[3] = {"CBackR", "CBackG", "CBackB"};

constexpr char kSettingsNotSaved[] = "The settings could not be saved in:\n\n";

// Reading ---------------------------------------------------------------------------------

// Option fields are signed 16-bit values.
int ReadInt(const IniStore& ini, const char* section, const std::string& key, int fallback) {
  // Values beyond 16 bits stop at the limit instead of wrapping: 40000 becomes 32767. The fallback
  // passes through the same clamp.
  return std::clamp(ini.GetInt(section, key, fallback), -32768, 32767);
}

int ReadByte(const IniStore& ini, const char* section, const std::string& key, int fallback) {
  // Masks rather than clamps, so 300 gives 44, 256 gives 0 and -1 gives 255.
  return ini.GetInt(section, key, fallback) & 0xFF;
}

template <size_t N>
void ReadInts(const IniStore& ini, const IntKey (&keys)[N], Settings& s) {
  // The field's present value is the fallback, so a missing key leaves it as it was. The record
  // must therefore hold sensible values before this runs, which is why ReadSettings resets it
  // first.
  for (const IntKey& k : keys) s.*k.field = ReadInt(ini, kOptions, k.key, s.*k.field);
}

// Builds numbered key names. Formats with fewer than three %d ignore the surplus arguments. The
// longest, "KS%dOper%dParam%d", needs 11 letters and up to 33 characters of 32-bit numbers, which
// fits in the buffer; anything longer would be cut.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
  char name[64];
  std::snprintf(name, sizeof name, format, a, b, c);
  return name;
}

// Collects the non-empty texts into the first slots and gives the remaining slots a default. With
// Function0 and Function2 present and Function1 empty, the two texts land in slots 0 and 1, and
// slot 2, if nothing else follows, gets "x^(1/3)".
void ReadFunctions(const IniStore& ini, FunctionTable& table) {
  int found = 0;
  for (int n = 0; n < kFunctionCount; ++n) {
    std::string text = ini.GetString(kFunctions, Format("Function%d", n), "", kLongTextChars);
    if (!text.empty()) table.texts[found++] = text;  // gaps close up
  }
  for (int slot = found; slot < kFunctionCount; ++slot) {
    table.texts[slot] = slot == 0 ? "x" : Format("x^(1/%d)", slot + 1);
  }
  // Every slot is filled by now, so the count is the table size; the "NFunctions" key that
  // WriteExitKeys stores is not consulted.
  table.nFunctions = kFunctionCount;
  for (auto [key, field] : {std::pair{"FunctionR", &FunctionTable::functionR},
                            std::pair{"FunctionG", &FunctionTable::functionG},
                            std::pair{"FunctionB", &FunctionTable::functionB}}) {
    // An index outside the table goes to 0, not to the nearest end, so the channel falls back to
    // the first function. The test covers the fallback value too.
    int index = ini.GetInt(kFunctions, key, table.*field);
    table.*field = index >= 0 && index < kFunctionCount ? index : 0;
  }
  for (auto [key, field] : {std::pair{"UseFunctionR", &FunctionTable::useFunctionR},
                            std::pair{"UseFunctionG", &FunctionTable::useFunctionG},
                            std::pair{"UseFunctionB", &FunctionTable::useFunctionB}}) {
    table.*field = ReadInt(ini, kFunctions, key, table.*field);
  }
}

// Reads up to 25 comma-separated coefficients the way "%d,%d,...,%d" scans them; the ones
// not reached keep their values.
void ParseFilterMatrix(const std::string& text, std::array<int, 25>& matrix) {
  const char* p = text.c_str();
  for (int i = 0; i < 25; ++i) {
    while (*p == ' ' || *p == '\t') ++p;
    // Looks past one sign for a digit before converting. Without this an empty item would be taken
    // as 0: "1,2,,4" sets the first two coefficients and stops, leaving the others alone.
    const char* digits = p + (*p == '-' || *p == '+');
    if (*digits < '0' || *digits > '9') return;
    char* end = nullptr;
    long value = std::strtol(p, &end, 10);
    // strtol stops at the limits of long on overflow, so even a huge number ends as 32767 or
    // -32768 here.
    matrix[i] = int(std::clamp(value, -32768L, 32767L));
    p = end;
    // The comma must follow the number directly: "1 ,2" ends after the 1, although blanks before a
    // number are skipped.
    if (*p != ',') return;
    ++p;
  }
}

void ReadFilter(const IniStore& ini, int n, FilterSpec& spec) {
  // Starting from a fresh spec means nothing of the filter previously in this slot survives, and
  // each missing key below takes its default.
  spec = FilterSpec{};  // empty name, flags 1, division 1, bias 0, identity matrix
  spec.name = TruncateText(ini.GetString(kFilters, Format("Filter%dName", n), ""), kFilterNameChars);
  for (auto [format, field] : {std::pair{"Filter%dColor", &FilterSpec::color},
                               std::pair{"Filter%dR", &FilterSpec::r},
                               std::pair{"Filter%dG", &FilterSpec::g},
                               std::pair{"Filter%dB", &FilterSpec::b},
                               std::pair{"Filter%dDiv", &FilterSpec::div},
                               std::pair{"Filter%dBias", &FilterSpec::bias}}) {
    spec.*field = ReadInt(ini, kFilters, Format(format, n), spec.*field);
  }
  // A short or broken list changes just the coefficients it reaches; the rest stay those of the
  // identity matrix.
  ParseFilterMatrix(ini.GetString(kFilters, Format("Filter%dSpec", n), ""), spec.matrix);
}

// The prefix makes the key names, as in "NormalFont" or "ContactColorRFore". Text and direction
// exist in the file for the normal style alone, so the flag must be the same here and in
// WriteStyle.
void ReadStyle(const IniStore& ini, const std::string& prefix, bool normal, TextStyle& style) {
  auto key = [&](const char* suffix) { return prefix + suffix; };
  if (normal) style.text = ini.GetString(kOptions, key("Text"), style.text, kLongTextChars);
  style.font = TruncateText(ini.GetString(kOptions, key("Font"), style.font), kFontNameChars);
  style.opaque = ReadInt(ini, kOptions, key("Opaque"), style.opaque);
  style.bold = ReadInt(ini, kOptions, key("Bold"), style.bold);
  style.italic = ReadInt(ini, kOptions, key("Italic"), style.italic);
  style.underline = ReadInt(ini, kOptions, key("Underline"), style.underline);
  style.strike = ReadInt(ini, kOptions, key("Strike"), style.strike);
  style.alignment = ReadInt(ini, kOptions, key("Alignment"), style.alignment);
  if (normal) style.direction = ReadInt(ini, kOptions, key("Direction"), style.direction);
  style.points = ReadInt(ini, kOptions, key("Points"), style.points);
  for (auto [suffix, color] : {std::pair{"Fore", &TextStyle::colorFore},
                               std::pair{"Back", &TextStyle::colorBack}}) {
    // Red sits in the low byte here, the reverse of the background colour: red 255, green 128,
    // blue 0 is 0x000080FF. Each component has its own fallback, so a file naming one of them
    // changes that one and keeps the other two.
    uint32_t c = style.*color;
    int r = ReadByte(ini, kOptions, key("ColorR") + suffix, c & 0xFF);
    int g = ReadByte(ini, kOptions, key("ColorG") + suffix, (c >> 8) & 0xFF);
    int b = ReadByte(ini, kOptions, key("ColorB") + suffix, (c >> 16) & 0xFF);
    style.*color = MakeColorRef(uint8_t(r), uint8_t(g), uint8_t(b));
  }
}

void ReadMacros(const IniStore& ini, MacroTable& table) {
  table.kSCurrent = ReadInt(ini, kMacros, "KSCurrent", table.kSCurrent);
  // The current macro is used as a table index, so a bad number selects the first macro.
  if (table.kSCurrent < 0 || table.kSCurrent >= kMacroCount) table.kSCurrent = 0;
  for (int i = 0; i < kMacroCount; ++i) {
    MacroRetouch& macro = table.macros[i];
    macro.name = TruncateText(ini.GetString(kMacros, Format("KS%dName", i), macro.name), kMacroNameChars);
    for (int j = 0; j < kMacroStepCount; ++j) {
      // The default -1 tells a missing key from operation code 0. Reading it without the 16-bit
      // clamp is harmless to the test that follows, which rejects anything outside the known
      // codes.
      int code = ini.GetInt(kMacros, Format("KS%dOper%d", i, j), -1);
      if (code < 0 || code >= kRetouchOpCount) continue;  // missing or unknown: step unchanged
      MacroStep& step = macro.steps[j];
      step.op = RetouchOp(code);
      // How many parameters are read depends on the operation, so the code has to be accepted
      // first. A missing parameter falls back to what the step held, perhaps for another
      // operation, and that value goes through the range test as well.
      for (int k = 0; k < RetouchOpParamCount(code); ++k) {
        int value = ReadInt(ini, kMacros, Format("KS%dOper%dParam%d", i, j, k), step.param[k]);
        // Out of range would make the step fail (a filter index past the table); 0 is the
        // value the setup dialog puts in place of a bad parameter.
        step.param[k] = RetouchOpParamInRange(code, k, value) ? value : 0;
      }
    }
  }
}

// Writing ---------------------------------------------------------------------------------

template <size_t N>
void WriteInts(IniStore& ini, const IntKey (&keys)[N], const Settings& s) {
  // Values go out as they are, in table order; the clamping happens on reading.
  for (const IntKey& k : keys) ini.SetInt(kOptions, k.key, s.*k.field);
}

// Counterpart of ReadStyle: a key added to one must be added to the other with the same suffix, or
// the value is lost on the next load.
void WriteStyle(IniStore& ini, const std::string& prefix, bool normal, const TextStyle& style) {
  auto key = [&](const char* suffix) { return prefix + suffix; };
  if (normal) ini.SetString(kOptions, key("Text"), style.text);
  ini.SetString(kOptions, key("Font"), style.font);
  ini.SetInt(kOptions, key("Opaque"), style.opaque);
  ini.SetInt(kOptions, key("Bold"), style.bold);
  ini.SetInt(kOptions, key("Italic"), style.italic);
  ini.SetInt(kOptions, key("Underline"), style.underline);
  ini.SetInt(kOptions, key("Strike"), style.strike);
  ini.SetInt(kOptions, key("Alignment"), style.alignment);
  if (normal) ini.SetInt(kOptions, key("Direction"), style.direction);
  ini.SetInt(kOptions, key("Points"), style.points);
  for (auto [suffix, color] : {std::pair{"Fore", style.colorFore}, std::pair{"Back", style.colorBack}}) {
    ini.SetInt(kOptions, key("ColorR") + suffix, int(color & 0xFF));
    ini.SetInt(kOptions, key("ColorG") + suffix, int((color >> 8) & 0xFF));
    ini.SetInt(kOptions, key("ColorB") + suffix, int((color >> 16) & 0xFF));
  }
}

std::string FormatMatrix(const std::array<int, 25>& matrix) {
  std::string text;
  for (int value : matrix) {
    // Each number adds at least one character, so the text is empty before the first number alone
    // and no comma leads the list. ParseFilterMatrix relies on this form without blanks before
    // commas.
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

void WriteFilter(IniStore& ini, int n, const FilterSpec& spec) {
  ini.SetString(kFilters, Format("Filter%dName", n), spec.name);
  ini.SetInt(kFilters, Format("Filter%dColor", n), spec.color);
  ini.SetInt(kFilters, Format("Filter%dR", n), spec.r);
  ini.SetInt(kFilters, Format("Filter%dG", n), spec.g);
  ini.SetInt(kFilters, Format("Filter%dB", n), spec.b);
  ini.SetInt(kFilters, Format("Filter%dDiv", n), spec.div);
  ini.SetInt(kFilters, Format("Filter%dBias", n), spec.bias);
  ini.SetString(kFilters, Format("Filter%dSpec", n), FormatMatrix(spec.matrix));
}

void WriteFunctions(IniStore& ini, const FunctionTable& table) {
  // The clamp keeps the loop inside the table whatever the count says. Slots left out here get
  // their default formulas from ReadFunctions.
  int count = std::clamp(table.nFunctions, 0, kFunctionCount);
  for (int n = 0; n < count; ++n) ini.SetString(kFunctions, Format("Function%d", n), table.texts[n]);
  ini.SetInt(kFunctions, "FunctionR", table.functionR);
  ini.SetInt(kFunctions, "FunctionG", table.functionG);
  ini.SetInt(kFunctions, "FunctionB", table.functionB);
  ini.SetInt(kFunctions, "UseFunctionR", table.useFunctionR);
  ini.SetInt(kFunctions, "UseFunctionG", table.useFunctionG);
  ini.SetInt(kFunctions, "UseFunctionB", table.useFunctionB);
}

void WriteMacros(IniStore& ini, const MacroTable& table) {
  ini.SetInt(kMacros, "KSCurrent", table.kSCurrent);
  for (int i = 0; i < kMacroCount; ++i) {
    const MacroRetouch& macro = table.macros[i];
    ini.SetString(kMacros, Format("KS%dName", i), macro.name);
    for (int j = 0; j < kMacroStepCount; ++j) {
      const MacroStep& step = macro.steps[j];
      int code = int(step.op);
      ini.SetInt(kMacros, Format("KS%dOper%d", i, j), code);
      // Stores just the parameters the step's operation uses, matching the loop in ReadMacros;
      // values beyond that count do not reach the file.
      for (int k = 0; k < RetouchOpParamCount(code); ++k) {
        ini.SetInt(kMacros, Format("KS%dOper%dParam%d", i, j, k), step.param[k]);
      }
    }
  }
}

// The background colour is 0x00RRGGBB; its components in "CBackR", "CBackG", "CBackB" order.
std::array<int, 3> BackgroundComponents() {
  // Comes from the program's own state, not from the Settings record being written.
  uint32_t c = ProgramBackgroundColor();
  return {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
}

// Sets the keys both kinds of save share. The identification texts are among them, so a store that
// has passed through here is accepted by IsOurFile.
void WriteExitKeys(IniStore& ini, const Settings& s) {
  ini.SetString(kIdSection, "Author", kAuthor);
  ini.SetString(kIdSection, "Copyright", kCopyright);
  ini.SetString(kIdSection, "Version", kVersion);
  WriteInts(ini, kExitPlaces, s);
  ini.SetInt(kOptions, "NFunctions", s.functions.nFunctions);
  WriteFunctions(ini, s.functions);
  for (int n = 0; n < kFilterCount; ++n) WriteFilter(ini, n, s.filters.filters[n]);
  WriteInts(ini, kExitToolbar, s);
  std::array<int, 3> back = BackgroundComponents();
  for (int i = 0; i < 3; ++i) ini.SetInt(kOptions, kBackKeys[i], back[i]);
  WriteInts(ini, kExitFlags, s);
  WriteMacros(ini, s.macros);
}

// These options reach the file through a full save alone; the exit save leaves whatever the file
// already says about them.
void WriteAllOptions(IniStore& ini, const Settings& s) {
  WriteInts(ini, kBulkOptions, s);
  ini.SetString(kOptions, "TmpPath", s.tmpPath);
  ini.SetInt(kOptions, kEnableUndo.key, s.enableUndo);
  WriteStyle(ini, "Normal", true, s.normalStyle);
  WriteStyle(ini, "Contact", false, s.contactStyle);
  WriteInts(ini, kPrintOptions, s);
  for (const IntKey& k : kContaBack) ini.SetInt(kOptions, k.key, s.*k.field);
}

void ReadOptions(const IniStore& ini, Settings& s) {
  ReadInts(ini, kBulkOptions, s);
  s.enableUndo = ReadInt(ini, kOptions, kEnableUndo.key, s.enableUndo);
  ReadInts(ini, kPrintOptions, s);
  ReadInts(ini, kExitPlaces, s);
  ReadInts(ini, kExitToolbar, s);
  ReadInts(ini, kExitFlags, s);
  // Here the fallback is a fixed 255 rather than the field's value, so missing components give
  // white.
  for (const IntKey& k : kContaBack) s.*k.field = ReadByte(ini, kOptions, k.key, 255);
  std::array<int, 3> back;
  for (int i = 0; i < 3; ++i) back[i] = ReadByte(ini, kOptions, kBackKeys[i], 255);
  // Reading also changes the program's background colour, which lies outside `s`. Components 255,
  // 128, 0 become 0xFF8000.
  SetProgramBackgroundColor(uint32_t(back[0]) << 16 | uint32_t(back[1]) << 8 | uint32_t(back[2]));
}

bool IsOurFile(const IniStore& ini) {
  // Both texts must match exactly. A missing file section yields empty strings and so fails the
  // test.
  return ini.GetString(kIdSection, "Author", "", kIdChars) == kAuthor &&
         ini.GetString(kIdSection, "Copyright", "", kIdChars) == kCopyright;
}

// An absolute folder from the environment, or empty.
std::string EnvFolder(const char* name) {
  const char* value = std::getenv(name);
  // A relative value counts as unset, so the caller goes on to its next choice.
  return value && value[0] == '/' ? value : "";
}

// $HOME, else the home folder of the account (a program started without HOME still has one).
std::string HomeFolder() {
  std::string home = EnvFolder("HOME");
  if (!home.empty()) return home;
  // getpwuid returns null when the account has no entry, hence the test; its record lies in shared
  // storage, and the return copies the path out of it.
  const passwd* account = getpwuid(getuid());
  return account && account->pw_dir && account->pw_dir[0] == '/' ? account->pw_dir : "";
}

// The folder the program started in, taken at the first call: opening a picture changes the
// current folder, and a relative settings path must not follow it.
const std::string& StartFolder() {
  // The static is initialised once, so the first relative lookup must come before the current
  // folder changes. If getcwd fails, for instance because the folder was deleted, the root stands
  // in.
  static const std::string folder = [] {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
  }();
  return folder;
}

std::string Absolute(const std::string& path) {
  // The path must not be empty, since front() needs a character; both callers see to that.
  return path.front() == '/' ? path : StartFolder() + "/" + path;
}

// The whole file as it is, kept as "<path>.bak".
bool BackUp(const std::string& path) {
  std::string bytes;
  AtomicFile backup;
  // The steps run left to right and stop at the first failure, so no backup is opened unless the
  // old file was read completely.
  return ReadRegularFile(path, bytes) && backup.Open(path + ".bak") &&
         backup.Write(bytes.data(), bytes.size()) && backup.Commit();
}

// Writes `ini` over the settings file, keeping the old file as ".bak" first when the new one
// would lose any of its lines (a foreign file, keys added by hand). A failure is reported.
bool WriteSettingsFile(const IniStore& ini) {
  std::string path = SettingsFilePath();
  IniStore old;
  // The backup is skipped when there is no old file to load or the new store keeps all of it.
  // Otherwise it must succeed before Save runs: if it fails, the old file is left in place and the
  // user is warned.
  bool saved = (!old.Load(path) || ini.Keeps(old) || BackUp(path)) && ini.Save(path);
  if (!saved) Host().Warn(kSettingsNotSaved + path);
  return saved;
}

}  // namespace

// Gives a folder with exactly one closing slash, ready for a file name to be appended: "/tmp" and
// "/tmp//" both become "/tmp/", "/" stays "/", and an empty path means the current folder.
std::string NormaliseTmpPath(std::string path) {
  if (path.empty()) return "./";
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path + "/";
}

// The first usable choice wins: OMBRIX_INI as a complete file path, then XDG_CONFIG_HOME, then
// ".config" in the home folder, and last a file in the start folder.
std::string SettingsFilePath() {
  const char* explicitPath = std::getenv("OMBRIX_INI");
  if (explicitPath && *explicitPath) return Absolute(explicitPath);
  std::string config = EnvFolder("XDG_CONFIG_HOME");
  if (config.empty()) {
    std::string home = HomeFolder();
    if (home.empty()) return Absolute("ombrix.ini");
    config = home + "/.config";
  }
  if (config.back() != '/') config += '/';
  return config + "ombrix/ombrix.ini";
}

// Returns false before touching `s` when the store is not recognised, so the caller decides what
// the record should hold.
bool ReadSettings(const IniStore& store, Settings& s) {
  if (!IsOurFile(store)) return false;
  // Has to precede the reads, which use the record's values as fallbacks.
  ResetSettings(s, false);
  ReadOptions(store, s);
  ReadFunctions(store, s.functions);
  s.tmpPath = NormaliseTmpPath(store.GetString(kOptions, "TmpPath", "./", kTmpPathChars));
  for (int n = 0; n < kFilterCount; ++n) ReadFilter(store, n, s.filters.filters[n]);
  ReadStyle(store, "Normal", true, s.normalStyle);
  ReadStyle(store, "Contact", false, s.contactStyle);
  ReadMacros(store, s.macros);
  // Runs last because the reads above admit any 16-bit number, which may be wider than a dialog
  // allows.
  ClampToDialogRanges(s);
  return true;
}

// Sets keys in whatever the store already holds, without clearing it; SaveAllSettings passes an
// empty one.
void WriteSettings(IniStore& store, const Settings& settings) {
  WriteAllOptions(store, settings);
  WriteExitKeys(store, settings);
}

void LoadAllSettings() {
  BusyScope busy;
  IniStore ini;
  // The result of Load needs no test: without a file the identification texts are missing,
  // ReadSettings refuses the store, and defaults are set and saved at once. A foreign file takes
  // the same route, with a backup made first if its lines would be lost.
  ini.Load(SettingsFilePath());
  if (!ReadSettings(ini, TheSettings())) {
    ResetSettings(true);
    SaveAllSettings();
  }
}

bool SaveAllSettings() {
  BusyScope busy;
  IniStore ini;  // from scratch: nothing else in the old file survives
  WriteSettings(ini, TheSettings());
  return WriteSettingsFile(ini);
}

bool SaveExitSettings() {
  BusyScope busy;
  IniStore ini;
  // Loading first carries the other keys over: a JPEG quality changed in this session but not
  // saved with the full save keeps its old value in the file. Without a file, the exit keys are
  // written alone, and the next load takes the rest from the reset values.
  ini.Load(SettingsFilePath());
  WriteExitKeys(ini, TheSettings());
  return WriteSettingsFile(ini);
}
