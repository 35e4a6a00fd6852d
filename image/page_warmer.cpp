// The page warmer: MADV_POPULATE_WRITE over a block, on a thread of its own.
#include "image/page_warmer.h"

#include <sys/mman.h>

#include <system_error>

namespace {

constexpr uintptr_t kPage = 4096;
// Below this the kernel's zeroing costs less than a thread.
constexpr uint64_t kWorthAThread = uint64_t(4) << 20;
// Pages are asked for in steps of this many bytes.
constexpr uintptr_t kStep = uintptr_t(4) << 20;

// The pages wholly inside the run, faulted in writable without touching their bytes (so the
// caller's writes meanwhile are safe), from the end backwards: a caller filling the run from
// its start meets this thread about halfway. A kernel without the request leaves them to fault
// later.
void WarmPages(uint8_t* bytes, uint64_t size) {
#ifdef MADV_POPULATE_WRITE
  const uintptr_t start = (reinterpret_cast<uintptr_t>(bytes) + kPage - 1) & ~(kPage - 1);
  for (uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) & ~(kPage - 1); end > start;) {
    uintptr_t from = end - start > kStep ? end - kStep : start;
    if (madvise(reinterpret_cast<void*>(from), end - from, MADV_POPULATE_WRITE) != 0) return;
    end = from;
  }
#endif
}

}  // namespace

PageWarmer::PageWarmer(uint8_t* bytes, uint64_t size) {
  if (!bytes || size < kWorthAThread) return;
  try {
    thread_ = std::thread(WarmPages, bytes, size);
  } catch (const std::system_error&) {
  }
}

PageWarmer::~PageWarmer() {
  if (thread_.joinable()) thread_.join();
}
