// Reading the settings for a run without touching the file, and mapping the command-line
// options onto the settings record's fields.
#include "cli/run_settings.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "settings/settings.h"

namespace {

// Copies `from` to a new private temporary file; its path, or "" when that failed.
std::string CopyToTemporary(const std::string& from) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return "";
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/ombrix-cli-ini-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return "";
  close(fd);
  std::ofstream out(pattern, std::ios::binary | std::ios::trunc);
  out << in.rdbuf();
  if (!out.flush() || in.bad()) {
    std::remove(pattern.c_str());
    return "";
  }
  return pattern;
}

// Points the settings store at `path` for one load, then puts OMBRIX_INI back.
void LoadSettingsFrom(const std::string& path) {
  const char* previous = std::getenv("OMBRIX_INI");
  std::string saved = previous ? previous : "";
  setenv("OMBRIX_INI", path.c_str(), 1);
  LoadAllSettings();
  if (previous) {
    setenv("OMBRIX_INI", saved.c_str(), 1);
  } else {
    unsetenv("OMBRIX_INI");
  }
}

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
    // The store rewrites a file it does not recognise; reading a private copy keeps the
    // promise that the user's file is never written.
    std::string copy = CopyToTemporary(iniPath);
    if (copy.empty()) {
      error = "cannot read settings file '" + iniPath + "'";
      return false;
    }
    LoadSettingsFrom(copy);
    std::remove(copy.c_str());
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
}

void ApplySaveOptions(const CliOptions& options) {
  Settings& s = TheSettings();
  if (options.quality) s.jpegQuality = *options.quality;
  if (options.grayscale) s.saveJpegGS = 1;
  if (options.optimize) s.jpegEntOpt = *options.optimize ? 1 : 0;
}
