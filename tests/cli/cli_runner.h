// Runs the built ombrix-cli as a child process in a scratch folder and collects its exit
// status, standard output and standard error; small file helpers for the CLI tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CliRun {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// A fresh empty folder for one test, removed with everything in it afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string Path(const std::string& name) const { return (root_ / name).string(); }

 private:
  std::filesystem::path root_;
};

// ombrix-cli with `arguments`; its output streams are kept in files inside `scratch`.
CliRun RunCli(const ScratchDir& scratch, const std::vector<std::string>& arguments);

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);
bool FileExists(const std::string& path);
