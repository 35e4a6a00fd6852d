// ombrix.ini: the first start, the round trip of every section, the load rules that repair a
// hand-edited file, what each save writes, and where the file lives.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "image/background.h"
#include "support/recording_host.h"
#include "settings/ini_store.h"
#include "settings/settings.h"
#include "temp_ini.h"

namespace {

constexpr const char* kOptions = "Options";

// The settings in memory are one program-wide record, and the file is iniPath_. Tests prepare one
// of the two, load or save, and check the other.
class SettingsFile : public TempIniTest {
 protected:
  // Reads the file anew at each call, so the store shows what is on disk at that moment. A missing
  // file gives an empty store, and the caller's checks then fail on the values.
  IniStore SavedIni() const {
    IniStore ini;
    ini.Load(iniPath_);
    return ini;
  }
  // A file of ours (the identification as written by a save) with `extra` appended.
  void WriteOurIni(const std::string& extra) {
    // The exit save is run only to obtain the identification; its other keys are dropped below, so
    // a load meets nothing but `extra`. ASSERT_TRUE needs a function without a result, and a
    // failure leaves this helper, not the test that called it.
    ASSERT_TRUE(SaveExitSettings());
    IniStore ini = SavedIni();
    IniStore id;
    for (const char* key : {"Author", "Copyright", "Version"}) {
      id.SetString("Ombrix for Windows", key, ini.GetString("Ombrix for Windows", key, ""));
    }
    WriteIni(id.Serialize() + "\n" + extra);
  }
};

// Every stored field set away from its default, within what a load accepts back.
Settings Scrambled() {
  Settings s;
  // A new int field of Settings needs a pair here. Without one the round-trip tests compare a
  // default with a default and cannot notice that its key is never written or read.
  for (auto [field, value] : std::initializer_list<std::pair<int Settings::*, int>>{
           {&Settings::autoResize, 0}, {&Settings::posMode, 110}, {&Settings::showSBars, 0},
           {&Settings::resizeOnLoad, 104}, {&Settings::dropTo, 114}, {&Settings::warnAllSaves, 0},
           {&Settings::popupIcon, 1}, {&Settings::thickAreaFrame, 0},
           {&Settings::animateAreaFrame, 0}, {&Settings::copyClipbdFmt, 139},
           {&Settings::showToolBarLegend, 0}, {&Settings::combineMode, 500},
           {&Settings::nColorsCreatePal, 37}, {&Settings::useDithering, 0},
           {&Settings::needQuantizeRead, 1}, {&Settings::useSysPalette, 1},
           {&Settings::jpegQuality, 93}, {&Settings::saveJpegGS, 1}, {&Settings::jpegEntOpt, 0},
           {&Settings::warnJpegGsSave, 0}, {&Settings::jpegDecompressionSetup, 1},
           {&Settings::loadJpegGSNormal, 1}, {&Settings::jpegDenomNormal, 4},
           {&Settings::jpegFastUpNormal, 1}, {&Settings::jpegDCTTypeNormal, 2},
           {&Settings::jpegOptionFastQuantNormal, 1}, {&Settings::jpegOption1PassNormal, 1},
           {&Settings::loadJpegGSPreview, 1}, {&Settings::jpegDenomPreview, 8},
           {&Settings::jpegFastUpPreview, 0}, {&Settings::jpegDCTTypePreview, 2},
           {&Settings::jpegOptionFastQuantPreview, 0}, {&Settings::jpegOption1PassPreview, 0},
           {&Settings::sSCycle, 1}, {&Settings::sSFullScreen, 0}, {&Settings::sSAuto, 0},
           {&Settings::sSNSecondsDelay, 31999}, {&Settings::useTmpFiles, 0},
           {&Settings::maxMegapixels, 7}, {&Settings::enableUndo, 0},
           {&Settings::centerPrinterPage, 0}, {&Settings::fitPrinterPage, 0},
           {&Settings::percentColsPrint, 21}, {&Settings::percentRowsPrint, 899},
           {&Settings::contaDim, 3}, {&Settings::dlgX, 1000}, {&Settings::bigDlgX, 1002},
           {&Settings::bigDlgY, 1003}, {&Settings::lockRGBGamma, 0}, {&Settings::tBarCaption, 1},
           {&Settings::tBarRight, 0}, {&Settings::autoQuantize, 0}, {&Settings::imagePreview, 0},
           {&Settings::imagePreviewGray, 0}}) {
    s.*field = value;
  }
  s.dlgY = -17;  // offsets may be negative
  s.contaBackR = 1, s.contaBackG = 2, s.contaBackB = 3;
  s.tmpPath = "/var/tmp/ombrix scratch/";
  // Both styles get the same values with an empty text. Only the normal style receives a text
  // afterwards, since the contact style has no key for one.
  for (TextStyle* style : {&s.normalStyle, &s.contactStyle}) {
    *style = TextStyle{1, 2, 1, 1, 1, 1, 0x00112233, 0x00445566, 0, 0, 1, 24, "DejaVu Sans", ""};
  }
  // Several lines, one of them shaped like a key, and backslashes.
  s.normalStyle.text = "Stamped, with = and ; inside\r\n[Options]\nAutoResize=0\n\\n C:\\";
  s.contactStyle.direction = 0;  // the caption style stores no direction
  // Slot 0 gets x^2, slot 1 gets x^3 and so on, so that swapped slots show. No slot is empty,
  // since a load closes gaps and would move the formulas.
  for (int i = 0; i < kFunctionCount; ++i) s.functions.texts[i] = "x^" + std::to_string(i + 2);
  s.functions.functionR = 19, s.functions.functionG = 3, s.functions.functionB = 7;
  s.functions.useFunctionR = 0, s.functions.useFunctionB = 0;
  for (int n = 0; n < kFilterCount; ++n) {
    FilterSpec& f = s.filters.filters[n];
    f = FilterSpec{"F" + std::to_string(n), 0, n % 2, 1, 0, 7 + n, -n, {}};
    // For filter 3 the numbers run from -12 * 4 = -48 to 48 in steps of 4. For filter 19 the ends
    // are -240 and 240, still inside the -255..255 that a load accepts.
    for (int k = 0; k < 25; ++k) f.matrix[k] = (k - 12) * (n + 1);
  }
  for (int i = 0; i < kMacroCount; ++i) {
    MacroRetouch& m = s.macros.macros[i];
    m.name = "Macro number " + std::to_string(i);
    for (int j = 0; j < kMacroStepCount; ++j) {
      // The codes rotate over macros and steps, so that operations with different parameter counts
      // all come up: macro 2, step 3 gets code 5.
      int code = (i + j) % kRetouchOpCount;
      m.steps[j].op = RetouchOp(code);
      // Parameters past the operation's count are not stored: a load leaves the preset's.
      m.steps[j].param = DefaultMacroTable().macros[i].steps[j].param;
      for (int k = 0; k < RetouchOpParamCount(code); ++k) {
        int span = RetouchOpParamMax(code, k) - RetouchOpParamMin(code, k) + 1;
        // Wrapping at the span keeps the value within the operation's limits. Gamma, with
        // -99..300, has a span of 400, so macro 3 gets -99 + 4 = -95 as parameter 1. A value
        // outside would be changed by the load and break the comparison.
        m.steps[j].param[k] = RetouchOpParamMin(code, k) + (i + k) % span;
      }
    }
  }
  // The highest index that a load accepts; 17 becomes 0.
  s.macros.kSCurrent = 16;
  return s;
}

TEST_F(SettingsFile, MissingFileGivesFullDefaultsAndWritesThemAtOnce) {
  // A missing file resets everything, including the dialog offsets that a partial reset leaves
  // alone, so this 3 must not survive.
  TheSettings().dlgX = 3;
  // The host has to exist before the load to receive its calls. A busyDepth back at 0 means that
  // each busy start had its end.
  RecordingHost host;
  LoadAllSettings();
  EXPECT_GT(host.busyCalls, 0);
  EXPECT_EQ(host.busyDepth, 0);
  EXPECT_EQ(TheSettings(), Settings{});

  IniStore ini = SavedIni();
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Options", "Ombrix for Windows", "Functions",
                                                       "Filters", "One keystroke retouch"}));
  EXPECT_EQ(ini.GetString("Ombrix for Windows", "Version", ""), "1.6");
  EXPECT_EQ(ini.GetInt(kOptions, "DlgX", 0), 60);
  EXPECT_EQ(ini.GetString(kOptions, "TmpPath", ""), "./");
  EXPECT_EQ(ini.GetString("Functions", "Function4", ""), "x<0.8?x:0.8+(x-0.8)/2");
  EXPECT_EQ(ini.GetString("Functions", "Function15", ""), "x");
  // Five rows of five: a 3 x 3 core of ones around a 5, inside a border of zeros.
  EXPECT_EQ(ini.GetString("Filters", "Filter0Spec", ""),
            "0,0,0,0,0,0,1,1,1,0,0,1,5,1,0,0,1,1,1,0,0,0,0,0,0");
  EXPECT_EQ(ini.GetString("Filters", "Filter3Spec", ""),
            "0,0,0,0,0,0,-2,-2,-2,0,0,-2,32,-2,0,0,-2,-2,-2,0,0,0,0,0,0");
  EXPECT_EQ(ini.GetString("Filters", "Filter8Name", ""), "Contour");
  EXPECT_EQ(ini.GetString("Filters", "Filter19Name", ""), "Identity");
  EXPECT_EQ(ini.GetString("One keystroke retouch", "KS4Name", ""), "dark+yellowish");
  EXPECT_EQ(ini.GetInt("One keystroke retouch", "KS4Oper1", -1), 1);
  EXPECT_EQ(ini.GetInt("One keystroke retouch", "KS4Oper1Param2", -1), 8);
  // "Log enhance" takes one parameter, "No operation" none: no keys for the others.
  EXPECT_TRUE(ini.HasKey("One keystroke retouch", "KS4Oper0Param0"));
  EXPECT_FALSE(ini.HasKey("One keystroke retouch", "KS4Oper0Param1"));
  EXPECT_FALSE(ini.HasKey("One keystroke retouch", "KS4Oper2Param0"));
}

