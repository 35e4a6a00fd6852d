// Dialog templates 59 "Interface Options", 55 "Memory Options" and 39 "Device Caps".
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Describes three option dialogs. InterfaceOptions and MemoryOptions are fixed tables, while
// DeviceCaps generates its rows from kCapsRows and takes its height from their number.
// OptionsDialogs collects the three in one static vector.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind E = ControlKind::Edit;
constexpr ControlKind S = ControlKind::Static;
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;
// WS_GROUP is built in, so a check box is always a group of its own and the arrow keys do not run
// from one to the next.
constexpr uint32_t kCheck = BS_AUTOCHECKBOX | WS_GROUP;

DialogTemplate InterfaceOptions() {
  // The four radio sets are independent only because the first button of each carries WS_GROUP;
  // without it, choosing a window position could clear the resize choice. The position buttons use
  // the placement command ids as control ids, the same ones that the accelerator table sends, so
  // they must not be renumbered for this dialog alone. A doubled ampersand shows as one:
  // "Left&&Top corner" reads "Left&Top corner".
  return {dlg::kInterfaceOptions, "Interface Options", 40, 30, 308, 222,
          {
              {B, kEnableUndoCheck, "Enable &undo", 8, 8, 130, 12, kCheck},
              {B, kAutoQuantizeCheck, "Auto quantize setup", 8, 21, 130, 12, kCheck},
              {B, kAutoResizeCheck, "Window auto-&resize", 8, 34, 130, 12, kCheck},
              {B, kScrollBarsCheck, "Show &scroll bars", 8, 47, 130, 12, kCheck},
              {B, kThickFrameCheck, "&Thick Selection Area frame", 8, 60, 130, 12, kCheck},
              {B, kAnimateFrameCheck, "&Animate Selection Area frame", 8, 73, 130, 12, kCheck},
              {B, kToolBarLegendCheck, "Show ToolBar &legends", 8, 86, 130, 12, kCheck},
              {B, kConfirmSavesCheck, "&Confirm all save operations", 8, 99, 130, 12, kCheck},
              {B, kPopupIconCheck, "Open &icon after load", 8, 112, 130, 12, kCheck},

              {B, -1, "Drag&&Drop destination:", 146, 4, 110, 62, BS_GROUPBOX},
              {B, kDropSlideshowButton, "Slideshow", 152, 15, 100, 12, kRadio | WS_GROUP},
              {B, kDropContactSheetButton, "Contact sheet", 152, 27, 100, 12, kRadio},
              {B, kDropBatchButton, "Batch compression", 152, 39, 100, 12, kRadio},
              {B, kDropPrinterButton, "Printer", 152, 51, 100, 12, kRadio},

              {B, -1, "Image resize on load:", 146, 70, 110, 62, BS_GROUPBOX | WS_GROUP},
              {B, kResizeNeverButton, "Never", 152, 81, 100, 12, kRadio | WS_GROUP},
              {B, kResizeShrinkButton, "Only to shrink", 152, 93, 100, 12, kRadio},
              {B, kResizeEnlargeButton, "Only to enlarge", 152, 105, 100, 12, kRadio},
              {B, kResizeAlwaysButton, "Always", 152, 117, 100, 12, kRadio},

              {B, -1, "Position window at:", 8, 130, 130, 86, BS_GROUPBOX | WS_GROUP},
              {B, cmd::kPlaceSame, "Same position", 14, 141, 120, 12, kRadio | WS_GROUP},
              {B, cmd::kPlaceTopLeft, "Left&&Top corner", 14, 153, 120, 12, kRadio},
              {B, cmd::kPlaceBottomLeft, "Left&&Bottom corner", 14, 165, 120, 12, kRadio},
              {B, cmd::kPlaceTopRight, "Right&&Top corner", 14, 177, 120, 12, kRadio},
              {B, cmd::kPlaceBottomRight, "Right&&Bottom corner", 14, 189, 120, 12, kRadio},
              {B, cmd::kPlaceCentred, "Center", 14, 201, 120, 12, kRadio},

              {B, -1, "Clipboard copy format:", 146, 136, 110, 38, BS_GROUPBOX | WS_GROUP},
              {B, kClipboardIndependentButton, "Device Independent", 152, 147, 100, 12, kRadio | WS_GROUP},
              {B, kClipboardDependentButton, "Device Dependent", 152, 159, 100, 12, kRadio},

              {B, IDOK, "OK", 266, 8, 34, 14, BS_DEFPUSHBUTTON | WS_GROUP},
              {B, IDCANCEL, "Cancel", 266, 26, 34, 14, BS_PUSHBUTTON},
              {B, cmd::kHelp, "Help", 266, 44, 34, 14, BS_PUSHBUTTON},
          }};
}

