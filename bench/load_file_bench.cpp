// Loading one picture file named from outside, for bench/first_paint: OMBRIX_BENCH_LOAD names
// the file; without it this benchmark is not registered and the others run as usual.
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
    benchmark::RegisterBenchmark("BM_LoadNamedFile", BM_LoadNamedFile, std::string(path))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
