// The tone retouch dialogs: gamma correction, colour balance, contrast, exp, log and sineh, and
// the HSV and YCbCr adjustments. One procedure runs them all from a table of what each dialog
// shows (title, bars, letters, ranges) and which retouch its values drive.
#pragma once

#include <array>
#include <cstdint>

#include "platform/window.h"
#include "retouch/retouch_context.h"

using ToneValues = std::array<int, 3>;

struct ToneBar {
  const char* letter;
  int minimum, maximum;
};

struct ToneDialogSpec {
  int command;
  ToneDialogKind kind;
  int templateId;
  const char* title;
  int bars;  // 1 or 3; the start value of every bar is 0, which changes nothing
  std::array<ToneBar, 3> bar;
  int page;
  void (*apply)(RetouchContext& context, const ToneValues& values);
};

// The dialog of a menu command, or null.
const ToneDialogSpec* ToneDialogForCommand(int command);

// Runs the dialog of `spec` on the running TheRetouchContext(): previews go into the picture,
// OK (IDOK) leaves the values shown applied, Cancel and closing (IDCANCEL) leave it to the
// caller to put the picture back.
intptr_t RunToneDialog(const ToneDialogSpec& spec);

intptr_t TONEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The menu command `command` (174, 176-182): the whole picture through the command's dialog,
// kept with an undo snapshot on OK, put back bit for bit on Cancel.
void ToneRetouchCommand(int command);
