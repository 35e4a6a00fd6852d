// Writing a file without ever destroying the one it replaces: the bytes go to a temporary
// file beside the target, which takes the target's place only when everything was written.
// The target is treated the way the shell's `>` would treat it: a symbolic link is followed
// and stays a link, a file the user may not write is refused, and the replacement keeps the
// owner, the group and the permission bits (less set-user-ID and set-group-ID). A target with
// several hard links, or one whose owner a new file could not keep, is rewritten in place from
// the complete temporary, so every name still sees one file. Devices, FIFOs and sockets are
// refused: they are not pictures, and replacing them would break the system.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>

class AtomicFile {
 public:
  // Unnamed: an O_TMPFILE file that a kill of the process can never leave behind; where the
  // file system has none, a named one is used instead. Named: always a named temporary,
  // removed on SIGINT, SIGTERM and SIGHUP as well as on failure.
  enum class Temporary { Unnamed, Named };

  AtomicFile() = default;
  ~AtomicFile();  // abandons an uncommitted temporary
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary for `target`. False (errno set) when the target may not be
  // written or its folder cannot take a new file; nothing is then left behind.
  bool Open(const std::string& target, Temporary kind = Temporary::Unnamed);
  bool IsOpen() const { return file_ != nullptr; }
  FILE* Stream() { return file_; }

  // Appends bytes; false on a write error (which also sticks until Commit/Abandon).
  bool Write(const void* data, size_t bytes);

  // Flushes and syncs the temporary, then puts it in the target's place. False (and the
  // target untouched) on failure.
  bool Commit();
  // Closes and removes the temporary; the target stays as it was.
  void Abandon();

 private:
  bool CreateTemporary(const std::string& folder, Temporary kind);
  bool TakeOverAttributes();
  bool ReplaceTarget();
  bool RewriteInPlace();

  std::string target_;  // the file itself, links followed
  std::string folder_;
  std::string namedTemp_;  // empty for an unnamed temporary
  struct stat targetInfo_ {};
  bool targetExists_ = false;
  bool inPlace_ = false;
  FILE* file_ = nullptr;
  bool failed_ = false;
};
