// A fixed table of paths that a signal handler can walk with nothing but unlink: no
// allocation, no locks, only atomics and async-signal-safe calls.
#include "base/temporary_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

constexpr int kSlots = 16;
constexpr size_t kPathBytes = 4096;

struct Slot {
  std::atomic<bool> used{false};
  char path[kPathBytes];
};

Slot slots[kSlots];
std::mutex slotsMutex;  // for the writers; the handler only reads

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[std::size(kSignals)];

void RemoveTemporaries() {
  for (Slot& slot : slots) {
    if (slot.used.load()) unlink(slot.path);
  }
}

void OnSignal(int signal, siginfo_t* info, void* context) {
  RemoveTemporaries();
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    if (kSignals[i] != signal) continue;
    const struct sigaction& before = previous[i];
    if (before.sa_flags & SA_SIGINFO) {
      before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
      before.sa_handler(signal);
    } else {
      // The default action: put it back and let the signal, blocked while we run, end us.
      sigaction(signal, &before, nullptr);
      raise(signal);
    }
  }
}

void InstallHandlers() {
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous[i]);
    if (!(previous[i].sa_flags & SA_SIGINFO) && previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction ours {};
    ours.sa_sigaction = OnSignal;
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&ours.sa_mask);
    sigaction(kSignals[i], &ours, nullptr);
  }
}

}  // namespace

bool RememberTemporary(const std::string& path) {
  if (path.size() >= kPathBytes) return false;
  std::lock_guard lock(slotsMutex);
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  for (Slot& slot : slots) {
    if (slot.used.load()) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.used.store(true);
    return true;
  }
  return false;
}

void ForgetTemporary(const std::string& path) {
  std::lock_guard lock(slotsMutex);
  for (Slot& slot : slots) {
    if (slot.used.load() && path == slot.path) slot.used.store(false);
  }
}
