// Zero-filled blocks from calloc, so large pictures cost no page touching until used; large
// ones ask for huge pages, which a reader fills with far fewer page faults.
#include "image/block.h"

#include <sys/mman.h>

#include <cstring>
#include <limits>

namespace {

constexpr uint64_t kHugePage = uint64_t(2) << 20;

// The whole huge pages inside a fresh block; a hint only, ignored where it is not supported.
void AdviseHugePages(uint8_t* bytes, uint64_t size) {
  if (size < 2 * kHugePage) return;
  uintptr_t start = (reinterpret_cast<uintptr_t>(bytes) + kHugePage - 1) & ~(kHugePage - 1);
  uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) & ~(kHugePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace

Block Block::Allocate(uint64_t bytes) {
  Block b;
  if (bytes == 0 || bytes > std::numeric_limits<size_t>::max() / 2) return b;
  b.bytes_.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(bytes), 1)));
  if (!b.bytes_) return b;
  b.size_ = bytes;
  AdviseHugePages(b.bytes_.get(), bytes);
  return b;
}

Block Block::Duplicate() const {
  if (!bytes_) return {};
  Block copy = Allocate(size_);
  if (copy) std::memcpy(copy.data(), data(), static_cast<size_t>(size_));
  return copy;
}
