// Batch compression of 100 BMP files through the viewer's batch driver (the Qt backend,
// offscreen: each picture is shown as it is compressed), against loading and saving each file
// as JPEG directly, which is what ombrix-cli convert does for one file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_list.h"
#include "resources/commands.h"
#include "viewer_program.h"

namespace {

constexpr int kFiles = 100;
constexpr int kWidth = 1024, kHeight = 768;

// The JPEG files of an earlier run, removed: the batch asks before replacing them.
void RemoveOutputs(const std::vector<std::string>& sources) {
  for (const std::string& name : sources) std::filesystem::remove(std::filesystem::path(name).replace_extension(".jpg"));
}

// The BMP files, written once.
const std::vector<std::string>& Sources() {
  static std::vector<std::string> names = [] {
    std::vector<std::string> made;
    std::filesystem::create_directories(bench::ScratchPath("batch"));
    std::atexit([] { std::filesystem::remove_all(bench::ScratchPath("batch")); });
    DIBImage picture;
    bench::MakePhoto(picture, kWidth, kHeight);
    picture.SetFormatCode(FormatCode::WindowsBmp);
    for (int i = 0; i < kFiles; ++i) {
      made.push_back(bench::ScratchPath("batch") + "/p" + std::to_string(i) + ".bmp");
      picture.SaveFile(made.back());
    }
    return made;
  }();
  return names;
}

void BM_BatchCompressThroughTheDriver(benchmark::State& state) {
  const std::vector<std::string>& sources = Sources();
  HWND main = bench::StartViewerProgram();
  for (auto _ : state) {
    state.PauseTiming();
    RemoveOutputs(sources);
    state.ResumeTiming();
    BeginBatchList(sources.size(), kBatchCompress);
    for (const std::string& name : sources) AddBatchFile(name);
    SendMessage(main, WM_USER, cmd::kRunBatch);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kFiles);
}
BENCHMARK(BM_BatchCompressThroughTheDriver)->Unit(benchmark::kMillisecond);

void BM_LoadAndSaveEachAsJpeg(benchmark::State& state) {
  const std::vector<std::string>& sources = Sources();
  for (auto _ : state) {
    state.PauseTiming();
    RemoveOutputs(sources);
    state.ResumeTiming();
    for (const std::string& name : sources) {
      DIBImage picture;
      picture.LoadFile(name);
      picture.SetFormatCode(FormatCode::Jpeg);
      picture.SaveFile(std::filesystem::path(name).replace_extension(".jpg").string());
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kFiles);
}
BENCHMARK(BM_LoadAndSaveEachAsJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
