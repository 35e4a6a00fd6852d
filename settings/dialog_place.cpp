// The placement arithmetic behind opening every dialog at its remembered offset.
#include "settings/dialog_place.h"

#include "settings/settings.h"

namespace {

// Pushes a start coordinate back so that [start, start + length) lies on [0, limit).
int ClampStart(int start, int length, int limit) {
  if (start < 0) return 0;
  // With a limit of 1024, a start of 900 and a length of 300 would end at 1200, so the start
  // becomes 724.
  if (start + length > limit) return limit - length;
  return start;
}

}  // namespace

Rect PlacedDialogRect(int offsetX, int offsetY, const Rect& dialog, const Rect& mainWindow,
                      int screenWidth, int screenHeight) {
  int width = dialog.right - dialog.left;
  int height = dialog.bottom - dialog.top;
  int x = ClampStart(mainWindow.left + offsetX, width, screenWidth);
  int y = ClampStart(mainWindow.top + offsetY, height, screenHeight);
  // Only the position is clamped; width and height carry over unchanged.
  return Rect{x, y, x + width, y + height};
}

Rect PlacedDialogRect(DialogSize size, const Rect& dialog, const Rect& mainWindow, int screenWidth,
                      int screenHeight) {
  const Settings& s = TheSettings();
  bool big = size == DialogSize::Big;
  // Both coordinates must come from the same pair that StoreDialogOffset writes for this size.
  return PlacedDialogRect(big ? s.bigDlgX : s.dlgX, big ? s.bigDlgY : s.dlgY, dialog, mainWindow,
                          screenWidth, screenHeight);
}

// The inverse of the placement sum: a dialog at 150 with the main window at 200 stores -50.
// Nothing is clamped here, as PlacedDialogRect does that on opening.
void StoreDialogOffset(DialogSize size, const Rect& dialog, const Rect& mainWindow) {
  Settings& s = TheSettings();
  bool big = size == DialogSize::Big;
  (big ? s.bigDlgX : s.dlgX) = dialog.left - mainWindow.left;
  (big ? s.bigDlgY : s.dlgY) = dialog.top - mainWindow.top;
}
