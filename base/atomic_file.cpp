// Temporary-then-replace file writing: resolving the target, making the temporary, giving it
// the target's attributes, and the two ways of putting it in place (a rename, or a rewrite of
// the target's own bytes).
#include "base/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <vector>

#include "base/temporary_cleanup.h"

namespace {

constexpr int kMostLinkHops = 40;  // as the kernel's own limit for a path

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links from `path` to the file they name, which need not exist yet (a
// dangling link names the file to create, as the shell's `>` would create it).
bool ResolveLinks(const std::string& path, std::string& real, struct stat& info, bool& exists) {
  real = path;
  for (int hop = 0; hop <= kMostLinkHops; ++hop) {
    if (lstat(real.c_str(), &info) != 0) {
      exists = false;
      return errno == ENOENT;
    }
    if (!S_ISLNK(info.st_mode)) {
      exists = true;
      return true;
    }
    std::vector<char> link(size_t(info.st_size > 0 ? info.st_size : 4095) + 1);
    ssize_t length = readlink(real.c_str(), link.data(), link.size());
    if (length < 0 || size_t(length) >= link.size()) return false;
    std::string next(link.data(), size_t(length));
    real = next.front() == '/' ? next : FolderOf(real) + "/" + next;
  }
  errno = ELOOP;
  return false;
}

// A short name of our own in `folder`, so that a target near the name-length limit still saves.
std::string FreshName(const std::string& folder) {
  thread_local std::mt19937 generator{std::random_device{}()};
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = folder + "/.ombrix-";
  for (int i = 0; i < 8; ++i) name += letters[generator() % (sizeof letters - 1)];
  return name;
}

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? folder : "/tmp";
}

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Gives the unnamed file `fd` the name `path`; fails with EEXIST when the name is taken.
bool LinkUnnamed(int fd, const std::string& path) {
  if (linkat(AT_FDCWD, DescriptorPath(fd).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
    return true;
  return errno != EEXIST && linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// Runs `make` on fresh names in `folder` until one was free (`name` is then it); false when
// `make` fails for another reason than a taken name.
template <typename Make>
bool UnderFreshName(const std::string& folder, std::string& name, Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = FreshName(folder);
    if (make(name)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Copies every byte of `from` (read from its start) to `to`.
bool CopyBytes(int from, int to) {
  char buffer[1 << 16];
  for (off_t offset = 0;;) {
    ssize_t got = pread(from, buffer, sizeof buffer, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t done = 0; done < got;) {
      ssize_t put = write(to, buffer + done, size_t(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += put;
    }
    offset += got;
  }
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open(const std::string& target, Temporary kind) {
  Abandon();
  failed_ = false;
  inPlace_ = false;
  if (!ResolveLinks(target, target_, targetInfo_, targetExists_)) return false;
  if (targetExists_ && !S_ISREG(targetInfo_.st_mode)) {
    errno = S_ISDIR(targetInfo_.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  // A file the user may not write stays as it is, though its folder would allow a rename.
  if (targetExists_ && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return false;
  folder_ = FolderOf(target_);
  // A writable file in a folder that takes no new files can still be rewritten in place.
  bool created = CreateTemporary(folder_, kind);
  if (!created && targetExists_) created = inPlace_ = CreateTemporary(TemporaryFolder(), kind);
  if (!created) return false;
  if (!TakeOverAttributes()) {
    Abandon();
    return false;
  }
  return true;
}

bool AtomicFile::CreateTemporary(const std::string& folder, Temporary kind) {
  // A new file gets the usual 0666 less the umask from the kernel; a replacement stays private
  // until it takes the target's attributes.
  mode_t mode = targetExists_ ? 0600 : 0666;
  int fd = -1;
  if (kind == Temporary::Unnamed) {
    fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    // Without /proc the file could not be given its name at the end.
    if (fd >= 0 && access(DescriptorPath(fd).c_str(), F_OK) != 0) {
      close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    std::string name;
    auto create = [&](const std::string& n) {
      fd = open(n.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
      return fd >= 0;
    };
    if (!UnderFreshName(folder, name, create)) return false;
    namedTemp_ = name;
    RememberTemporary(namedTemp_);
  }
  file_ = fdopen(fd, "w+b");
  if (file_) return true;
  close(fd);
  Abandon();
  return false;
}

bool AtomicFile::TakeOverAttributes() {
  int fd = fileno(file_);
  if (!targetExists_) return true;
  // Another name of the same file must see the new bytes; so must its owner, when a new file
  // of ours could not be given to them.
  bool ownerKept = fchown(fd, targetInfo_.st_uid, targetInfo_.st_gid) == 0;
  inPlace_ = inPlace_ || targetInfo_.st_nlink > 1 || !ownerKept;
  return inPlace_ || fchmod(fd, targetInfo_.st_mode & 0777) == 0;
}

bool AtomicFile::Write(const void* data, size_t bytes) {
  if (!file_ || failed_) return false;
  if (bytes && fwrite(data, 1, bytes, file_) != bytes) failed_ = true;
  return !failed_;
}

bool AtomicFile::Commit() {
  if (!file_) return false;
  bool ok = !failed_ && fflush(file_) == 0 && !ferror(file_) && fsync(fileno(file_)) == 0;
  ok = ok && (inPlace_ ? RewriteInPlace() : ReplaceTarget());
  Abandon();
  if (ok) SyncFolder(folder_);
  return ok;
}

bool AtomicFile::ReplaceTarget() {
  if (!namedTemp_.empty()) {
    if (rename(namedTemp_.c_str(), target_.c_str()) != 0) return false;
    ForgetTemporary(namedTemp_);
    namedTemp_.clear();
    return true;
  }
  int fd = fileno(file_);
  if (!targetExists_ && LinkUnnamed(fd, target_)) return true;
  std::string name;
  if (!UnderFreshName(folder_, name, [fd](const std::string& n) { return LinkUnnamed(fd, n); }))
    return false;
  if (rename(name.c_str(), target_.c_str()) == 0) return true;
  unlink(name.c_str());
  return false;
}

// Copies the finished temporary over the target's own bytes. Space is reserved first, so a
// full disk is found before the old contents are touched.
bool AtomicFile::RewriteInPlace() {
  int out = open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (out < 0) return false;
  struct stat now {};
  off_t size = lseek(fileno(file_), 0, SEEK_END);
  bool ok = fstat(out, &now) == 0 && now.st_dev == targetInfo_.st_dev &&
            now.st_ino == targetInfo_.st_ino && size >= 0;
  if (ok && size > now.st_size) {
    int reserved = fallocate(out, FALLOC_FL_KEEP_SIZE, 0, size);
    ok = reserved == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
  }
  ok = ok && CopyBytes(fileno(file_), out) && ftruncate(out, size) == 0 && fsync(out) == 0;
  ok = (close(out) == 0) && ok;
  return ok;
}

void AtomicFile::Abandon() {
  if (file_) {
    fclose(file_);
    file_ = nullptr;
  }
  if (!namedTemp_.empty()) {
    unlink(namedTemp_.c_str());
    ForgetTemporary(namedTemp_);
    namedTemp_.clear();
  }
}
