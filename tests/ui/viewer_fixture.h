// A headless platform with every process-wide record fresh for each viewer test, and helpers
// for pictures and message boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/process_record.h"
#include "batch/file_state.h"
#include "image/dib_image.h"
#include "platform/headless/headless.h"
#include "resources/dialog_ids.h"
#include "settings/settings.h"
#include "shell/area_state.h"
#include "shell/main_picture.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/viewer_state.h"

class ViewerTest : public ::testing::Test {
 public:
  ViewerTest() { ResetProcessRecords(); }
  ~ViewerTest() override { ResetProcessRecords(); }

  // A true-colour picture whose pixel (x, y) is (x, y, x ^ y) as red, green, blue.
  static void MakePatternPicture(DIBImage& image, int w, int h) {
    image.Create(w, h, true, nullptr, 0, 0);
    ImageLock lock(image);
    for (int y = 0; y < h; ++y) {
      uint8_t* row = image.RowPtr(y);
      for (int x = 0; x < w; ++x) {
        row[3 * x] = uint8_t(x ^ y);
        row[3 * x + 1] = uint8_t(y);
        row[3 * x + 2] = uint8_t(x);
      }
    }
  }
  static COLORREF PatternAt(int x, int y) { return RGB(uint8_t(x), uint8_t(y), uint8_t(x ^ y)); }
  // Pixel (x, y) of a true-colour picture.
  static COLORREF PixelAt(const DIBImage& image, int x, int y) {
    ImageLock lock(image);
    const uint8_t* p = image.RowPtr(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
  }

  // Dispatches everything waiting now.
  static void Drain() {
    MSG msg;
    while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  }

  // The text of the n-th box or dialog that opened.
  std::string BoxText(size_t n) const {
    return n < platform.openedDialogs.size() ? platform.openedDialogs[n].DrawnText(kMessageText) : "";
  }

  HeadlessPlatform platform;
};
