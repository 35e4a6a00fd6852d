// Faulting in the fresh pages of a picture's block on a second thread, so that the kernel
// zeroes them while the calling thread does other work (counting the colours of the picture a
// copy is made from) rather than when each page is first written.
#pragma once

#include <cstdint>
#include <thread>

class PageWarmer {
 public:
  // Starts on a big run of bytes; the bytes are not changed, and the caller may write them
  // meanwhile. Does nothing for a small run, or where the system cannot do it.
  PageWarmer(uint8_t* bytes, uint64_t size);
  // Waits until every page is in.
  ~PageWarmer();
  PageWarmer(const PageWarmer&) = delete;
  PageWarmer& operator=(const PageWarmer&) = delete;

 private:
  std::thread thread_;
};
