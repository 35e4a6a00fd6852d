// The message and question wrappers every part of the program uses: each first ends the
// full-screen view, formats its text with the printf rules (at most 299 characters; longer
// texts are cut), uses the program title as caption and the main window as owner unless an
// owner is given.
#pragma once

#include "platform/window.h"

#define OMBRIX_PRINTF(f, a) __attribute__((format(printf, f, a)))

int InfoMessage(const char* format, ...) OMBRIX_PRINTF(1, 2);
int InfoMessageFor(HWND owner, const char* format, ...) OMBRIX_PRINTF(2, 3);
int WarnMessage(const char* format, ...) OMBRIX_PRINTF(1, 2);
int WarnMessageFor(HWND owner, const char* format, ...) OMBRIX_PRINTF(2, 3);
// 1 when OK, else 0.
int ConfirmOkCancel(const char* format, ...) OMBRIX_PRINTF(1, 2);
int ConfirmOkCancelFor(HWND owner, const char* format, ...) OMBRIX_PRINTF(2, 3);
// IDYES, IDNO or IDCANCEL.
int AskYesNoCancel(const char* format, ...) OMBRIX_PRINTF(1, 2);
int AskYesNoCancelFor(HWND owner, const char* format, ...) OMBRIX_PRINTF(2, 3);
// IDYES or IDNO (closing the box gives IDCANCEL, which callers treat as No).
int AskYesNo(const char* format, ...) OMBRIX_PRINTF(1, 2);
int AskYesNoFor(HWND owner, const char* format, ...) OMBRIX_PRINTF(2, 3);
// "Not enough memory !" as a warning.
void ReportNoMemory(HWND owner);
void ReportNoMemoryMain();
// "Short file: %s" as a warning.
void ReportShortFile(const char* path);

#undef OMBRIX_PRINTF
