// Row bands on std::threads: one thread per band beyond the first. Nothing here allocates
// except the threads themselves, and a thread that cannot be started only means that its band
// is worked on the calling thread, so a pass never fails for want of memory.
#include "base/row_bands.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <thread>

namespace {

// Below this much work per thread, starting a thread costs more than it saves.
constexpr uint64_t kBytesPerThread = 512 * 1024;
constexpr int kMaxThreads = 64;

std::atomic<int> threadLimit{0};

// Band i of `count` over `rows` rows: earlier bands one row taller when it does not divide.
RowBand BandOf(int rows, int count, int i) {
  int base = rows / count, taller = rows % count;
  int first = i * base + std::min(i, taller);
  return {first, first + base + (i < taller ? 1 : 0)};
}

}  // namespace

std::vector<RowBand> SplitRows(int rows, int threads) {
  std::vector<RowBand> bands;
  if (rows <= 0) return bands;
  int count = std::clamp(threads, 1, rows);
  for (int i = 0; i < count; ++i) bands.push_back(BandOf(rows, count, i));
  return bands;
}

int ThreadsFor(uint64_t bytes) {
  int limit = threadLimit.load();
  uint64_t cores = limit > 0 ? uint64_t(limit) : std::max(1u, std::thread::hardware_concurrency());
  cores = std::min<uint64_t>(cores, kMaxThreads);
  return int(std::clamp<uint64_t>(bytes / kBytesPerThread, 1, cores));
}

void SetRowThreadLimit(int threads) { threadLimit = std::max(0, threads); }

void ForEachRowBand(int rows, uint64_t bytes, const std::function<void(int, int)>& work) {
  if (rows <= 0) return;
  int count = std::min(ThreadsFor(bytes), rows);
  std::array<std::thread, kMaxThreads> helpers;
  for (int i = 1; i < count; ++i) {
    RowBand band = BandOf(rows, count, i);
    try {
      helpers[i] = std::thread(work, band.first, band.end);
    } catch (const std::exception&) {
      work(band.first, band.end);
    }
  }
  RowBand first = BandOf(rows, count, 0);
  work(first.first, first.end);
  for (std::thread& helper : helpers) {
    if (helper.joinable()) helper.join();
  }
}
