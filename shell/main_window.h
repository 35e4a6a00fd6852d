// The main window of class OMBRIX and the orderly exit.
#pragma once

#include "platform/window.h"

inline constexpr const char* kMainWindowClass = "OMBRIX";

LRESULT MAINWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The orderly exit; runs once, a second call does nothing.
void ShutDown();
