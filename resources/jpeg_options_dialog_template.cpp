// Dialog template 40, "Jpeg I/O Options": one decompression set (grayscale, upsampling, DCT
// method, scale, quantizing), the compression options with the quality bar, and the set switch.
#include "resources/resource_tables.h"

namespace {

constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind H = ControlKind::ScrollBar;
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;
constexpr uint32_t kCheck = BS_AUTOCHECKBOX;

}  // namespace

const std::vector<DialogTemplate>& JpegOptionsDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {40, "Jpeg I/O Options (Normal mode)", 40, 30, 236, 180,
       {
           // The decompression set being edited.
           {B, -1, "", 6, 4, 170, 104, BS_GROUPBOX},
           {B, 101, "&Load grayscale", 12, 12, 76, 12, kCheck | WS_GROUP},
           {B, 107, "Fast &upsampling", 12, 26, 76, 12, kCheck | WS_GROUP},
           {B, 112, "Fast &dithering", 12, 40, 76, 12, kCheck | WS_GROUP},
           {B, 111, "&1-pass quantizing", 12, 54, 76, 12, kCheck | WS_GROUP},
           {B, 108, "Integer &accurate", 92, 12, 80, 12, kRadio | WS_GROUP},
           {B, 109, "&Integer fast", 92, 26, 80, 12, kRadio},
           {B, 110, "Floating &point", 92, 40, 80, 12, kRadio},
           {B, 130, "1:&1", 12, 74, 36, 12, kRadio | WS_GROUP},
           {B, 131, "1:&2", 52, 74, 36, 12, kRadio},
           {B, 133, "1:&4", 92, 74, 36, 12, kRadio},
           {B, 137, "1:&8", 132, 74, 36, 12, kRadio},
           {B, 106, "S&witch to Preview setup", 12, 90, 112, 14, BS_PUSHBUTTON | WS_GROUP},
           // Compression.
           {B, -1, "", 6, 112, 170, 62, BS_GROUPBOX},
           {H, 104, "", 12, 122, 130, 10, SBS_HORZ | WS_GROUP},
           {S, 103, "", 148, 122, 24, 10, SS_LEFT},
           {B, 102, "&Entropy optimization.", 12, 134, 100, 12, kCheck | WS_GROUP},
           {B, 105, "&Save grayscale", 12, 146, 76, 12, kCheck | WS_GROUP},
           {B, 121, "&Confirm before saving in grayscale format", 12, 158, 160, 12, kCheck | WS_GROUP},
           {B, IDOK, "OK", 196, 8, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 196, 26, 32, 14, BS_PUSHBUTTON},
           {B, 998, "Help", 196, 44, 32, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
