// Thumbnails of a contact sheet's JPEG files made ahead on worker threads while the calling
// thread places them in sheet order. A worker reads its file unattended and resamples it as the
// calling thread would (the resize-on-load rule, then the cell's size), so its thumbnail has
// the same bytes. A file the unattended read turns down is left to the calling thread's normal
// load, which shows its messages and questions in their order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "formats/jpeg_bridge.h"

class DIBImage;

// One file for a worker, every choice taken on the calling thread beforehand.
struct ThumbnailOrder {
  size_t cell;  // its index on the sheet
  std::string path;
  JpegDecodeParams params;  // a colour map it points to outlives the workers
  int width;                // the thumbnail's size
  int height;
};

// What every order shares: the pixel ceiling and the resize-on-load rule with its screen box.
struct ThumbnailConditions {
  uint64_t pixelCeiling = 0;
  int resizeOnLoad = 0;
  int screenWidth = 0;
  int screenHeight = 0;
};

enum class ThumbnailOutcome {
  Ready,      // the thumbnail is handed over
  Declined,   // no order, or the worker turned the file down: the normal load takes it
  Cancelled,  // the pump reported a cancel while waiting
};

class ThumbnailWorkers {
 public:
  // Starts up to `threads` workers over the orders (none for an empty list); `cells` is the
  // sheet's cell count.
  ThumbnailWorkers(size_t cells, std::vector<ThumbnailOrder> orders,
                   ThumbnailConditions conditions, int threads);
  // Stops the workers (a read under way ends at its next progress step) and waits for them.
  ~ThumbnailWorkers();
  ThumbnailWorkers(const ThumbnailWorkers&) = delete;
  ThumbnailWorkers& operator=(const ThumbnailWorkers&) = delete;

  // Cell `cell`'s outcome, once its worker is done. A cell with an order first runs `pump`,
  // and again every few milliseconds while it waits; its false ends the wait as Cancelled.
  ThumbnailOutcome Take(size_t cell, const std::function<bool()>& pump,
                        std::unique_ptr<DIBImage>& thumbnail);

 private:
  enum class State { Unordered, Waiting, Ready, Declined };
  struct Slot {
    State state = State::Unordered;
    std::unique_ptr<DIBImage> thumbnail;
  };

  void Work();
  std::unique_ptr<DIBImage> Make(const ThumbnailOrder& order) const;
  void Deliver(size_t cell, std::unique_ptr<DIBImage> thumbnail);

  std::vector<ThumbnailOrder> orders_;
  ThumbnailConditions conditions_;
  std::vector<Slot> slots_;
  std::atomic<size_t> nextOrder_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable delivered_;
  std::vector<std::thread> threads_;
};

// How many workers a sheet of `orders` JPEG files is given: the machine's cores (or the limit
// below), never more than the files; 0 or 1 means the calling thread does all.
int ThumbnailThreadsFor(size_t orders);
// At most `threads` workers from now on; 0 means the machine's cores, 1 none at all.
void SetContactSheetThreads(int threads);
