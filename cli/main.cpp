// ombrix-cli: the Ombrix engine without a window. Reads the command line, installs the host
// that prints to stderr, and runs one command.
#include <iostream>

#include "cli/cli_commands.h"

namespace {

struct CommandEntry {
  Command command;
  int (*run)(const CliOptions& options, CliHost& host);
};

const CommandEntry kCommandTable[] = {
    {Command::Info, RunInfo},
    {Command::Convert, RunConvert},
    {Command::Depth, RunDepth},
    {Command::Resize, RunResize},
    {Command::Retouch, RunRetouch},
    {Command::Sheet, RunSheet},
};

// The host is ours for the whole run and gone before anything else could reach it.
class HostInstalled {
 public:
  explicit HostInstalled(UiHost& host) { SetHost(&host); }
  ~HostInstalled() { SetHost(nullptr); }
  HostInstalled(const HostInstalled&) = delete;
  HostInstalled& operator=(const HostInstalled&) = delete;
};

}  // namespace

int UsageError(CliHost& host, const std::string& error) {
  host.Note(error);
  std::cerr << "Try 'ombrix-cli --help' for more information.\n";
  return kExitUsage;
}

int main(int argc, char** argv) {
  CliHost host(std::cerr);
  HostInstalled installed(host);
  ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok) return UsageError(host, parsed.error);
  const CliOptions& options = parsed.options;
  if (options.command == Command::Help) {
    PrintHelp(std::cout);
    return kExitSuccess;
  }
  if (options.command == Command::Version) {
    PrintVersion(std::cout);
    return kExitSuccess;
  }
  for (const CommandEntry& entry : kCommandTable) {
    if (entry.command == options.command) return entry.run(options, host);
  }
  return kExitUsage;
}
