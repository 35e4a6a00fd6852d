// Retouch kernels on a 24-megapixel true-colour picture (6000 x 4000): a dialog's Exec (the
// preview recomputed from the source) for the tone tables, HSV and YCbCr; Grayscale and
// Negative in place; the source copy a retouch starts with; and a 256-entry palette preview.
// arg: threads (0 = the machine's cores, 1 = one thread).
#include <benchmark/benchmark.h>

#include "base/row_bands.h"
#include "bench_pictures.h"
#include "image/dib_image.h"
#include "retouch/color_adjust.h"
#include "retouch/gray_negative.h"
#include "retouch/retouch_context.h"
#include "retouch/tone_retouch.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

DIBImage& Photo24() {
  static DIBImage image;
  if (!image.HasPicture()) bench::MakePhoto(image, kWidth, kHeight);
  return image;
}

void CountPixels(benchmark::State& state) {
  state.counters["Mpixel/s"] = benchmark::Counter(
      double(kWidth) * kHeight * 1e-6 * double(state.iterations()), benchmark::Counter::kIsRate);
}

template <class Exec>
void RunExec(benchmark::State& state, Exec exec) {
  SetRowThreadLimit(int(state.range(0)));
  RetouchContext context;
  BeginRetouch(context, Photo24(), ToneDialogKind::Gamma);
  for (auto _ : state) exec(context);
  EndRetouch(context, false);
  SetRowThreadLimit(0);
  CountPixels(state);
}

void BM_ToneTableExec(benchmark::State& state) {
  RunExec(state, [](RetouchContext& c) { ApplyGamma(c, 50, 20, -10); });
}
BENCHMARK(BM_ToneTableExec)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HsvExec(benchmark::State& state) {
  RunExec(state, [](RetouchContext& c) { ApplyHsv(c, 40, 20, -10); });
}
BENCHMARK(BM_HsvExec)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_YccExec(benchmark::State& state) {
  RunExec(state, [](RetouchContext& c) { ApplyYcc(c, 10, -20, 20); });
}
BENCHMARK(BM_YccExec)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Grayscale and Negative include the undo copy of the whole picture they take first.
void BM_WholePicture(benchmark::State& state, bool (*change)(DIBImage&)) {
  SetRowThreadLimit(int(state.range(0)));
  DIBImage& picture = Photo24();
  for (auto _ : state) change(picture);
  SetRowThreadLimit(0);
  CountPixels(state);
}
BENCHMARK_CAPTURE(BM_WholePicture, Grayscale, Grayscale)
    ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WholePicture, Negative, Negative)
    ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a retouch dialog pays before it opens: the copy of the picture, and the comparison
// and hand-over when it closes with OK.
void BM_BeginEndRetouch(benchmark::State& state) {
  for (auto _ : state) {
    RetouchContext context;
    BeginRetouch(context, Photo24(), ToneDialogKind::Gamma);
    EndRetouch(context, true);
  }
  CountPixels(state);
}
BENCHMARK(BM_BeginEndRetouch)->Unit(benchmark::kMillisecond)->UseRealTime();

// A palette picture's preview follows the scroll bar: 256 entries and the display palette.
void BM_PalettePreview(benchmark::State& state) {
  DIBImage image;
  bench::MakePhoto(image, 3000, 2000);
  image.ConvertDepth(256, false, false);
  RetouchContext context;
  BeginRetouch(context, image, ToneDialogKind::Gamma);
  int value = 0;
  for (auto _ : state) ApplyGamma(context, value++ % 300, 0, 0);
  EndRetouch(context, false);
}
BENCHMARK(BM_PalettePreview)->Unit(benchmark::kMicrosecond);

}  // namespace
