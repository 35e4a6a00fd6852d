// Row bands on std::threads: one thread per band beyond the first.
#include "retouch/row_bands.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace {

// Below this much work per thread, starting a thread costs more than it saves.
constexpr uint64_t kBytesPerThread = 512 * 1024;

std::atomic<int> threadLimit{0};

}  // namespace

std::vector<RowBand> SplitRows(int rows, int threads) {
  std::vector<RowBand> bands;
  if (rows <= 0) return bands;
  int count = std::clamp(threads, 1, rows);
  int base = rows / count, taller = rows % count;
  int first = 0;
  for (int i = 0; i < count; ++i) {
    int height = base + (i < taller ? 1 : 0);
    bands.push_back({first, first + height});
    first += height;
  }
  return bands;
}

int ThreadsFor(uint64_t bytes) {
  int limit = threadLimit.load();
  uint64_t cores = limit > 0 ? uint64_t(limit) : std::max(1u, std::thread::hardware_concurrency());
  return int(std::clamp<uint64_t>(bytes / kBytesPerThread, 1, cores));
}

void SetRowThreadLimit(int threads) { threadLimit = std::max(0, threads); }

void ForEachRowBand(int rows, uint64_t bytes, const std::function<void(int, int)>& work) {
  std::vector<RowBand> bands = SplitRows(rows, ThreadsFor(bytes));
  if (bands.empty()) return;
  std::vector<std::thread> helpers;
  helpers.reserve(bands.size() - 1);
  for (size_t i = 1; i < bands.size(); ++i) {
    // Without another thread the band is simply worked here; the bytes come out the same.
    try {
      helpers.emplace_back(work, bands[i].first, bands[i].end);
    } catch (const std::system_error&) {
      work(bands[i].first, bands[i].end);
    }
  }
  work(bands[0].first, bands[0].end);
  for (std::thread& t : helpers) t.join();
}
