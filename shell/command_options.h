// The options of the ombrix command line, read before the program starts: a screenshot file,
// the first-paint timing, a command to post, and the picture names.
#pragma once

#include <string>
#include <vector>

struct CommandOptions {
  std::string screenshot;  // made absolute: loading changes the current folder
  bool firstPaint = false;
  int command = 0;
  std::vector<std::string> fileNames;
};

// Reads `ombrix [--screenshot FILE] [--first-paint] [--command N] [file ...]`; every other
// argument is one whole picture name, spaces included, and an empty one names nothing.
CommandOptions ParseCommandOptions(int argc, const char* const* argv);
