// The path of a picture through convert and depth: the output format, the run's settings,
// the partial-decode rule, the change, the save.
#include "cli/picture_io.h"

#include "cli/cli_commands.h"
#include "cli/run_settings.h"
#include "formats/format_table.h"

std::optional<FormatCode> OutputFormat(const CliOptions& options, const std::string& outPath) {
  if (options.format) return options.format;
  // No row of the table: index 0, which stands for no format.
  FormatCode code = FilterToFormat(LookupExtension(outPath, FilterIndex{0}));
  if (code == FormatCode::NotSupported) return std::nullopt;
  return code;
}

bool LoadForWriting(DIBImage& image, const std::string& path, bool keepPartial, CliHost& host) {
  host.ForgetDamage();
  bool loaded = image.LoadFile(path);
  bool partial = image.HasPicture() && (!loaded || host.ContinuedPastDamage());
  if (!partial) return loaded;
  if (!keepPartial) {
    host.Note(path + " could only be partly decoded; nothing written (--keep-partial writes it)");
    return false;
  }
  host.Note("writing the partly decoded picture of " + path);
  return true;
}

int TransferPicture(const CliOptions& options, CliHost& host, bool quantizeOnLoad,
                    PictureChange change, SettingsCheck check) {
  const std::string& in = options.files[0];
  const std::string& out = options.files[1];
  std::optional<FormatCode> format = OutputFormat(options, out);
  if (!format) {
    return UsageError(host, "cannot tell the format of '" + out + "' from its name; use --format");
  }
  std::string error;
  if (!PrepareSettings(options.iniPath, error)) return UsageError(host, error);
  if (check) error = check(options);
  if (!error.empty()) return UsageError(host, error);
  ApplyLoadOptions(options, quantizeOnLoad);
  ApplySaveOptions(options);

  DIBImage image;
  if (!LoadForWriting(image, in, options.keepPartial, host)) return kExitFailure;
  if (change && !change(image, options, host)) return kExitFailure;
  image.SetFormatCode(*format);
  // The writer reports its own failures; OUT is replaced only by a complete file.
  return image.SaveFile(out) ? kExitSuccess : kExitFailure;
}
