// Command-line parsing for ombrix-cli as two tables: the commands with their operand counts,
// and the options with the commands that accept them, their value checks and their help lines.
#include "cli/cli_options.h"

#include <charconv>
#include <iomanip>

#include "colour/custom_color_count.h"
#include "image/resize_arithmetic.h"

namespace {

// Turns the argument list into a command with its options, or into one usage error, and prints the
// help from the same tables. Each command has one bit, and an option carries the bits of the
// commands that accept it. ParseCommandLine finds the command, walks the remaining arguments,
// looks each option up by name and command bit, and lets its apply function check and store the
// value. CheckComplete runs last, because its rules depend on the whole line. PrintHelp groups
// options by their exact mask, so a table entry decides both where an option works and where it is
// listed.
enum CommandMask : unsigned {
  kInfo = 1u << 0,
  kConvert = 1u << 1,
  kDepth = 1u << 2,
  kResize = 1u << 3,
  kRetouch = 1u << 4,
  kSheet = 1u << 5,
  // The combined masks serve the option table; a CommandSpec holds a single bit, which is what
  // FindOption tests against them.
  kColours = kConvert | kDepth,
  kWriting = kConvert | kDepth | kResize | kRetouch,
  kSaving = kWriting | kSheet,
};

// Operand counts include OUT, so convert's 2 means IN and OUT, and sheet's minimum of 1 is OUT
// alone. CheckComplete then asks sheet for a source of pictures separately.
struct CommandSpec {
  const char* word;
  Command command;
  unsigned mask;
  size_t minOperands;
  size_t maxOperands;
  const char* synopsis;
  const char* summary;
};

// The largest size_t, so the "extra operand" test in CheckComplete cannot succeed for these
// commands and never indexes the file list with this value.
constexpr size_t kAnyCount = size_t(-1);

const CommandSpec kCommands[] = {
    {"info", Command::Info, kInfo, 1, kAnyCount, "info FILE...",
     "print PATH: FORMAT WIDTHxHEIGHT COLOURS per file (headers only)"},
    {"convert", Command::Convert, kConvert, 2, 2, "convert IN OUT [OPTION]...",
     "load IN and save it as OUT"},
    {"depth", Command::Depth, kDepth, 2, 2,
     "depth IN OUT (--colors N | --sys16 | --true-colour) [OPTION]...",
     "load IN, change its colour depth as Color Depth does, save it as OUT"},
    {"resize", Command::Resize, kResize, 2, 2,
     "resize IN OUT (--size WxH | --flip h|v | --rotate left|right)... [OPTION]...",
     "load IN, flip, turn and resize it (in that order), save it as OUT"},
    {"retouch", Command::Retouch, kRetouch, 2, 2,
     "retouch IN OUT STEP... [OPTION]...\n  or:  ombrix-cli retouch (--list-macros | --list-filters) [--ini FILE]",
     "load IN, apply the retouch steps in order, save it as OUT"},
    {"sheet", Command::Sheet, kSheet, 1, kAnyCount,
     "sheet OUT FILE... [--list FILE] [--size WxH] [OPTION]...",
     "a contact sheet: thumbnails of the FILEs with their names, saved as OUT"},
};

// Maps a --format word to its code; ApplyFormat compares exactly, so "BMP" in capitals is refused.
struct FormatName {
  const char* name;
  FormatCode code;
};

const FormatName kFormatNames[] = {
    {"bmp", FormatCode::WindowsBmp}, {"os2", FormatCode::Os2Bmp}, {"gif", FormatCode::Gif},
    {"jpeg", FormatCode::Jpeg},      {"tga", FormatCode::Targa},
};

// An integer operand: decimal digits only, within [low, high].
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no plus sign, and it reports a value too large for int as
  // an error. Requiring last == end refuses trailing text such as "12x". A minus sign does parse,
  // but the callers' lower limits (2, 20 and 1) turn negative numbers away.
  auto [last, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && last == end && !text.empty() && value >= low && value <= high;
}

using Apply = std::string (*)(CliOptions& options, const std::string& value);

// One accepted option. The same name may appear in several entries as long as their command masks
// don't overlap, since FindOption returns the first entry that matches both.
struct OptionSpec {
  const char* name;       // after the leading "--"
  // Also decides the syntax: with a name here the parser demands a value, and with null it refuses
  // "--name=value" and passes apply an empty string.
  const char* valueName;  // null for a flag
  // Must equal the mask of one kHelpSections entry, or the option works but is missing from
  // --help.
  unsigned commands;
  Apply apply;  // stores the option; returns the usage error, or "" when the value is good
  const char* help;
};

std::string ApplyFormat(CliOptions& o, const std::string& value) {
  for (const FormatName& f : kFormatNames) {
    if (value == f.name) {
      o.format = f.code;
      return "";
    }
  }
  return "unknown format '" + value + "' (choose bmp, os2, gif, jpeg or tga)";
}

// The field is written only after the check succeeds, as in the other Apply functions here, so a
// refused value leaves the options unchanged.
std::string ApplyPalette(CliOptions& o, const std::string& value) {
  int n = 0;
  if (!ParseNumber(value, 2, 256, n)) return "--palette needs a colour count from 2 to 256";
  o.paletteColors = n;
  return "";
}

std::string ApplyQuality(CliOptions& o, const std::string& value) {
  int q = 0;
  if (!ParseNumber(value, 20, 95, q)) return "--quality needs a number from 20 to 95";
  o.quality = q;
  return "";
}

std::string ApplyScale(CliOptions& o, const std::string& value) {
  int s = 0;
  // s & (s - 1) clears the lowest set bit, so it is zero only for powers of two: 4 & 3 is 0 and
  // passes, 6 & 5 is 4 and is refused.
  if (!ParseNumber(value, 1, 8, s) || (s & (s - 1)) != 0) return "--scale needs 1, 2, 4 or 8";
  o.scale = s;
  return "";
}

std::string ApplyMaxPixels(CliOptions& o, const std::string& value) {
  // Parsed as 64 bits without ParseNumber, whose result is an int. from_chars accepts no minus
  // sign for an unsigned type, so "-1" is an error and doesn't wrap to a huge limit; 0 is stored
  // as given.
  uint64_t n = 0;
  const char* end = value.data() + value.size();
  auto [last, error] = std::from_chars(value.data(), end, n);
  if (error != std::errc() || last != end || value.empty())
    return "--max-pixels needs a pixel count (0 for no limit)";
  o.maxPixels = n;
  return "";
}

// The Color Depth dialog's counts: black and white (2), or a custom count of 16 to 256.
std::string ApplyColors(CliOptions& o, const std::string& value) {
  // The starting value is the answer for "2", which skips the custom-count parser; any other text
  // must get its count from ParseCustomColorCount.
  int n = 2;
  if (value != "2" && !ParseCustomColorCount(value, n)) return kCustomCountRefused;
  o.depthColors = n;
  return "";
}

// "WxH", each side as the size dialogs accept it.
std::string ApplySize(CliOptions& o, const std::string& value) {
  // Without an "x", find returns npos and the width is parsed from the whole text. The height
  // needs its own npos test because npos + 1 wraps to 0: "800" would otherwise be read twice and
  // pass as 800x800.
  size_t x = value.find('x');
  std::optional<int> width = ParseDialogSide(value.substr(0, x));
  std::optional<int> height =
      x == std::string::npos ? std::nullopt : ParseDialogSide(value.substr(x + 1));
  if (!width || !height) return "--size needs WIDTHxHEIGHT, each from 1 to 32767";
  o.width = width;
  o.height = height;
  return "";
}

// The four sheet sizes, in "ContaDim" order.
std::string ApplySheetSize(CliOptions& o, const std::string& value) {
  static const char* const kSizes[] = {"640x480", "800x600", "1024x768", "1280x1024"};
  // Stores the position in the list, not the pixel sizes, so "1024x768" gives 2. Reordering kSizes
  // would change what the stored number means.
  for (int dim = 0; dim < int(std::size(kSizes)); ++dim) {
    if (value == kSizes[dim]) {
      o.sheetDim = dim;
      return "";
    }
  }
  return "--size needs 640x480, 800x600, 1024x768 or 1280x1024";
}

std::string ApplyFlip(CliOptions& o, const std::string& value) {
  if (value != "h" && value != "v") return "--flip needs h or v";
  // Keeps the letter itself, 'h' or 'v'; both are nonzero, so CheckComplete sees that a flip was
  // asked for.
  o.flip = value[0];
  return "";
}

std::string ApplyRotate(CliOptions& o, const std::string& value) {
  if (value != "left" && value != "right") return "--rotate needs left or right";
  // "left" stores false. CheckComplete tests this field for being set, so a stored false has to
  // stay distinct from no --rotate at all, or "--rotate left" alone would be refused.
  o.rotateClockwise = value == "right";
  return "";
}

// Options are applied as they are met, so for settings that share a field the last one wins:
// "--dither --no-dither" ends without dithering. --list appends instead, and the retouch steps go
// through AddRetouchStep in command-line order. Within a help section, options appear in table
// order. "size" and "grayscale" each have two entries with separate masks, which gives them a
// different meaning per command.
const OptionSpec kOptions[] = {
    {"format", "FMT", kSaving,
     ApplyFormat, "write OUT as bmp, os2, gif, jpeg or tga (default: by name)"},
    {"ini", "FILE", kSaving,
     [](CliOptions& o, const std::string& v) { o.iniPath = v; return std::string(); },
     "read settings from FILE (never written); default: built-in"},
    {"palette", "N", kConvert, ApplyPalette, "make palette pictures of N colours while loading"},
    {"sys16", nullptr, kColours,
     [](CliOptions& o, const std::string&) { o.sys16 = true; return std::string(); },
     "the 16 Windows colours (when loading; depth: as target)"},
    {"dither", nullptr, kColours,
     [](CliOptions& o, const std::string&) { o.dither = true; return std::string(); },
     "Floyd-Steinberg dithering when colours are reduced"},
    {"no-dither", nullptr, kColours,
     [](CliOptions& o, const std::string&) { o.dither = false; return std::string(); },
     "no dithering"},
    {"colors", "N", kDepth, ApplyColors, "reduce to N colours: 2, or 16 (Windows colours) to 256"},
    {"true-colour", nullptr, kDepth,
     [](CliOptions& o, const std::string&) { o.depthColors = 0; return std::string(); },
     "make a true-colour picture"},
    {"quality", "Q", kSaving, ApplyQuality, "JPEG quality, 20 to 95"},
    {"grayscale", nullptr, kColours | kResize,
     [](CliOptions& o, const std::string&) { o.grayscale = true; return std::string(); },
     "save JPEG in grayscale"},
    {"optimize", nullptr, kSaving,
     [](CliOptions& o, const std::string&) { o.optimize = true; return std::string(); },
     "JPEG entropy optimisation"},
    {"no-optimize", nullptr, kSaving,
     [](CliOptions& o, const std::string&) { o.optimize = false; return std::string(); },
     "no JPEG entropy optimisation"},
    {"scale", "N", kWriting, ApplyScale, "decode JPEG at 1/N size, N = 1, 2, 4 or 8"},
    {"fast-dct", nullptr, kWriting,
     [](CliOptions& o, const std::string&) { o.dctMethod = 1; return std::string(); },
     "decode JPEG with the fast integer DCT"},
    {"float-dct", nullptr, kWriting,
     [](CliOptions& o, const std::string&) { o.dctMethod = 2; return std::string(); },
     "decode JPEG with the floating-point DCT"},
    {"fast-upsampling", nullptr, kWriting,
     [](CliOptions& o, const std::string&) { o.fastUpsampling = true; return std::string(); },
     "decode JPEG without fancy upsampling"},
    {"size", "WxH", kResize, ApplySize, "resize to WIDTH x HEIGHT pixels (nearest neighbour)"},
    {"size", "WxH", kSheet, ApplySheetSize,
     "the sheet's size: 640x480, 800x600 (default), 1024x768 or 1280x1024"},
    {"list", "FILE", kSheet,
     [](CliOptions& o, const std::string& v) { o.listFiles.push_back(v); return std::string(); },
     "also the files named in FILE, one per line, after the FILEs"},
    {"keep-aspect", nullptr, kResize,
     [](CliOptions& o, const std::string&) { o.keepAspect = true; return std::string(); },
     "with --size: the largest size of IN's aspect inside WxH"},
    {"flip", "h|v", kResize, ApplyFlip, "mirror left to right (h) or top to bottom (v)"},
    {"rotate", "left|right", kResize, ApplyRotate, "a quarter turn to the left or the right"},
    {"keep-partial", nullptr, kWriting,
     [](CliOptions& o, const std::string&) { o.keepPartial = true; return std::string(); },
     "write the picture even when IN was only partly decoded"},
    {"max-pixels", "N", kSaving, ApplyMaxPixels,
     "refuse pictures of over N pixels, 0 for no limit (default 512000000)"},
    {"gamma", "R[,G,B]", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "gamma", v); },
     "gamma correction, -99 to 300 (one value: all three)"},
    {"balance", "dR,dG,dB", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "balance", v); },
     "colour balance, offsets -255 to 255"},
    {"contrast", "N", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "contrast", v); },
     "contrast enhancement, -64 to 64"},
    {"exp", "N", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "exp", v); },
     "exp enhancement, 0 to 5"},
    {"log", "N", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "log", v); },
     "log enhancement, 0 to 200"},
    {"sineh", "N", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "sineh", v); },
     "sineh enhancement, 0 to 99"},
    {"hsv", "dH,dS,dV", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "hsv", v); },
     "HSV adjustment: hue -359 to 359, the others -255 to 255"},
    {"ycc", "dY,dCb,dCr", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "ycc", v); },
     "YCbCr adjustment, offsets -255 to 255"},
    {"grayscale", nullptr, kRetouch,
     [](CliOptions& o, const std::string&) { return AddRetouchStep(o, "grayscale", ""); },
     "every colour becomes its luminance"},
    {"negative", nullptr, kRetouch,
     [](CliOptions& o, const std::string&) { return AddRetouchStep(o, "negative", ""); },
     "the luminance inverted, the colour differences kept"},
    {"filter", "NAME|INDEX", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "filter", v); },
     "an image filter of the settings in use (see --list-filters)"},
    {"curve", "FORMULA", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "curve", v); },
     "tone curves y = f(x), x and y in 0..1: one formula, or R=F,G=F,B=F"},
    {"macro", "NAME|INDEX", kRetouch,
     [](CliOptions& o, const std::string& v) { return AddRetouchStep(o, "macro", v); },
     "a macro retouch of the settings in use (see --list-macros)"},
    {"list-macros", nullptr, kRetouch,
     [](CliOptions& o, const std::string&) { o.listMacros = true; return std::string(); },
     "print the macro retouches of the settings in use and exit"},
    {"list-filters", nullptr, kRetouch,
     [](CliOptions& o, const std::string&) { o.listFilters = true; return std::string(); },
     "print the image filters of the settings in use and exit"},
};

