// The folder list of Multiple File Open: name patterns, the sort order, and listings of real
// folders with files of both cases, hidden names, links, a FIFO and subfolders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "batch/file_filters.h"
#include "batch/folder_listing.h"
#include "support/scratch_files.h"

namespace {

namespace fs = std::filesystem;

struct PatternCase {
  const char* label;
  const char* name;
  // One or more patterns separated by semicolons, as in "*.bmp;*.dib"; a match with one of them is
  // enough.
  const char* patterns;
  bool matches;
};

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, MatchesAsTheListShowsIt) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(MatchesPattern(c.name, c.patterns), c.matches) << c.name << " against " << c.patterns;
}

// In the backtracking rows, "*x*c.tga" fits "xaxbxc.tga" when the first star takes nothing, x
// takes the first letter and the second star takes "axbx", leaving "c.tga". No split of
// "xaxbxd.tga" leaves that ending. "*.*" is a special case that also takes names without a dot, so
// its dot is not matched literally.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternTest,
    ::testing::Values(PatternCase{"PlainExtension", "cat.jpg", "*.jpg", true},
                      PatternCase{"CapitalExtension", "IMG_0001.JPG", "*.jpg", true},
                      PatternCase{"OtherExtension", "cat.gif", "*.jpg", false},
                      PatternCase{"ExtensionMustEndTheName", "cat.jpg.bak", "*.jpg", false},
                      PatternCase{"SecondPatternOfAList", "cat.dib", "*.bmp;*.dib", true},
                      PatternCase{"JpegTypeTakesJpeg", "cat.jpeg", MultipleOpenFilters()[0].pattern.c_str(), true},
                      PatternCase{"AllFilesTakesANameWithoutDot", "README", "*.*", true},
                      PatternCase{"AllFilesTakesSeveralDots", "a.b.c", "*.*", true},
                      PatternCase{"QuestionMarkIsOneCharacter", "ab.gif", "?b.gif", true},
                      PatternCase{"QuestionMarkIsNotNone", "b.gif", "?b.gif", false},
                      PatternCase{"StarBacktracks", "xaxbxc.tga", "*x*c.tga", true},
                      PatternCase{"StarBacktracksToNoMatch", "xaxbxd.tga", "*x*c.tga", false},
                      PatternCase{"EmptyPatternsMatchNothing", "cat.jpg", "", false}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.label); });

// Names that are equal apart from case fall back to a second comparison that puts the capital
// first, so "A.jpg" and "a.jpg" have a fixed order. A name is never before itself, which std::sort
// requires of a comparison, and a name that is the beginning of another comes first.
TEST(ListedBefore, IgnoresCaseThenTellsCasesApart) {
  EXPECT_TRUE(ListedBefore("apple.jpg", "Banana.jpg"));
  EXPECT_FALSE(ListedBefore("Banana.jpg", "apple.jpg"));
  EXPECT_TRUE(ListedBefore("A.jpg", "a.jpg"));
  EXPECT_FALSE(ListedBefore("a.jpg", "A.jpg"));
  EXPECT_FALSE(ListedBefore("a.jpg", "a.jpg"));
  EXPECT_TRUE(ListedBefore("a.jpg", "a.jpg2"));
}

class ListFolderTest : public ::testing::Test {
 protected:
  void Touch(const std::string& name) { std::ofstream(scratch.File(name)) << "x"; }
  // Reduces each entry to its display text, where folders stand in brackets, so a whole listing
  // can be compared with one vector, order included.
  std::vector<std::string> Shown(const std::string& folder, const std::string& patterns) {
    std::vector<std::string> texts;
    for (const FolderEntry& e : ListFolder(folder, patterns)) texts.push_back(ShownText(e));
    return texts;
  }
  test_support::ScratchDir scratch{"fl"};
};

TEST_F(ListFolderTest, MatchingFilesSortedThenTheWayUpAndTheSubfolders) {
  // The files are made out of order, so a listing that kept creation order would fail.
  for (const char* name : {"b.jpg", "a.jpg", "A.JPG", "c.bmp", ".hidden.jpg", "notes.txt"}) Touch(name);
  fs::create_directory(scratch.File("Zed"));
  fs::create_directory(scratch.File("alpha"));
  // This folder's name matches "*.jpg", yet it must appear among the folders and not among the
  // files.
  fs::create_directory(scratch.File("folder.jpg"));
  fs::create_directory(scratch.File(".cache"));
  fs::create_symlink(scratch.File("a.jpg"), scratch.File("link.jpg"));
  // The link's target is never made. Its name matches the pattern, but it leads to no file and
  // must be left out, unlike link.jpg, which leads to a.jpg.
  fs::create_symlink(scratch.File("gone.jpg"), scratch.File("broken.jpg"));
  // The FIFO also matches by name and must be left out, because it is not a regular file.
  ASSERT_EQ(mkfifo(scratch.File("pipe.jpg").c_str(), 0600), 0);

  // Files and folders are sorted separately. "[alpha]" precedes "[Zed]" because case is ignored;
  // by byte value, 'Z' (90) would come before 'a' (97).
  EXPECT_EQ(Shown(scratch.Root(), "*.jpg"),
            (std::vector<std::string>{"A.JPG", "a.jpg", "b.jpg", "link.jpg", "[..]", "[alpha]",
                                      "[folder.jpg]", "[Zed]"}));
  // The patterns filter files only, so the way up and the three visible subfolders stay in the
  // list.
  EXPECT_EQ(Shown(scratch.Root(), "*.bmp"),
            (std::vector<std::string>{"c.bmp", "[..]", "[alpha]", "[folder.jpg]", "[Zed]"}));
}

TEST_F(ListFolderTest, EntriesTellFilesFromFoldersWhateverTheirNames) {
  // As display text this file would look just like a folder named "x", so callers must go by
  // `kind` and not by the brackets.
  Touch("[x]");
  fs::create_directory(scratch.File("sub"));
  std::vector<FolderEntry> entries = ListFolder(scratch.Root(), "*.*");
  // Fatal on a mismatch, because the lines below index three entries.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].kind, FolderEntry::Kind::File);
  EXPECT_EQ(entries[0].name, "[x]");
  EXPECT_EQ(entries[1].kind, FolderEntry::Kind::Folder);
  EXPECT_EQ(entries[1].name, "..");
  EXPECT_EQ(entries[2].name, "sub");
}

TEST_F(ListFolderTest, RootHasNoWayUp) {
  // What the root folder holds differs between machines, so only the absence of ".." is checked.
  for (const FolderEntry& e : ListFolder("/", "*.*")) EXPECT_NE(e.name, "..");
}

TEST_F(ListFolderTest, MissingFolderListsNothing) {
  EXPECT_TRUE(ListFolder(scratch.File("absent"), "*.*").empty());
}

TEST(JoinPath, OneSlashBetweenFolderAndName) {
  EXPECT_EQ(JoinPath("/pics", "a.jpg"), "/pics/a.jpg");
  // The root already ends in a slash, so adding another would give "//a.jpg".
  EXPECT_EQ(JoinPath("/", "a.jpg"), "/a.jpg");
  EXPECT_EQ(JoinPath("/pics/", "a.jpg"), "/pics/a.jpg");
}

}  // namespace
