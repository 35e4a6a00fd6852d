// The page warmer: a fresh block's pages are in once it is done, and neither the block's bytes
// nor what the caller wrote meanwhile are changed.
#include "image/page_warmer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kBytes = size_t(24) << 20;

// How many of the pages wholly inside [bytes, bytes + size) are resident.
size_t ResidentPages(uint8_t* bytes, size_t size, size_t* pages) {
  const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  uintptr_t start = (reinterpret_cast<uintptr_t>(bytes) + page - 1) & ~(page - 1);
  uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) & ~(page - 1);
  std::vector<unsigned char> in((end - start) / page);
  *pages = in.size();
  if (mincore(reinterpret_cast<void*>(start), end - start, in.data()) != 0) return 0;
  size_t resident = 0;
  for (unsigned char p : in) resident += p & 1;
  return resident;
}

// A fresh anonymous mapping: no page is in until something faults it.
struct FreshMapping {
  FreshMapping() {
    void* p = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    bytes = p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
  }
  ~FreshMapping() {
    if (bytes) munmap(bytes, kBytes);
  }
  uint8_t* bytes;
};

// Whether this kernel takes the request at all (Linux 5.14 on).
bool KernelPopulates() {
#ifdef MADV_POPULATE_WRITE
  FreshMapping probe;
  return probe.bytes && madvise(probe.bytes, 4096, MADV_POPULATE_WRITE) == 0;
#else
  return false;
#endif
}

TEST(PageWarmer, FaultsInEveryPageOfAFreshBlock) {
  if (!KernelPopulates()) GTEST_SKIP() << "this kernel cannot populate pages on request";
  FreshMapping block;
  ASSERT_NE(block.bytes, nullptr);
  size_t pages = 0;
  ASSERT_EQ(ResidentPages(block.bytes, kBytes, &pages), 0u);
  { PageWarmer warmer(block.bytes, kBytes); }
  EXPECT_EQ(ResidentPages(block.bytes, kBytes, &pages), pages);
}

TEST(PageWarmer, KeepsTheBytesAndWhatTheCallerWritesMeanwhile) {
  FreshMapping block;
  ASSERT_NE(block.bytes, nullptr);
  for (size_t i = 0; i < kBytes / 2; ++i) block.bytes[i] = uint8_t(i * 7 + 1);
  {
    PageWarmer warmer(block.bytes, kBytes);
    for (size_t i = kBytes / 2; i < kBytes; ++i) block.bytes[i] = uint8_t(i * 13 + 5);
  }
  for (size_t i = 0; i < kBytes; ++i) {
    uint8_t expected = i < kBytes / 2 ? uint8_t(i * 7 + 1) : uint8_t(i * 13 + 5);
    ASSERT_EQ(block.bytes[i], expected) << "byte " << i;
  }
}

}  // namespace
