// The options of the ombrix command line, read before the program starts: a screenshot file,
// the first-paint timing, a command to post, a batch to run, usage and version requests, and the
// picture names.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandOptions {
  std::string screenshot;  // made absolute: loading changes the current folder
  bool firstPaint = false;
  int command = 0;
  int batchDestination = 0;  // run the names as one batch to this "DropTo" value, then exit
  bool help = false;     // print the usage and stop
  bool version = false;  // print the version and stop
  std::vector<std::string> fileNames;
};

// Reads `ombrix [--screenshot FILE] [--first-paint] [--command N] [--batch N] [--help] [--version]
// [--] [file ...]`; every other argument is one whole picture name, spaces included, and an
// empty one names nothing. After "--" every argument is a name, so a picture called "--help" can
// be opened.
CommandOptions ParseCommandOptions(int argc, const char* const* argv);
// The usage text of --help.
void PrintCommandUsage(std::ostream& out);
