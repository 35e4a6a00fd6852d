// LZW encode and decode throughput on the pixel bytes of a quantized photograph (plain and
// dithered).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_pictures.h"
#include "colour/quantizer.h"
#include "formats/lzw_decoder.h"
#include "formats/lzw_encoder.h"

namespace {

// Times the encoder and the decoder in memory: palette indexes go through Encode into a byte
// vector, and the decode benchmark reads such a vector back. Encoding is measured on plain and on
// dithered indexes of the same 2000 x 500 size, so the two times compare directly. Inputs are
// built before the timing loops, and throughput counts pixel bytes, not compressed ones.
constexpr int kWidth = 2000;
constexpr int kRows = 500;

// Keeps the sub-blocks as they would stand in the file: length byte, then the bytes.
class MemoryOutput : public LzwOutput {
 public:
  void WriteSubBlock(const uint8_t* data, int length) override {
    // One byte holds the length, so a sub-block can carry at most 255 bytes; a longer one would be
    // stored with a wrapped length.
    bytes.push_back(uint8_t(length));
    bytes.insert(bytes.end(), data, data + length);
  }
  std::vector<uint8_t> bytes;
};

// Hands the stored sub-blocks back one by one. It keeps a reference, so the vector has to outlive
// it, and its position only moves forward, so each decode pass needs a new one.
class MemoryInput : public LzwInput {
 public:
  explicit MemoryInput(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  int ReadSubBlock(uint8_t* data) override {
    if (at_ >= bytes_.size()) return -1;
    // The length is checked against what is left before the copy, so truncated data gives -1; the
    // closing zero gives 0 with nothing copied.
    int length = bytes_[at_++];
    if (at_ + size_t(length) > bytes_.size()) return -1;
    std::copy(bytes_.begin() + long(at_), bytes_.begin() + long(at_ + length), data);
    at_ += size_t(length);
    return length;
  }
  bool AcceptCorruptCode() override { return false; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
};

std::vector<uint8_t> Encode(const std::vector<uint8_t>& pixels) {
  auto tables = std::make_unique<LzwEncodeTables>();
  MemoryOutput output;
  LzwEncoder encoder(*tables, output, 8);
  for (int y = 0; y < kRows; ++y) encoder.Encode(&pixels[size_t(y) * kWidth], kWidth);
  encoder.Finish();
  // The empty sub-block that ends GIF image data, added after Finish so that it stands last.
  output.bytes.push_back(0);
  return output.bytes;
}

void BM_LzwEncode(benchmark::State& state) {
  std::vector<uint8_t> pixels = bench::PaletteRows(kWidth, kRows);
  for (auto _ : state) benchmark::DoNotOptimize(Encode(pixels));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}
BENCHMARK(BM_LzwEncode)->Unit(benchmark::kMillisecond);

// The indexes of the photograph dithered to 256 median-cut colours, as a dithered GIF save
// encodes them: short strings, so about two bytes in five start a new one.
std::vector<uint8_t> DitheredRows() {
  std::vector<uint8_t> rgb = bench::PhotoRows(kWidth, kRows);
  Quantizer q;
  q.ClearHistogram();
  for (int y = 0; y < kRows; ++y) q.PrescanRgbRow(&rgb[size_t(y) * kWidth * 3], kWidth);
  // The colours depend on the whole histogram, so the prescan of all rows is complete before any
  // row is dithered.
  q.SelectColors(256);
  q.ResetDither();
  std::vector<uint8_t> indexes(size_t(kWidth) * kRows);
  for (int y = kRows - 1; y >= 0; --y)
    q.DitherRgbRow(&rgb[size_t(y) * kWidth * 3], &indexes[size_t(y) * kWidth], kWidth);
  return indexes;
}

void BM_LzwEncodeDithered(benchmark::State& state) {
  std::vector<uint8_t> pixels = DitheredRows();
  for (auto _ : state) benchmark::DoNotOptimize(Encode(pixels));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}
BENCHMARK(BM_LzwEncodeDithered)->Unit(benchmark::kMillisecond);

void BM_LzwDecode(benchmark::State& state) {
  std::vector<uint8_t> pixels = bench::PaletteRows(kWidth, kRows);
  std::vector<uint8_t> encoded = Encode(pixels);
  auto tables = std::make_unique<LzwDecodeTables>();
  std::vector<uint8_t> row(kWidth);
  for (auto _ : state) {
    MemoryInput input(encoded);
    LzwDecoder decoder(*tables, input, 8);
    for (int y = 0; y < kRows; ++y) decoder.ReadBytes(row.data(), kWidth);
    benchmark::DoNotOptimize(row.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}
BENCHMARK(BM_LzwDecode)->Unit(benchmark::kMillisecond);

}  // namespace
