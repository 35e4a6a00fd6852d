// Loading one picture file named from outside, for bench/first_paint: OMBRIX_BENCH_LOAD names
// the file; without it these benchmarks are not registered and the others run as usual.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "image/dib_image.h"

namespace {

void BM_LoadNamedFile(benchmark::State& state, const std::string& path) {
  DIBImage image;
  for (auto _ : state) {
    if (!image.LoadFile(path)) {
      state.SkipWithError("the file does not load");
      break;
    }
  }
}

const bool registered = [] {
  const char* path = std::getenv("OMBRIX_BENCH_LOAD");
  if (path && *path) {
    // Repeated loads in one process: from the second on, the freed block's memory is handed
    // out again, so this is the load without the first touch of fresh memory.
    benchmark::RegisterBenchmark("BM_LoadNamedFile", BM_LoadNamedFile, std::string(path))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // One load only: run alone in a fresh process it pays the first touch of the picture's
    // memory, as the viewer's one load does.
    benchmark::RegisterBenchmark("BM_FreshLoadNamedFile", BM_LoadNamedFile, std::string(path))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
