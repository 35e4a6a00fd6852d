// The ombrix-cli runner behind the CLI tests.
#include "cli_runner.h"

#include <filesystem>

#include "support/child_process.h"

CliRun RunCli(const ScratchDir& scratch, const std::vector<std::string>& arguments,
              const std::vector<std::string>& launcher) {
  std::string outPath = scratch.File(".stdout"), errPath = scratch.File(".stderr");
  // With a launcher, ombrix-cli and its arguments become the launcher's last arguments.
  std::vector<std::string> line(launcher);
  line.push_back(OMBRIX_CLI_PATH);
  line.insert(line.end(), arguments.begin(), arguments.end());
  std::string program = line.front();
  line.erase(line.begin());
  ChildRun child = RunChild(program, line, outPath, errPath);
  CliRun run;
  if (!child.started) {
    run.err = "cannot start " + program;
    return run;
  }
  run.status = child.status;
  run.out = ReadTextFile(outPath);
  run.err = ReadTextFile(errPath);
  return run;
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }
