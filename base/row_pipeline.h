// A two-stage row pipeline: rows made in order on a second thread are taken in order on the
// calling thread as soon as each is made. Each stage sees the rows in the same order as one
// thread doing both in turn, so what the stages compute does not depend on the threads.
#pragma once

#include <atomic>
#include <climits>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class RowPipeline {
 public:
  // Makes rows 0..rows-1 with `make(row)`, which must not throw. With `twoThreads` false, or
  // when no thread can be started, each row is made on the calling thread inside WaitFor.
  RowPipeline(int rows, std::function<void(int)> make, bool twoThreads);
  // Stops the second thread after the row it is making and waits for it.
  ~RowPipeline();
  RowPipeline(const RowPipeline&) = delete;
  RowPipeline& operator=(const RowPipeline&) = delete;

  // Returns once `row` and every row before it are made.
  void WaitFor(int row);

 private:
  void MakeRows();

  // A wait costs the second thread a wake-up call; waiting for a few rows at once keeps that
  // off most rows (the taking stage is expected to be the faster one).
  static constexpr int kRowsPerWait = 16;

  const int rows_;
  const std::function<void(int)> make_;
  std::atomic<int> made_{0};
  std::atomic<int> wanted_{INT_MAX};  // a waiting taker wakes once made_ reaches it
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable rowsMade_;
  std::thread thread_;
};
