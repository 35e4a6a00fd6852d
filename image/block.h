// The picture's memory block: one owning, move-only, zero-filled run of bytes that can be far
// larger than 64 KB. "A block handed to Attach becomes the object's" is a move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

class Block {
 public:
  Block() = default;
  Block(Block&&) noexcept = default;
  Block& operator=(Block&&) noexcept = default;
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;

  // A zero-filled block of `bytes` bytes, or an empty block when memory is short.
  static Block Allocate(uint64_t bytes);

  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  uint64_t size() const { return size_; }
  explicit operator bool() const { return bytes_ != nullptr; }

  // A byte copy of the same size; empty for an empty block or when memory is short.
  Block Duplicate() const;
  void Reset() {
    bytes_.reset();
    size_ = 0;
  }

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint8_t, Free> bytes_;
  uint64_t size_ = 0;
};

// The design's free helpers, in terms of Block.
// AllocZeroedBlock: a zero-filled block; its data() is the "locked" pointer (null on failure).
inline uint8_t* AllocZeroedBlock(uint64_t bytes, Block& out) {
  out = Block::Allocate(bytes);
  return out.data();
}
inline void FreeBlock(Block& block) { block.Reset(); }
inline Block DuplicateBlock(const Block& block) { return block.Duplicate(); }
