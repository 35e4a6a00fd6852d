// Reading a picture file in a child process under an address-space cap of a few megabytes and a
// CPU-time cap, so a reader that asks for huge memory, runs away or crashes cannot take the
// test binary (or the machine) with it.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>

#include "formats/file_message.h"
#include "image/dib_image.h"
#include "support/address_space.h"
#include "support/recording_host.h"

namespace capped_read {

// Memory a reader may take beyond what the process already maps, for a file of a few hundred
// bytes: enough for its row buffers and tables, far less than a large picture.
constexpr uint64_t kHeadroomBytes = 24u << 20;
constexpr rlim_t kCpuSeconds = 3;

// Child exit codes.
enum ChildResult { kFinished = 0, kAskedForMemory = 3, kCouldNotCap = 4 };

// Answers every question the way that goes on reading: OK to "continue ?", No to "Abort ...?".
class ContinuingHost : public RecordingHost {
 public:
  bool AskOkCancel(const std::string&) override { return true; }
  bool AskYesNo(const std::string& text) override {
    return text.find("Abort") == std::string::npos;
  }
};

// The child: caps itself, reads through the load dispatch (or the thumbnail path with `quiet`),
// and says whether the reader reported a memory shortage. The quiet path shows nothing, so
// there only crashes and runaway time are seen.
[[noreturn]] inline void ReadInChild(const std::string& path, bool quiet) {
  uint64_t cap = test_support::MappedBytes() + kHeadroomBytes;
  rlimit cpu{kCpuSeconds, kCpuSeconds + 1};
  rlimit memory{cap, cap};
  if (setrlimit(RLIMIT_CPU, &cpu) != 0 || setrlimit(RLIMIT_AS, &memory) != 0) _exit(kCouldNotCap);
  ContinuingHost host;
  DIBImage image;
  if (quiet)
    image.LoadThumbnail(path, 80, 60);
  else
    image.LoadFile(path);
  bool askedForMemory = std::find(host.messages.begin(), host.messages.end(),
                                  std::string(kNotEnoughMemory)) != host.messages.end();
  _exit(askedForMemory ? kAskedForMemory : kFinished);
}

// Success when the file was read (or refused) inside the caps with no memory shortage.
inline testing::AssertionResult ReadsWithinCaps(const std::string& path, size_t fileBytes,
                                                bool quiet) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child < 0) return testing::AssertionFailure() << "fork failed";
  if (child == 0) ReadInChild(path, quiet);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return testing::AssertionFailure() << "waitpid failed";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
    return testing::AssertionFailure() << "the reader ran past " << kCpuSeconds
                                       << " s of CPU time on a " << fileBytes << "-byte file";
  if (WIFSIGNALED(status))
    return testing::AssertionFailure() << "the reader died of signal " << WTERMSIG(status);
  switch (WEXITSTATUS(status)) {
    case kFinished:
      return testing::AssertionSuccess();
    case kAskedForMemory:
      return testing::AssertionFailure()
             << "a " << fileBytes << "-byte file made the reader ask for more than "
             << (kHeadroomBytes >> 20) << " MB (it reported \"" << kNotEnoughMemory << "\")";
    case kCouldNotCap:
      return testing::AssertionFailure() << "could not set the resource caps";
    default:
      return testing::AssertionFailure() << "the child exited with " << WEXITSTATUS(status);
  }
}

}  // namespace capped_read
