// What the JPEG codec asks of the library: the two decompression option sets, the parameters
// of each kind of read and of the write, the thumbnail scale and when progress is reported.
#pragma once

#include "formats/jpeg_bridge.h"

struct Settings;
class DIBImage;
class Quantizer;

// One decompression option set as stored in the settings.
struct JpegOptionSet {
  int loadGrayscale;
  int scaleDenominator;  // 1, 2, 4 or 8
  int fastUpsampling;
  int dctMethod;      // 0 integer accurate, 1 integer fast, 2 floating point
  int fastDithering;  // ordered instead of Floyd-Steinberg
  int onePassQuantizing;
};

constexpr int kJpegNormalSet = 0;
constexpr int kJpegPreviewSet = 1;

// Set 0 ("Normal") or 1 ("Preview") of `settings`; any other index reads the Normal set.
JpegOptionSet GetJpegOptionSet(const Settings& settings, int index);
// Stores `set` as set `index` of `settings`, the same way round.
void SetJpegOptionSet(Settings& settings, int index, const JpegOptionSet& set);

// The parameters of a normal read, from the set chosen by "JpegDecompressionSetup". With
// "UseSysPalette" the quantizer is given the 16 fixed colours, which become the colour map.
JpegDecodeParams JpegReaderParams(const Settings& settings, Quantizer& quantizer);

// The parameters of a thumbnail read; the scale is chosen once the header is known.
JpegDecodeParams JpegQuietReaderParams(const Settings& settings, Quantizer& quantizer);

// The scale denominator that brings a width x height picture near the box: 8 when the larger
// of the two ratios is above 4, 4 above 2, 2 above 1, else 1.
int ThumbnailScaleDenominator(int width, int height, int boxWidth, int boxHeight);

// The parameters of writing `image` (its size, "SaveJpegGS", "JpegQuality", "JpegEntOpt").
JpegEncodeParams JpegWriterParams(const Settings& settings, const DIBImage& image);

// The decoder's progress callback: with d = percent - lastPercent, a step of more than 16
// points is reported, a step that is a multiple of 4 (0 included) only pumps messages, any
// other step does nothing.
enum class JpegProgressAction { Nothing, Pump, Report };
JpegProgressAction JpegProgressRule(int percent, int lastPercent);
