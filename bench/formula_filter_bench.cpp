// Formulas and filters: compiling a curve formula and running it over the 256 levels, and the
// 5 x 5 and 3 x 3 filters on a 24-megapixel true-colour picture.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "bench_pictures.h"
#include "retouch/curves.h"
#include "retouch/filter_kernel.h"
#include "settings/settings.h"

namespace {

const char* const kFormulas[] = {"x<0.8?x:0.8+(x-0.8)/2", "log(9*x+1,10)"};

// Compile plus 256 evaluations, as a curve from a formula costs.
void BM_CurveFromFunction(benchmark::State& state) {
  ToneTable curve;
  for (auto _ : state) {
    std::string text = kFormulas[state.range(0)];
    benchmark::DoNotOptimize(CurveFromFunction(text, curve));
  }
}
BENCHMARK(BM_CurveFromFunction)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

const FilterSpec& BuiltInFilter(int index) {
  static const FilterTable table = DefaultFilterTable();
  return table.filters[size_t(index)];
}

// arg 0: filter index (1 "Smooth +" is 5 x 5, 3 "Sharpen" is 3 x 3); the source and
// destination are separate blocks, as in a filter preview.
void BM_FilterKernel(benchmark::State& state) {
  DIBImage source, destination;
  bench::MakePhoto(source, 6000, 4000);
  destination.Attach(source.Duplicate());
  ImageLock a(source), b(destination);
  const FilterSpec& spec = BuiltInFilter(int(state.range(0)));
  for (auto _ : state) {
    ConvolveFilter(spec, source.GetBits(), destination.GetBits(), 6000, 4000,
                   source.GetRowStride());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 6000 * 4000);
}
BENCHMARK(BM_FilterKernel)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
