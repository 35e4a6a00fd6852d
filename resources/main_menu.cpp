// The menu bar of the main window (resource 1), the progress menus and the accelerator table
// OmbrixMainAccel.
#include "resources/commands.h"
#include "resources/resource_tables.h"

namespace {

// Builds the program's menus and its keyboard table as static data. Item, Separator and Popup make
// the three kinds of menu entry, and nested calls to them form the tree in ProgramMenus.
// ProgramAccelerators maps keys to the same command ids that the menu items use, so that a key and
// its menu entry lead to one command. The two tables are not linked otherwise: a shortcut named in
// a menu text works only if the accelerator table has a matching row.
MenuItem Item(const char* text, int command) { return MenuItem{text, command, {}, false}; }
// The last member marks the separator; the empty text and command 0 carry no meaning of their own.
MenuItem Separator() { return MenuItem{"", 0, {}, true}; }
// A popup has command 0, because choosing it opens its list and sends no command. The list is
// taken by value and then moved into the entry, and it may itself contain popups, as "Capture"
// does inside "Edit".
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  return MenuItem{text, 0, std::move(items), false};
}

}  // namespace

const std::vector<MenuTemplate>& ProgramMenus() {
  // In a text, "&" marks the mnemonic letter, and what follows "\t" is shown at the right edge as
  // a hint. The hint is text only, so changing a key means editing both tables: "Ctrl+R" at
  // "Resize" belongs to the row with 0x12 below. The entries of kShortTitles follow the popups of
  // the main menu in order, F, E, R, O and H, and must be changed together with them.
  static const std::vector<MenuTemplate> menus = {
      {menu::kMain,
       {
           Popup("&File", {
               Item("&New...", cmd::kNew),
               Separator(),
               Item("&Open...", cmd::kOpen),
               Item("R&eopen", cmd::kReopen),
               Item("&Multiple open...", cmd::kMultipleOpen),
               Separator(),
               Item("&Save", cmd::kSave),
               Item("Save &as...", cmd::kSaveAs),
               Separator(),
               Item("&Delete...", cmd::kDeleteFile),
               Separator(),
               Item("&Print", cmd::kPrint),
               Item("P&rinter setup...", cmd::kPrinterSetup),
               Separator(),
               Item("E&xit", cmd::kExit),
           }),
           Popup("&Edit", {
               Item("&Undo\tAlt+BkSp", cmd::kUndo),
               Item("Cu&t\tShift+Del", cmd::kCut),
               Item("&Copy\tCtrl+Ins", cmd::kCopy),
               Item("&Paste\tShift+Ins", cmd::kPaste),
               Item("&Delete\tCtrl+Del", cmd::kDeleteArea),
               Separator(),
               Popup("Captur&e", {
                   Item("&Window", cmd::kCaptureWindow),
                   Item("&Client Area", cmd::kCaptureClientArea),
                   Item("Desktop &Area", cmd::kCaptureDesktopArea),
                   Item("&Desktop", cmd::kCaptureDesktop),
               }),
               Separator(),
               Item("Re&size...\tCtrl+R", cmd::kResize),
               Item("Red&imension...", cmd::kRedimension),
               Item("Cr&op!", cmd::kCrop),
               Item("Undef&ine!", cmd::kUndefineArea),
               Item("Appl&y!", cmd::kApplyArea),
               Item("&Add Text...", cmd::kAddText),
               Item("Flip &Horizontal!", cmd::kFlipHorizontal),
               Item("Flip &Vertical!", cmd::kFlipVertical),
               Item("Rotate &Left!", cmd::kRotateLeft),
               Item("Rotate &Right!", cmd::kRotateRight),
           }),
           Popup("&Retouch", {
               Item("&Gamma Correction...", cmd::kGammaCorrection),
               Item("Color &Balance...", cmd::kColourBalance),
               Item("Contrast &Enhance...", cmd::kContrastEnhance),
               Item("&HSV Adjust...", cmd::kHsvAdjust),
               Item("&YCbCr Adjust...", cmd::kYCbCrAdjust),
               Item("Interactive &RGB...", cmd::kInteractiveRgb),
               Item("&Exp Enhance...", cmd::kExpEnhance),
               Item("&Log Enhance...", cmd::kLogEnhance),
               Item("S&ineH Enhance...", cmd::kSineHEnhance),
               Item("Gray&Scale!", cmd::kGrayScale),
               Item("&Negative!", cmd::kNegative),
               Item("&Palette entry...", cmd::kPaletteEntry),
               Item("Color &Depth...", cmd::kColorDepth),
               Item("Image &filters...", cmd::kImageFilters),
           }),
           Popup("&Options", {
               Item("&Full screen!\tCtrl+F", cmd::kFullScreen),
               Item("&Macro retouch...\tCtrl+M", cmd::kMacroRetouch),
               Item("&Interface...", cmd::kInterfaceOptions),
               Item("Bac&kground color...", cmd::kBackgroundColour),
               Item("&Quantizing...", cmd::kQuantizingOptions),
               Item("&Jpeg I/O...", cmd::kJpegOptions),
               Item("&Slideshow...", cmd::kSlideshowOptions),
               Item("&Printer...", cmd::kPrinterOptions),
               Item("&Contact Sheet...", cmd::kContactSheetOptions),
               Item("&Memory...", cmd::kMemoryOptions),
               Separator(),
               Item("&Load all!", cmd::kLoadAll),
               Item("Sa&ve all!", cmd::kSaveAll),
               Item("&Default!", cmd::kDefault),
           }),
           Popup("&Help", {
               Item("&Contents", cmd::kHelpContents),
               Separator(),
               Item("&About Ombrix 1.6", cmd::kAbout),
               Separator(),
               Item("&Diagnosis", cmd::kDiagnosis),
               Item("Device &Caps", cmd::kDeviceCaps),
           }),
       }},
      // The progress menus: one item on the bar, which asks to cancel the running operation.
      {menu::kLoading, {Item("&Loading (click here to cancel)...", cmd::kCancelOperation)}},
      {menu::kSaving, {Item("&Saving (click here to cancel)...", cmd::kCancelOperation)}},
      {menu::kPausing, {Item("&Pausing (click here to cancel)...", cmd::kCancelOperation)}},
      {menu::kCompressing, {Item("&Compressing (click here to cancel)...", cmd::kCancelOperation)}},
      {menu::kPrinting, {Item("&Printing (click here to cancel)...", cmd::kCancelOperation)}},
      // The main menu's one-letter titles, measured for narrow windows.
      {menu::kShortTitles, {Item("&F", 0), Item("&E", 0), Item("&R", 0), Item("&O", 0), Item("&H", 0)}},
  };
  return menus;
}

