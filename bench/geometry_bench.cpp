// Flips, quarter turns and the nearest-neighbour Resize on a 24-megapixel picture, beside a
// plain memcpy of the same rows for scale. One thread.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_pictures.h"
#include "image/dib_image.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// arg: bits of the picture (24 true colour, 8 palette).
DIBImage& Picture(int bits) {
  static DIBImage pictures[2];
  DIBImage& image = pictures[bits == 8];
  if (!image.HasPicture()) {
    bench::MakePhoto(image, kWidth, kHeight);
    if (bits == 8) image.ConvertDepth(256, false, false);
  }
  return image;
}

void SetPictureBytes(benchmark::State& state, const DIBImage& image) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.GetImageBytes()));
}

void BM_MemcpyPicture(benchmark::State& state) {
  DIBImage& image = Picture(int(state.range(0)));
  ImageLock lock(image);
  size_t bytes = size_t(image.GetImageBytes());
  Block target = Block::Allocate(bytes);
  std::memset(target.data(), 1, bytes);  // touched once, as the picture's own rows are
  for (auto _ : state) {
    std::memcpy(target.data(), image.GetBits(), bytes);
    benchmark::ClobberMemory();
  }
  SetPictureBytes(state, image);
}
BENCHMARK(BM_MemcpyPicture)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond);

// The same copy into a block made for it, as a turn or a flip with undo has to: the first
// touch of fresh memory is part of their cost.
void BM_MemcpyFresh(benchmark::State& state) {
  DIBImage& image = Picture(int(state.range(0)));
  ImageLock lock(image);
  size_t bytes = size_t(image.GetImageBytes());
  for (auto _ : state) {
    Block target = Block::Allocate(bytes);
    std::memcpy(target.data(), image.GetBits(), bytes);
    benchmark::ClobberMemory();
  }
  SetPictureBytes(state, image);
}
BENCHMARK(BM_MemcpyFresh)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond);

// args: bits, undo (0: in place; 1: into a new block, the old one kept as the snapshot).
template <bool (DIBImage::*flip)()>
void BM_Flip(benchmark::State& state) {
  DIBImage& image = Picture(int(state.range(0)));
  image.EnableUndo(state.range(1) != 0);
  for (auto _ : state) benchmark::DoNotOptimize((image.*flip)());
  image.EnableUndo(false);
  SetPictureBytes(state, image);
}
BENCHMARK(BM_Flip<&DIBImage::FlipHorizontal>)
    ->Name("BM_FlipHorizontal")
    ->ArgNames({"bits", "undo"})
    ->Args({24, 0})
    ->Args({24, 1})
    ->Args({8, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flip<&DIBImage::FlipVertical>)
    ->Name("BM_FlipVertical")
    ->ArgNames({"bits", "undo"})
    ->Args({24, 0})
    ->Args({24, 1})
    ->Args({8, 0})
    ->Unit(benchmark::kMillisecond);

// args: bits, clockwise. Every turn builds a new block; undo is off, so the old one is freed.
void BM_Rotate(benchmark::State& state) {
  DIBImage& image = Picture(int(state.range(0)));
  image.EnableUndo(false);
  for (auto _ : state) benchmark::DoNotOptimize(image.Rotate(state.range(1) != 0));
  SetPictureBytes(state, image);
}
BENCHMARK(BM_Rotate)
    ->ArgNames({"bits", "clockwise"})
    ->Args({24, 1})
    ->Args({24, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond);

// 24 megapixels to 6 (3000 x 2000), the Resize command's work without the files.
void BM_ResizeTo6MP(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DIBImage image;
    image.EnableUndo(false);
    image.Attach(Picture(int(state.range(0))).Duplicate());
    state.ResumeTiming();
    benchmark::DoNotOptimize(image.Resize(kWidth / 2, kHeight / 2));
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * (kWidth / 2) * (kHeight / 2));
}
BENCHMARK(BM_ResizeTo6MP)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
