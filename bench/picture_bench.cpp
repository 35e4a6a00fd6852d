// Whole-picture kernels: BMP save and load (row I/O through memory-backed files) and the
// nearest-neighbour Resample between kinds.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_pictures.h"
#include "image/dib_image.h"

namespace {

// Measures saving, loading and resampling on a 3000 x 2000 picture, made in true colour and
// reduced to 256 colours when the argument is 8. Each benchmark prepares its pictures before the
// timing loop. Save and load report the size GetImageBytes gives for the picture, not the length
// of the file, while Resample counts destination pixels.
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

// arg: bits of the picture (24 true colour, 8 palette).
void MakePicture(DIBImage& image, int bits) {
  bench::MakePhoto(image, kWidth, kHeight);
  if (bits == 8) image.ConvertDepth(256, false, false);
}

void BM_BmpSave(benchmark::State& state) {
  DIBImage image;
  MakePicture(image, int(state.range(0)));
  image.SetFormatCode(FormatCode::WindowsBmp);
  std::string path = bench::ScratchPath("save.bmp");
  for (auto _ : state) benchmark::DoNotOptimize(image.SaveFile(path));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.GetImageBytes()));
  std::remove(path.c_str());
}
BENCHMARK(BM_BmpSave)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_BmpLoad(benchmark::State& state) {
  std::string path = bench::ScratchPath("load.bmp");
  // Carried out of the block below, whose picture is destroyed before the loads are timed.
  uint64_t bytes = 0;
  {
    DIBImage image;
    MakePicture(image, int(state.range(0)));
    image.SetFormatCode(FormatCode::WindowsBmp);
    image.SaveFile(path);
    bytes = image.GetImageBytes();
  }
  DIBImage image;
  for (auto _ : state) benchmark::DoNotOptimize(image.LoadFile(path));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  std::remove(path.c_str());
}
BENCHMARK(BM_BmpLoad)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond);

// args: destination bits, source bits; the source is scaled down to 60 %.
void BM_Resample(benchmark::State& state) {
  DIBImage source;
  MakePicture(source, int(state.range(1)));
  // Multiplied before dividing, since 3 / 5 alone is 0 in integers: 3000 x 2000 becomes 1800 x
  // 1200, or 2,160,000 pixels per pass.
  int width = kWidth * 3 / 5, height = kHeight * 3 / 5;
  DIBImage destination;
  bool trueColor = state.range(0) == 24;
  if (trueColor)
    destination.Create(width, height, true, nullptr, 0, 0);
  else
    destination.Create(width, height, false, nullptr, 256, 0);
  // Both rectangles name their last column and row inclusively, so the right edge is 1799 for a
  // width of 1800.
  Rect to{0, 0, width - 1, height - 1};
  Rect from{0, 0, kWidth - 1, kHeight - 1};
  for (auto _ : state) benchmark::DoNotOptimize(destination.Resample(to, source, from));
  state.SetItemsProcessed(int64_t(state.iterations()) * width * height);
}
BENCHMARK(BM_Resample)
    ->ArgNames({"to", "from"})
    ->Args({24, 24})
    ->Args({8, 8})
    ->Args({24, 8})
    ->Args({8, 24})
    ->Unit(benchmark::kMillisecond);

}  // namespace
