// The selection area's own steps shared by its mouse handling and its facade entries.
#pragma once

#include "platform/types.h"

// Timer 2: the area's tracking step and marching frame.
constexpr UINT kAreaTimer = 2;
constexpr UINT kAreaTimerMs = 100;

// Ends the area: its timer stops, it is attached and undefined, its frame is taken away; the
// rectangle keeps its last value.
void EndArea();
// The area's rectangle in client pixels (right and bottom exclusive).
RECT AreaClientRect(const RECT& area);
// Repaints a client rectangle now, without erasing.
void RepaintNow(const RECT& client);
// The main window's caption while the area is made or moved.
void ShowAreaCaption();
// The answers of the selection area to the shell: an exchanged picture (Undo) and a changed
// frame thickness.
void InstallSelectionHooks();
