// Opening for reading: only regular files (through links too), and never a wait on a FIFO.
#include "base/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <future>

#include "support/scratch_files.h"

namespace {

using test_support::ScratchDir;
using test_support::WriteBytes;

// The path is made by a function because the scratch folder exists only once the test runs. Where
// opens is true the file must begin with 'B', the byte read back as proof that the handle works.
struct OpenCase {
  const char* name;
  std::function<std::string(const ScratchDir&)> make;  // answers the path to open
  bool opens;
};

class OpenRegular : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenRegular, OpensOnlyRegularFilesAndNeverWaits) {
  ScratchDir dir;
  std::string path = GetParam().make(dir);
  // The open runs on its own thread, so that one blocked on a FIFO becomes a failure after 20
  // seconds instead of a hanging test.
  auto opening = std::async(std::launch::async, [&] { return OpenRegularFile(path); });
  if (opening.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    // Give the blocked open its writer so the test can end.
    int writer = open(path.c_str(), O_WRONLY);
    // A FIFO opened for reading is released once a writer opens it, so get() can return here.
    // Without that writer the destructor of the std::async future would wait for the blocked
    // thread for ever.
    FILE* file = opening.get();
    if (file) fclose(file);
    close(writer);
    FAIL() << "the open waited for a writer";
  }
  FILE* file = opening.get();
  EXPECT_EQ(file != nullptr, GetParam().opens);
  if (file) {
    char c = 0;
    EXPECT_EQ(fread(&c, 1, 1, file), 1u);
    EXPECT_EQ(c, 'B');
    fclose(file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenRegular,
    ::testing::Values(
        OpenCase{"RegularFile",
                 [](const ScratchDir& d) {
                   WriteBytes(d.File("a.bmp"), {'B', 'M'});
                   return d.File("a.bmp");
                 },
                 true},
        OpenCase{"LinkToARegularFile",
                 [](const ScratchDir& d) {
                   WriteBytes(d.File("a.bmp"), {'B', 'M'});
                   // The link's target is relative and is resolved from the link's own folder, not
                   // from the folder the test runs in.
                   symlink("a.bmp", d.File("link.bmp").c_str());
                   return d.File("link.bmp");
                 },
                 true},
        OpenCase{"FifoWithoutWriter",
                 [](const ScratchDir& d) {
                   // Nobody opens the writing end, so a plain blocking open for reading would stop
                   // here.
                   mkfifo(d.File("ff.bmp").c_str(), 0666);
                   return d.File("ff.bmp");
                 },
                 false},
        OpenCase{"CharacterDevice", [](const ScratchDir&) { return std::string("/dev/zero"); },
                 false},
        OpenCase{"Folder", [](const ScratchDir& d) { return d.File("."); }, false},
        OpenCase{"Missing", [](const ScratchDir& d) { return d.File("none.bmp"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRegularFile, ReadsEmptyAndWholeFiles) {
  ScratchDir dir;
  WriteBytes(dir.File("empty"), {});
  std::vector<uint8_t> big(100000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7);
  WriteBytes(dir.File("big"), big);
  // Text left in the string shows that a read replaces the contents: after the empty file nothing
  // of it may remain.
  std::string bytes = "stale";
  EXPECT_TRUE(ReadRegularFile(dir.File("empty"), bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_TRUE(ReadRegularFile(dir.File("big"), bytes));
  // The pattern holds zero bytes, the first at index 0, so the whole 100000 bytes match only if
  // the content is taken by length and not as a C string.
  EXPECT_EQ(bytes, std::string(big.begin(), big.end()));
  mkfifo(dir.File("fifo").c_str(), 0666);
  // This call is made on the test's own thread, without the time limit used above, so a wait for a
  // writer would hang here.
  EXPECT_FALSE(ReadRegularFile(dir.File("fifo"), bytes));
}

}  // namespace
