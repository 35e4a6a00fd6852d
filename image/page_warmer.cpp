#include "image/page_warmer.h"

#include <system_error>

namespace {

constexpr uint64_t kPage = 4096;
// Below this the kernel's zeroing costs less than a thread.
constexpr uint64_t kWorthAThread = uint64_t(4) << 20;

// Writes a zero (what the byte already holds) into every page that starts inside the run.
void WarmPages(uint8_t* bytes, uint64_t size) {
  uintptr_t start = reinterpret_cast<uintptr_t>(bytes);
  uintptr_t end = start + size;
  for (uintptr_t page = (start + kPage - 1) & ~(kPage - 1); page < end; page += kPage)
    *reinterpret_cast<volatile uint8_t*>(page) = 0;
}

}  // namespace

PageWarmer::PageWarmer(uint8_t* zeroBytes, uint64_t size) {
  if (!zeroBytes || size < kWorthAThread) return;
  try {
    thread_ = std::thread(WarmPages, zeroBytes, size);
  } catch (const std::system_error&) {
  }
}

PageWarmer::~PageWarmer() {
  if (thread_.joinable()) thread_.join();
}
