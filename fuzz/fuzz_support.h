// What every fuzz target shares: a silent host that always answers "go on", a per-process
// scratch file in memory-backed storage for the codecs that open files by name, and the
// settings variant an input selects so the quantize-on-read paths are reached too.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/ui_host.h"
#include "settings/settings.h"

// Shows nothing and never cancels. Questions get the answer that goes on reading (OK to
// "continue ?", No to "Abort ...?"), or with `stopping` the one that ends the read.
class SilentHost : public UiHost {
 public:
  SilentHost() { SetHost(this); }
  ~SilentHost() override { SetHost(nullptr); }
  bool PumpPendingMessages() override { return true; }
  bool AskOkCancel(const std::string&) override { return !stopping; }
  bool AskYesNo(const std::string& text) override {
    bool goOn = text.find("Abort") == std::string::npos;
    return stopping ? !goOn : goOn;
  }
  bool stopping = false;
};

// A file holding the current input; /dev/shm keeps it off the disk. One per process and tag.
class ScratchFile {
 public:
  explicit ScratchFile(const char* tag) {
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    path_ = std::string(dir) + "/ombrix-fuzz-" + tag + "-" + std::to_string(getpid());
  }
  ~ScratchFile() { std::remove(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Replaces the file's contents with the input; false when it cannot be written.
  bool Write(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path_.c_str(), "wb");
    if (!f) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Inputs beyond this are not interesting: every header and packet fits well inside it.
constexpr size_t kMaxFuzzInput = 1 << 20;

// Three bits taken from the input length, so the same bytes also run with quantize-on-read, with
// the system palette (the reader paths that feed the quantizer) and with questions answered "stop".
inline void ApplyVariant(size_t size, SilentHost& host) {
  Settings& settings = TheSettings();
  settings.needQuantizeRead = int(size & 1);
  settings.useSysPalette = int((size >> 1) & 1);
  host.stopping = ((size >> 2) & 1) != 0;
}
