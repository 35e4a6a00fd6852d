// The full-screen view: a bare window above every other one, covering the screen the main
// window is on, black, with the picture fitted (never enlarged) and centred. A left click, Esc,
// a lost capture and every message box end it; during a slideshow the right button and Enter
// show the next picture.
#pragma once

#include "platform/window.h"

inline constexpr const char* kFullScreenClass = "OmbrixFull";

// Registers the view's window class and has every message box end the view before it opens.
bool RegisterFullScreenClass();
LRESULT FULLWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Opens the view when it is not open; it stays closed when its window cannot be made.
void OpenFullScreen();
// Ends the view, puts the main menu back unless a job runs, and fits the main window.
void LeaveFullScreen();
// Opens the view when needed and draws the main picture on it now. When neither the stretched
// drawing nor a resampled copy can be drawn, the view ends with "Not enough memory !".
void PaintFullScreen();
// cmd::kFullScreen: refused while the user interface is locked.
void FullScreenCommand();

// Where a picture of `width` x `height` stands on a screen of the given size: its own size
// when it fits, else shrunk keeping its aspect; centred (client pixels, exclusive edges).
RECT FullScreenPlacement(int width, int height, int screenWidth, int screenHeight);
