// ombrix-cli against files that are not plain pictures: FIFOs and devices given as input or
// output, and saves by a second user over files they may or may not write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

#include "cli_runner.h"
#include "picture_bytes.h"

namespace {

// Runs ombrix-cli on FIFOs, a device node and files with different owners and modes, then checks
// the exit status, the message and what is left on disk. The FIFO and device tests run under a
// time limit, because opening a FIFO can wait for a partner that never comes. The second-user test
// prepares its files as root and starts the command with that user's rights. Tests that need root
// are skipped for other users.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Not a picture, so the bytes found after a save tell whether the old file is still there.
const std::vector<uint8_t> kOld{'o', 'l', 'd'};

// A hang is a failure, not a stuck test run.
const std::vector<std::string> kWatchdog = {"timeout", "60"};

// The effective user decides, since the kernel checks that one for making device nodes and
// changing owners.
bool IsRoot() { return geteuid() == 0; }

// No one opens the other end, so a plain open for reading would wait for ever. On a timeout the
// watchdog itself exits with 124, which the check for status 1 tells from a refusal.
TEST(CliFifoInput, IsRefusedAtOnce) {
  ScratchDir scratch;
  std::string fifo = scratch.File("ff.bmp");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  CliRun info = RunCli(scratch, {"info", fifo}, kWatchdog);
  EXPECT_EQ(info.status, 1) << info.err;
  CliRun convert = RunCli(scratch, {"convert", fifo, scratch.File("out.bmp")}, kWatchdog);
  EXPECT_EQ(convert.status, 1);
  EXPECT_TRUE(Contains(convert.err, "Cannot open:\n\n" + fifo)) << convert.err;
  EXPECT_FALSE(FileExists(scratch.File("out.bmp")));
}

// The picture is a good one, so only the settings can stop the run. Unreadable settings count as a
// usage error, hence 2 and not 1.
TEST(CliFifoInput, SettingsFifoIsRefusedAtOnce) {
  ScratchDir scratch;
  std::string fifo = scratch.File("ombrix.ini"), in = scratch.File("in.bmp");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  WriteBytes(in, Bmp24());
  CliRun run = RunCli(scratch, {"convert", in, scratch.File("out.bmp"), "--ini", fifo}, kWatchdog);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Contains(run.err, "cannot read settings file")) << run.err;
}

struct SpecialOutCase {
  const char* name;
  bool needsRoot;
  // A plain function pointer is enough, because the lambdas in the cases capture nothing.
  void (*make)(const std::string& path);
  mode_t kind;
};

class CliSpecialOut : public testing::TestWithParam<SpecialOutCase> {};

TEST_P(CliSpecialOut, IsNotReplacedByAFile) {
  if (GetParam().needsRoot && !IsRoot()) GTEST_SKIP() << "making a device node needs root";
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out");
  WriteBytes(in, Bmp8ThreeColours());
  GetParam().make(out);
  // The output name has no extension, so the format must be given.
  CliRun run = RunCli(scratch, {"convert", in, out, "--format", "bmp"}, kWatchdog);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "Cannot create:\n\n")) << run.err;
  struct stat info {};
  // lstat looks at the name itself and follows no link, so a target swapped for something else
  // would show.
  ASSERT_EQ(lstat(out.c_str(), &info), 0);
  // S_IFMT keeps the file type and drops the permission bits, which depend on the umask.
  EXPECT_EQ(info.st_mode & S_IFMT, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, CliSpecialOut,
    testing::Values(SpecialOutCase{"NullDevice", true,
                                   [](const std::string& p) {
                                     // On Linux, major 1 and minor 3 are the null device.
                                     mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3));
                                   },
                                   S_IFCHR},
                    SpecialOutCase{"Fifo", false,
                                   [](const std::string& p) { mkfifo(p.c_str(), 0666); }, S_IFIFO}),
    [](const testing::TestParamInfo<SpecialOutCase>& info) { return std::string(info.param.name); });

// Saves run as nobody over files made by root: what the shell's `>` would allow is written
// (keeping the file's owner), what it would refuse is refused and left alone.
struct SecondUserCase {
  const char* name;
  mode_t folderMode;
  uid_t fileOwner;
  mode_t fileMode;
  bool written;
};

class CliSecondUser : public testing::TestWithParam<SecondUserCase> {};

TEST_P(CliSecondUser, SavesAsTheShellWould) {
  if (!IsRoot()) GTEST_SKIP() << "a second user needs root to switch to";
  ScratchDir scratch;
  std::string folder = scratch.File("shared"), in = scratch.File("in.bmp");
  std::string out = folder + "/out.bmp";
  // The second user has to pass through the scratch folder and read the input, so both are opened
  // to others.
  ASSERT_EQ(chmod(scratch.Root().c_str(), 0755), 0);
  WriteBytes(in, Bmp24());
  chmod(in.c_str(), 0644);
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  WriteBytes(out, kOld);
  ASSERT_EQ(chown(out.c_str(), GetParam().fileOwner, GetParam().fileOwner), 0);
  ASSERT_EQ(chmod(out.c_str(), GetParam().fileMode), 0);
  // Set by chmod because the umask would take bits away from the mode given to mkdir.
  ASSERT_EQ(chmod(folder.c_str(), GetParam().folderMode), 0);

  // Clearing the groups matters: root's extra groups could otherwise still grant access.
  CliRun run = RunCli(scratch, {"convert", in, out},
                      {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  EXPECT_EQ(run.status, GetParam().written ? 0 : 1) << run.err;
  EXPECT_EQ(ReadBytes(out), GetParam().written ? Bmp24() : kOld);
  struct stat info {};
  ASSERT_EQ(stat(out.c_str(), &info), 0);
  // A new file put in the old one's place would belong to user 65534, so for root's files this
  // shows that the save wrote into the existing file.
  EXPECT_EQ(info.st_uid, GetParam().fileOwner);
  EXPECT_EQ(info.st_mode & 07777, GetParam().fileMode);
  // The only entry left must be the output itself: no temporary file may stay behind, after a
  // refusal either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
}

// Mode 01777 is a sticky folder: anyone may add files, but user 65534 can't rename over root's.
// RootsFileOpenToAll therefore has to be written in place, as does the file in the 0755 folder,
// where that user can't create a second file. In OwnReadOnlyFile the user could replace the file
// but not open it for writing, and that must count as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Files, CliSecondUser,
    testing::Values(
        SecondUserCase{"OwnReadOnlyFile", 01777, 65534, 0444, false},
        SecondUserCase{"RootsFileInASharedFolder", 01777, 0, 0644, false},
        SecondUserCase{"RootsFileOpenToAll", 01777, 0, 0666, true},
        SecondUserCase{"WritableFileInAClosedFolder", 0755, 0, 0666, true}),
    [](const testing::TestParamInfo<SecondUserCase>& info) { return std::string(info.param.name); });

}  // namespace
