// The safe save: what it refuses to replace, what it keeps of the file it replaces (links,
// other names, owner, mode), names near the length limit, and what a killed save leaves.
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "support/scratch_files.h"

namespace {

using test_support::ReadBytes;
using test_support::ScratchDir;
using test_support::WriteBytes;

const std::vector<uint8_t> kOld = {'o', 'l', 'd'};
// Longer than kOld, so the two differ in size as well as in content.
const std::vector<uint8_t> kNew = {'n', 'e', 'w', ' ', 'b', 'y', 't', 'e', 's'};

bool IsRoot() { return geteuid() == 0; }

// Stops at the first step that fails, so Commit is reached only after a full Write. The AtomicFile
// is destroyed on return, before the caller looks at the folder.
bool Save(const std::string& path, const std::vector<uint8_t>& bytes,
          AtomicFile::Temporary kind = AtomicFile::Temporary::Unnamed) {
  AtomicFile file;
  return file.Open(path, kind) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

// Looks at a link itself, not at what it points to. If the name does not exist the record stays
// all zeros.
struct stat Lstat(const std::string& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info;
}

void MakeSocket(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the field, which was zeroed above, so the path stays terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Closing the descriptor leaves the socket's name in the folder, which is the target the test
  // needs.
  close(fd);
}

// Targets a save must refuse, leaving them exactly as they were.
struct RefusedCase {
  // Becomes the test's name suffix, so it must be unique in its list and hold only letters, digits
  // or underscores.
  const char* name;
  bool needsRoot;
  // Creates the target at the given path; the folder is passed as well for targets that need a
  // second file.
  std::function<void(const ScratchDir&, const std::string& target)> make;
};

class SaveRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SaveRefuses, LeavesTheTargetAlone) {
  // Must come before `make`, whose mknod calls would fail without root.
  if (GetParam().needsRoot && !IsRoot()) GTEST_SKIP() << "making this target needs root";
  ScratchDir dir;
  std::string target = dir.File("target");
  GetParam().make(dir, target);
  // Taken with Lstat, so for the link cases it is the link that must stay unchanged.
  struct stat before = Lstat(target);

