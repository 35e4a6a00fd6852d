// Splitting the rows of a picture into bands worked on by several threads. The bands cover
// every row exactly once and each row is worked by one thread, so a per-pixel operation gives
// the same bytes as on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct RowBand {
  int first;  // first row
  int end;    // one past the last row
  friend bool operator==(const RowBand&, const RowBand&) = default;
};

// `rows` rows in at most `threads` bands of nearly equal height (earlier bands one row taller
// when it does not divide); no empty band.
std::vector<RowBand> SplitRows(int rows, int threads);

// How many threads a pass over `bytes` bytes of pixels is worth: one for small pictures, up to
// the machine's cores (or the limit below) for large ones.
int ThreadsFor(uint64_t bytes);

// At most `threads` threads per pass from now on; 0 means the machine's cores.
void SetRowThreadLimit(int threads);

// Runs work(first, end) for each band of SplitRows(rows, ThreadsFor(bytes)), the first band on
// the calling thread (and any band whose thread cannot be started); returns when all are done.
// `work` must not throw.
void ForEachRowBand(int rows, uint64_t bytes, const std::function<void(int, int)>& work);
