// The program-wide host pointer and its silent default.
#include "base/ui_host.h"

namespace {
UiHost silentHost;
UiHost* currentHost = &silentHost;
}  // namespace

UiHost& Host() { return *currentHost; }

void SetHost(UiHost* host) { currentHost = host ? host : &silentHost; }
