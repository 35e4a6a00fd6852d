// ombrix-cli info: one line per file, PATH: FORMAT WIDTHxHEIGHT COLOURS, from the headers
// alone, so a folder of large pictures is listed without decoding any of them.
#include <iostream>

#include "cli/cli_commands.h"
#include "cli/file_colours.h"
#include "formats/file_message.h"
#include "formats/format_table.h"
#include "image/dib_image.h"

namespace {

std::string ColoursText(int colors) {
  return colors == 0 ? "true-colour" : std::to_string(colors);
}

// Prints the line for `path`, or reports on stderr why there is none.
bool DescribeFile(DIBImage& image, const std::string& path, CliHost& host) {
  int width = 0, height = 0;
  FormatCode code = image.ReadFileInfo(path, width, height);
  if (code == FormatCode::CannotOpen) {
    host.Note(WithFileName("Cannot open:\n\n%s", path));
    return false;
  }
  std::optional<FileColours> colours = ReadFileColours(path, code);
  if (!colours) {
    host.Note(WithFileName("File type is not supported:\n\n%s", path));
    return false;
  }
  if (colours->refusal) {
    host.Note(WithFileName(colours->refusal, path));
    return false;
  }
  std::cout << path << ": " << FormatText(colours->format) << " " << width << "x" << height
            << " " << ColoursText(colours->colors) << "\n";
  return true;
}

}  // namespace

int RunInfo(const CliOptions& options, CliHost& host) {
  DIBImage image;
  int status = kExitSuccess;
  for (const std::string& path : options.files) {
    if (!DescribeFile(image, path, host)) status = kExitFailure;
  }
  return status;
}
