// Faulting in the fresh, zero-filled pages of a picture's pixels on a second thread, so that the
// kernel zeroes them while the calling thread does other work (counting the colours) rather
// than when the pixels are first written.
#pragma once

#include <cstdint>
#include <thread>

class PageWarmer {
 public:
  // Starts on a big run of zero bytes that no one else touches until this object is gone; does
  // nothing for a small one or when no thread can be started.
  PageWarmer(uint8_t* zeroBytes, uint64_t size);
  // Waits until every page is in.
  ~PageWarmer();
  PageWarmer(const PageWarmer&) = delete;
  PageWarmer& operator=(const PageWarmer&) = delete;

 private:
  std::thread thread_;
};
