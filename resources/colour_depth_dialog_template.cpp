// Dialog template 38, "Color Depth": the kind of picture, the palette choices with the custom
// colour count, and the dithering check box.
#include "resources/resource_tables.h"

namespace {

constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind E = ControlKind::Edit;
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;

}  // namespace

const std::vector<DialogTemplate>& ColourDepthDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {38, "Color Depth", 40, 30, 206, 150,
       {
           {B, 101, "&True color image", 8, 8, 100, 12, kRadio | WS_GROUP},
           {B, 102, "&Palette image", 8, 22, 100, 12, kRadio},
           {B, -1, "Palette creation and quantizing options:", 8, 38, 152, 84, BS_GROUPBOX | WS_GROUP},
           {B, 105, "&256 colors (including Windows palette).", 14, 50, 144, 12, kRadio | WS_GROUP},
           {B, 106, "&Windows palette (16 colors).", 14, 64, 144, 12, kRadio},
           {B, 107, "&Black && White.", 14, 78, 144, 12, kRadio},
           {B, 103, "&Custom number of colors:", 14, 92, 98, 12, kRadio},
           {E, 104, "256", 114, 91, 40, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},
           {B, 108, "Enable Floyd-Steinberg &Dithering", 8, 130, 152, 12, BS_AUTOCHECKBOX | WS_GROUP},
           {B, IDOK, "OK", 168, 8, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 168, 26, 32, 14, BS_PUSHBUTTON},
           {B, 998, "Help", 168, 44, 32, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
