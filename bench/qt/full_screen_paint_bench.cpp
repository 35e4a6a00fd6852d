// The full-screen drawing of a 24-megapixel picture onto a 1920 x 1080 screen surface through
// the Qt drawing context: only the picture pixels that land on the screen are read.
#include <benchmark/benchmark.h>

#include <QImage>

#include "../bench_pictures.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

// arg: bits of the picture (24 true colour, 8 palette).
void BM_FullScreenStretch(benchmark::State& state) {
  DIBImage picture;
  bench::MakePhoto(picture, kWidth, kHeight);
  if (state.range(0) == 8) picture.ConvertDepth(256, false, false);
  QImage surface(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  // Fitted into the screen: 1620 x 1080, centred.
  RECT dest{150, 0, 1770, kScreenHeight};
  ImageLock lock(picture);
  DibView view{picture.GetHeader(), picture.GetBits()};
  for (auto _ : state) {
    QtDC dc(surface);
    benchmark::DoNotOptimize(dc.StretchDIB(dest, RECT{0, 0, kWidth, kHeight}, view));
  }
}
BENCHMARK(BM_FullScreenStretch)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