  AtomicFile file;
  // Open itself must refuse; nothing is written or committed in this test.
  EXPECT_FALSE(file.Open(target));
  struct stat after = Lstat(target);
  // A file renamed over the target would bring another inode number, and the mode includes the
  // file type, so a device or pipe turned into a regular file would show as well.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_size, before.st_size);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveRefuses,
    ::testing::Values(
        RefusedCase{"CharacterDevice", true,
                    [](const ScratchDir&, const std::string& t) {
                      ASSERT_EQ(mknod(t.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
                    }},
        RefusedCase{"LinkToADevice", true,
                    [](const ScratchDir& d, const std::string& t) {
                      ASSERT_EQ(mknod(d.File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
                      // A relative link is resolved from the folder that holds it, so this one
                      // leads to the device made on the line before.
                      ASSERT_EQ(symlink("null", t.c_str()), 0);
                    }},
        RefusedCase{"Fifo", false,
                    [](const ScratchDir&, const std::string& t) {
                      // Opening a pipe for writing normally waits for a reader, so a save that did
                      // so without checking the type could hang here instead of failing.
                      ASSERT_EQ(mkfifo(t.c_str(), 0666), 0);
                    }},
        RefusedCase{"Socket", false, [](const ScratchDir&, const std::string& t) { MakeSocket(t); }},
        RefusedCase{"Folder", false,
                    [](const ScratchDir&, const std::string& t) {
                      ASSERT_EQ(mkdir(t.c_str(), 0777), 0);
                    }},
        RefusedCase{"LinkLoop", false,
                    [](const ScratchDir&, const std::string& t) {
                      // The link is itself named "target", so it points to itself and can never be
                      // resolved.
                      ASSERT_EQ(symlink("target", t.c_str()), 0);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveRefuses, ReadOnlyFileOfOurOwn) {
  if (IsRoot()) GTEST_SKIP() << "root may write a read-only file, as the shell's > would";
  ScratchDir dir;
  std::string target = dir.File("locked");
  WriteBytes(target, kOld);
  chmod(target.c_str(), 0444);
  EXPECT_FALSE(Save(target, kNew));
  EXPECT_EQ(ReadBytes(target), kOld);
  // One entry means that the refused save left no temporary beside the file.
  EXPECT_EQ(dir.EntryCount(), 1u);
}

// What a replaced file keeps: checked after the save, with the paths the set-up made.
struct KeptCase {
  const char* name;
  bool needsRoot;
  // Makes the file; answers the path to save to.
  std::function<std::string(const ScratchDir&)> make;
  // Gets only the folder, so it has to use the same file names as `make`.
  std::function<void(const ScratchDir&)> check;
};

class SaveKeeps : public ::testing::TestWithParam<KeptCase> {};

TEST_P(SaveKeeps, WhatTheOldFileHad) {
  if (GetParam().needsRoot && !IsRoot()) GTEST_SKIP() << "setting an owner needs root";
  // Both kinds of temporary must give the same result. The folder is made anew in each round, so
  // the second does not start from a file the first has already replaced.
  for (AtomicFile::Temporary kind : {AtomicFile::Temporary::Unnamed, AtomicFile::Temporary::Named}) {
    ScratchDir dir;
    std::string target = GetParam().make(dir);
    ASSERT_TRUE(Save(target, kNew, kind));
    GetParam().check(dir);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveKeeps,
    ::testing::Values(
        KeptCase{"SymbolicLinkStaysALink", false,
                 [](const ScratchDir& d) {
                   mkdir(d.File("dotfiles").c_str(), 0777);
                   WriteBytes(d.File("dotfiles/ombrix.ini"), kOld);
                   symlink("dotfiles/ombrix.ini", d.File("link").c_str());
                   return d.File("link");
                 },
                 [](const ScratchDir& d) {
                   // Renaming a new file over the path given to Save would have put a regular file
                   // in the link's place.
                   EXPECT_TRUE(S_ISLNK(Lstat(d.File("link")).st_mode));
                   EXPECT_EQ(ReadBytes(d.File("dotfiles/ombrix.ini")), kNew);
                   // The two entries are the `dotfiles` folder and the link.
                   EXPECT_EQ(d.EntryCount(), 2u);
                 }},
        KeptCase{"ChainOfRelativeLinks", false,
                 [](const ScratchDir& d) {
                   mkdir(d.File("a").c_str(), 0777);
                   mkdir(d.File("b").c_str(), 0777);
                   WriteBytes(d.File("b/real"), kOld);
                   // This path counts from folder `a`, where the link lies. Resolved from the
                   // folder of `first` instead, it would lead out of the scratch folder, so the
                   // check on `b/real` would fail.
                   symlink("../b/real", d.File("a/second").c_str());
                   symlink("a/second", d.File("first").c_str());
                   return d.File("first");
                 },
                 [](const ScratchDir& d) {
                   EXPECT_TRUE(S_ISLNK(Lstat(d.File("first")).st_mode));
                   EXPECT_TRUE(S_ISLNK(Lstat(d.File("a/second")).st_mode));
                   EXPECT_EQ(ReadBytes(d.File("b/real")), kNew);
                 }},
        KeptCase{"DanglingLinkMakesItsFile", false,
                 [](const ScratchDir& d) {
                   // Nothing called "made" exists yet: the save has to create it where the link
                   // points and leave the link in place.
                   symlink("made", d.File("link").c_str());
                   return d.File("link");
                 },
                 [](const ScratchDir& d) {
                   EXPECT_TRUE(S_ISLNK(Lstat(d.File("link")).st_mode));
                   EXPECT_EQ(ReadBytes(d.File("made")), kNew);
                 }},
        KeptCase{"EveryHardLinkSeesTheNewBytes", false,
                 [](const ScratchDir& d) {
                   // Far longer than the new bytes, so a rewrite in place that forgot to cut the
                   // file would leave a tail of x's and fail the comparison.
                   WriteBytes(d.File("one"), std::vector<uint8_t>(100000, 'x'));
                   link(d.File("one").c_str(), d.File("two").c_str());
                   return d.File("one");
                 },
                 [](const ScratchDir& d) {
                   EXPECT_EQ(ReadBytes(d.File("one")), kNew);
                   EXPECT_EQ(ReadBytes(d.File("two")), kNew);
                   // The names must still share one inode. Renaming a new file over `one` would
                   // leave `two` with the old bytes.
                   EXPECT_EQ(Lstat(d.File("one")).st_ino, Lstat(d.File("two")).st_ino);
                   EXPECT_EQ(d.EntryCount(), 2u);
                 }},
        KeptCase{"ModeWithoutSetIdBits", false,
                 [](const ScratchDir& d) {
                   WriteBytes(d.File("tool"), kOld);
                   // 06751 is the set-user-ID bit (04000), the set-group-ID bit (02000) and the
                   // plain permissions 0751.
                   chmod(d.File("tool").c_str(), 06751);
                   return d.File("tool");
                 },
                 [](const ScratchDir& d) {
                   // The mask 07777 takes in the set-ID bits, so a result of 0751 proves that they
                   // are gone and the permissions kept.
                   EXPECT_EQ(Lstat(d.File("tool")).st_mode & 07777, 0751u);
                   EXPECT_EQ(ReadBytes(d.File("tool")), kNew);
                 }},
        KeptCase{"OwnerAndGroup", true,
                 [](const ScratchDir& d) {
                   WriteBytes(d.File("theirs"), kOld);
                   // The test runs as root here, so a replacement file left with its creator's
                   // owner would show 0 instead of this number.
                   chown(d.File("theirs").c_str(), 65534, 65534);
                   return d.File("theirs");
                 },
                 [](const ScratchDir& d) {
                   struct stat info = Lstat(d.File("theirs"));
                   EXPECT_EQ(info.st_uid, 65534u);
                   EXPECT_EQ(info.st_gid, 65534u);
                   EXPECT_EQ(ReadBytes(d.File("theirs")), kNew);
                 }},
        KeptCase{"NameAtTheLengthLimit", false,
                 [](const ScratchDir& d) {
                   // The longest name a folder entry may have: a temporary named by adding
                   // anything to it could not be created.
                   std::string name(NAME_MAX, 'n');
                   WriteBytes(d.File(name), kOld);
                   return d.File(name);
                 },
                 [](const ScratchDir& d) {
                   EXPECT_EQ(ReadBytes(d.File(std::string(NAME_MAX, 'n'))), kNew);
                   EXPECT_EQ(d.EntryCount(), 1u);
                 }},
        KeptCase{"NewNameAtTheLengthLimit", false,
                 [](const ScratchDir& d) { return d.File(std::string(NAME_MAX - 3, 'm')); },
                 [](const ScratchDir& d) {
                   // This name leaves room for three more characters, so a longer suffix would not
                   // fit. Unlike the case before, there is no old file to replace.
                   EXPECT_EQ(ReadBytes(d.File(std::string(NAME_MAX - 3, 'm'))), kNew);
                   EXPECT_EQ(d.EntryCount(), 1u);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveKeeps, NewFileTakesTheUmask) {
  ScratchDir dir;
  mode_t old = umask(027);
  bool saved = Save(dir.File("fresh"), kNew);
  // The umask belongs to the whole process, so it is restored before the assertion, which could
  // leave the test early.
  umask(old);
  ASSERT_TRUE(saved);
  // 0666 without the bits of 027 is 0640: the group loses writing and others lose everything.
  EXPECT_EQ(Lstat(dir.File("fresh")).st_mode & 0777, 0640u);
}

TEST(SaveKeeps, AbandonedSaveLeavesOldFileAndNoTemporary) {
  for (AtomicFile::Temporary kind : {AtomicFile::Temporary::Unnamed, AtomicFile::Temporary::Named}) {
    ScratchDir dir;
    WriteBytes(dir.File("picture"), kOld);
    {
      // The inner block ends this object's life without a Commit, which is what abandons the save.
      AtomicFile file;
      ASSERT_TRUE(file.Open(dir.File("picture"), kind));
      file.Write(kNew.data(), kNew.size());
      // While the save is open, a named temporary is a second entry in the folder and an unnamed
      // one cannot be seen.
      EXPECT_EQ(dir.EntryCount(), kind == AtomicFile::Temporary::Named ? 2u : 1u);
    }
    EXPECT_EQ(ReadBytes(dir.File("picture")), kOld);
    EXPECT_EQ(dir.EntryCount(), 1u);
  }
}

// A save that dies half-way through, in a child process; the folder is then looked at.
struct KilledCase {
  const char* name;
  AtomicFile::Temporary kind;
  // SIGKILL cannot be caught, so no clean-up can run in the process after it; the others can be
  // handled.
  int signal;
};

class KilledSave : public ::testing::TestWithParam<KilledCase> {};

TEST_P(KilledSave, LeavesNoTemporaryAndTheOldFile) {
  ScratchDir dir;
  std::string target = dir.File("big.bmp");
  WriteBytes(target, kOld);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFile file;
    // _exit skips the exit handlers and destructors the child inherited, among them that of its
    // copy of `dir`. The codes 2 and 3 tell a failed Open from a signal that did not kill.
    if (!file.Open(target, GetParam().kind)) _exit(2);
    std::vector<uint8_t> chunk(1 << 20, 0x5A);
    for (int i = 0; i < 8; ++i) file.Write(chunk.data(), chunk.size());
    // Pushes out what the stream still buffers, so the signal strikes with the 8 MiB handed to the
    // system but not committed.
    fflush(file.Stream());
    raise(GetParam().signal);
    _exit(3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The child must die of the signal itself; one that tidied up and then exited normally would
  // fail here, and its exit code is printed.
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  EXPECT_EQ(ReadBytes(target), kOld);
  EXPECT_EQ(dir.EntryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, KilledSave,
    ::testing::Values(KilledCase{"UnnamedByKill", AtomicFile::Temporary::Unnamed, SIGKILL},
                      KilledCase{"UnnamedByTerm", AtomicFile::Temporary::Unnamed, SIGTERM},
                      KilledCase{"NamedByInterrupt", AtomicFile::Temporary::Named, SIGINT},
                      KilledCase{"NamedByTerm", AtomicFile::Temporary::Named, SIGTERM},
                      KilledCase{"NamedByHangUp", AtomicFile::Temporary::Named, SIGHUP}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
