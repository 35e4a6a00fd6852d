// One full-screen slideshow step of a 24-megapixel JPEG (the load into the main picture and
// the full-screen drawing, through the Qt backend offscreen) against the load alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../bench_pictures.h"
#include "base/process_record.h"
#include "platform/qt/qt_platform.h"
#include "shell/full_screen.h"
#include "shell/main_picture.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

const std::string& Jpeg() {
  static std::string path = [] {
    std::string name = bench::ScratchPath("step.jpg");
    DIBImage picture;
    bench::MakePhoto(picture, kWidth, kHeight);
    picture.SetFormatCode(FormatCode::Jpeg);
    picture.SaveFile(name);
    std::atexit([] { std::remove(bench::ScratchPath("step.jpg").c_str()); });
    return name;
  }();
  return path;
}

// The program started on the Qt backend, offscreen, once for the benchmarks.
void StartProgram() {
  static bool started = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("OMBRIX_INI", bench::ScratchPath("step.ini").c_str(), 1);
    std::atexit([] { std::remove(bench::ScratchPath("step.ini").c_str()); });
    static int argc = 1;
    static char name[] = "ombrix-bench-qt";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives to the end of the process
    ResetProcessRecords();
    new QtPlatform;
    StartArguments arguments;
    arguments.executablePath = "/opt/ombrix/bin/ombrix";
    return StartUp(arguments);
  }();
  (void)started;
}

void BM_SlideshowStepLoadAndFullScreen(benchmark::State& state) {
  const std::string& path = Jpeg();
  StartProgram();
  for (auto _ : state) {
    MainPicture().LoadFile(path);
    PaintFullScreen();
  }
  LeaveFullScreen();
}
BENCHMARK(BM_SlideshowStepLoadAndFullScreen)->Unit(benchmark::kMillisecond);

void BM_SlideshowStepLoadAlone(benchmark::State& state) {
  const std::string& path = Jpeg();
  StartProgram();
  for (auto _ : state) MainPicture().LoadFile(path);
}
BENCHMARK(BM_SlideshowStepLoadAlone)->Unit(benchmark::kMillisecond);

}  // namespace
