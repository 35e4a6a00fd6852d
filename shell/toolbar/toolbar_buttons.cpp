/*
 * Answers by index what a toolbar button does, what its legend says and where it stands in the
 * full bar. The index is the shared key: drawing, graying, hit testing and the legend use the same
 * number, and the entry after the last bar button stands for the collapsed toolbar. Nothing here
 * changes at run time.
 */
#include "shell/toolbar/toolbar_buttons.h"

#include "resources/commands.h"
#include "shell/toolbar/toolbar_state.h"

namespace {

// The order fixes each button's place, its image and the cases in RightButtonCommand, so moving an
// entry means moving those too.
constexpr ToolbarButton kButtons[] = {
    {cmd::kOpen, "Open file"},
    {cmd::kSaveAs, "Save file"},
    {cmd::kMultipleOpen, "Multiple open"},
    {cmd::kUndo, "Undo"},
    {cmd::kCut, "Cut"},
    {cmd::kCopy, "Copy"},
    {cmd::kPaste, "Paste"},
    {cmd::kCrop, "Crop"},
    {cmd::kResize, "Resize"},
    {cmd::kAddText, "Add text"},
    {cmd::kFlipHorizontal, "Flip horizontal"},
    {cmd::kFlipVertical, "Flip vertical"},
    {cmd::kRotateLeft, "Rotate left"},
    {cmd::kRotateRight, "Rotate right"},
    {cmd::kGammaCorrection, "Gamma correction"},
    {cmd::kColourBalance, "Color balance"},
    {cmd::kContrastEnhance, "Contrast enhance"},
    {cmd::kHsvAdjust, "HSV adjust"},
    {cmd::kYCbCrAdjust, "YCbCr adjust"},
    {cmd::kInteractiveRgb, "Interactive RGB"},
    {cmd::kExpEnhance, "Exp enhance"},
    {cmd::kLogEnhance, "Log enhance"},
    {cmd::kSineHEnhance, "SineH enhance"},
    {cmd::kGrayScale, "Grayscale"},
    {cmd::kNegative, "Negative"},
    {cmd::kImageFilters, "Image filters"},
    {cmd::kPaletteEntry, "Palette entry"},
    {cmd::kFullScreen, "Full screen"},
    {cmd::kInterfaceOptions, "Interface options"},
    {cmd::kJpegOptions, "JPEG I/O options"},
    {cmd::kAbout, "About Ombrix"},
    {cmd::kHelpContents, "HELP!"},
    {0, "Open ToolBar"},
};
// Catches a missing or extra entry, but not two that changed places.
static_assert(sizeof kButtons / sizeof kButtons[0] == kBarButtons + 1);

}  // namespace

// The index is not checked; it must lie between 0 and kBarButtons.
const ToolbarButton& ToolbarButtonAt(int index) { return kButtons[index]; }

POINT FullToolbarPosition(int index) {
  if (index >= kBarButtons) return {0, 0};
  // Even indices form the left column, odd ones the right, in rows 22 apart: button 5 is at x 27,
  // y 11 + 22 * 2 = 55.
  return {index % 2 == 0 ? 3 : 27, 11 + 22 * (index / 2)};
}

// "Open file" reopens the last file, "Save file" saves under the picture's name.
int RightButtonCommand(int index) {
  switch (index) {
    case 0: return cmd::kReopen;
    case 1: return cmd::kSave;
    default: return 0;
  }
}

bool TakesRightButton(int index) { return RightButtonCommand(index) != 0 || index == kJpegButton; }
