// The two colour pickers that the palette-entry command, the background colour, Add Text and
// the contact sheet share: "Select 24-bit Color" and "Select Color Palette Entry".
#pragma once

#include "base/rgb_quad.h"
#include "platform/types.h"

struct PaletteEntryEdit;

// Edits `colour` (blue, green, red, reserved) with three bars. IDOK or IDCANCEL; `colour`
// holds the dialog's last colour on return. `placed`: opened by a menu command, so the dialog
// is placed and remembers its place; from another dialog it keeps its template's position.
int PickColor24(HWND owner, RgbQuad& colour, bool placed = false);
// The same in palette-entry mode: the bars start at the colour of the edit's entry and every
// move is written into that entry of the picture and shown at once. Ending the edit (keeping
// or restoring the colour) is the caller's.
int PickColor24(HWND owner, PaletteEntryEdit& edit, bool placed = false);
// Picks an entry of the main picture's palette from a grid. IDOK or IDCANCEL; a start index
// outside the palette becomes 0.
int PickPaletteEntry(HWND owner, int& index, bool placed = false);