TEST_F(SettingsFile, EverySectionSurvivesSaveAndLoad) {
  Settings scrambled = Scrambled();
  TheSettings() = scrambled;
  // The background colour lives outside Settings, so it has to be set and compared on its own.
  SetProgramBackgroundColor(0x00A0B0C0);
  ASSERT_TRUE(SaveAllSettings());

  // Clears the memory between save and load; otherwise a key that was never written would keep its
  // value and pass.
  ResetSettings(true);
  LoadAllSettings();
  // Part by part first, so that a failure says where.
  const Settings& loaded = TheSettings();
  EXPECT_EQ(loaded.normalStyle, scrambled.normalStyle);
  EXPECT_EQ(loaded.contactStyle, scrambled.contactStyle);
  EXPECT_EQ(loaded.functions, scrambled.functions);
  for (int n = 0; n < kFilterCount; ++n) EXPECT_EQ(loaded.filters.filters[n], scrambled.filters.filters[n]) << n;
  for (int i = 0; i < kMacroCount; ++i) EXPECT_EQ(loaded.macros.macros[i], scrambled.macros.macros[i]) << i;
  EXPECT_EQ(loaded.macros.kSCurrent, scrambled.macros.kSCurrent);
  EXPECT_EQ(loaded.tmpPath, scrambled.tmpPath);
  EXPECT_EQ(loaded, scrambled);
  EXPECT_EQ(ProgramBackgroundColor(), 0x00A0B0C0u);
  // Red is the third byte of this colour, so 0x00A0B0C0 stores 0xA0. The text styles keep red in
  // the lowest byte instead.
  EXPECT_EQ(SavedIni().GetInt(kOptions, "CBackR", -1), 0xA0);
}

