// The menu bar of the main window (resource 1), the progress menus and the accelerator table
// OmbrixMainAccel.
#include "resources/resource_tables.h"

namespace {

MenuItem Item(const char* text, int command) { return MenuItem{text, command, {}, false}; }
MenuItem Separator() { return MenuItem{"", 0, {}, true}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  return MenuItem{text, 0, std::move(items), false};
}

}  // namespace

const std::vector<MenuTemplate>& ProgramMenus() {
  static const std::vector<MenuTemplate> menus = {
      {1,
       {
           Popup("&File", {Item("&New...", 151), Separator(), Item("&Open...", 152),
                           Item("R&eopen", 195), Item("&Multiple open...", 190), Separator(),
                           Item("&Save", 153), Item("Save &as...", 154), Separator(),
                           Item("&Delete...", 155), Separator(), Item("&Print", 156),
                           Item("P&rinter setup...", 157), Separator(), Item("E&xit", 158)}),
           Popup("&Edit",
                 {Item("&Undo\tAlt+BkSp", 159), Item("Cu&t\tShift+Del", 160),
                  Item("&Copy\tCtrl+Ins", 161), Item("&Paste\tShift+Ins", 162),
                  Item("&Delete\tCtrl+Del", 163), Separator(),
                  Popup("Captur&e", {Item("&Window", 145), Item("&Client Area", 146),
                                     Item("Desktop &Area", 147), Item("&Desktop", 148)}),
                  Separator(), Item("Re&size...\tCtrl+R", 164), Item("Red&imension...", 165),
                  Item("Cr&op!", 166), Item("Undef&ine!", 167), Item("Appl&y!", 168),
                  Item("&Add Text...", 169), Item("Flip &Horizontal!", 170),
                  Item("Flip &Vertical!", 171), Item("Rotate &Left!", 172),
                  Item("Rotate &Right!", 173)}),
           Popup("&Retouch",
                 {Item("&Gamma Correction...", 174), Item("Color &Balance...", 181),
                  Item("Contrast &Enhance...", 182), Item("&HSV Adjust...", 179),
                  Item("&YCbCr Adjust...", 180), Item("Interactive &RGB...", 175),
                  Item("&Exp Enhance...", 177), Item("&Log Enhance...", 176),
                  Item("S&ineH Enhance...", 178), Item("Gray&Scale!", 183),
                  Item("&Negative!", 184), Item("&Palette entry...", 185),
                  Item("Color &Depth...", 141), Item("Image &filters...", 186)}),
           Popup("&Options",
                 {Item("&Full screen!\tCtrl+F", 144), Item("&Macro retouch...\tCtrl+M", 200),
                  Item("&Interface...", 194), Item("Bac&kground color...", 115),
                  Item("&Quantizing...", 149), Item("&Jpeg I/O...", 116),
                  Item("&Slideshow...", 117), Item("&Printer...", 118),
                  Item("&Contact Sheet...", 119), Item("&Memory...", 120), Separator(),
                  Item("&Load all!", 124), Item("Sa&ve all!", 125), Item("&Default!", 126)}),
           Popup("&Help", {Item("&Contents", 127), Separator(), Item("&About Ombrix 1.6", 128),
                           Separator(), Item("&Diagnosis", 129), Item("Device &Caps", 130)}),
       }},
      // The progress menus: one item on the bar, which asks to cancel the running operation.
      {2, {Item("&Loading (click here to cancel)...", 600)}},
      {3, {Item("&Saving (click here to cancel)...", 600)}},
      {4, {Item("&Pausing (click here to cancel)...", 600)}},
      {5, {Item("&Compressing (click here to cancel)...", 600)}},
      {6, {Item("&Printing (click here to cancel)...", 600)}},
  };
  return menus;
}

const std::vector<AcceleratorTable>& ProgramAccelerators() {
  constexpr uint8_t V = FVIRTKEY;
  static const std::vector<AcceleratorTable> tables = {
      {"OmbrixMainAccel",
       {
           {V, VK_PRIOR, 131},
           {V, VK_NEXT, 132},
           {V, VK_HOME, 133},
           {V, VK_END, 134},
           {V, VK_UP, 135},
           {V, VK_DOWN, 136},
           {V, VK_LEFT, 137},
           {V, VK_RIGHT, 138},
           {V | FALT, VK_BACK, 159},
           {V, VK_F1, 998},
           {V | FCONTROL, VK_HOME, 106},
           {V | FCONTROL, VK_END, 107},
           {V | FCONTROL, VK_PRIOR, 108},
           {V | FCONTROL, VK_NEXT, 109},
           {V | FCONTROL, VK_DELETE, 163},
           {V | FCONTROL, VK_INSERT, 161},
           {V | FSHIFT, VK_INSERT, 162},
           {V | FSHIFT, VK_DELETE, 160},
           {0, 0x12, 164},  // Ctrl+R
           {0, 0x06, 144},  // Ctrl+F
           {0, 0x03, 110},  // Ctrl+C
           {0, 0x13, 105},  // Ctrl+S
           {0, 0x18, 199},  // Ctrl+X
           {0, 0x0D, 200},  // Ctrl+M, also Enter
           {0, 0x0B, 201},  // Ctrl+K
       }},
  };
  return tables;
}