// --help lists the options in these groups, by the commands that accept them.
struct HelpSection {
  // Compared for equality with an option's mask, unlike the overlap test in FindOption.
  unsigned commands;
  const char* title;
};

// The order here is the order of the printed groups, from the options shared by the most commands
// down to those of a single one. Giving an option a new combination of commands needs a new entry.
const HelpSection kHelpSections[] = {
    {kSaving, "Options of convert, depth, resize, retouch and sheet:"},
    {kWriting, "Options of convert, depth, resize and retouch:"},
    {kColours | kResize, "Options of convert, depth and resize:"},
    {kColours, "Options of convert and depth:"},
    {kConvert, "Options of convert:"},
    {kDepth, "Options of depth:"},
    {kResize, "Options of resize:"},
    {kRetouch, "Steps of retouch (applied in the order given, at least one), and its lists:"},
    {kSheet, "Options of sheet:"},
};

// The pointer refers to the static table, so it stays valid for the whole run; null means the word
// is no command.
const CommandSpec* FindCommand(const std::string& word) {
  for (const CommandSpec& c : kCommands) {
    if (word == c.word) return &c;
  }
  return nullptr;
}

// The option of that name that `command` accepts (retouch's --grayscale is a step, convert's
// a JPEG save option).
const OptionSpec* FindOption(const std::string& name, unsigned command) {
  for (const OptionSpec& o : kOptions) {
    // Names must match in full, so an abbreviation such as "--qual" is not found. An option that
    // exists only for another command gives null as well, and the parser reports both cases with
    // the same message.
    if (name == o.name && (o.commands & command)) return &o;
  }
  return nullptr;
}

