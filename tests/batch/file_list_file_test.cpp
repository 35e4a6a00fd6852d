// List files: the bytes written, lists read back as written, lines of any length, lists
// written on other systems, and files that are not lists.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "batch/file_list_file.h"
#include "support/scratch_files.h"

namespace {

using Names = std::vector<std::string>;

// Binary mode keeps "\r\n" and "\n" exactly as the cases give them. The temporary stream closes at
// the end of the statement, so the bytes are in the file before a reader opens it.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadText(const std::string& path) {
  std::vector<uint8_t> bytes = test_support::ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

class FileListTest : public ::testing::Test {
 protected:
  // Uses EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that returns a
  // value. After a failed read the caller still gets whatever names were collected.
  Names Read(const std::string& bytes) {
    WriteText(path, bytes);
    Names names;
    EXPECT_TRUE(ReadFileList(path, names));
    return names;
  }
  test_support::ScratchDir scratch{"lf"};
  // Members are initialised in the order they are declared, so `scratch` must stay above `path`,
  // which asks it for a file name.
  std::string path = scratch.File("list.txt");
};

TEST_F(FileListTest, OneNamePerLineEachEndedByALineBreak) {
  ASSERT_EQ(WriteFileList(path, {"/p/a.jpg", "/p/B C.bmp"}), ListFileResult::Written);
  EXPECT_EQ(ReadText(path), "/p/a.jpg\n/p/B C.bmp\n");
}

TEST_F(FileListTest, ListReadBackIsTheListWritten) {
  // The pair that differs only in case and the repeated "/pics/cat.jpg" would expose a reader or
  // writer that folds case or drops duplicates. The last name is 1 + 5000 + 4 = 5005 characters
  // long.
  Names written = {"/pics/Cat.JPG", "/pics/cat.jpg", "/pics/cat.jpg", "/a b/ c .tga",
                   "/" + std::string(100, 'n') + ".gif", "/" + std::string(5000, 'x') + ".bmp"};
  ASSERT_EQ(WriteFileList(path, written), ListFileResult::Written);
  Names read;
  ASSERT_TRUE(ReadFileList(path, read));
  EXPECT_EQ(read, written);
}

struct ReadCase {
  const char* label;
  std::string bytes;
  Names names;
};

class ListLinesTest : public FileListTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ListLinesTest, EachLineIsOneName) { EXPECT_EQ(Read(GetParam().bytes), GetParam().names); }

INSTANTIATE_TEST_SUITE_P(
    Lines, ListLinesTest,
    ::testing::Values(
        ReadCase{"LineOfAHundredCharactersStaysWhole", std::string(100, 'a') + "\n", {std::string(100, 'a')}},
        ReadCase{"VeryLongLineStaysWhole", std::string(70000, 'b') + "\nc\n", {std::string(70000, 'b'), "c"}},
        ReadCase{"CarriageReturnsRemoved", "/p/a.jpg\r\n/p/b.jpg\r\n", {"/p/a.jpg", "/p/b.jpg"}},
        ReadCase{"LastLineWithoutBreak", "/p/a.jpg\n/p/b.jpg", {"/p/a.jpg", "/p/b.jpg"}},
        ReadCase{"EmptyLinesSkipped", "\n/p/a.jpg\n\r\n\n", {"/p/a.jpg"}},
        ReadCase{"SpacesKept", " /p/a b.jpg \n", {" /p/a b.jpg "}},
        ReadCase{"EmptyFileNoNames", "", {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.label); });

TEST_F(FileListTest, ReadingAppendsToTheNamesGiven) {
  WriteText(path, "/p/b.jpg\n");
  // The name already in the vector must survive in first place: a reader that cleared its output
  // would leave only "/p/b.jpg".
  Names names = {"/p/a.jpg"};
  ASSERT_TRUE(ReadFileList(path, names));
  EXPECT_EQ(names, (Names{"/p/a.jpg", "/p/b.jpg"}));
}

TEST_F(FileListTest, MissingFileAndFifoCannotBeOpened) {
  Names names;
  EXPECT_FALSE(ReadFileList(scratch.File("absent.txt"), names));
  // Opening a FIFO for reading normally blocks until a writer appears. None ever does here, so a
  // reader that simply opened the path would hang the test.
  ASSERT_EQ(mkfifo(scratch.File("pipe.txt").c_str(), 0600), 0);
  EXPECT_FALSE(ReadFileList(scratch.File("pipe.txt"), names)) << "a FIFO is never waited on";
  EXPECT_TRUE(names.empty());
}

TEST_F(FileListTest, ListThatCannotBeCreatedLeavesNothingBehind) {
  // The folder "absent" does not exist. The count below then shows that the writer neither made
  // that folder nor left a partial file in the scratch folder.
  EXPECT_EQ(WriteFileList(scratch.File("absent/list.txt"), {"/p/a.jpg"}), ListFileResult::CannotCreate);
  EXPECT_EQ(scratch.EntryCount(), 0u);
}

TEST_F(FileListTest, RewritingReplacesTheWholeList) {
  ASSERT_EQ(WriteFileList(path, {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"}), ListFileResult::Written);
  ASSERT_EQ(WriteFileList(path, {"/p/z.jpg"}), ListFileResult::Written);
  // The second list is shorter than the first, so any bytes kept from the old file would show
  // after "/p/z.jpg".
  EXPECT_EQ(ReadText(path), "/p/z.jpg\n");
  // Only the list itself may remain, with no helper file beside it.
  EXPECT_EQ(scratch.EntryCount(), 1u);
}

}  // namespace
