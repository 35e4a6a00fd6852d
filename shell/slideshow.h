// One step of a slideshow, and the Slideshow Options dialog (37) that sets how the steps go.
#pragma once

#include "platform/window.h"

// After a picture of a slideshow loaded: shows it full screen (a minimized main window is first
// restored when "PopupIcon" is on, and otherwise shows nothing) or fits the window to it; then,
// unless it was the last picture and the show does not cycle, waits for the next one.
void ShowSlideshowStep(bool lastFile);

// Runs dialog 37 owned by `owner` (null: the main window). OK stores the choices in the
// settings (in memory); Cancel changes nothing.
void SlideshowOptionsDialog(HWND owner);
// cmd::kSlideshowOptions.
void SlideshowOptionsCommand();

intptr_t SLIDEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
