// Screen capture after the grab: a 1920 x 1080 desktop at 32 bits cut from the frozen screen,
// made a picture block and placed as the new picture; and a 24-megapixel device bitmap on the
// clipboard (what a picture from another program becomes) taken as a picture block.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "image/dib_image.h"
#include "image/ui/capture_command.h"
#include "image/ui/device_clipboard.h"
#include "platform/clipboard.h"
#include "platform/headless/headless.h"
#include "platform/screen_capture.h"
#include "shell/main_picture.h"
#include "shell/startup.h"

namespace {

struct Program {
  explicit Program(int width, int height) {
    platform.screen.width = width;
    platform.screen.height = height;
    platform.screen.bitsPerPixel = 32;
    std::filesystem::path ini = std::filesystem::temp_directory_path() / "ombrix-capture-bench.ini";
    setenv("OMBRIX_INI", ini.c_str(), 1);
    StartArguments arguments;
    StartUp(arguments);
  }
  HeadlessPlatform platform;
};

void BM_CaptureDesktopToNewPicture(benchmark::State& state) {
  Program program(1920, 1080);
  FreezeScreen(false);
  RECT desktop{0, 0, 1920, 1080};
  for (auto _ : state) {
    MainPicture().Clear();
    PlaceCapturedPicture(CaptureScreenRect(desktop));
    benchmark::DoNotOptimize(MainPicture().Width());
  }
  ThawScreen();
}
BENCHMARK(BM_CaptureDesktopToNewPicture)->Unit(benchmark::kMillisecond);

void BM_TakeDeviceBitmap24Megapixels(benchmark::State& state) {
  Program program(1024, 768);
  DeviceBitmap bitmap = CreateCompatibleBitmap(6000, 4000, 32);
  OpenClipboard(nullptr);
  EmptyClipboard();
  SetClipboardData(CF_BITMAP, DeviceBitmapBytes(bitmap));
  CloseClipboard();
  for (auto _ : state) {
    OpenClipboard(nullptr);
    Block block = TakeDeviceBitmap();
    CloseClipboard();
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_TakeDeviceBitmap24Megapixels)->Unit(benchmark::kMillisecond);

}  // namespace
