// KEYNAMEDLGPROC: renaming a macro retouch in dialog 53, the template the filters' rename
// dialog uses, under its own caption. The old name is shown, the new one typed; OK with an
// empty name does nothing.
#pragma once

#include <string>

#include "platform/window.h"

struct KeyNameRequest {
  const char* caption;  // "Rename macro retouch", ...
  std::string name;     // in: the old name; out: the new one after OK
  int maxChars;         // the longest name that can be typed
  int helpContext;
};

// True when the user gave a new name with OK.
bool AskKeyName(HWND owner, KeyNameRequest& request);
