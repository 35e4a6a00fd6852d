// The Retouch menu's commands without a dialog of their own: Grayscale, Negative and the
// palette-entry edit.
#pragma once

// The whole picture becomes gray, or its negative; undoable.
void GrayscaleCommand();
void NegativeCommand();
// EditPaletteEntry: one entry of a palette picture's palette is picked from the grid and its
// colour edited with the bars, shown on the picture as it changes.
void EditPaletteEntry();
