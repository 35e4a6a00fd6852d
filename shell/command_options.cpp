// Reading the command line. A file named for the program's own output is fixed against the
// folder the program started in, before loading a picture moves into the picture's folder.
#include "shell/command_options.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string Absolute(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

}  // namespace

CommandOptions ParseCommandOptions(int argc, const char* const* argv) {
  CommandOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshot = Absolute(argv[++i]);
    } else if (arg == "--first-paint") {
      options.firstPaint = true;
    } else if (arg == "--command" && i + 1 < argc) {
      options.command = std::atoi(argv[++i]);
    } else if (!arg.empty()) {
      options.fileNames.push_back(arg);
    }
  }
  return options;
}
