// The contact sheet's worker threads: unattended JPEG reads resampled into their cells, handed
// to the calling thread in sheet order.
#include "batch/contact_thumbnails.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "base/process_record.h"
#include "base/ui_host.h"
#include "formats/jpeg_codec.h"
#include "image/dib_image.h"

namespace {

// How long the calling thread waits for a thumbnail between two pumps of its messages.
constexpr std::chrono::milliseconds kPumpEvery{10};

int threadLimit = 0;
[[maybe_unused]] const bool registered = (RegisterRecordReset([] { threadLimit = 0; }), true);

}  // namespace

ThumbnailWorkers::ThumbnailWorkers(size_t cells, std::vector<ThumbnailOrder> orders,
                                   ThumbnailConditions conditions, int threads)
    : orders_(std::move(orders)), conditions_(conditions), slots_(cells) {
  if (orders_.empty()) return;
  for (const ThumbnailOrder& order : orders_) slots_[order.cell].state = State::Waiting;
  for (int i = 0; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // the workers already started take every order
    }
  }
  if (threads_.empty())
    for (const ThumbnailOrder& order : orders_) slots_[order.cell].state = State::Unordered;
}

ThumbnailWorkers::~ThumbnailWorkers() {
  stop_ = true;
  for (std::thread& thread : threads_) thread.join();
}

ThumbnailOutcome ThumbnailWorkers::Take(size_t cell, const std::function<bool()>& pump,
                                        std::unique_ptr<DIBImage>& thumbnail) {
  std::unique_lock<std::mutex> lock(mutex_);
  Slot& slot = slots_[cell];
  if (slot.state == State::Unordered) return ThumbnailOutcome::Declined;
  // Pumped at least once per file, as its load on this thread would.
  auto done = [&slot] { return slot.state != State::Waiting; };
  do {
    lock.unlock();
    bool goOn = pump();
    lock.lock();
    if (!goOn) return ThumbnailOutcome::Cancelled;
  } while (!delivered_.wait_for(lock, kPumpEvery, done));
  if (slot.state == State::Declined) return ThumbnailOutcome::Declined;
  thumbnail = std::move(slot.thumbnail);
  return ThumbnailOutcome::Ready;
}

void ThumbnailWorkers::Work() {
  // Whatever the pictures tell the host stays on this thread.
  UiHost quiet;
  ThreadHostScope ownHost(quiet);
  for (;;) {
    size_t next = nextOrder_++;
    if (next >= orders_.size() || stop_) return;
    const ThumbnailOrder& order = orders_[next];
    Deliver(order.cell, Make(order));
  }
}

std::unique_ptr<DIBImage> ThumbnailWorkers::Make(const ThumbnailOrder& order) const {
  auto image = std::make_unique<DIBImage>();
  image->EnableUndo(false);
  const ThumbnailConditions& c = conditions_;
  if (!JpegReadUnattended(*image, order.path, order.params, c.pixelCeiling, stop_) ||
      !image->FitToScreenBox(c.resizeOnLoad, c.screenWidth, c.screenHeight) ||
      !image->Resize(order.width, order.height))
    return nullptr;
  return image;
}

void ThumbnailWorkers::Deliver(size_t cell, std::unique_ptr<DIBImage> thumbnail) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Slot& slot = slots_[cell];
    slot.state = thumbnail ? State::Ready : State::Declined;
    slot.thumbnail = std::move(thumbnail);
  }
  delivered_.notify_all();
}

int ThumbnailThreadsFor(size_t orders) {
  int limit = threadLimit > 0 ? threadLimit : int(std::thread::hardware_concurrency());
  return int(std::min<size_t>(size_t(std::max(limit, 1)), orders));
}

void SetContactSheetThreads(int threads) { threadLimit = threads; }
