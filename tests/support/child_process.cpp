// posix_spawnp with both output streams redirected to files.
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

// RunChild builds an argument array, starts the program and blocks until it ends, after which
// ReadTextFile can fetch what the child wrote. The child inherits this process's environment
// through environ, which POSIX leaves to the program to declare.
extern char** environ;

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& outPath, const std::string& errPath) {
  // The array needs writable char pointers. These copies own the characters and must not be
  // resized or destroyed before the spawn call.
  std::vector<std::string> copies(arguments);
  std::string name = program;
  std::vector<char*> argv{name.data()};
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ChildRun run;
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, name.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The untouched defaults, not started and status -1, report the failure.
  if (spawned != 0) return run;
  run.started = true;
  int wstatus = 0;
  // A child ended by a signal leaves started true and status -1.
  if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  return run;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
