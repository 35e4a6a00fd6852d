// The program-wide host pointer, its silent default, and the hosts of single threads.
#include "base/ui_host.h"

#include "base/process_record.h"

namespace {
UiHost silentHost;
UiHost* currentHost = &silentHost;
thread_local UiHost* threadHost = nullptr;
// Each test starts with the silent host.
[[maybe_unused]] const bool registered = (RegisterRecordReset([] { SetHost(nullptr); }), true);
}  // namespace

UiHost& Host() { return threadHost ? *threadHost : *currentHost; }

void SetHost(UiHost* host) { currentHost = host ? host : &silentHost; }

ThreadHostScope::ThreadHostScope(UiHost& host) : previous_(threadHost) { threadHost = &host; }

ThreadHostScope::~ThreadHostScope() { threadHost = previous_; }
