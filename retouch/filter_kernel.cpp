// The filter convolution: each non-zero coefficient adds one shifted source row to a row of
// 32-bit sums, so the inner loop is a plain multiply-add over the row's bytes.
#include "retouch/filter_kernel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "base/row_bands.h"

namespace {

constexpr int kSide = 5;
constexpr int kReach = 2;  // rows and columns on each side of the pixel

struct Tap {
  int row;            // matrix row 0..4: source picture row y - 2 + row
  int offset;         // byte offset in the row: 3 * (column - 2)
  int16_t coefficient;
};

struct Kernel {
  std::vector<Tap> taps;
  int division;
  int bias;
  std::array<bool, 3> components;  // blue, green, red
};

Kernel MakeKernel(const FilterSpec& spec) {
  Kernel kernel;
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      int k = spec.matrix[size_t(r * kSide + c)];
      if (k != 0) kernel.taps.push_back({r, 3 * (c - kReach), int16_t(std::clamp(k, -32768, 32767))});
    }
  }
  kernel.division = std::max(spec.div, 1);
  kernel.bias = std::clamp(spec.bias, -255, 255);  // the settings keep it there already
  kernel.components = {spec.b != 0, spec.g != 0, spec.r != 0};
  return kernel;
}

class Convolution {
 public:
  Convolution(const Kernel& kernel, const uint8_t* source, uint8_t* destination, int width,
              int height, uint32_t stride)
      : kernel_(kernel), source_(source), destination_(destination), width_(width),
        height_(height), stride_(stride) {}

  // Output picture rows [first, end), each between 2 and height - 3.
  void Rows(int first, int end) const {
    size_t bytes = size_t(width_) * 3;
    std::vector<int16_t> wide(kSide * bytes);  // the source rows a pixel row needs, widened
    std::array<int, kSide> held;
    held.fill(-1);
    std::vector<int32_t> sums(bytes);
    std::vector<uint8_t> levels(bytes);
    for (int y = first; y < end; ++y) {
      std::fill(sums.begin(), sums.end(), 0);
      for (const Tap& tap : kernel_.taps) {
        int row = y - kReach + tap.row;
        int16_t* line = wide.data() + size_t(row % kSide) * bytes;
        if (held[size_t(row % kSide)] != row) {
          Widen(PictureRow(source_, row), line, bytes);
          held[size_t(row % kSide)] = row;
        }
        MultiplyAdd(sums.data(), line, tap.offset, tap.coefficient);
      }
      Levels(sums.data(), levels.data());
      Store(levels.data(), PictureRow(destination_, y));
    }
  }

 private:
  template <class T>
  T* PictureRow(T* rows, int y) const {
    return rows + uint64_t(height_ - 1 - y) * stride_;
  }

  static void Widen(const uint8_t* in, int16_t* out, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) out[i] = in[i];
  }

  // sums[j] += k * line[j + offset] for the bytes of the pixels 2 .. width - 3.
  void MultiplyAdd(int32_t* __restrict sums, const int16_t* __restrict line, int offset,
                   int16_t k) const {
    size_t from = 3 * kReach, to = size_t(width_ - kReach) * 3;
    const int16_t* shifted = line + offset;
    for (size_t j = from; j < to; ++j) sums[j] += int32_t(shifted[j]) * k;
  }

  void Levels(const int32_t* __restrict sums, uint8_t* __restrict levels) const {
    size_t from = 3 * kReach, to = size_t(width_ - kReach) * 3;
    int division = kernel_.division, bias = kernel_.bias;
    if (division == 1) {
      for (size_t j = from; j < to; ++j) levels[j] = uint8_t(std::clamp(sums[j] + bias, 0, 255));
      return;
    }
    // A double quotient truncates exactly like the integer division: the sums stay far below
    // 2^53 and a non-integer quotient lies at least 1/999 from the next integer.
    double divisor = division;
    for (size_t j = from; j < to; ++j) {
      int v = int(double(sums[j]) / divisor) + bias;
      levels[j] = uint8_t(std::clamp(v, 0, 255));
    }
  }

  void Store(const uint8_t* levels, uint8_t* out) const {
    size_t from = 3 * kReach, to = size_t(width_ - kReach) * 3;
    const auto& on = kernel_.components;
    if (on[0] && on[1] && on[2]) {
      std::memcpy(out + from, levels + from, to - from);
      return;
    }
    for (size_t j = from; j < to; j += 3) {
      for (size_t c = 0; c < 3; ++c) {
        if (on[c]) out[j + c] = levels[j + c];
      }
    }
  }

  const Kernel& kernel_;
  const uint8_t* source_;
  uint8_t* destination_;
  int width_, height_;
  uint32_t stride_;
};

}  // namespace

void ConvolveFilter(const FilterSpec& spec, const uint8_t* source, uint8_t* destination,
                    int width, int height, uint32_t stride) {
  if (width <= 2 * kReach || height <= 2 * kReach) return;
  Kernel kernel = MakeKernel(spec);
  Convolution convolution(kernel, source, destination, width, height, stride);
  ForEachRowBand(height - 2 * kReach, uint64_t(stride) * uint64_t(height), [&](int first, int end) {
    convolution.Rows(first + kReach, end + kReach);
  });
}
