// Writing a file without ever destroying the one it replaces: the bytes go to a temporary
// file beside the target, which is renamed over the target only when everything was written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();  // abandons an uncommitted temporary
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary beside `target`. False when the folder cannot take a new file.
  bool Open(const std::string& target);
  bool IsOpen() const { return file_ != nullptr; }
  FILE* Stream() { return file_; }
  const std::string& TemporaryPath() const { return tempPath_; }

  // Appends bytes; false on a write error (which also sticks until Commit/Abandon).
  bool Write(const void* data, size_t bytes);

  // Flushes, syncs and renames over the target. False (and the target untouched) on failure.
  bool Commit();
  // Closes and removes the temporary; the target stays as it was.
  void Abandon();

 private:
  std::string target_;
  std::string tempPath_;
  FILE* file_ = nullptr;
  bool failed_ = false;
};
