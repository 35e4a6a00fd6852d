// The file dialogs' type lists, the extension a chosen type puts on the typed name, and the
// checks the Open and Save dialogs run on OK, against real files in a scratch folder.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "batch/file_filters.h"
#include "batch/ui/file_dialog.h"
#include "support/scratch_files.h"

namespace {

namespace fs = std::filesystem;

// Tests three pure name rules and two checks that touch the disk. NameForType puts the chosen
// type's extension on a name, and SaveTypeForName goes the other way, from a name to the type to
// save. CheckOpenName and CheckSaveName look at real files and answer Accept, KeepOpen or
// Navigate, speaking to the user only through the callbacks in NameCheckUi, which the fixture
// records.
TEST(FileFilters, ListsTheFiveTypesOfEachDialog) {
  ASSERT_EQ(OpenFilters().size(), 5u);
  ASSERT_EQ(SaveFilters().size(), 5u);
  EXPECT_EQ(OpenFilters()[1].description, "Windows (*.bmp,*.dib)");
  EXPECT_EQ(OpenFilters()[1].pattern, "*.bmp;*.dib");
  EXPECT_EQ(OpenFilters()[3].description, "GIF 87a/89a (*.gif)");
  // Save offers GIF 87a only, whereas Open lists 87a and 89a.
  EXPECT_EQ(SaveFilters()[3].description, "GIF 87a (*.gif)");
  EXPECT_EQ(SaveFilters()[4].pattern, "*.tga");
}

// One name before and after a type is chosen. The types count from 1: JPEG, Windows, OS/2, GIF,
// Targa.
struct SwitchCase {
  const char* name;
  const char* typed;
  int filterIndex;
  const char* shown;
};

class ExtensionSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ExtensionSwitchTest, ChosenTypePutsItsExtensionOnTheName) {
  const SwitchCase& c = GetParam();
  EXPECT_EQ(NameForType(c.typed, c.filterIndex), c.shown);
}

