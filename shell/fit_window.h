// Fitting the main window to its picture and placing it where "PosMode" says.
#pragma once

#include "shell/window_fit.h"

// The window and screen measures of the platform now.
FitMetrics CurrentFitMetrics();
// Sizes the window to the picture ("AutoResize"), sets the view's scroll ranges and pages,
// places the window and repaints it. Does nothing while a fit is already running, and leaves
// a minimized window alone unless "PopupIcon" is on.
void FitWindowToPicture();
// Moves the fitting target for a window of ww x wh by the placement mode.
void PlaceWindow(int ww, int wh);
// Measures the window widths that show the menu's full titles and its one-letter titles (menu
// 7) on one line (start-up, before the window first shows).
void MeasureMenuWidths();
// The main menu's popups titled "&F" ... "&H", or back to "&File" ... "&Help".
void UseShortMenuTitles();
void UseLongMenuTitles();
