// In-process picture reading and a generated pattern for the CLI tests.
#include "picture_probe.h"

#include "image/dib_image.h"
#include "support/recording_host.h"

// Reads and writes pictures through DIBImage inside the test process. ProbePicture copies size,
// table and pixel colours into a Probe that outlives the image; WritePatternBmp fills a new image
// and saves it. Both hold an ImageLock while they use row pointers.
Probe ProbePicture(const std::string& path) {
  RecordingHost host;
  DIBImage image;
  Probe probe;
  probe.loaded = image.LoadFile(path);
  if (!probe.loaded) return probe;
  probe.format = image.GetFormatCode();
  probe.width = image.Width();
  probe.height = image.Height();
  probe.colors = image.GetColorCount();
  for (int i = 0; i < probe.colors; ++i) probe.table.push_back(image.ColorAt(i));
  ImageLock lock(image);
  for (int y = 0; y < probe.height; ++y) {
    const uint8_t* row = image.RowPtr(y);
    for (int x = 0; x < probe.width; ++x) {
      // With a colour table a row holds one index byte per pixel, without one three colour bytes.
      probe.pixels.push_back(probe.colors ? image.ColorAt(row[x])
                                          : RgbQuad{row[3 * x], row[3 * x + 1], row[3 * x + 2], 0});
    }
  }
  return probe;
}

bool WritePatternBmp(const std::string& path, int width, int height) {
  RecordingHost host;
  DIBImage image;
  if (!image.Create(width, height, true, nullptr, 0, 0)) return false;
  {
    // The inner block ends this lock before SaveFile runs.
    ImageLock lock(image);
    for (int y = 0; y < height; ++y) {
      uint8_t* row = image.RowPtr(y);
      for (int x = 0; x < width; ++x) {
        row[3 * x] = uint8_t(x * 255 / width);
        row[3 * x + 1] = uint8_t(y * 255 / height);
        // The cast wraps modulo 256: x 40, y 0 gives 320, stored as 64.
        row[3 * x + 2] = uint8_t((x ^ y) * 8);
      }
    }
  }
  image.SetFormatCode(FormatCode::WindowsBmp);
  return image.SaveFile(path);
}
