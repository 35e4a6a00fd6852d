// The options whose change acts at once: each setter stores the value and brings the window,
// the picture or the toolbar in line with it.
#pragma once

// Switches the picture's undo copy on or off.
void SetEnableUndo(int on);
// Turning it on (from off) checks the quantizing options against the screen.
void SetAutoQuantize(int on);
// On fits the window to the picture.
void SetAutoResize(int on);
// The selection frame is drawn again with the new thickness.
void SetThickAreaFrame(int on);
// Shows or hides the scroll bars; with a picture the window is fitted again.
void SetShowSBars(int on);
// The toolbar shows or stops showing its legends.
void SetShowToolBarLegend(int on);
