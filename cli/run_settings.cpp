// Reading the settings for a run without touching the file, and mapping the command-line
// options onto the settings record's fields.
#include "cli/run_settings.h"

#include "formats/pixel_ceiling.h"
#include "settings/ini_store.h"
#include "settings/settings.h"

namespace {

// The fields of one JPEG decompression set.
struct JpegSetFields {
  int Settings::*denominator;
  int Settings::*fastUpsampling;
  int Settings::*dctType;
};

const JpegSetFields kJpegSets[2] = {
    {&Settings::jpegDenomNormal, &Settings::jpegFastUpNormal, &Settings::jpegDCTTypeNormal},
    {&Settings::jpegDenomPreview, &Settings::jpegFastUpPreview, &Settings::jpegDCTTypePreview},
};

}  // namespace

bool PrepareSettings(const std::string& iniPath, std::string& error) {
  ResetSettings(true);
  if (!iniPath.empty()) {
    // Read straight from the store: a file that is not ours leaves the defaults and is
    // never written, as the user's file must not be.
    IniStore store;
    if (!store.Load(iniPath)) {
      error = "cannot read settings file '" + iniPath + "'";
      return false;
    }
    ReadSettings(store, TheSettings());
  }
  // There is no screen to fit a picture to.
  TheSettings().resizeOnLoad = 101;
  return true;
}

void ApplyLoadOptions(const CliOptions& options, bool quantizeOnLoad) {
  Settings& s = TheSettings();
  if (quantizeOnLoad && options.paletteColors) {
    s.needQuantizeRead = 1;
    s.useSysPalette = 0;
    s.nColorsCreatePal = *options.paletteColors;
  }
  // As the Quantizing options dialog sets the Windows 16 colours.
  if (quantizeOnLoad && options.sys16) {
    s.needQuantizeRead = 1;
    s.useSysPalette = 1;
    s.nColorsCreatePal = 16;
  }
  if (options.dither) s.useDithering = *options.dither ? 1 : 0;

  const JpegSetFields& set = kJpegSets[s.jpegDecompressionSetup == 1 ? 1 : 0];
  if (options.scale) s.*set.denominator = *options.scale;
  if (options.dctMethod) s.*set.dctType = *options.dctMethod;
  if (options.fastUpsampling) s.*set.fastUpsampling = 1;
  if (options.maxPixels) OverridePixelCeiling(*options.maxPixels);
}

void ApplySaveOptions(const CliOptions& options) {
  Settings& s = TheSettings();
  if (options.quality) s.jpegQuality = *options.quality;
  if (options.grayscale) s.saveJpegGS = 1;
  if (options.optimize) s.jpegEntOpt = *options.optimize ? 1 : 0;
}
