// Helpers shared by the GIF and Targa codec tests: scratch files, the settings they touch,
// pixel reads in picture coordinates and a matcher that names the first differing pixel.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "image/codec_session.h"
#include "image/dib_image.h"
#include "settings/settings.h"
#include "support/scratch_files.h"

namespace codec_test {

using namespace test_support;  // ScratchDir, ReadBytes, WriteBytes

// The quantizing options the readers look at, restored after each test.
class SettingsScope {
 public:
  SettingsScope() : saved_(TheSettings()) {
    Settings& s = TheSettings();
    s.needQuantizeRead = 0;
    s.useSysPalette = 0;
    s.useDithering = 0;
    s.nColorsCreatePal = 256;
  }
  ~SettingsScope() { TheSettings() = saved_; }

 private:
  Settings saved_;
};

// The colour of pixel (x, y), y from the top, as blue, green, red.
inline RgbQuad PixelAt(const DIBImage& image, int x, int y) {
  ImageLock lock(image);
  const uint8_t* row = image.RowPtr(y);
  if (image.IsTrueColor()) return RgbQuad{row[3 * x], row[3 * x + 1], row[3 * x + 2], 0};
  return image.ColorAt(row[x]);
}

inline int IndexAt(const DIBImage& image, int x, int y) {
  ImageLock lock(image);
  return image.RowPtr(y)[x];
}

inline std::string Describe(const RgbQuad& c) {
  return "(r" + std::to_string(c.red) + " g" + std::to_string(c.green) + " b" +
         std::to_string(c.blue) + ")";
}

// Same size and the same colour at every pixel; otherwise says where they first differ.
inline testing::AssertionResult SamePixels(const DIBImage& a, const DIBImage& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return testing::AssertionFailure() << "sizes differ: " << a.Width() << "x" << a.Height()
                                       << " and " << b.Width() << "x" << b.Height();
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      RgbQuad pa = PixelAt(a, x, y), pb = PixelAt(b, x, y);
      if (!(pa == pb))
        return testing::AssertionFailure() << "images differ in line " << y << ", col " << x
                                           << ": " << Describe(pa) << " vs " << Describe(pb);
    }
  return testing::AssertionSuccess();
}

// Runs a reader the way the load dispatch does: file name set, picture cleared, a session
// in mode Loading.
template <typename Reader>
bool ReadFile(DIBImage& image, const std::string& path, Reader reader) {
  image.Clear();
  image.SetFileName(path);
  CodecSession session(image, IoMode::Loading);
  return reader(image);
}

// Runs a writer the way the save dispatch does: output created, committed only on success.
template <typename Writer>
bool WriteFile(DIBImage& image, const std::string& path, Writer writer) {
  image.SetFileName(path);
  CodecSession session(image, IoMode::Idle);
  if (!image.CreateForWrite(false)) return false;
  image.SetIoMode(IoMode::Saving);
  return writer(image) && session.output.Commit();
}

}  // namespace codec_test
