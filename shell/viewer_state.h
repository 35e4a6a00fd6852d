// The viewer's own state beside ShellState: the file names behind the caption, the repaint
// and crop guards, the window fitting state and the view's scroll positions.
#pragma once

#include <string>

#include "shell/caption.h"

struct ViewerState {
  std::string currentPath = kUntitled;  // the picture's file, or "UNTITLED"
  std::string displayName = kUntitled;  // its name and extension
  std::string progressPath;             // the file being loaded or saved
  std::string progressName;
  int splitRepaintDepth = 0;  // painting keeps the caption while a split repaint runs
  int cropGuard = 0;
  int fitGuard = 0;
  int targetX = 0, targetY = 0;  // where fitting puts the window
  // Window widths that show the menu's full titles and its one-letter titles on one line,
  // measured once at start-up; whether the one-letter titles are shown.
  int longMenuWidth = 0, shortMenuWidth = 0;
  bool shortTitles = false;

  // The view scroller. With the bars shown, positions and maximums live in the window's own
  // scroll bars; with them hidden, here.
  int hPage = 0, vPage = 0;
  int hPos = 0, vPos = 0;
  int hMax = 0, vMax = 0;
  int barsShown = 1;
  int hWheel = 0, vWheel = 0;  // wheel turns short of a notch
};

ViewerState& TheViewerState();