// Starts from a fresh result, so options gathered before the error are not passed on to the
// caller.
ParseResult Failure(std::string error) {
  ParseResult result;
  result.error = std::move(error);
  return result;
}

// Serves both as the finished answer for help and version and as the starting value that
// ParseCommandLine fills in; a later error replaces it with a Failure.
ParseResult Success(Command command) {
  ParseResult result;
  result.ok = true;
  result.options.command = command;
  return result;
}

// The checks that need the whole line: the operand count and depth's one required choice.
std::string CheckComplete(const CommandSpec& spec, const CliOptions& options) {
  size_t count = options.files.size();
  // Has to come before the operand count: retouch needs two operands, so a bare "retouch
  // --list-macros" would otherwise fail as incomplete.
  if (options.listMacros || options.listFilters) {
    if (count == 0 && options.retouchSteps.empty()) return "";
    return "--list-macros and --list-filters take no files and no steps";
  }
  if (count < spec.minOperands) return std::string("missing operand for '") + spec.word + "'";
  // Names the first operand over the limit. For "depth a b c" the limit is 2, so files[2], "c", is
  // reported; the index is in range because count is larger than the limit.
  if (count > spec.maxOperands) return "extra operand '" + options.files[spec.maxOperands] + "'";
  // --true-colour stores 0 as its depth, so this test needs a stored 0 to count as a choice made.
  if (spec.command == Command::Depth && !options.depthColors && !options.sys16) {
    return "depth needs --colors N, --sys16 or --true-colour";
  }
  // Only --true-colour writes 0 here. An unset depth must not compare equal to 0, or --sys16 alone
  // would be refused. --sys16 together with --colors passes this check.
  if (spec.command == Command::Depth && options.sys16 && options.depthColors == 0) {
    return "--sys16 and --true-colour exclude each other";
  }
  // Any one of the three is enough, and they may be combined. ApplySize sets width and height
  // together, so testing the width covers both.
  if (spec.command == Command::Resize && !options.width && !options.flip &&
      !options.rotateClockwise) {
    return "resize needs --size WxH, --flip h|v or --rotate left|right";
  }
  if (options.keepAspect && !options.width) return "--keep-aspect needs --size";
  // The first operand is OUT, so a count of 1 means no picture was named directly; a --list file
  // can supply them instead. Only its presence is checked here, not its contents.
  if (spec.command == Command::Sheet && count < 2 && options.listFiles.empty()) {
    return "sheet needs at least one FILE or --list FILE";
  }
  if (spec.command == Command::Retouch && options.retouchSteps.empty()) {
    return "retouch needs at least one step (--gamma, --hsv, --grayscale, ...)";
  }
  return "";
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return Failure("missing command");
  const std::string& word = arguments[0];
  // Help and version stand in for the command here; the loop below accepts them again after a
  // command word.
  if (word == "--help") return Success(Command::Help);
  if (word == "--version") return Success(Command::Version);
  const CommandSpec* spec = FindCommand(word);
  if (!spec) return Failure("unknown command '" + word + "'");

  ParseResult result = Success(spec->command);
  // A reference into result, so every value that apply stores lands in the object returned at the
  // end.
  CliOptions& options = result.options;
  bool optionsEnded = false;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // "-" alone is an operand (a file of that name); there are no one-letter options.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      options.files.push_back(arg);
      continue;
    }
    // Reached only by arguments of two or more characters that start with a dash, so arg[1]
    // exists. A file whose name starts with a dash has to follow "--".
    if (arg[1] != '-') return Failure("invalid option '" + arg + "'");
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Wins at once over anything later on the line and skips CheckComplete, so "convert --help"
    // works without operands. An error in an earlier argument is still reported first, and after
    // "--" the same word is a file name.
    if (arg == "--help") return Success(Command::Help);
    if (arg == "--version") return Success(Command::Version);
    // Splits at the first "=" only, so "--curve=R=x,G=x,B=x" gives the name "curve" and the value
    // "R=x,G=x,B=x". The argument begins with two dashes, so the position is at least 2 and equals
    // - 2 cannot go below zero.
    size_t equals = arg.find('=');
    std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const OptionSpec* option = FindOption(name, spec->mask);
    if (!option) {
      return Failure("unrecognized option '--" + name + "' for '" + spec->word + "'");
    }
    std::string value;
    if (option->valueName) {
      if (equals != std::string::npos) {
        // "--name=" supplies an empty value and does not fall through to the next argument; apply
        // decides whether empty text is acceptable.
        value = arg.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // Takes the next argument whatever it looks like, which lets "--contrast -10" work. It
        // also means "--ini --dither" reads "--dither" as the file name. Advancing i keeps the
        // value from being parsed again as an operand or option.
        value = arguments[++i];
      } else {
        return Failure("option '--" + name + "' requires an argument");
      }
    } else if (equals != std::string::npos) {
      return Failure("option '--" + name + "' doesn't allow an argument");
    }
    std::string error = option->apply(options, value);
    if (!error.empty()) return Failure(error);
  }
  // Waits until the loop is done because files and options may come in any order.
  std::string error = CheckComplete(*spec, options);
  if (!error.empty()) return Failure(error);
  return result;
}

