// Until the picker dialogs exist, both pickers answer Cancel and leave the colour alone.
#include "retouch/ui/colour_pickers.h"

#include "platform/messages.h"

int PickColor24(HWND, RgbQuad&, bool) { return IDCANCEL; }

int PickPaletteEntry(HWND, int&, bool) { return IDCANCEL; }
