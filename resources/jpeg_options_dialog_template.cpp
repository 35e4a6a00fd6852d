// Dialog template 40, "Jpeg I/O Options": one decompression set (grayscale, upsampling, DCT
// method, scale, quantizing), the compression options with the quality bar, and the set switch.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Holds the whole dialog as one static table: the upper frame has the decompression set, the lower
// one the compression options, and the standard buttons stand to the right. The ids of the radio
// buttons are computed from a base, so that the choice can be read back from the id.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind H = ControlKind::ScrollBar;
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;
// WS_GROUP is added per item, because the radio buttons need it on the first of a set only.
constexpr uint32_t kCheck = BS_AUTOCHECKBOX;

}  // namespace

const std::vector<DialogTemplate>& JpegOptionsDialogs() {
  // Checking an automatic radio button clears the others in its group, so the WS_GROUP on "Integer
  // accurate", on "1:1" and on the switch button keeps the DCT and scale choices independent. DCT
  // ids count up from their base by 0, 1 and 2, but scale ids add the divisor itself: 1:4 is
  // kJpegScaleButtons + 4, and offsets 3, 5, 6 and 7 have no button here. The caption and the
  // switch button start with the wording for the normal set.
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kJpegOptions, "Jpeg I/O Options (Normal mode)", 40, 30, 236, 180,
       {
           // The decompression set being edited.
           {B, -1, "", 6, 4, 170, 104, BS_GROUPBOX},
           {B, kJpegLoadGrayscale, "&Load grayscale", 12, 12, 76, 12, kCheck | WS_GROUP},
           {B, kJpegFastUpsampling, "Fast &upsampling", 12, 26, 76, 12, kCheck | WS_GROUP},
           {B, kJpegFastDithering, "Fast &dithering", 12, 40, 76, 12, kCheck | WS_GROUP},
           {B, kJpegOnePassQuantizing, "&1-pass quantizing", 12, 54, 76, 12, kCheck | WS_GROUP},
           {B, kJpegDctButtons + 0, "Integer &accurate", 92, 12, 80, 12, kRadio | WS_GROUP},
           {B, kJpegDctButtons + 1, "&Integer fast", 92, 26, 80, 12, kRadio},
           {B, kJpegDctButtons + 2, "Floating &point", 92, 40, 80, 12, kRadio},
           {B, kJpegScaleButtons + 1, "1:&1", 12, 74, 36, 12, kRadio | WS_GROUP},
           {B, kJpegScaleButtons + 2, "1:&2", 52, 74, 36, 12, kRadio},
           {B, kJpegScaleButtons + 4, "1:&4", 92, 74, 36, 12, kRadio},
           {B, kJpegScaleButtons + 8, "1:&8", 132, 74, 36, 12, kRadio},
           {B, kJpegSwitchButton, "S&witch to Preview setup", 12, 90, 112, 14, BS_PUSHBUTTON | WS_GROUP},
           // Compression.
           {B, -1, "", 6, 112, 170, 62, BS_GROUPBOX},
           {H, kJpegQualityBar, "", 12, 122, 130, 10, SBS_HORZ | WS_GROUP},
           {S, kJpegQualityLabel, "", 148, 122, 24, 10, SS_LEFT},
           {B, kJpegEntropyOptimization, "&Entropy optimization.", 12, 134, 100, 12, kCheck | WS_GROUP},
           {B, kJpegSaveGrayscale, "&Save grayscale", 12, 146, 76, 12, kCheck | WS_GROUP},
           {B, kJpegConfirmGrayscale, "&Confirm before saving in grayscale format", 12, 158, 160, 12, kCheck | WS_GROUP},
           {B, IDOK, "OK", 196, 8, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 196, 26, 32, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 196, 44, 32, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
