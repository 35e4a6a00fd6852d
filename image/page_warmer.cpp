#include "image/page_warmer.h"

#include <sys/mman.h>

#include <system_error>

namespace {

constexpr uintptr_t kPage = 4096;
// Below this the kernel's zeroing costs less than a thread.
constexpr uint64_t kWorthAThread = uint64_t(4) << 20;

// The pages wholly inside the run, faulted in writable without touching their bytes (so the
// caller's writes meanwhile are safe). A kernel without the request leaves them to fault later.
void WarmPages(uint8_t* bytes, uint64_t size) {
  uintptr_t start = (reinterpret_cast<uintptr_t>(bytes) + kPage - 1) & ~(kPage - 1);
  uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) & ~(kPage - 1);
#ifdef MADV_POPULATE_WRITE
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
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
