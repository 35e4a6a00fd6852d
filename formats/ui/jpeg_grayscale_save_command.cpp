// The question before a picture is written as a grayscale JPEG, in its Save as and Save forms.
#include "formats/format_table.h"
#include "formats/ui/jpeg_options_command.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

bool GrayscaleSaveNeedsConfirming(const Settings& s) { return s.saveJpegGS && s.warnJpegGsSave; }

const char* GrayscaleJpegText() { return FormatText(FormatCode::Jpeg, true); }

}  // namespace

int ConfirmGrayscaleJpegSave() {
  if (!GrayscaleSaveNeedsConfirming(TheSettings())) return IDYES;
  return AskYesNoCancel("Are you sure you want to save in %s format ?", GrayscaleJpegText());
}

int ConfirmGrayscaleJpegSave(const std::string& path) {
  const Settings& s = TheSettings();
  if (s.warnAllSaves || !GrayscaleSaveNeedsConfirming(s)) return IDYES;
  return AskYesNoCancel("Save this image to file:\n\n%s\n\nin %s format ?", path.c_str(),
                        GrayscaleJpegText());
}