DialogTemplate MemoryOptions() {
  // The WS_GROUP on the folder edit ends the pair of radio buttons. The edit is indented to x 20
  // to show that it belongs to the second choice.
  return {dlg::kMemoryOptions, "Memory Options", 40, 30, 226, 62,
          {
              {B, kMainMemoryButton, "Use &Main memory only.", 8, 8, 160, 12, kRadio | WS_GROUP},
              {B, kTempFilesButton, "Use temporary files, in directory:", 8, 22, 160, 12, kRadio},
              {E, kTempFolderEdit, "", 20, 38, 148, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},
              {B, IDOK, "OK", 184, 8, 34, 14, BS_DEFPUSHBUTTON | WS_GROUP},
              {B, IDCANCEL, "Cancel", 184, 26, 34, 14, BS_PUSHBUTTON},
              {B, cmd::kHelp, "Help", 184, 44, 34, 14, BS_PUSHBUTTON},
          }};
}

// One label and the value beside it, row `row` of the list.
struct CapsRow {
  // Control id of the static field at the right, which starts empty so that the value can be set
  // by this id.
  int valueId;
  const char* label;
};
// The rows appear in this order. A new entry needs only its id and label, since the layout follows
// the length of the table.
constexpr CapsRow kCapsRows[] = {
    {kCapsDriverVersion, "Driver version:"},
    {kCapsHorizontalPixels, "Pixel Horizontal Resolution:"},
    {kCapsVerticalPixels, "Pixel Vertical Resolution:"},
    {kCapsBitsPerPixel, "# of Color Bits per Pixel:"},
    {kCapsPlanes, "# of Color Planes:"},
    {kCapsColourEntries, "# of Color Entries on Color Table:"},
    {kCapsPaletteDevice, "Palette Device ?"},
    {kCapsPaletteEntries, "# of Palette Entries:"},
    {kCapsReservedEntries, "# of Reserved Entries:"},
    {kCapsColourResolution, "Palette Color Resolution:"},
    {kCapsClipping, "Device clips to:"},
    {kCapsDiBitmaps, "Device has DI_BITMAP caps ?"},
    {kCapsLargeBitmaps, "Device can display >64K Bitmaps ?"},
};

DialogTemplate DeviceCaps() {
  constexpr int kTop = 8, kRowHeight = 12;
  // The height is 0 for now, because it is known only after the rows have been placed.
  DialogTemplate caps{dlg::kDeviceCaps, "Device Caps", 40, 30, 240, 0, {}};
  int y = kTop;
  for (const CapsRow& row : kCapsRows) {
    // Labels share the id -1, as they are not looked up. A label ends at x 134 and its value
    // begins at 136.
    caps.items.push_back({S, -1, row.label, 8, y + 1, 126, 10, SS_LEFT});
    caps.items.push_back({S, row.valueId, "", 136, y + 1, 56, 10, SS_LEFT});
    y += kRowHeight;
  }
  // After the loop y is just below the last row, and the top margin is repeated at the bottom: 13
  // rows give 8 + 13 * 12 + 8 = 172.
  caps.cy = y + kTop;
  caps.items.push_back({B, IDOK, "OK", 200, 8, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP});
  caps.items.push_back({B, cmd::kHelp, "Help", 200, 26, 32, 14, BS_PUSHBUTTON});
  return caps;
}

}  // namespace

const std::vector<DialogTemplate>& OptionsDialogs() {
  // The templates are built on the first call; later calls return the same vector, so references
  // to it stay valid.
  static const std::vector<DialogTemplate> dialogs = {InterfaceOptions(), MemoryOptions(), DeviceCaps()};
  return dialogs;
}
