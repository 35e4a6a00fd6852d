// The JPEG codec's choices, made from the settings record: option sets, read and write
// parameters, the thumbnail scale and the progress rule.
#include "formats/jpeg_params.h"

#include <algorithm>

#include "colour/quantizer.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

// Where each option of a set lives in the settings record.
struct OptionSetFields {
  // Pointers to members let one table serve both directions: GetJpegOptionSet reads through them
  // and SetJpegOptionSet writes through them, so the two can't disagree about where an option
  // lives.
  int Settings::*loadGrayscale;
  int Settings::*scaleDenominator;
  int Settings::*fastUpsampling;
  int Settings::*dctMethod;
  int Settings::*fastDithering;
  int Settings::*onePassQuantizing;
};

// Row 0 is the Normal set and row 1 the Preview set. Entries are matched by position and share one
// type, so a swapped pair would still compile.
constexpr OptionSetFields kOptionSets[] = {
    {&Settings::loadJpegGSNormal, &Settings::jpegDenomNormal, &Settings::jpegFastUpNormal,
     &Settings::jpegDCTTypeNormal, &Settings::jpegOptionFastQuantNormal,
     &Settings::jpegOption1PassNormal},
    {&Settings::loadJpegGSPreview, &Settings::jpegDenomPreview, &Settings::jpegFastUpPreview,
     &Settings::jpegDCTTypePreview, &Settings::jpegOptionFastQuantPreview,
     &Settings::jpegOption1PassPreview},
};

// An unexpected index falls back to row 0 instead of running past the table; a write with such an
// index therefore lands in the Normal set.
const OptionSetFields& FieldsOfSet(int index) { return kOptionSets[index == kJpegPreviewSet ? 1 : 0]; }

// Stored DCT values 1 and 2 choose the fast methods; anything else is integer accurate.
JpegDct DctMethod(int stored) {
  if (stored == 1) return JpegDct::IntegerFast;
  if (stored == 2) return JpegDct::FloatingPoint;
  return JpegDct::IntegerAccurate;
}

// The map is fetched after the quantizer has been switched to the fixed colours. Only the pointer
// is kept, so the map must stay valid until the decode ends.
void UseFixedColors(JpegDecodeParams& params, Quantizer& quantizer) {
  params.fixedCount = quantizer.SetWindows16Map();
  params.fixedMap = quantizer.GetColorMap();
}

// A ratio above `above` picks `denominator`; the rows are tried in order.
struct ScaleStep {
  double above;
  int denominator;
};
// Largest threshold first, since the first match wins: with {1, 2} in front, a ratio of 5 would
// give 2 instead of 8.
constexpr ScaleStep kThumbnailScales[] = {{4, 8}, {2, 4}, {1, 2}};

}  // namespace

JpegOptionSet GetJpegOptionSet(const Settings& settings, int index) {
  const OptionSetFields& f = FieldsOfSet(index);
  return {settings.*f.loadGrayscale, settings.*f.scaleDenominator, settings.*f.fastUpsampling,
          settings.*f.dctMethod,     settings.*f.fastDithering,    settings.*f.onePassQuantizing};
}

void SetJpegOptionSet(Settings& settings, int index, const JpegOptionSet& set) {
  const OptionSetFields& f = FieldsOfSet(index);
  settings.*f.loadGrayscale = set.loadGrayscale;
  settings.*f.scaleDenominator = set.scaleDenominator;
  settings.*f.fastUpsampling = set.fastUpsampling;
  settings.*f.dctMethod = set.dctMethod;
  settings.*f.fastDithering = set.fastDithering;
  settings.*f.onePassQuantizing = set.onePassQuantizing;
}

JpegDecodeParams JpegReaderParams(const Settings& settings, Quantizer& quantizer) {
  JpegOptionSet set = GetJpegOptionSet(settings, settings.jpegDecompressionSetup);
  JpegDecodeParams params;
  params.quantize = settings.needQuantizeRead != 0;
  if (params.quantize) {
    if (settings.useSysPalette) {
      UseFixedColors(params, quantizer);
      // ReduceToAskedColors hands this count to ConvertDepth when the picture comes back as true
      // colour, so it has to match the map.
      params.desiredColors = params.fixedCount;
      params.twoPass = false;
    } else {
      params.desiredColors = settings.nColorsCreatePal;
      params.twoPass = !set.onePassQuantizing;
    }
    if (!settings.useDithering)
      params.dither = JpegDither::None;
    else
      params.dither = set.fastDithering ? JpegDither::Ordered : JpegDither::FloydSteinberg;
  }
  params.scaleDenominator = set.scaleDenominator;
  // The stored flag asks for speed and the parameter for quality, hence the negation.
  params.fancyUpsampling = !set.fastUpsampling;
  params.dct = DctMethod(set.dctMethod);
  params.grayscale = set.loadGrayscale != 0;
  // ReaderSink reports, pumps messages and notices a cancel in its Progress hook, which runs only
  // with this set.
  params.reportProgress = true;
  return params;
}

// Neither option set is consulted here. The scale stays 1 until QuietSink::HeaderRead replaces it.
JpegDecodeParams JpegQuietReaderParams(const Settings& settings, Quantizer& quantizer) {
  JpegDecodeParams params;
  params.quantize = settings.needQuantizeRead != 0;
  if (params.quantize) {
    if (settings.useSysPalette) UseFixedColors(params, quantizer);
    params.desiredColors = params.fixedMap ? params.fixedCount : 256;
    params.twoPass = true;
    params.dither = JpegDither::FloydSteinberg;
  }
  params.fancyUpsampling = false;
  params.dct = JpegDct::IntegerFast;
  params.grayscale = settings.imagePreviewGray != 0;
  return params;
}

// Divides as double because 150 / 100 in integers would lose the half that selects 2. A 400 x 300
// picture for a 160 x 120 box has ratio 2.5 and gets 4, so it decodes smaller than the box;
// FitInside settles the final size.
int ThumbnailScaleDenominator(int width, int height, int boxWidth, int boxHeight) {
  // An empty box counts as one pixel, so the ratio stays a number.
  double ratio =
      std::max(double(width) / std::max(boxWidth, 1), double(height) / std::max(boxHeight, 1));
  for (const ScaleStep& step : kThumbnailScales)
    if (ratio > step.above) return step.denominator;
  return 1;
}

JpegEncodeParams JpegWriterParams(const Settings& settings, const DIBImage& image) {
  JpegEncodeParams params;
  params.width = image.Width();
  params.height = image.Height();
  params.grayscale = settings.saveJpegGS != 0;
  params.quality = settings.jpegQuality;
  params.optimizeCoding = settings.jpegEntOpt != 0;
  return params;
}

// ReaderSink moves lastPercent only on Report, so steps add up between reports. Starting from -1,
// 3 percent pumps (step 4), 16 reports (step 17), then 32 only pumps (step 16) and 33 reports.
JpegProgressAction JpegProgressRule(int percent, int lastPercent) {
  int step = percent - lastPercent;
  // Tested before the multiple of 4, otherwise a jump of 20 would pump and never be reported.
  if (step > 16) return JpegProgressAction::Report;
  if (step % 4 == 0) return JpegProgressAction::Pump;
  return JpegProgressAction::Nothing;
}
