// An eight-step macro retouch on a 24-megapixel true-colour picture (6000 x 4000), as Ctrl+K
// runs it in the window: the undo copy, seven tone and colour steps and a 3 x 3 filter.
// arg: threads (0 = the machine's cores, 2 = two threads).
#include <benchmark/benchmark.h>

#include "base/row_bands.h"
#include "bench_pictures.h"
#include "image/dib_image.h"
#include "retouch/macro_run.h"

namespace {

MacroRetouch EightSteps() {
  MacroRetouch macro;
  macro.steps = {{{RetouchOp::GammaCorrection, {20, 0, 10}},
                  {RetouchOp::ColorBalance, {5, -5, 0}},
                  {RetouchOp::ContrastEnhance, {8, 0, 0}},
                  {RetouchOp::HsvEnhance, {10, 20, 0}},
                  {RetouchOp::YccEnhance, {0, 4, -4}},
                  {RetouchOp::LogEnhance, {10, 0, 0}},
                  {RetouchOp::ImageFilter, {3, 0, 0}},
                  {RetouchOp::SineHEnhance, {20, 0, 0}}}};
  return macro;
}

void BM_EightStepMacro(benchmark::State& state) {
  SetRowThreadLimit(int(state.range(0)));
  DIBImage picture;
  bench::MakePhoto(picture, 6000, 4000);
  MacroRetouch macro = EightSteps();
  FilterTable filters = DefaultFilterTable();
  for (auto _ : state) {
    RunMacroRetouch(picture, macro, filters);
    picture.DiscardUndo();
  }
  SetRowThreadLimit(0);
}
BENCHMARK(BM_EightStepMacro)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
