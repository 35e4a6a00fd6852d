// Zero-filled blocks from calloc, so large pictures cost no page touching until used.
#include "image/block.h"

#include <cstring>
#include <limits>

Block Block::Allocate(uint64_t bytes) {
  Block b;
  if (bytes == 0 || bytes > std::numeric_limits<size_t>::max() / 2) return b;
  b.bytes_.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(bytes), 1)));
  if (b.bytes_) b.size_ = bytes;
  return b;
}

Block Block::Duplicate() const {
  if (!bytes_) return {};
  Block copy = Allocate(size_);
  if (copy) std::memcpy(copy.data(), data(), static_cast<size_t>(size_));
  return copy;
}
