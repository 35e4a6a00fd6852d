// Where dialogs open: at a remembered offset from the main window's top-left corner, kept on
// the screen. Small and large dialogs remember separate offsets.
#pragma once

#include "base/rect.h"

enum class DialogSize { Small, Big };

// The rectangle a dialog (`dialog`, only its size counts) moves to when it opens: the stored
// offset plus the main window's corner, then pushed back onto a screen of the given size (a
// negative coordinate becomes 0, one that would pass the far edge puts the dialog flush with it).
Rect PlacedDialogRect(int offsetX, int offsetY, const Rect& dialog, const Rect& mainWindow,
                      int screenWidth, int screenHeight);
// The same with the offset stored for dialogs of this size ("DlgX"/"DlgY" or "BigDlgX"/"BigDlgY").
Rect PlacedDialogRect(DialogSize size, const Rect& dialog, const Rect& mainWindow, int screenWidth,
                      int screenHeight);

// Remembers the dialog's position relative to the main window as the offset for its size.
void StoreDialogOffset(DialogSize size, const Rect& dialog, const Rect& mainWindow);
