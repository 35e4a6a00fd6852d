// PlaceDialog and StoreDialogPlace on window rectangles and the screen size.
#include "shell/dialog_placement.h"

#include "platform/graphics.h"
#include "shell/shell_state.h"

// Reads the dialog and main window rectangles and leaves the offset arithmetic to PlacedDialogRect
// and StoreDialogOffset. If either rectangle cannot be read, nothing is moved or stored.
void PlaceDialog(HWND dialog, DialogSize size) {
  RECT box, main;
  if (!GetWindowRect(dialog, box) || !GetWindowRect(TheShellState().mainWindow, main)) return;
  RECT placed = PlacedDialogRect(size, box, main, GetSystemMetrics(SM_CXSCREEN),
                                 GetSystemMetrics(SM_CYSCREEN));
  // SWP_NOSIZE makes the two zeros ignored, so the dialog keeps its size.
  SetWindowPos(dialog, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void StoreDialogPlace(HWND dialog, DialogSize size) {
  RECT box, main;
  if (!GetWindowRect(dialog, box) || !GetWindowRect(TheShellState().mainWindow, main)) return;
  StoreDialogOffset(size, box, main);
}
