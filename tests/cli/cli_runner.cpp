// The ombrix-cli runner behind the CLI tests.
#include "cli_runner.h"

#include <filesystem>

#include "support/child_process.h"

CliRun RunCli(const ScratchDir& scratch, const std::vector<std::string>& arguments) {
  std::string outPath = scratch.File(".stdout"), errPath = scratch.File(".stderr");
  ChildRun child = RunChild(OMBRIX_CLI_PATH, arguments, outPath, errPath);
  CliRun run;
  if (!child.started) {
    run.err = std::string("cannot start ") + OMBRIX_CLI_PATH;
    return run;
  }
  run.status = child.status;
  run.out = ReadTextFile(outPath);
  run.err = ReadTextFile(errPath);
  return run;
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }
