// The toolbar: a narrow window of 32 buttons standing outside the main window's left or right
// edge and following it, or collapsed into one button in its caption; each button posts its
// menu command and is grayed with it. A yellow legend names the button the mouse rests on.
#pragma once

#include "platform/window.h"

inline constexpr const char* kToolbarClass = "OmbrixTools";
inline constexpr const char* kLegendClass = "ToolBarLegend";

// Creates both windows, their timer and images; false when any of it fails.
bool CreateToolbar(bool collapsed, bool onLeft);
// After the main window is shown: placing works from now on.
void MarkToolbarReady();
void ShowToolbar();
void HideToolbar();
void LockToolbar();
void UnlockToolbar();
// Grays the buttons whose menu items are grayed, and back.
void RefreshToolbarButtons();
void SetToolbarJpegButton(int state);
// The collapsed and side settings changed: the toolbar takes them at once.
void ApplyToolbarLayout(bool collapsed, bool onLeft);
void DestroyToolbar();
bool ToolbarCollapsed();
bool ToolbarOnLeft();
// The shell's hooks reach the toolbar from now on.
void InstallToolbarHooks();

LRESULT TOOLBARWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT LEGENDWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Inside the toolbar, for its window procedures.
void PlaceToolbar();
void DrawToolbarButton(HDC dc, int index, bool pressed);
void RedrawToolbarButton(int index, bool pressed);
void PaintToolbar(HDC dc);
void ShowLegendFor(int index);
void HideLegend();
void ToolbarTimerTick();