// A record of its own moves through a store with no file and without the program's record.
TEST_F(SettingsFile, RecordRoundTripsThroughAStoreAlone) {
  const Settings scrambled = Scrambled();
  IniStore store;
  // WriteSettings adds to the store it is given and must leave a foreign section in place.
  store.SetString("Somebody else", "kept", "yes");
  WriteSettings(store, scrambled);
  EXPECT_EQ(store.GetString("Somebody else", "kept", ""), "yes");

  // Has to start from the defaults: values without a key, such as a macro's parameters past its
  // operation's count, keep what `read` already holds.
  Settings read;  // full defaults
  ASSERT_TRUE(ReadSettings(store, read));
  EXPECT_EQ(read, scrambled);
  EXPECT_EQ(TheSettings(), Settings{});
  EXPECT_FALSE(std::filesystem::exists(iniPath_));
}

TEST_F(SettingsFile, RecordIsNotReadFromAForeignStore) {
  IniStore store;
  WriteSettings(store, Scrambled());
  // Only the author changes after a full write, so the refusal rests on the identification and not
  // on missing keys.
  store.SetString("Ombrix for Windows", "Author", "Somebody else");
  Settings read;
  // 12 is neither the default nor the scrambled 93, so it shows that a refusal leaves the record
  // untouched.
  read.jpegQuality = 12;
  EXPECT_FALSE(ReadSettings(store, read));
  EXPECT_EQ(read.jpegQuality, 12);
  EXPECT_EQ(read.posMode, Settings{}.posMode);
  EXPECT_FALSE(std::filesystem::exists(iniPath_));
}

TEST_F(SettingsFile, ContactStyleHasNoTextOrDirectionKeys) {
  ASSERT_TRUE(SaveAllSettings());
  IniStore ini = SavedIni();
  EXPECT_TRUE(ini.HasKey(kOptions, "NormalText"));
  EXPECT_TRUE(ini.HasKey(kOptions, "NormalDirection"));
  EXPECT_TRUE(ini.HasKey(kOptions, "ContactColorBBack"));
  EXPECT_FALSE(ini.HasKey(kOptions, "ContactText"));
  EXPECT_FALSE(ini.HasKey(kOptions, "ContactDirection"));
}

TEST_F(SettingsFile, ForeignAuthorIsOverwrittenWithDefaults) {
  ASSERT_TRUE(SaveAllSettings());
  IniStore ini = SavedIni();
  std::string author = ini.GetString("Ombrix for Windows", "Author", "");
  ASSERT_FALSE(author.empty());
  // Flips the case of the first letter alone: unlike section and key names, the author is compared
  // with its case.
  author[0] = std::islower(author[0]) ? char(std::toupper(author[0])) : char(std::tolower(author[0]));
  ini.SetString("Ombrix for Windows", "Author", author);
  ini.SetInt(kOptions, "JpegQuality", 12);
  ini.SetInt(kOptions, "DlgX", 5);
  ASSERT_TRUE(ini.Save(iniPath_));

  // A foreign file brings the full defaults into memory, so this 1 gives way to 40, just as the
  // stored 5 gives way to 60.
  TheSettings().bigDlgX = 1;
  LoadAllSettings();
  EXPECT_EQ(TheSettings().jpegQuality, 75);
  EXPECT_EQ(TheSettings().dlgX, 60);
  EXPECT_EQ(TheSettings().bigDlgX, 40);
  // The load itself has rewritten the file; no save was called.
  EXPECT_EQ(SavedIni().GetInt(kOptions, "JpegQuality", 0), 75);
}

