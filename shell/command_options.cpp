// Reading the command line. A file named for the program's own output is fixed against the
// folder the program started in, before loading a picture moves into the picture's folder.
#include "shell/command_options.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace {

// Turns the argument list into a CommandOptions and prints the usage text. ParseCommandOptions
// walks the arguments once, left to right, and only records what it finds; acting on the options
// is left to the caller. Absolute fixes the screenshot path against the current folder at that
// moment, so parsing has to come before anything changes the folder.
std::string Absolute(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  // The error_code overload reports failure without throwing, and the path is then kept as given.
  // Normalising is textual: /a/b/../c.png becomes /a/c.png.
  return error ? path : full.lexically_normal().string();
}

}  // namespace

CommandOptions ParseCommandOptions(int argc, const char* const* argv) {
  CommandOptions options;
  bool namesOnly = false;
  // Index 0 is skipped because it holds the program's own name.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (namesOnly) {
      if (!arg.empty()) options.fileNames.push_back(arg);
    } else if (arg == "--") {
      namesOnly = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      // The increment consumes the value, so it is not read again as a picture name. An option
      // that needs a value but comes last fails the i + 1 test and ends up among the file names.
      options.screenshot = Absolute(argv[++i]);
    } else if (arg == "--first-paint") {
      options.firstPaint = true;
    } else if (arg == "--command" && i + 1 < argc) {
      // Text that does not start with a number gives 0, the same as no command.
      options.command = std::atoi(argv[++i]);
    } else if (arg == "--batch" && i + 1 < argc) {
      options.batchDestination = std::atoi(argv[++i]);
    } else if (!arg.empty()) {
      // Unknown options land here too and count as picture names.
      options.fileNames.push_back(arg);
    }
  }
  return options;
}

void PrintCommandUsage(std::ostream& out) {
  out << "Usage: ombrix [OPTION]... [FILE]...\n"
         "Ombrix, a picture viewer, converter and retouching tool for Windows and OS/2 BMP,\n"
         "GIF, JPEG and Targa files. One FILE is opened; several are shown as a slideshow.\n"
         "\n"
         "  --screenshot FILE   save a picture of the window to FILE (PNG) once the picture\n"
         "                      has loaded, then exit\n"
         "  --first-paint       print the moment of the first complete paint, then exit\n"
         "  --command N         run menu command N after start-up\n"
         "  --batch N           run the FILEs as one batch to destination N (111 slideshow,\n"
         "                      112 compression to JPEG beside each file, 113 printing,\n"
         "                      114 contact sheet),\n"
         "                      then exit\n"
         "  --help              display this help and exit\n"
         "  --version           output version information and exit\n"
         "  --                  every later argument is a FILE\n"
         "\n"
         "ombrix-cli converts and inspects pictures without a window.\n";
}
