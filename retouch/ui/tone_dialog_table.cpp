// What each tone retouch dialog shows and the retouch its values drive.
#include "resources/commands.h"
#include "resources/dialog_ids.h"
#include "retouch/color_adjust.h"
#include "retouch/tone_retouch.h"
#include "retouch/ui/tone_dialog.h"

namespace {

// A constant table drives the tone dialogs: a row joins a menu command to its template, title, bar
// ranges and a small function that hands the bar values to one retouch. ToneRetouchCommand looks
// the row up and starts the retouch with its kind, then RunToneDialog keeps a pointer to the row,
// through which TONEDLGPROC sets up the bars and calls apply for each preview.
constexpr ToneBar kUnused = {"", 0, 0};

// Each range must contain 0, because Init starts the bars there. One-bar rows pad with kUnused,
// which the dialog's loops never reach as they stop at bars. The lambdas capture nothing, so they
// convert to the plain function pointer in apply.
constexpr ToneDialogSpec kDialogs[] = {
    {cmd::kGammaCorrection, ToneDialogKind::Gamma, dlg::kGammaCorrection, "Gamma Correction", 3,
     {{{"R", -99, 300}, {"G", -99, 300}, {"B", -99, 300}}}, 8,
     [](RetouchContext& c, const ToneValues& v) { ApplyGamma(c, v[0], v[1], v[2]); }},
    {cmd::kColourBalance, ToneDialogKind::ColorBalance, dlg::kColourBalance, "Color Balance", 3,
     {{{"R", -255, 255}, {"G", -255, 255}, {"B", -255, 255}}}, 8,
     [](RetouchContext& c, const ToneValues& v) { ApplyColorBalance(c, v[0], v[1], v[2]); }},
    {cmd::kHsvAdjust, ToneDialogKind::Hsv, dlg::kColourBalance, "HSV Adjustment", 3,
     {{{"H", -359, 359}, {"S", -255, 255}, {"V", -255, 255}}}, 8,
     [](RetouchContext& c, const ToneValues& v) { ApplyHsv(c, v[0], v[1], v[2]); }},
    {cmd::kYCbCrAdjust, ToneDialogKind::Ycc, dlg::kColourBalance, "YCbCr Adjustment", 3,
     {{{"Y", -255, 255}, {"Cb", -255, 255}, {"Cr", -255, 255}}}, 8,
     [](RetouchContext& c, const ToneValues& v) { ApplyYcc(c, v[0], v[1], v[2]); }},
    {cmd::kContrastEnhance, ToneDialogKind::Contrast, dlg::kToneEnhance, "Contrast Enhancement", 1,
     {{{"C", -64, 64}, kUnused, kUnused}}, 4,
     [](RetouchContext& c, const ToneValues& v) { ApplyContrast(c, v[0]); }},
    {cmd::kSineHEnhance, ToneDialogKind::SineH, dlg::kToneEnhance, "SineH Enhancement", 1,
     {{{"S", 0, 99}, kUnused, kUnused}}, 5,
     [](RetouchContext& c, const ToneValues& v) { ApplySineH(c, v[0]); }},
    {cmd::kLogEnhance, ToneDialogKind::Log, dlg::kToneEnhance, "Log Enhancement", 1,
     {{{"L", 0, 200}, kUnused, kUnused}}, 10,
     [](RetouchContext& c, const ToneValues& v) { ApplyLog(c, v[0]); }},
    {cmd::kExpEnhance, ToneDialogKind::Exp, dlg::kToneEnhance, "Exp Enhancement", 1,
     {{{"E", 0, 5}, kUnused, kUnused}}, 2,
     [](RetouchContext& c, const ToneValues& v) { ApplyExp(c, v[0]); }},
};

}  // namespace

const ToneDialogSpec* ToneDialogForCommand(int command) {
  // Iterating by reference matters: the returned address must point into the static table, not at
  // a loop copy.
  for (const ToneDialogSpec& spec : kDialogs)
    if (spec.command == command) return &spec;
  // ToneRetouchCommand returns on this null before touching the picture.
  return nullptr;
}
