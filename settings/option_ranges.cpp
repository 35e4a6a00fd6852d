// The option ranges as tables: flags, numeric ranges and radio groups (clamped), and the
// choices whose other values mean a default (replaced).
#include "settings/option_ranges.h"

#include <algorithm>

namespace {

struct Range {
  int Settings::*field;
  int low, high;
};

constexpr Range kRanges[] = {
    {&Settings::posMode, 105, 110},
    {&Settings::resizeOnLoad, 101, 104},
    {&Settings::dropTo, 111, 114},
    {&Settings::copyClipbdFmt, 139, 140},
    {&Settings::combineMode, 500, 502},
    // A palette has two colours at least: one colour, or none, cannot be quantized to.
    {&Settings::nColorsCreatePal, 2, 256},
    {&Settings::jpegQuality, 20, 95},
    {&Settings::sSNSecondsDelay, 0, 32767},
    {&Settings::percentColsPrint, 20, 900},
    {&Settings::percentRowsPrint, 20, 900},
    {&Settings::maxMegapixels, 1, 32767},
};

constexpr int Settings::*kFlags[] = {
    &Settings::autoResize, &Settings::showSBars, &Settings::warnAllSaves, &Settings::popupIcon,
    &Settings::thickAreaFrame, &Settings::animateAreaFrame, &Settings::showToolBarLegend,
    &Settings::useDithering, &Settings::needQuantizeRead, &Settings::useSysPalette,
    &Settings::saveJpegGS, &Settings::jpegEntOpt, &Settings::warnJpegGsSave,
    &Settings::jpegDecompressionSetup, &Settings::loadJpegGSNormal, &Settings::jpegFastUpNormal,
    &Settings::jpegOptionFastQuantNormal, &Settings::jpegOption1PassNormal,
    &Settings::loadJpegGSPreview, &Settings::jpegFastUpPreview,
    &Settings::jpegOptionFastQuantPreview, &Settings::jpegOption1PassPreview, &Settings::sSCycle,
    &Settings::sSFullScreen, &Settings::sSAuto, &Settings::useTmpFiles, &Settings::enableUndo,
    &Settings::centerPrinterPage, &Settings::fitPrinterPage, &Settings::lockRGBGamma,
    &Settings::tBarCaption, &Settings::tBarRight, &Settings::autoQuantize, &Settings::imagePreview,
    &Settings::imagePreviewGray,
};

// Values outside [low, high] already mean `meaning` where the option is used.
struct Meaning {
  int Settings::*field;
  int low, high, meaning;
};

constexpr Meaning kMeanings[] = {
    {&Settings::jpegDCTTypeNormal, 0, 2, 0},   // integer accurate
    {&Settings::jpegDCTTypePreview, 0, 2, 0},
    {&Settings::contaDim, 0, 3, 1},            // 800 x 600
};

constexpr int Settings::*kScaleDenominators[] = {&Settings::jpegDenomNormal,
                                                 &Settings::jpegDenomPreview};

int Flag(int value) { return std::clamp(value, 0, 1); }

// 1, 2, 4 or 8: the largest one not above `value`.
int ScaleDenominator(int value) {
  int denominator = 1;
  while (denominator < 8 && denominator * 2 <= value) denominator *= 2;
  return denominator;
}

void ClampStyle(TextStyle& style) {
  style.alignment = std::clamp(style.alignment, 0, 2);
  style.direction = std::clamp(style.direction, 0, 2);
  for (int TextStyle::*flag : {&TextStyle::bold, &TextStyle::italic, &TextStyle::strike,
                               &TextStyle::underline, &TextStyle::opaque})
    style.*flag = Flag(style.*flag);
  // The sizes the Add Text dialog offers; a font of no size would draw nothing, a huge one
  // would ask the font engine for glyphs larger than any picture.
  style.points = std::clamp(style.points, kMinTextPoints, kMaxTextPoints);
}

// As the filter dialog validates its edits.
void ClampFilter(FilterSpec& filter) {
  for (int FilterSpec::*flag : {&FilterSpec::color, &FilterSpec::r, &FilterSpec::g, &FilterSpec::b})
    filter.*flag = Flag(filter.*flag);
  filter.div = std::clamp(filter.div, 1, 999);
  filter.bias = std::clamp(filter.bias, -255, 255);
  for (int& coefficient : filter.matrix) coefficient = std::clamp(coefficient, -255, 255);
}

}  // namespace

void ClampToDialogRanges(Settings& s) {
  for (const Range& r : kRanges) s.*r.field = std::clamp(s.*r.field, r.low, r.high);
  for (int Settings::*flag : kFlags) s.*flag = Flag(s.*flag);
  for (const Meaning& m : kMeanings) {
    if (s.*m.field < m.low || s.*m.field > m.high) s.*m.field = m.meaning;
  }
  for (int Settings::*denominator : kScaleDenominators)
    s.*denominator = ScaleDenominator(s.*denominator);
  ClampStyle(s.normalStyle);
  ClampStyle(s.contactStyle);
  for (FilterSpec& filter : s.filters.filters) ClampFilter(filter);
  for (int FunctionTable::*use : {&FunctionTable::useFunctionR, &FunctionTable::useFunctionG,
                                  &FunctionTable::useFunctionB})
    s.functions.*use = Flag(s.functions.*use);
}