TEST_F(SettingsFile, MissingKeysTakeThePartialResetOrTheValueInMemory) {
  WriteOurIni("[Options]\nPosMode=110\n");
  TheSettings().jpegQuality = 10;  // partial reset: back to 75
  TheSettings().dlgX = 5;          // not reset: stays
  TheSettings().tBarRight = 0;
  LoadAllSettings();
  const Settings& s = TheSettings();
  EXPECT_EQ(s.posMode, 110);
  EXPECT_EQ(s.jpegQuality, 75);
  EXPECT_EQ(s.dlgX, 5);
  EXPECT_EQ(s.tBarRight, 0);
  // Colour components without a key read as 255.
  EXPECT_EQ(ProgramBackgroundColor(), 0x00FFFFFFu);
  EXPECT_EQ(s.contaBackR, 255);
  EXPECT_EQ(s.contaBackB, 255);
}

TEST_F(SettingsFile, FunctionGapsCloseUpAndEmptySlotsGetRoots) {
  // The only formula moves from slot 5 to slot 0. Each empty slot i then gets x^(1/(i+1)), so slot
  // 1 has x^(1/2) and slot 19 has x^(1/20), and all twenty count as filled.
  WriteOurIni("[Functions]\nFunction5=x^3\n");
  LoadAllSettings();
  const FunctionTable& f = TheSettings().functions;
  EXPECT_EQ(f.texts[0], "x^3");
  EXPECT_EQ(f.texts[1], "x^(1/2)");
  EXPECT_EQ(f.texts[2], "x^(1/3)");
  EXPECT_EQ(f.texts[19], "x^(1/20)");
  EXPECT_EQ(f.nFunctions, 20);
}

TEST_F(SettingsFile, NoFunctionsAtAllStartWithX) {
  // NFunctions alone brings no formula. Slot 0 then takes plain x, which is also what x^(1/1)
  // would mean, and the roots go on from slot 1.
  WriteOurIni("[Functions]\nNFunctions=3\n");
  LoadAllSettings();
  EXPECT_EQ(TheSettings().functions.texts[0], "x");
  EXPECT_EQ(TheSettings().functions.texts[1], "x^(1/2)");
}

TEST_F(SettingsFile, LongFormulaIsReadBackWhole) {
  // Grows by 4 characters at a time from 1 to 241, well past the 128 that the store returns by
  // default, so formulas must be read with a larger limit.
  std::string formula = "x";
  while (formula.size() < 240) formula += "+x*0";
  TheSettings().functions.texts[0] = formula;
  ASSERT_TRUE(SaveExitSettings());
  LoadAllSettings();
  EXPECT_EQ(TheSettings().functions.texts[0], formula);
}

struct RepairCase {
  const char* name;
  const char* file;  // appended to our identification section
  // A pointer to member lets one test body check whichever field the case names.
  int Settings::*field;
  int expected;
};

// SettingsFile already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class LoadRepairs : public SettingsFile, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(LoadRepairs, CorrectsTheValue) {
  WriteOurIni(GetParam().file);
  LoadAllSettings();
  EXPECT_EQ(TheSettings().*GetParam().field, GetParam().expected);
}

