// The formatting wrappers around ShowMessageBox.
#include "shell/messages.h"

#include <cstdarg>
#include <cstdio>

#include "base/texts.h"
#include "shell/message_box.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"

namespace {

// Turns printf-style calls into modal message boxes. The public functions differ in owner, icon
// and buttons; they all end in Show, which formats into a fixed buffer and returns the id of the
// button chosen.
constexpr size_t kTextBytes = 300;

// Full-screen view is left first, before the box opens. vsnprintf cuts an overlong text and still
// terminates it. The caller keeps ownership of args and ends it.
int Show(HWND owner, UINT style, const char* format, va_list args) {
  RunHook(TheShellHooks().leaveFullScreen);
  char text[kTextBytes];
  std::vsnprintf(text, sizeof text, format, args);
  return ShowMessageBox(owner, text, kProgramTitle, style);
}

HWND Main() { return TheShellState().mainWindow; }

}  // namespace

// A macro because va_start must run in the variadic function itself. It needs a last parameter
// named format and leaves result declared for the return.
#define OMBRIX_FORWARD(owner, style)           \
  va_list args;                                \
  va_start(args, format);                      \
  int result = Show(owner, style, format, args); \
  va_end(args)

int InfoMessage(const char* format, ...) {
  OMBRIX_FORWARD(Main(), MB_ICONASTERISK | MB_OK);
  return result;
}

int InfoMessageFor(HWND owner, const char* format, ...) {
  OMBRIX_FORWARD(owner, MB_ICONASTERISK | MB_OK);
  return result;
}

int WarnMessage(const char* format, ...) {
  OMBRIX_FORWARD(Main(), MB_ICONEXCLAMATION | MB_OK);
  return result;
}

int WarnMessageFor(HWND owner, const char* format, ...) {
  OMBRIX_FORWARD(owner, MB_ICONEXCLAMATION | MB_OK);
  return result;
}

int ConfirmOkCancel(const char* format, ...) {
  OMBRIX_FORWARD(Main(), MB_ICONQUESTION | MB_OKCANCEL);
  return result == IDOK ? 1 : 0;
}

int ConfirmOkCancelFor(HWND owner, const char* format, ...) {
  OMBRIX_FORWARD(owner, MB_ICONQUESTION | MB_OKCANCEL);
  return result == IDOK ? 1 : 0;
}

// IDYES, IDNO and IDCANCEL are all nonzero, so compare the answer with an id instead of testing it
// as true or false.
int AskYesNoCancel(const char* format, ...) {
  OMBRIX_FORWARD(Main(), MB_ICONQUESTION | MB_YESNOCANCEL);
  return result;
}

int AskYesNoCancelFor(HWND owner, const char* format, ...) {
  OMBRIX_FORWARD(owner, MB_ICONQUESTION | MB_YESNOCANCEL);
  return result;
}

int AskYesNo(const char* format, ...) {
  OMBRIX_FORWARD(Main(), MB_ICONQUESTION | MB_YESNO);
  return result;
}

int AskYesNoFor(HWND owner, const char* format, ...) {
  OMBRIX_FORWARD(owner, MB_ICONQUESTION | MB_YESNO);
  return result;
}

#undef OMBRIX_FORWARD

void ReportNoMemory(HWND owner) { WarnMessageFor(owner, kNotEnoughMemory); }

void ReportNoMemoryMain() { ReportNoMemory(Main()); }

// The path goes in as an argument, so a percent sign in it prints literally. The prefix takes 12
// characters, leaving 287 for the path.
void ReportShortFile(const char* path) { WarnMessage("Short file: %s", path); }
