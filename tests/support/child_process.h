// Running a program as a child process with its output streams sent to files, so a chatty
// child can never block on a full pipe.
#pragma once

#include <string>
#include <vector>

struct ChildRun {
  bool started = false;  // false: the program could not be started (not installed, say)
  int status = -1;       // exit status; -1 when the program did not exit normally
};

// Runs `program` (looked up on PATH unless it holds a '/') with `arguments`, standard input
// from /dev/null, standard output and error into the two files, and waits for it.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& outPath, const std::string& errPath);

// The whole file as text; empty when it cannot be read.
std::string ReadTextFile(const std::string& path);