const std::vector<AcceleratorTable>& ProgramAccelerators() {
  // With this flag the key is a virtual key code; without it, the key is a character code.
  constexpr uint8_t V = FVIRTKEY;
  // Windows compares the modifier keys as well, so Home scrolls while Ctrl+Home places the window,
  // and the order of the rows does not decide between them. The four Ctrl placements follow the
  // corners of the numeric keypad, with Home at the top left and PgDn at the bottom right. Rows
  // with flags 0 match the control character that Ctrl and a letter produce, which is the letter's
  // place in the alphabet: R is the 18th, so 0x12. Ctrl+C is taken by centring; copying is on
  // Ctrl+Ins.
  static const std::vector<AcceleratorTable> tables = {
      {"OmbrixMainAccel",
       {
           {V, VK_PRIOR, cmd::kScrollPageUp},
           {V, VK_NEXT, cmd::kScrollPageDown},
           {V, VK_HOME, cmd::kScrollPageLeft},
           {V, VK_END, cmd::kScrollPageRight},
           {V, VK_UP, cmd::kScrollLineUp},
           {V, VK_DOWN, cmd::kScrollLineDown},
           {V, VK_LEFT, cmd::kScrollLineLeft},
           {V, VK_RIGHT, cmd::kScrollLineRight},
           {V | FALT, VK_BACK, cmd::kUndo},
           {V, VK_F1, cmd::kHelp},
           {V | FCONTROL, VK_HOME, cmd::kPlaceTopLeft},
           {V | FCONTROL, VK_END, cmd::kPlaceBottomLeft},
           {V | FCONTROL, VK_PRIOR, cmd::kPlaceTopRight},
           {V | FCONTROL, VK_NEXT, cmd::kPlaceBottomRight},
           {V | FCONTROL, VK_DELETE, cmd::kDeleteArea},
           {V | FCONTROL, VK_INSERT, cmd::kCopy},
           {V | FSHIFT, VK_INSERT, cmd::kPaste},
           {V | FSHIFT, VK_DELETE, cmd::kCut},
           {0, 0x12, cmd::kResize},        // Ctrl+R
           {0, 0x06, cmd::kFullScreen},    // Ctrl+F
           {0, 0x03, cmd::kPlaceCentred},  // Ctrl+C
           {0, 0x13, cmd::kPlaceSame},     // Ctrl+S
           {0, 0x18, cmd::kCtrlX},         // Ctrl+X
           {0, 0x0D, cmd::kMacroRetouch},  // Ctrl+M, also Enter
           {0, 0x0B, cmd::kRunMacro},      // Ctrl+K
       }},
  };
  return tables;
}
