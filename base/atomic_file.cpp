// Temporary-then-rename file writing.
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open(const std::string& target) {
  Abandon();
  target_ = target;
  failed_ = false;
  std::vector<char> name(target.begin(), target.end());
  static const char suffix[] = ".ombrix-XXXXXX";
  name.insert(name.end(), suffix, suffix + sizeof suffix);  // includes the terminator
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  // Keep the permissions an existing target had; a new file gets the usual 0666 & ~umask.
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) {
    fchmod(fd, st.st_mode & 07777);
  } else {
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    unlink(name.data());
    return false;
  }
  tempPath_ = name.data();
  return true;
}

bool AtomicFile::Write(const void* data, size_t bytes) {
  if (!file_ || failed_) return false;
  if (bytes && fwrite(data, 1, bytes, file_) != bytes) failed_ = true;
  return !failed_;
}

bool AtomicFile::Commit() {
  if (!file_) return false;
  bool ok = !failed_ && fflush(file_) == 0 && !ferror(file_) && fsync(fileno(file_)) == 0;
  ok = (fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = rename(tempPath_.c_str(), target_.c_str()) == 0;
  if (!ok) unlink(tempPath_.c_str());
  tempPath_.clear();
  return ok;
}

void AtomicFile::Abandon() {
  if (file_) {
    fclose(file_);
    file_ = nullptr;
  }
  if (!tempPath_.empty()) {
    unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}