// Only a dot after the last slash starts an extension: "/my.pics/cat" gains .tga, and "a.b.gif"
// loses just its last part. Empty names and wildcards come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Types, ExtensionSwitchTest,
    ::testing::Values(SwitchCase{"Os2FromJpg", "/pics/cat.jpg", 3, "/pics/cat.bmp"},
                      SwitchCase{"WindowsFromTga", "cat.tga", 2, "cat.bmp"},
                      SwitchCase{"GifAddedToABareName", "cat", 4, "cat.gif"},
                      SwitchCase{"TargaKeepsADottedFolder", "/my.pics/cat", 5, "/my.pics/cat.tga"},
                      SwitchCase{"JpegReplacesTheLastExtension", "a.b.gif", 1, "a.b.jpg"},
                      SwitchCase{"EmptyStaysEmpty", "", 2, ""},
                      SwitchCase{"WildcardsStay", "*.gif", 1, "*.gif"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test an empty folder and a NameCheckUi that stores texts instead of showing boxes.
class NameCheckTest : public ::testing::Test {
 protected:
  NameCheckTest() {
    ui.warn = [this](const std::string& t) { warnings.push_back(t); };
    // answerYes is read when the question is asked, so a test can change the answer between two
    // checks.
    ui.askYesNo = [this](const std::string& t) {
      questions.push_back(t);
      return answerYes;
    };
  }
  // Creates a one-byte file and returns its full path; the checks need the file to exist, not to
  // hold a picture.
  std::string Make(const std::string& name) {
    std::string path = (folder / name).string();
    std::ofstream(path) << "x";
    return path;
  }

  test_support::ScratchDir scratch;
  // Initialized from scratch, so it must stay declared after it: members are set up in declaration
  // order.
  fs::path folder = scratch.Root();
  NameCheckUi ui;
  std::vector<std::string> warnings, questions;
  bool answerYes = true;
};

TEST_F(NameCheckTest, OpenAcceptsAReadableFile) {
  EXPECT_EQ(CheckOpenName(Make("cat.bmp"), ui), NameVerdict::Accept);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(NameCheckTest, OpenKeepsTheDialogForAnEmptyName) {
  // An empty name is kept silently here, while CheckSaveName passes one on with Navigate.
  EXPECT_EQ(CheckOpenName("", ui), NameVerdict::KeepOpen);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(NameCheckTest, OpenLeavesWildcardsAndFoldersToTheChooser) {
  EXPECT_EQ(CheckOpenName((folder / "*.bmp").string(), ui), NameVerdict::Navigate);
  EXPECT_EQ(CheckOpenName(folder.string(), ui), NameVerdict::Navigate);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(NameCheckTest, OpenOfAMissingNameSaysItIsNotValid) {
  std::string missing = (folder / "Gone.BMP").string();
  EXPECT_EQ(CheckOpenName(missing, ui), NameVerdict::KeepOpen);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Pathname:\n\n" + missing + "\n\nis not valid");
}

TEST_F(NameCheckTest, OpenOfAFileLockedElsewhereSaysItIsInUse) {
  std::string path = Make("held.bmp");
  // The child leaves through _exit, so it does not run the remaining tests or the exit handlers it
  // inherited.
  pid_t child = ::fork();
  if (child == 0) {
    // Another process holds the file exclusively until it is told to go.
    int fd = ::open(path.c_str(), O_RDONLY);
    ::flock(fd, LOCK_EX);
    // Written only after the lock is held. The parent waits for this file, so its check cannot run
    // too early.
    std::ofstream((folder / "locked").string()) << "1";
    ::sleep(30);
    ::_exit(0);
  }
  while (!fs::exists(folder / "locked")) ::usleep(1000);
  // The verdict is stored first so that the child is killed and reaped before an assertion can
  // leave the test.
  NameVerdict verdict = CheckOpenName(path, ui);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(verdict, NameVerdict::KeepOpen);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "FILE ALREADY IN USE:\n\n" + path);
}

TEST_F(NameCheckTest, SaveOfANewNameProvesItCanBeCreatedAndLeavesNoFile) {
  std::string path = (folder / "new.bmp").string();
  EXPECT_EQ(CheckSaveName(path, ui), NameVerdict::Accept);
  // Whatever the check did to prove the name can be created must be gone from the disk.
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(NameCheckTest, SaveIntoAMissingFolderCannotCreate) {
  std::string path = (folder / "no-such" / "new.bmp").string();
  EXPECT_EQ(CheckSaveName(path, ui), NameVerdict::KeepOpen);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Cannot create:\n\n" + path);
}

TEST_F(NameCheckTest, SaveOverAnExistingFileAsksFirst) {
  std::string path = Make("old.bmp");
  EXPECT_EQ(CheckSaveName(path, ui), NameVerdict::Accept);
  answerYes = false;
  EXPECT_EQ(CheckSaveName(path, ui), NameVerdict::KeepOpen);
  // Both checks ask, once each, so the earlier yes is not remembered.
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0], "FILE EXISTS:\n\n" + path + "\n\nOK TO OVERWRITE?");
}

TEST_F(NameCheckTest, SaveOverAReadOnlyFileCannotOverwrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  std::string path = Make("locked.bmp");
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(CheckSaveName(path, ui), NameVerdict::KeepOpen);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Cannot overwrite:\n\n" + path);
  // The write permission is tested before the question, so the user is not asked about a file that
  // cannot be overwritten.
  EXPECT_TRUE(questions.empty());
}

TEST_F(NameCheckTest, SaveLeavesEmptyNamesWildcardsAndFoldersToTheChooser) {
  EXPECT_EQ(CheckSaveName("", ui), NameVerdict::Navigate);
  EXPECT_EQ(CheckSaveName((folder / "*.gif").string(), ui), NameVerdict::Navigate);
  EXPECT_EQ(CheckSaveName(folder.string(), ui), NameVerdict::Navigate);
}

}  // namespace

namespace {

// Here chosen is the type picked in the list and type the one that must be used, both counted from
// 1 as in SwitchCase.
struct SaveTypeCase {
  const char* name;
  const char* path;
  int chosen, type;
};

class SaveTypeTest : public ::testing::TestWithParam<SaveTypeCase> {};

TEST_P(SaveTypeTest, TypedExtensionWinsUnlessItIsTheChosenTypesOwn) {
  EXPECT_EQ(SaveTypeForName(GetParam().path, GetParam().chosen), GetParam().type);
}

// .bmp belongs to types 2 and 3: with 3 chosen it stays 3, with 5 chosen it becomes 2. Letter case
// does not matter, as .DIB shows. An unknown extension, or a dot only in the folder name, keeps
// the choice.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveTypeTest,
    ::testing::Values(SaveTypeCase{"GifTypedWithJpegChosen", "/p/cat.gif", 1, 4},
                      SaveTypeCase{"BmpTypedWithOs2Chosen", "/p/cat.bmp", 3, 3},
                      SaveTypeCase{"DibTypedWithOs2Chosen", "/p/cat.DIB", 3, 3},
                      SaveTypeCase{"BmpTypedWithTargaChosen", "/p/cat.bmp", 5, 2},
                      SaveTypeCase{"UnknownExtensionKeepsTheChoice", "/p/cat.png", 5, 5},
                      SaveTypeCase{"NoExtensionKeepsTheChoice", "/p.d/cat", 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