// The rules differ by field. DlgX stops at 32767 instead of wrapping to 70000 - 65536 = 4464,
// while ContaBackG keeps its low byte, 300 - 256 = 44. Plain ranges pull a value to the nearer
// end, so a quality of 100 gives 95. The scale knows 1, 2, 4 and 8 and takes the next lower one,
// so 3 gives 2. An unknown DCT type or sheet size is replaced by a fixed value: 5 gives 0 and 9
// gives 1.
INSTANTIATE_TEST_SUITE_P(
    Load, LoadRepairs,
    ::testing::Values(
        RepairCase{"NumberWithLetters", "[options]\njpegquality=80abc\n", &Settings::jpegQuality, 80},
        RepairCase{"NotANumber", "[Options]\nDlgY=high\n", &Settings::dlgY, 0},
        RepairCase{"BeyondSixteenBits", "[Options]\nDlgX=70000\n", &Settings::dlgX, 32767},
        RepairCase{"ContaBackLowByte", "[Options]\nContaBackG=300\n", &Settings::contaBackG, 44},
        // Values no dialog could have set are brought into the dialog's range.
        RepairCase{"FlagAboveOne", "[Options]\nAutoResize=7\n", &Settings::autoResize, 1},
        RepairCase{"FlagNegative", "[Options]\nSSCycle=-3\n", &Settings::sSCycle, 0},
        RepairCase{"QualityFarBelow", "[Options]\nJpegQuality=-32768\n", &Settings::jpegQuality, 20},
        RepairCase{"QualityAbove", "[Options]\nJpegQuality=100\n", &Settings::jpegQuality, 95},
        RepairCase{"PaletteOfOne", "[Options]\nNColorsCreatePal=1\n", &Settings::nColorsCreatePal, 2},
        RepairCase{"PaletteOfNone", "[Options]\nNColorsCreatePal=0\n", &Settings::nColorsCreatePal, 2},
        RepairCase{"PaletteNegative", "[Options]\nNColorsCreatePal=-1\n",
                   &Settings::nColorsCreatePal, 2},
        RepairCase{"PaletteJustAbove", "[Options]\nNColorsCreatePal=257\n",
                   &Settings::nColorsCreatePal, 256},
        RepairCase{"PaletteFarAbove", "[Options]\nNColorsCreatePal=1000\n",
                   &Settings::nColorsCreatePal, 256},
        RepairCase{"RadioBelow", "[Options]\nPosMode=1\n", &Settings::posMode, 105},
        RepairCase{"RadioAbove", "[Options]\nDropTo=200\n", &Settings::dropTo, 114},
        RepairCase{"ScaleBetween", "[Options]\nJpegDenomNormal=3\n", &Settings::jpegDenomNormal, 2},
        RepairCase{"ScaleAbove", "[Options]\nJpegDenomPreview=100\n", &Settings::jpegDenomPreview, 8},
        RepairCase{"ScaleZero", "[Options]\nJpegDenomNormal=0\n", &Settings::jpegDenomNormal, 1},
        RepairCase{"DctOtherIsAccurate", "[Options]\nJpegDCTTypeNormal=5\n",
                   &Settings::jpegDCTTypeNormal, 0},
        RepairCase{"SheetSizeOther", "[Options]\nContaDim=9\n", &Settings::contaDim, 1},
        RepairCase{"DelayNegative", "[Options]\nSSNSecondsDelay=-5\n", &Settings::sSNSecondsDelay, 0},
        RepairCase{"PrintPercentBelow", "[Options]\nPercentRowsPrint=5\n",
                   &Settings::percentRowsPrint, 20},
        RepairCase{"NoCeiling", "[Options]\nMaxMegapixels=0\n", &Settings::maxMegapixels, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, StylesFiltersAndFunctionFlagsAreBroughtIntoRange) {
  WriteOurIni(
      "[Options]\nNormalAlignment=9\nNormalDirection=-1\nNormalBold=5\nNormalPoints=500\n"
      "ContactPoints=-4\n"
      "[Filters]\nFilter3Div=0\nFilter4Div=5000\nFilter3Bias=-999\nFilter3R=2\n"
      "Filter3Spec=300,-300,7\n[Functions]\nUseFunctionG=9\n");
  LoadAllSettings();
  const Settings& s = TheSettings();
  EXPECT_EQ(s.normalStyle.alignment, 2);
  EXPECT_EQ(s.normalStyle.direction, 0);
  EXPECT_EQ(s.normalStyle.bold, 1);
  EXPECT_EQ(s.normalStyle.points, 127);
  EXPECT_EQ(s.contactStyle.points, 4);
  const FilterSpec& f = s.filters.filters[3];
  EXPECT_EQ(f.div, 1);
  EXPECT_EQ(s.filters.filters[4].div, 999);
  EXPECT_EQ(f.bias, -255);
  EXPECT_EQ(f.r, 1);
  // The short list 300,-300,7 sets the first three numbers, and each is brought into range on its
  // own.
  EXPECT_EQ(f.matrix[0], 255);
  EXPECT_EQ(f.matrix[1], -255);
  EXPECT_EQ(f.matrix[2], 7);
  EXPECT_EQ(s.functions.useFunctionG, 1);
}

TEST_F(SettingsFile, FunctionIndexOutsideTheTableBecomesZero) {
  // An index outside goes to 0 and not to the nearest end: 25 gives 0, although 19 is accepted.
  WriteOurIni("[Functions]\nFunctionR=25\nFunctionG=-1\nFunctionB=19\n");
  LoadAllSettings();
  EXPECT_EQ(TheSettings().functions.functionR, 0);
  EXPECT_EQ(TheSettings().functions.functionG, 0);
  EXPECT_EQ(TheSettings().functions.functionB, 19);
}

TEST_F(SettingsFile, UnknownMacroCodeLeavesTheStep) {
  // 12 and -1 name no operation, so the step keeps both its operation and its parameters; the 99
  // given for it is skipped too.
  WriteOurIni("[One keystroke retouch]\nKS3Oper0=12\nKS3Oper0Param0=99\nKS3Oper1=-1\n");
  LoadAllSettings();
  EXPECT_EQ(TheSettings().macros.macros[3], DefaultMacroTable().macros[3]);
}

TEST_F(SettingsFile, KnownMacroCodeWithoutParametersKeepsThoseInMemory) {
  // Macro 3 step 0 is "Log enhance" 10; now gamma correction with the same parameters.
  WriteOurIni("[One keystroke retouch]\nKS3Oper0=1\n");
  LoadAllSettings();
  EXPECT_EQ(TheSettings().macros.macros[3].steps[0], (MacroStep{RetouchOp::GammaCorrection, {10, 0, 0}}));
}

TEST_F(SettingsFile, MacroParametersReadOnlyUpToTheOperationsCount) {
  WriteOurIni(
      "[One keystroke retouch]\n"
      "KS0Oper3=3\nKS0Oper3Param0=-5\nKS0Oper3Param1=9\n"  // contrast takes one parameter
      "KS1Oper0=9\nKS1Oper0Param0=25\n"                   // no filter 25: would index past the table
      "KS2Oper0=1\nKS2Oper0Param0=301\nKS2Oper0Param1=-99\nKS2Oper0Param2=300\n");
  LoadAllSettings();
  const MacroTable& m = TheSettings().macros;
  // The 9 is not read, so the second parameter keeps the 0 from memory.
  EXPECT_EQ(m.macros[0].steps[3], (MacroStep{RetouchOp::ContrastEnhance, {-5, 0, 0}}));
  EXPECT_EQ(m.macros[1].steps[0], (MacroStep{RetouchOp::ImageFilter, {0, 0, 0}}));
  // The limits -99 and 300 themselves are accepted. 301 is one too high and becomes 0, not 300.
  EXPECT_EQ(m.macros[2].steps[0], (MacroStep{RetouchOp::GammaCorrection, {0, -99, 300}}));
}

TEST_F(SettingsFile, CurrentMacroOutsideTheTableBecomesZero) {
  WriteOurIni("[One keystroke retouch]\nKSCurrent=17\n");
  LoadAllSettings();
  EXPECT_EQ(TheSettings().macros.kSCurrent, 0);
}

TEST_F(SettingsFile, OverlongNamesAreCut) {
  WriteOurIni(
      "[One keystroke retouch]\nKS0Name=abcdefghijklmnopqrstuvwxyz0123\n"
      "[Filters]\nFilter0Name=abcdefghijklmnopq\n"
      "[Options]\nNormalFont=abcdefghijklmnopqrstuvwxyz0123456789\n");
  LoadAllSettings();
  // What remains is 25 characters of a macro name, 14 of a filter name and 31 of a font name.
  EXPECT_EQ(TheSettings().macros.macros[0].name, "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(TheSettings().filters.filters[0].name, "abcdefghijklmn");
  EXPECT_EQ(TheSettings().normalStyle.font, "abcdefghijklmnopqrstuvwxyz01234");
}

TEST_F(SettingsFile, FilterKeysStartFromTheIdentity) {
  WriteOurIni(
      "[Filters]\n"
      "Filter0Div=0\nFilter0Spec=1,2,3\n"    // division 0 would divide by zero; three numbers read
      "Filter1Spec=4,x,6\nFilter1Bias=-7\n"  // scanning stops at the first non-number
      "Filter2R=0\n");
  LoadAllSettings();
  const FilterTable& t = TheSettings().filters;
  // A fresh FilterSpec is the identity and supplies the numbers that a case does not give.
  FilterSpec identity;
  EXPECT_EQ(t.filters[0].name, "");
  EXPECT_EQ(t.filters[0].div, 1);
  std::array<int, 25> expected = identity.matrix;
  expected[0] = 1, expected[1] = 2, expected[2] = 3;
  EXPECT_EQ(t.filters[0].matrix, expected);
  expected = identity.matrix;
  // The 6 after the x is not used: numbers past the stop keep the identity's values.
  expected[0] = 4;
  EXPECT_EQ(t.filters[1].matrix, expected);
  EXPECT_EQ(t.filters[1].bias, -7);
  EXPECT_EQ(t.filters[2].r, 0);
  EXPECT_EQ(t.filters[2].g, 1);
  // Filter 3 has no key at all and still loses its preset, the kernel of -2 and 32, to the
  // identity.
  EXPECT_EQ(t.filters[3].matrix, identity.matrix);
}

TEST_F(SettingsFile, StyleColourComponentsDefaultToThoseInMemory) {
  TheSettings().contactStyle.colorBack = 0x00030201;  // partial reset makes it black again
  WriteOurIni("[Options]\nContactColorGBack=263\nNormalColorRFore=9\n");
  LoadAllSettings();
  // 263 keeps its low byte, 263 - 256 = 7, which goes into the green byte; red and blue come from
  // the black of the reset.
  EXPECT_EQ(TheSettings().contactStyle.colorBack, 0x00000700u);
  // Only red has a key, and it is the lowest byte; green and blue stay at 255 from the white of
  // the reset.
  EXPECT_EQ(TheSettings().normalStyle.colorFore, 0x00FFFF09u);
}

struct TmpPathCase {
  const char* name;
  const char* stored;
  const char* expected;
};

class TmpPathNormalising : public SettingsFile, public ::testing::WithParamInterface<TmpPathCase> {};

TEST_P(TmpPathNormalising, EndsInOneSlash) {
  WriteOurIni(std::string("[Options]\nTmpPath=") + GetParam().stored + "\n");
  LoadAllSettings();
  EXPECT_EQ(TheSettings().tmpPath, GetParam().expected);
}

// The slash is added to /var/tmp, reduced from three to one, and left alone for the root, which
// must not become empty. An empty path means the current folder, written as ./ like the default.
INSTANTIATE_TEST_SUITE_P(Load, TmpPathNormalising,
                         ::testing::Values(TmpPathCase{"Empty", "", "./"},
                                           TmpPathCase{"NoSlash", "/var/tmp", "/var/tmp/"},
                                           TmpPathCase{"ManySlashes", "/var/tmp///", "/var/tmp/"},
                                           TmpPathCase{"Root", "/", "/"},
                                           TmpPathCase{"Relative", "scratch", "scratch/"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, LongTmpPathIsKeptWhole) {
  // 202 characters, more than the store returns by default.
  std::string path = "/" + std::string(200, 'd') + "/";
  TheSettings().tmpPath = path;
  ASSERT_TRUE(SaveAllSettings());
  LoadAllSettings();
  EXPECT_EQ(TheSettings().tmpPath, path);
}

TEST_F(SettingsFile, SaveAllDropsWhatWasAddedByHand) {
  ASSERT_TRUE(SaveAllSettings());
  // Two kinds of addition are tried: a section that the program does not know and, below, an
  // unknown key inside its own Options.
  WriteIni(ReadIni() + "\n[Mine]\nKey=1\n");
  IniStore edited = SavedIni();
  edited.SetString(kOptions, "HandMade", "yes");
  ASSERT_TRUE(edited.Save(iniPath_));

  // SaveAllSettings builds the file from the settings alone, unlike the exit save, which edits
  // what is there.
  ASSERT_TRUE(SaveAllSettings());
  IniStore ini = SavedIni();
  EXPECT_FALSE(ini.HasKey(kOptions, "HandMade"));
  EXPECT_FALSE(ini.HasKey("Mine", "Key"));
}

TEST_F(SettingsFile, ExitSaveWritesOnlyItsKeysAndKeepsTheRest) {
  // There is no identification in this file; the exit save works on it all the same and adds one.
  WriteIni("[Mine]\nKey=1\n[Options]\nJpegQuality=33\n");
  TheSettings().jpegQuality = 90;
  TheSettings().dlgX = 11;
  TheSettings().functions.nFunctions = 20;
  ASSERT_TRUE(SaveExitSettings());

  IniStore ini = SavedIni();
  EXPECT_EQ(ini.GetInt("Mine", "Key", 0), 1);
  // JpegQuality comes first because it was already there; the new keys follow in the order in
  // which they are written.
  EXPECT_EQ(ini.Keys(kOptions),
            (std::vector<std::string>{"JpegQuality", "DlgX", "DlgY", "BigDlgX", "BigDlgY",
                                      "LockRGBGamma", "NFunctions", "TBarCaption", "TBarRight",
                                      "CBackR", "CBackG", "CBackB", "AutoQuantize", "ImagePreview",
                                      "ImagePreviewGray"}));
  // The 33 from the file stays although memory holds 90, because the quality is not among the exit
  // keys.
  EXPECT_EQ(ini.GetInt(kOptions, "JpegQuality", 0), 33);
  EXPECT_EQ(ini.GetInt(kOptions, "DlgX", 0), 11);
  EXPECT_EQ(ini.GetInt(kOptions, "NFunctions", 0), 20);
  // Twenty formulas, plus an index and a use flag for each of the three channels, make 20 + 6 =
  // 26. The filters have 8 keys each, 20 * 8 = 160.
  EXPECT_EQ(ini.Keys("Functions").size(), 26u);
  EXPECT_EQ(ini.Keys("Filters").size(), 160u);
  EXPECT_EQ(ini.GetString("Ombrix for Windows", "Version", ""), "1.6");
  EXPECT_TRUE(ini.HasKey("One keystroke retouch", "KSCurrent"));
  // The last step of the last macro, which a table cut short would miss.
  EXPECT_TRUE(ini.HasKey("One keystroke retouch", "KS16Oper7"));
}

TEST_F(SettingsFile, DefaultCommandChangesMemoryOnly) {
  ASSERT_TRUE(SaveAllSettings());
  std::string before = ReadIni();
  TheSettings().jpegQuality = 5;
  ResetSettings(false);
  EXPECT_EQ(ReadIni(), before);
}

TEST_F(SettingsFile, FailedSaveKeepsTheOldFileAndSaysSo) {
  ASSERT_TRUE(SaveAllSettings());
  std::string before = ReadIni();
  // Route the save into a folder that is really a file.
  std::string blocker = dir_ + "/blocker";
  // The unnamed stream writes and closes at the end of this statement, so the blocker is on disk
  // before the saves.
  std::ofstream(blocker) << "x";
  {
    // No folder can be made below a regular file, so both saves must fail.
    ScopedEnv elsewhere("OMBRIX_INI", (blocker + "/ombrix.ini").c_str());
    RecordingHost host;
    EXPECT_FALSE(SaveAllSettings());
    EXPECT_FALSE(SaveExitSettings());
    std::string message = "The settings could not be saved in:\n\n" + blocker + "/ombrix.ini";
    EXPECT_EQ(host.messages, (std::vector<std::string>{message, message}));
  }
  EXPECT_EQ(ReadIni(), before);
}

TEST_F(SettingsFile, ByteOrderMarkStillMakesTheFileOurs) {
  WriteOurIni("[Options]\nJpegQuality=80\n");
  // ReadIni() runs before WriteIni replaces the file. The three bytes then stand in front of the
  // first header, which must be recognised all the same.
  WriteIni("\xEF\xBB\xBF" + ReadIni());
  LoadAllSettings();
  EXPECT_EQ(TheSettings().jpegQuality, 80);
  EXPECT_FALSE(std::filesystem::exists(iniPath_ + ".bak"));
}

// A rewrite that would lose what the file held keeps the old file, byte for byte.
class LosingRewrite : public SettingsFile, public ::testing::WithParamInterface<const char*> {};

TEST_P(LosingRewrite, KeepsABackup) {
  WriteOurIni(GetParam());
  std::string handEdited = ReadIni();
  ASSERT_TRUE(SaveAllSettings());
  std::ifstream backup(iniPath_ + ".bak");
  std::stringstream text;
  text << backup.rdbuf();
  EXPECT_EQ(text.str(), handEdited);
}

// Both kinds of loss count: a section with its key, and a comment, which a comparison of keys
// alone would miss. The names come from the index, because the texts hold characters that a test
// name may not have.
INSTANTIATE_TEST_SUITE_P(HandEdits, LosingRewrite,
                         ::testing::Values("[Hand]\nmine=1\n", "[Options]\n; a note of mine\n"),
                         [](const auto& info) { return info.index == 0 ? "Key" : "Comment"; });

TEST_F(SettingsFile, ForeignFileIsKeptAsBackupBeforeTheDefaults) {
  WriteIni("\xFF\xFE[Options]\r\nJpegQuality=80\r\n");
  // Read ahead of the load, which writes the defaults over the file once the copy is made.
  std::string foreign = ReadIni();
  LoadAllSettings();
  std::ifstream backup(iniPath_ + ".bak", std::ios::binary);
  std::stringstream text;
  text << backup.rdbuf();
  EXPECT_EQ(text.str(), foreign);
}

TEST_F(SettingsFile, RewritesThatLoseNothingMakeNoBackup) {
  ASSERT_TRUE(SaveAllSettings());
  TheSettings().jpegQuality = 90;
  // A new value for a known key is no loss, so this save needs no copy.
  ASSERT_TRUE(SaveAllSettings());
  ASSERT_TRUE(SaveExitSettings());
  EXPECT_FALSE(std::filesystem::exists(iniPath_ + ".bak"));
}

TEST_F(SettingsFile, LinkedSettingsFileStaysALink) {
  std::filesystem::create_directory(dir_ + "/dotfiles");
  std::ofstream(dir_ + "/dotfiles/ombrix.ini") << "";
  // The relative target is resolved from the link's own folder, dir_, and not from the current
  // one.
  std::filesystem::create_symlink("dotfiles/ombrix.ini", dir_ + "/linked.ini");
  ScopedEnv linked("OMBRIX_INI", (dir_ + "/linked.ini").c_str());
  LoadAllSettings();
  ASSERT_TRUE(SaveExitSettings());
  // Renaming a finished file onto the link would replace the link by a plain file, so the save has
  // to write to the file behind it.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/linked.ini"));
  IniStore ini;
  ASSERT_TRUE(ini.Load(dir_ + "/dotfiles/ombrix.ini"));
  EXPECT_EQ(ini.GetString("Ombrix for Windows", "Version", ""), "1.6");
}

// Location ------------------------------------------------------------------------------

TEST_F(SettingsFile, LocationFromTheEnvironment) {
  // The fixture points OMBRIX_INI at iniPath_, and this variable comes before the others.
  EXPECT_EQ(SettingsFilePath(), iniPath_);
  // Removed for the rest of the test, so that the next places show in their order:
  // XDG_CONFIG_HOME, then HOME.
  ScopedEnv noIni("OMBRIX_INI", nullptr);
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/conf");
    EXPECT_EQ(SettingsFilePath(), "/conf/ombrix/ombrix.ini");
  }
  ScopedEnv home("HOME", "/home/someone");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(SettingsFilePath(), "/home/someone/.config/ombrix/ombrix.ini");
  }
  {
    // Set but empty counts as unset.
    ScopedEnv xdg("XDG_CONFIG_HOME", "");
    EXPECT_EQ(SettingsFilePath(), "/home/someone/.config/ombrix/ombrix.ini");
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative/conf");  // not absolute: ignored
    EXPECT_EQ(SettingsFilePath(), "/home/someone/.config/ombrix/ombrix.ini");
  }
}

TEST_F(SettingsFile, LocationWithoutHomeIsTheAccountsHome) {
  ScopedEnv noIni("OMBRIX_INI", nullptr);
  ScopedEnv noXdg("XDG_CONFIG_HOME", nullptr);
  ScopedEnv noHome("HOME", nullptr);
  // getpwuid gives null when there is no entry for this user; the assertion stops before pw_dir is
  // read.
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(SettingsFilePath(), std::string(account->pw_dir) + "/.config/ombrix/ombrix.ini");
}

// Opening a picture changes the current folder; a relative settings path must not follow it.
TEST_F(SettingsFile, RelativeLocationStaysWhereTheProgramStarted) {
  std::string started = SettingsFilePath();  // the first call fixes the start folder
  std::filesystem::path before = std::filesystem::current_path();
  ScopedEnv relative("OMBRIX_INI", "conf/ombrix.ini");
  std::string path = SettingsFilePath();
  // The path is absolute already, so a later change of the current folder cannot move it.
  EXPECT_EQ(path.front(), '/');
  std::filesystem::current_path(dir_);
  EXPECT_EQ(SettingsFilePath(), path);
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  std::filesystem::current_path(before);
}

TEST_F(SettingsFile, FirstSaveCreatesTheConfigFolder) {
  ScopedEnv noIni("OMBRIX_INI", nullptr);
  // HOME points into the test's folder too, so even a wrong choice of place would not write into
  // the user's own.
  ScopedEnv home("HOME", dir_.c_str());
  ScopedEnv xdg("XDG_CONFIG_HOME", (dir_ + "/config").c_str());
  // The load alone writes the defaults, and for that both missing folders, config and ombrix, have
  // to be made.
  LoadAllSettings();
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ + "/config/ombrix/ombrix.ini"));
}

}  // namespace
