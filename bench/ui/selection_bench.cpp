// The selection area on the headless backend with a fitted window: one tick of the marching
// frame (which draws only the frame's pieces) and one painted step of dragging a detached
// 4-megapixel area (the picture shows where it was, the area copy where it goes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "image/dib_image.h"
#include "platform/headless/headless.h"
#include "shell/app.h"
#include "shell/selection/area_mouse.h"
#include "shell/startup.h"

namespace {

struct Program {
  explicit Program(int w, int h) {
    std::filesystem::path ini = std::filesystem::temp_directory_path() / "ombrix-selection-bench.ini";
    setenv("OMBRIX_INI", ini.c_str(), 1);
    platform.screen.width = 4096;
    platform.screen.height = 3072;
    StartArguments arguments;
    StartUp(arguments);
    MainPicture().CreateFilled(w, h, true, nullptr, 0, 0);
    FitWindowToPicture();
    UpdateWindow(MainWindow());
  }
  void Cursor(int x, int y) {
    POINT p{x, y};
    ClientToScreen(MainWindow(), p);
    platform.cursorPos = p;
  }
  // A press in client pixels, left (a cut) or right.
  void Press(int x, int y, bool cut) {
    Cursor(x, y);
    AreaButtonDown(cut, {x, y});
  }
  void Move(int x, int y) {
    Cursor(x, y);
    AreaMouseMove();
  }
  HeadlessPlatform platform;
};

void BM_MarchingFrameTick(benchmark::State& state) {
  Program program(2000, 1500);
  program.Press(10, 10, true);
  program.Move(1900, 1400);
  AreaButtonUp();
  for (auto _ : state) SendMessage(MainWindow(), WM_TIMER, 2);
}
BENCHMARK(BM_MarchingFrameTick)->Unit(benchmark::kMillisecond);

// Items per second is painted moves per second.
void BM_DragDetached4MP(benchmark::State& state) {
  Program program(2400, 2400);
  program.Press(0, 0, true);
  program.Move(2000, 2000);  // 2001 x 2001, four megapixels
  AreaButtonUp();
  program.Press(100, 100, false);
  int step = 0;
  for (auto _ : state) {
    ++step;
    program.Move(100 + step % 40, 100 + step % 30);
  }
  state.SetItemsProcessed(state.iterations());
  AreaButtonUp();
}
BENCHMARK(BM_DragDetached4MP)->Unit(benchmark::kMillisecond);

}  // namespace
