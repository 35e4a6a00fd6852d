// Dialog template 38, "Color Depth": the kind of picture, the palette choices with the custom
// colour count, and the dithering check box.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Keeps one dialog as a table that is built on the first call of ColourDepthDialogs and shared by
// later ones. Item order and WS_GROUP split the radio buttons into two independent sets, the kind
// of picture and the four palette choices.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind E = ControlKind::Edit;
// Windows clears the other automatic radio buttons of the same group on a click, so the WS_GROUP
// on the group box and on the count edit must stay: they end the two sets.
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;

}  // namespace

const std::vector<DialogTemplate>& ColourDepthDialogs() {
  // A single & in a caption marks the access key and && draws one ampersand, so "&Black && White."
  // reads "Black & White." on screen.
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kColourDepth, "Color Depth", 40, 30, 206, 150,
       {
           {B, kTrueColorButton, "&True color image", 8, 8, 100, 12, kRadio | WS_GROUP},
           {B, kPaletteButton, "&Palette image", 8, 22, 100, 12, kRadio},
           {B, -1, "Palette creation and quantizing options:", 8, 38, 152, 84, BS_GROUPBOX | WS_GROUP},
           {B, kColors256Button, "&256 colors (including Windows palette).", 14, 50, 144, 12, kRadio | WS_GROUP},
           {B, kWindows16Button, "&Windows palette (16 colors).", 14, 64, 144, 12, kRadio},
           {B, kBlackWhiteButton, "&Black && White.", 14, 78, 144, 12, kRadio},
           {B, kCustomButton, "&Custom number of colors:", 14, 92, 98, 12, kRadio},
           {E, kCustomCountEdit, "256", 114, 91, 40, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},
           {B, kDitherCheck, "Enable Floyd-Steinberg &Dithering", 8, 130, 152, 12, BS_AUTOCHECKBOX | WS_GROUP},
           {B, IDOK, "OK", 168, 8, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 168, 26, 32, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 168, 44, 32, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