void PrintHelp(std::ostream& out) {
  // The first command carries the "Usage:" label, so the loop below starts at 1 and labels the
  // rest "or:".
  out << "Usage: ombrix-cli " << kCommands[0].synopsis << "\n";
  for (size_t i = 1; i < std::size(kCommands); ++i) {
    out << "  or:  ombrix-cli " << kCommands[i].synopsis << "\n";
  }
  out << "Ombrix, the picture engine without a window: reads and writes Windows and\n"
         "OS/2 BMP, GIF, JPEG and Targa files.\n\nCommands:\n";
  for (const CommandSpec& c : kCommands) {
    // setw pads only the next item and has to be repeated for each row. Nine columns leave two
    // spaces after the longest words, "convert" and "retouch".
    out << "  " << std::left << std::setw(9) << c.word << c.summary << "\n";
  }
  for (const HelpSection& section : kHelpSections) {
    out << "\n" << section.title << "\n";
    for (const OptionSpec& o : kOptions) {
      // Equality prints each option once; an overlap test would repeat --format, whose mask covers
      // five commands, under every section.
      if (o.commands != section.commands) continue;
      std::string left = std::string("--") + o.name + (o.valueName ? std::string(" ") + o.valueName : "");
      // The width is a minimum, not a limit. The longest entries, such as "--rotate left|right",
      // have 19 characters and keep one space; from 20 on, the help text would follow without a
      // gap.
      out << "  " << std::left << std::setw(20) << left << o.help << "\n";
    }
  }
  out << "\n";
  out << "  " << std::left << std::setw(20) << "--help" << "display this help and exit\n"
      << "  " << std::left << std::setw(20) << "--version" << "output version information and exit\n"
      << "\nQuestions a codec would ask get the answer that goes on; a picture that could\n"
         "only be partly decoded is not written unless --keep-partial is given.\n"
         "\nExit status: 0 on success, 1 when a file could not be read or written (OUT is\n"
         "then left as it was), 2 for bad usage.\n";
}

void PrintVersion(std::ostream& out) {
  out << "ombrix-cli (Ombrix) " << OMBRIX_VERSION << "\n";
}
