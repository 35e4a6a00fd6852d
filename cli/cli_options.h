// The command line of ombrix-cli: its commands, the options each command accepts (one table,
// which also writes --help), and the parsed request the commands carry out.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "image/dib_types.h"
#include "retouch/retouch_steps.h"

enum class Command { Info, Convert, Depth, Resize, Retouch, Sheet, Help, Version };

// What the command line asked for. Unset optionals leave the settings as they are.
struct CliOptions {
  Command command = Command::Help;
  std::vector<std::string> files;  // the operands: FILE... or IN OUT

  std::optional<FormatCode> format;  // --format
  std::string iniPath;               // --ini
  std::optional<int> paletteColors;  // --palette N
  bool sys16 = false;                // --sys16
  std::optional<bool> dither;        // --dither / --no-dither
  bool keepPartial = false;          // --keep-partial
  std::optional<uint64_t> maxPixels;  // --max-pixels N (0: no limit)

  std::optional<int> quality;        // --quality Q
  bool grayscale = false;            // --grayscale
  std::optional<bool> optimize;      // --optimize / --no-optimize
  std::optional<int> scale;          // --scale 1|2|4|8
  std::optional<int> dctMethod;      // --fast-dct 1, --float-dct 2
  bool fastUpsampling = false;       // --fast-upsampling

  std::optional<int> depthColors;    // depth: --colors N, or 0 for --true-colour

  std::optional<int> width, height;  // resize: --size WxH
  bool keepAspect = false;           // --keep-aspect
  std::optional<char> flip;          // --flip h|v
  std::optional<bool> rotateClockwise;  // --rotate right|left

  std::vector<RetouchStep> retouchSteps;  // retouch: the steps in the order given
  bool listMacros = false;                // retouch: --list-macros
  bool listFilters = false;               // retouch: --list-filters

  std::optional<int> sheetDim;  // sheet: --size, as "ContaDim"
  std::vector<std::string> listFiles;  // sheet: --list FILE, the names read from each
};

// Appends the retouch step --NAME VALUE (VALUE empty for a flag); returns the usage error, or
// "" when the value is good. The names --filter and --macro give are looked up when the
// settings of the run are read.
std::string AddRetouchStep(CliOptions& options, const std::string& name, const std::string& value);

struct ParseResult {
  bool ok = false;
  CliOptions options;
  std::string error;  // the usage error when not ok
};

// Parses argv[1..]: a command word, then options and operands in any order; "--" ends the
// options; "--opt VALUE" and "--opt=VALUE" are the same. --help and --version win wherever
// they stand.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

// The --help text: synopsis, commands, and every option of the table with the commands it
// belongs to.
void PrintHelp(std::ostream& out);
void PrintVersion(std::ostream& out);
