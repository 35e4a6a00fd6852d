// Runs the built ombrix-cli as a child process in a scratch folder and collects its exit
// status, standard output and standard error; small file helpers for the CLI tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scratch_files.h"

using test_support::ReadBytes;
using test_support::ScratchDir;
using test_support::WriteBytes;

struct CliRun {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// ombrix-cli with `arguments`; its output streams are kept in files inside `scratch`.
// A `launcher` (a program found on PATH and its arguments, such as setpriv dropping to
// another user) runs ombrix-cli in its place.
CliRun RunCli(const ScratchDir& scratch, const std::vector<std::string>& arguments,
              const std::vector<std::string>& launcher = {});

bool FileExists(const std::string& path);
