// DEVCAPSDLGPROC: dialog 39 shows the screen's capabilities; the palette values only on a
// palette screen.
#include <string>

#include "platform/dialog.h"
#include "platform/graphics.h"
#include "settings/ui/options_commands.h"
#include "shell/app.h"

namespace {

// Shows the screen's capabilities from two tables, one of numbers and one of yes/no raster bits,
// with the clipping text handled apart. DEVCAPSDLGPROC offers each message to the shared tail
// first and itself acts on WM_INITDIALOG alone, where it places the dialog and calls Show. Nothing
// is stored, so accepting just closes the dialog.
constexpr int kHelpContext = 68;
constexpr const char* kNotPalette = "-----";

struct NumberRow {
  int id;
  DeviceCap cap;
  bool paletteOnly;
};
constexpr NumberRow kNumbers[] = {
    {kCapsDriverVersion, DRIVERVERSION, false}, {kCapsHorizontalPixels, HORZRES, false},
    {kCapsVerticalPixels, VERTRES, false},      {kCapsBitsPerPixel, BITSPIXEL, false},
    {kCapsPlanes, PLANES, false},               {kCapsColourEntries, NUMCOLORS, false},
    {kCapsPaletteEntries, SIZEPALETTE, true},   {kCapsReservedEntries, NUMRESERVED, true},
    {kCapsColourResolution, COLORRES, true},
};

struct RasterRow {
  int id;
  int bit;
};
constexpr RasterRow kRasterBits[] = {
    {kCapsPaletteDevice, RC_PALETTE},
    {kCapsDiBitmaps, RC_DI_BITMAP},
    {kCapsLargeBitmaps, RC_BITMAP64},
};

// Indexed by the clipping value itself, so the order of the texts matters: 0, 1, 2.
constexpr const char* kClipTexts[] = {"NO CLIP", "RECTS", "REGNS"};

// A negative capability appears as a large number: -1 shows as 4294967295 with a 32-bit int.
std::string Unsigned(int value) { return std::to_string(static_cast<unsigned>(value)); }

void Show(HWND dialog) {
  int raster = GetDeviceCaps(RASTERCAPS);
  // Decided once, before the loop, because it governs every paletteOnly row.
  bool palette = (raster & RC_PALETTE) != 0;
  for (const NumberRow& row : kNumbers)
    SetDlgItemText(dialog, row.id, row.paletteOnly && !palette ? kNotPalette : Unsigned(GetDeviceCaps(row.cap)));
  for (const RasterRow& row : kRasterBits) SetDlgItemText(dialog, row.id, raster & row.bit ? "YES" : "NO");
  // Any other clipping value leaves the template's text.
  unsigned clip = static_cast<unsigned>(GetDeviceCaps(CLIPCAPS));
  // The unsigned value lets one comparison reject negative numbers too.
  if (clip < std::size(kClipTexts)) SetDlgItemText(dialog, kCapsClipping, kClipTexts[clip]);
}

void Accept(HWND dialog) { EndDialog(dialog, IDOK); }

constexpr DialogTail kTail = {Accept, IDOK, kHelpContext, DialogSize::Big};

}  // namespace

intptr_t DEVCAPSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  if (message != WM_INITDIALOG) return FALSE;
  PlaceDialog(dialog, DialogSize::Big);
  Show(dialog);
  return TRUE;
}

void DeviceCapsCommand() { RunDialog(kDeviceCapsDialog, MainWindow(), DEVCAPSDLGPROC); }
