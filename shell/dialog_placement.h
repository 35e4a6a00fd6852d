// Dialogs open at a remembered offset from the main window, kept on the screen; every move of
// a dialog remembers its new offset.
#pragma once

#include "platform/window.h"
#include "settings/dialog_place.h"

// Called by a dialog procedure when its dialog opens.
void PlaceDialog(HWND dialog, DialogSize size);
// Called by the same dialog procedure on every WM_MOVE.
void StoreDialogPlace(HWND dialog, DialogSize size);
