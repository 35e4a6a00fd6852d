// Targa run-length unpacking: TgaPixelSource reading packets from an in-memory stream.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_pictures.h"
#include "formats/tga_pixel_source.h"

namespace {

// Times row-by-row reading of one generated picture, as run-length packets and as plain pixels.
// The packed case builds its stream once before the timed loop; ReadAll then opens it and decodes
// every row on each iteration, so opening and closing the stream are part of the measured time.
constexpr int kWidth = 2000;
constexpr int kRows = 500;

// Packs 24-bit pixels into Targa packets: runs of equal pixels, literals otherwise.
std::vector<uint8_t> PackRuns(const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> out;
  size_t count = pixels.size() / 3, i = 0;
  auto same = [&](size_t a, size_t b) {
    return pixels[3 * a] == pixels[3 * b] && pixels[3 * a + 1] == pixels[3 * b + 1] &&
           pixels[3 * a + 2] == pixels[3 * b + 2];
  };
  // Packets ignore row edges, so one may begin in one row and end in the next; ReadAll therefore
  // reads all rows through a single source.
  while (i < count) {
    size_t run = 1;
    while (i + run < count && run < 128 && same(i, i + run)) ++run;
    if (run > 1) {
      out.push_back(uint8_t(0x80 | (run - 1)));
      out.insert(out.end(), &pixels[3 * i], &pixels[3 * i] + 3);
    } else {
      // A literal stops before a pixel that equals its successor, leaving that pair to a run.
      // Pixels A B C C C become 0x01 A B, then 0x82 C.
      size_t literal = 1;
      while (i + literal < count && literal < 128 &&
             (i + literal + 1 >= count || !same(i + literal, i + literal + 1)))
        ++literal;
      out.push_back(uint8_t(literal - 1));
      out.insert(out.end(), &pixels[3 * i], &pixels[3 * (i + literal)]);
      run = literal;
    }
    i += run;
  }
  return out;
}

void ReadAll(std::vector<uint8_t>& packed, bool runLength, std::vector<uint8_t>& row) {
  FILE* stream = fmemopen(packed.data(), packed.size(), "rb");
  TgaPixelSource source(stream, 3, runLength);
  for (int y = 0; y < kRows; ++y) source.ReadPixels(row.data(), kWidth);
  std::fclose(stream);
}

// arg 0: posterized (long runs), arg 1: photograph (mostly literals).
void BM_TgaRleRead(benchmark::State& state) {
  std::vector<uint8_t> pixels = bench::PhotoRows(kWidth, kRows);
  // Keeping the top two bits leaves four levels per channel, which makes neighbouring pixels equal
  // far more often.
  if (state.range(0) == 0)
    for (uint8_t& b : pixels) b &= 0xC0;
  std::vector<uint8_t> packed = PackRuns(pixels);
  std::vector<uint8_t> row(size_t(kWidth) * 3);
  for (auto _ : state) {
    ReadAll(packed, true, row);
    benchmark::DoNotOptimize(row.data());
  }
  // Counts unpacked bytes, so the rates compare with BM_TgaPlainRead whatever the packed size.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
  state.SetLabel(state.range(0) == 0 ? "posterized" : "photo");
}
BENCHMARK(BM_TgaRleRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TgaPlainRead(benchmark::State& state) {
  std::vector<uint8_t> pixels = bench::PhotoRows(kWidth, kRows);
  std::vector<uint8_t> row(size_t(kWidth) * 3);
  for (auto _ : state) {
    ReadAll(pixels, false, row);
    benchmark::DoNotOptimize(row.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}
BENCHMARK(BM_TgaPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
