// ombrix-cli sheet: the contact sheet of the FILEs (and of the names in --list files), laid out
// as the window lays it out, without its preview, and saved as OUT.
#include <fstream>

#include "base/texts.h"
#include "batch/contact_sheet.h"
#include "cli/builtin_captions.h"
#include "cli/cli_commands.h"
#include "cli/picture_io.h"
#include "cli/run_settings.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

// One name per line, whatever its length; the line ends (LF or CR LF) are not part of it and
// empty lines name nothing.
bool ReadNameList(const std::string& path, std::vector<std::string>& names) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) names.push_back(line);
  }
  return !in.bad();
}

bool CollectFiles(const CliOptions& options, std::vector<std::string>& files, CliHost& host) {
  files.assign(options.files.begin() + 1, options.files.end());
  for (const std::string& list : options.listFiles) {
    if (!ReadNameList(list, files)) {
      host.Note("cannot read the list of files '" + list + "'");
      return false;
    }
  }
  if (files.empty()) host.Note("no files to put on the sheet");
  return !files.empty();
}

// Measures, lays out and composes the sheet of `files`; false after telling why.
bool MakeSheet(DIBImage& sheet, const std::vector<std::string>& files, CliHost& host) {
  const Settings& s = TheSettings();
  std::vector<ContactCell> cells = ContactCellsFor(files);
  DIBImage work;
  size_t failed = 0;
  FormatCode measured = MeasureContactFiles(work, cells, failed);
  if (measured == FormatCode::NotSupported || measured == FormatCode::CannotOpen) {
    host.Warn(MeasureFailureText(measured, cells[failed].path));
    return false;
  }
  SheetSize size = ContactSheetSize(s.contaDim);
  CaptionRenderer captions = BuiltInCaptions(s.contactStyle);
  if (!StartContactSheet(sheet, size, ContactBackground(s))) {
    host.Warn(kNotEnoughMemory);
    return false;
  }
  if (!LayoutContactSheet(cells, captions, size)) {
    int captionHeight = captions(CaptionText(cells[0].path)).height;
    host.Warn(TooManyFilesText(size, LargestContactCount(size, captionHeight)));
    return false;
  }
  if (ComposeContactSheet(sheet, work, cells, s.contactStyle, captions, {}) !=
      ComposeResult::Done) {
    host.Warn(kNotEnoughMemory);
    return false;
  }
  if (!QuantizeContactSheet(sheet, s)) host.Warn(QuantizeFailureText(s.nColorsCreatePal));
  return true;
}

}  // namespace

int RunSheet(const CliOptions& options, CliHost& host) {
  const std::string& out = options.files[0];
  std::optional<FormatCode> format = OutputFormat(options, out);
  if (!format) {
    return UsageError(host, "cannot tell the format of '" + out + "' from its name; use --format");
  }
  std::string error;
  if (!PrepareSettings(options.iniPath, error)) return UsageError(host, error);
  ApplyLoadOptions(options, false);
  ApplySaveOptions(options);
  if (options.sheetDim) TheSettings().contaDim = *options.sheetDim;

  std::vector<std::string> files;
  if (!CollectFiles(options, files, host)) return kExitFailure;
  DIBImage sheet;
  if (!MakeSheet(sheet, files, host)) return kExitFailure;
  sheet.SetFormatCode(*format);
  return sheet.SaveFile(out) ? kExitSuccess : kExitFailure;
}
