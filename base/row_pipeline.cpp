// The row pipeline's second thread and the hand-over of each finished row.
#include "base/row_pipeline.h"

#include <algorithm>
#include <system_error>

RowPipeline::RowPipeline(int rows, std::function<void(int)> make, bool twoThreads)
    : rows_(rows), make_(std::move(make)) {
  if (!twoThreads || rows_ <= 0) return;
  try {
    thread_ = std::thread(&RowPipeline::MakeRows, this);
  } catch (const std::system_error&) {
    // No thread to be had: WaitFor makes the rows.
  }
}

RowPipeline::~RowPipeline() {
  if (!thread_.joinable()) return;
  stop_.store(true);
  thread_.join();
}

// made_ is stored before wanted_ is read, and the taker stores wanted_ before it reads made_
// (all sequentially consistent): one of the two sees the other, so no wake-up is lost.
void RowPipeline::MakeRows() {
  for (int row = 0; row < rows_ && !stop_.load(std::memory_order_relaxed); ++row) {
    make_(row);
    made_.store(row + 1);
    if (row + 1 >= wanted_.load()) {
      std::lock_guard<std::mutex> lock(mutex_);
      rowsMade_.notify_one();
    }
  }
}

void RowPipeline::WaitFor(int row) {
  if (!thread_.joinable()) {
    for (int next = made_.load(); next <= row && next < rows_; made_.store(++next)) make_(next);
    return;
  }
  if (made_.load(std::memory_order_acquire) > row) return;
  int enough = std::min(row + kRowsPerWait, rows_ - 1) + 1;
  std::unique_lock<std::mutex> lock(mutex_);
  wanted_.store(enough);
  rowsMade_.wait(lock, [&] { return made_.load() >= enough; });
  wanted_.store(INT_MAX);
}
