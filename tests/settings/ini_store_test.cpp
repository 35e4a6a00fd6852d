// The private-profile rules of the INI store: lookups, atoi reading, the read limit, and
// writing that creates keys and sections and writes the whole file at once, and values that
// keep their line breaks without starting keys of their own.
#include "settings/ini_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "temp_ini.h"

namespace {

// `file` is the whole text of an INI file, parsed from memory.
struct LookupCase {
  const char* name;
  const char* file;
  const char* section;
  const char* key;
  const char* expected;  // "<default>" when the fallback must come back
};

class IniLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, FindsValueByProfileRules) {
  const LookupCase& c = GetParam();
  IniStore ini;
  ini.Parse(c.file);
  EXPECT_EQ(ini.GetString(c.section, c.key, "<default>"), c.expected);
}

// Present but empty differs from missing: `Key=` gives an empty text, not the fallback. A key in
// front of the first header belongs to no section, and of two equal keys the first counts even
// when their case differs. In `Key=a=b` only the first equals sign separates.
INSTANTIATE_TEST_SUITE_P(
    Store, IniLookup,
    ::testing::Values(
        LookupCase{"SectionIgnoresCase", "[options]\nKey=5\n", "OPTIONS", "Key", "5"},
        LookupCase{"KeyIgnoresCase", "[Options]\nJpegQuality=80\n", "Options", "jpegquality", "80"},
        LookupCase{"BlanksAroundKeyAndValueDropped", "[S]\n  Key \t=  some value  \n", "S", "Key",
                   "some value"},
        LookupCase{"CrLfLines", "[S]\r\nKey=v\r\nOther=w\r\n", "S", "Other", "w"},
        LookupCase{"FirstOfTwoKeysWins", "[S]\nKey=first\nkey=second\n", "S", "Key", "first"},
        LookupCase{"EqualsInsideValueKept", "[S]\nKey=a=b\n", "S", "Key", "a=b"},
        LookupCase{"EmptyValueIsPresent", "[S]\nKey=\n", "S", "Key", ""},
        LookupCase{"MissingKey", "[S]\nKey=1\n", "S", "Nope", "<default>"},
        LookupCase{"MissingSection", "[S]\nKey=1\n", "T", "Key", "<default>"},
        LookupCase{"KeyOfOtherSectionNotSeen", "[A]\nKey=1\n[B]\n", "B", "Key", "<default>"},
        LookupCase{"CommentIsNoKey", "[S]\n;Key=1\n", "S", ";Key", "<default>"},
        LookupCase{"KeyBeforeAnySectionNotSeen", "Key=1\n[S]\n", "S", "Key", "<default>"},
        LookupCase{"EmptyFile", "", "S", "Key", "<default>"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntCase {
  const char* name;
  const char* value;
  int expected;
};

class IniInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(IniInt, ReadsLikeAtoi) {
  IniStore ini;
  ini.Parse(std::string("[S]\nKey=") + GetParam().value + "\n");
  // 777 is no expected result, so a fallback given by mistake cannot pass.
  EXPECT_EQ(ini.GetInt("S", "Key", 777), GetParam().expected);
}

// A key that is present does not fall back even when no digit can be read: the result is then 0.
// Reading stops at the first character that does not fit, so 0x10 gives the 0 before the x, and
// numbers beyond int end at its limits instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Store, IniInt,
    ::testing::Values(IntCase{"Plain", "42", 42}, IntCase{"Negative", "-3", -3},
                      IntCase{"Plus", "+7", 7}, IntCase{"TrailingLetters", "12abc", 12},
                      IntCase{"Empty", "", 0}, IntCase{"Letters", "abc", 0},
                      IntCase{"HexIsNotRead", "0x10", 0}, IntCase{"LoneMinus", "-", 0},
                      IntCase{"CommaStops", "3,4", 3},
                      IntCase{"HugeSaturates", "99999999999999999999", INT_MAX},
                      IntCase{"HugeNegativeSaturates", "-99999999999999999999", INT_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniStore, MissingIntKeyGivesFallback) {
  IniStore ini;
  ini.Parse("[S]\nOther=1\n");
  EXPECT_EQ(ini.GetInt("S", "Key", -12), -12);
}

TEST(IniStore, StringsAreReadThroughA129ByteBuffer) {
  IniStore ini;
  // SetString keeps all 200 characters; the cut happens on reading. The default buffer counts the
  // terminator and so leaves 128, and a caller that expects longer values passes its own limit.
  ini.SetString("S", "Long", std::string(200, 'a'));
  EXPECT_EQ(ini.GetString("S", "Long", ""), std::string(128, 'a'));
  EXPECT_EQ(ini.GetString("S", "Long", "", 254), std::string(200, 'a'));
  // The limit applies to the fallback as well.
  EXPECT_EQ(ini.GetString("S", "Missing", std::string(150, 'b')), std::string(128, 'b'));
}

TEST(IniStore, TruncationNeverSplitsACharacter) {
  // "aé" is 61 C3 A9: a cut after two bytes would leave half of the é.
  EXPECT_EQ(TruncateText("a\xC3\xA9", 2), "a");
  // At three bytes the é is complete and stays.
  EXPECT_EQ(TruncateText("a\xC3\xA9", 3), "a\xC3\xA9");
}

TEST(IniStore, WritingCreatesSectionAndKeyAndReplacesInPlace) {
  IniStore ini;
  ini.Parse("; kept comment\n[Options]\nAutoResize=1\nPosMode=105\n");
  ini.SetInt("options", "AUTORESIZE", -4);  // same key, other case: replaced where it is
  ini.SetString("Options", "TmpPath", "/tmp/");
  ini.SetString("Functions", "Function0", "x^2");
  // New keys go to the end of their section and new sections to the end of the file. The old
  // spellings Options and AutoResize stay, and a header that follows other text gets an empty line
  // in front.
  EXPECT_EQ(ini.Serialize(),
            "; kept comment\n"
            "\n[Options]\nAutoResize=-4\nPosMode=105\nTmpPath=/tmp/\n"
            "\n[Functions]\nFunction0=x^2\n");
}

// Values with line breaks and backslashes, written to the file's text and read back.
struct EscapeCase {
  const char* name;
  const char* value;
};

class IniValueEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(IniValueEscaping, SurvivesTheFileAndInjectsNoKey) {
  // One store writes and another reads, so the value has to pass through the text and cannot come
  // from memory.
  IniStore written;
  written.SetString("S", "Name", GetParam().value);
  std::string text = written.Serialize();
  IniStore back;
  back.Parse(text);
  // The limit of 1000 keeps the usual cut at 128 characters out of the comparison.
  EXPECT_EQ(back.GetString("S", "Name", "", 1000), GetParam().value) << text;
  EXPECT_EQ(back.Sections(), std::vector<std::string>{"S"}) << text;
  EXPECT_EQ(back.Keys("S"), std::vector<std::string>{"Name"}) << text;
  // A break written as it stands would add a third line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "one header line, one key line: " << text;
}

// Escaping the breaks alone is not enough: a value that really holds a backslash followed by an n
// must come back as these two characters and not as a line feed, and a backslash at the very end
// must survive too.
INSTANTIATE_TEST_SUITE_P(
    Store, IniValueEscaping,
    ::testing::Values(EscapeCase{"SectionAndKeyAfterLineFeeds", "abc\n[Evil]\nKey=1"},
                      EscapeCase{"CarriageReturnLineFeed", "first\r\nsecond"},
                      EscapeCase{"BreaksAtBothEnds", "\r\nmiddle\n"},
                      EscapeCase{"Backslashes", "C:\\temp\\"},
                      EscapeCase{"BackslashBeforeN", "a\\nb\\\\rc"},
                      EscapeCase{"TrailingBackslash", "ends\\"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniStore, HandWrittenBackslashesReadAsWritten) {
  IniStore ini;
  // In the file the path has a backslash before a t and another at the end of its line. The first
  // does not turn into a tab, the second does not join the line below, and \x keeps its backslash.
  ini.Parse("[S]\nPath=C:\\temp\\\nLone=\\x\n");
  EXPECT_EQ(ini.GetString("S", "Path", ""), "C:\\temp\\");
  EXPECT_EQ(ini.GetString("S", "Lone", ""), "\\x");
}

TEST_F(TempIniTest, SaveCreatesMissingFoldersAndLoadReadsItBack) {
  // Neither a nor b exists yet, so Save has to create both levels.
  std::string path = dir_ + "/a/b/ombrix.ini";
  IniStore ini;
  ini.SetInt("S", "Key", 9);
  ASSERT_TRUE(ini.Save(path));
  IniStore back;
  ASSERT_TRUE(back.Load(path));
  EXPECT_EQ(back.GetInt("S", "Key", 0), 9);
}

TEST_F(TempIniTest, MissingFileLoadsEmpty) {
  IniStore ini;
  // The earlier content shows that a failed Load empties the store instead of leaving the old
  // keys.
  ini.Parse("[S]\nKey=1\n");
  EXPECT_FALSE(ini.Load(dir_ + "/absent.ini"));
  EXPECT_EQ(ini.Serialize(), "");
}

TEST_F(TempIniTest, FailedSaveLeavesNoTemporaryBehind) {
  // The target is a folder that holds a file, so the final rename must fail.
  std::filesystem::create_directories(iniPath_ + "/inside");
  IniStore ini;
  ini.SetInt("S", "Key", 1);
  EXPECT_FALSE(ini.Save(iniPath_));
  // The folder at iniPath_ is the one entry expected; a temporary file left behind would make it
  // two.
  int entries = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir_)) entries += entry.exists();
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(std::filesystem::is_directory(iniPath_ + "/inside"));
}

}  // namespace
