// The program-wide host pointer and its silent default.
#include "base/ui_host.h"

#include "base/process_record.h"

namespace {
UiHost silentHost;
UiHost* currentHost = &silentHost;
// Each test starts with the silent host.
[[maybe_unused]] const bool registered = (RegisterRecordReset([] { SetHost(nullptr); }), true);
}  // namespace

UiHost& Host() { return *currentHost; }

void SetHost(UiHost* host) { currentHost = host ? host : &silentHost; }
