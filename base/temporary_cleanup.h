// Named temporary files that must not outlive the process: SIGINT, SIGTERM and SIGHUP remove
// them before the signal takes its usual course.
#pragma once

#include <string>

// Registers `path` for removal by those signals; the handlers are installed on first use,
// for each signal that is not ignored. False when no slot is free (the file then only goes
// away through the normal paths).
bool RememberTemporary(const std::string& path);
// Unregisters `path` (after it was renamed into place or removed).
void ForgetTemporary(const std::string& path);
