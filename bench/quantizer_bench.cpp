// The quantizer's passes on a photograph: histogram prescan, median-cut selection, plain
// mapping and Floyd-Steinberg mapping (with a warm inverse-map cache), per row as the codecs feed it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_pictures.h"
#include "colour/quantizer.h"

namespace {

constexpr int kWidth = 3000;
constexpr int kRows = 1000;

struct Photo {
  std::vector<uint8_t> rgb = bench::PhotoRows(kWidth, kRows);
  const uint8_t* Row(int y) const { return &rgb[size_t(y) * kWidth * 3]; }
};

const Photo& ThePhoto() {
  static Photo photo;
  return photo;
}

void Prescan(Quantizer& q) {
  q.ClearHistogram();
  for (int y = 0; y < kRows; ++y) q.PrescanRgbRow(ThePhoto().Row(y), kWidth);
}

void SetPixels(benchmark::State& state) {
  state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kRows);
}

void BM_QuantizerPrescan(benchmark::State& state) {
  Quantizer q;
  q.InitQuantizer();
  for (auto _ : state) Prescan(q);
  SetPixels(state);
}
BENCHMARK(BM_QuantizerPrescan)->Unit(benchmark::kMillisecond);

void BM_QuantizerSelect256(benchmark::State& state) {
  Quantizer q;
  q.InitQuantizer();
  for (auto _ : state) {
    state.PauseTiming();
    Prescan(q);
    state.ResumeTiming();
    q.SelectColors(256);
  }
}
BENCHMARK(BM_QuantizerSelect256)->Unit(benchmark::kMillisecond);

// Prepared: a 256-colour map chosen from the photograph and the cache warmed by one pass.
void PrepareMap(Quantizer& q, std::vector<uint8_t>& out) {
  q.InitQuantizer();
  Prescan(q);
  q.SelectColors(256);
  for (int y = 0; y < kRows; ++y) q.MapRgbRow(ThePhoto().Row(y), out.data(), kWidth);
}

void BM_QuantizerMap(benchmark::State& state) {
  Quantizer q;
  std::vector<uint8_t> out(kWidth);
  PrepareMap(q, out);
  for (auto _ : state)
    for (int y = 0; y < kRows; ++y) q.MapRgbRow(ThePhoto().Row(y), out.data(), kWidth);
  SetPixels(state);
}
BENCHMARK(BM_QuantizerMap)->Unit(benchmark::kMillisecond);

void BM_QuantizerDither(benchmark::State& state) {
  Quantizer q;
  std::vector<uint8_t> out(kWidth);
  PrepareMap(q, out);
  for (auto _ : state) {
    q.ResetDither();
    for (int y = 0; y < kRows; ++y) q.DitherRgbRow(ThePhoto().Row(y), out.data(), kWidth);
  }
  SetPixels(state);
}
BENCHMARK(BM_QuantizerDither)->Unit(benchmark::kMillisecond);

// The whole median cut with dithering as Color Depth runs it: prescan, select, dither.
void BM_QuantizerMedianCutDither(benchmark::State& state) {
  Quantizer q;
  q.InitQuantizer();
  std::vector<uint8_t> out(kWidth);
  for (auto _ : state) {
    Prescan(q);
    q.SelectColors(256);
    q.ResetDither();
    for (int y = 0; y < kRows; ++y) q.DitherRgbRow(ThePhoto().Row(y), out.data(), kWidth);
  }
  SetPixels(state);
}
BENCHMARK(BM_QuantizerMedianCutDither)->Unit(benchmark::kMillisecond);

}  // namespace
