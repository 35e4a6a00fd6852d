// One full-screen slideshow step of a 24-megapixel JPEG (the load into the main picture and
// the full-screen drawing, through the Qt backend offscreen) against the load alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/full_screen.h"
#include "shell/main_picture.h"
#include "viewer_program.h"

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

void BM_SlideshowStepLoadAndFullScreen(benchmark::State& state) {
  const std::string& path = Jpeg();
  bench::StartViewerProgram();
  for (auto _ : state) {
    MainPicture().LoadFile(path);
    PaintFullScreen();
  }
  LeaveFullScreen();
}
BENCHMARK(BM_SlideshowStepLoadAndFullScreen)->Unit(benchmark::kMillisecond);

void BM_SlideshowStepLoadAlone(benchmark::State& state) {
  const std::string& path = Jpeg();
  bench::StartViewerProgram();
  for (auto _ : state) MainPicture().LoadFile(path);
}
BENCHMARK(BM_SlideshowStepLoadAlone)->Unit(benchmark::kMillisecond);

}  // namespace
