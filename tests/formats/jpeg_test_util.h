// Helpers of the JPEG codec tests: scratch files, the JPEG settings restored after each test,
// a host that also records captions, netpbm references and a pixel matcher that names the
// first differing pixel.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "image/dib_image.h"
#include "settings/settings.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "support/scratch_files.h"

namespace jpeg_test {

inline std::string JpegFixture(const std::string& name) { return FixturePath("jpeg/" + name); }

using namespace test_support;  // ScratchDir, ReadBytes, WriteBytes

// The settings at their defaults for each test (Normal set active, no quantizing), restored
// afterwards.
class SettingsScope {
 public:
  SettingsScope() : saved_(TheSettings()) {
    ResetSettings(true);
    TheSettings().needQuantizeRead = 0;
    TheSettings().useSysPalette = 0;
  }
  ~SettingsScope() { TheSettings() = saved_; }

 private:
  Settings saved_;
};

// A recording host that also keeps the plain captions.
class CaptionHost : public RecordingHost {
 public:
  void ShowCaption(const std::string& text) override { captions.push_back(text); }
  std::vector<std::string> captions;
};

// A host through which some other handler asks for a cancel (AbortIo) during the given
// pump, while that pump itself reports no cancel.
class AbortingHost : public CaptionHost {
 public:
  AbortingHost(DIBImage& image, int abortAtPump) : image_(image), abortAtPump_(abortAtPump) {}
  bool PumpPendingMessages() override {
    if (++pumps == abortAtPump_) image_.AbortIo();
    return true;
  }

 private:
  DIBImage& image_;
  int abortAtPump_;
};

// A binary PPM (P6) or PGM (P5) picture, rows top-down, red-green-blue or gray samples.
struct Pnm {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<uint8_t> samples;
  // Pixel (x, y) as red, green, blue.
  void Rgb(int x, int y, uint8_t out[3]) const {
    const uint8_t* p = &samples[(size_t(y) * width + x) * channels];
    for (int c = 0; c < 3; ++c) out[c] = p[channels == 3 ? c : 0];
  }
};

inline Pnm ReadPnm(const std::string& path) {
  std::vector<uint8_t> bytes = ReadBytes(path);
  Pnm pnm;
  std::string text(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 32));
  std::istringstream header(text);
  std::string magic;
  int maxValue = 0;
  header >> magic >> pnm.width >> pnm.height >> maxValue;
  pnm.channels = magic == "P6" ? 3 : 1;
  size_t start = size_t(header.tellg()) + 1;  // one whitespace byte after the maximum
  pnm.samples.assign(bytes.begin() + std::ptrdiff_t(start), bytes.end());
  return pnm;
}

// Pixel (x, y), y from the top, as red, green, blue (8-bit pictures through their table).
inline void PictureRgb(const DIBImage& image, int x, int y, uint8_t out[3]) {
  const uint8_t* row = image.RowPtr(y);
  if (image.IsTrueColor()) {
    out[0] = row[3 * x + 2], out[1] = row[3 * x + 1], out[2] = row[3 * x];
  } else {
    const uint8_t* quad = image.GetColorTable() + 4 * row[x];
    out[0] = quad[2], out[1] = quad[1], out[2] = quad[0];
  }
}

// Every pixel of the picture equals the reference, within `tolerance` per component.
inline ::testing::AssertionResult SamePixels(const DIBImage& image, const Pnm& expected,
                                             int tolerance = 0) {
  if (image.Width() != expected.width || image.Height() != expected.height)
    return ::testing::AssertionFailure()
           << "size " << image.Width() << "x" << image.Height() << ", expected " << expected.width
           << "x" << expected.height;
  ImageLock lock(image);
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      uint8_t got[3], want[3];
      PictureRgb(image, x, y, got);
      expected.Rgb(x, y, want);
      for (int c = 0; c < 3; ++c)
        if (std::abs(got[c] - want[c]) > tolerance)
          return ::testing::AssertionFailure()
                 << "pictures differ at column " << x << ", row " << y << ": rgb(" << int(got[0])
                 << "," << int(got[1]) << "," << int(got[2]) << "), expected rgb(" << int(want[0])
                 << "," << int(want[1]) << "," << int(want[2]) << ")";
    }
  return ::testing::AssertionSuccess();
}

// The component count of a JPEG file's frame header (SOFn), -1 when there is none.
inline int FrameComponents(const std::vector<uint8_t>& file) {
  for (size_t i = 2; i + 9 < file.size(); ++i)
    if (file[i] == 0xFF && file[i + 1] >= 0xC0 && file[i + 1] <= 0xCF && file[i + 1] != 0xC4 &&
        file[i + 1] != 0xC8 && file[i + 1] != 0xCC)
      return file[i + 9];  // marker, length (2), precision, height (2), width (2), components
  return -1;
}

}  // namespace jpeg_test
