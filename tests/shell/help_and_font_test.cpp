// The help book has a page for every help context the dialogs open, and help opens through
// the shell; CreateTextFont turns a text style into the platform's font description.
#include "support/paths.h"
#include "shell/help_file.h"
#include "shell/text_font.h"
#include "shell_fixture.h"

namespace {

class HelpBookTest : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(HelpBookTest, ContextHasItsPage) {
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  // This must be an assertion that stops the test: if no page was opened, back() on an empty list
  // below would be undefined.
  ASSERT_TRUE(ShowHelpContext(GetParam())) << "no page for help context " << GetParam();
  // Context 42, for example, must open topic42.html inside the help folder.
  EXPECT_EQ(platform.helpPages.back(),
            TheShellState().helpFilePath + "/topic" + std::to_string(GetParam()) + ".html");
  EXPECT_TRUE(ShowHelpContents());
}

// Each context runs as its own test, so one missing page fails alone and its number appears in the
// message.
INSTANTIATE_TEST_SUITE_P(DialogContexts, HelpBookTest,
                         ::testing::Values(7, 9, 10, 14, 16, 25, 27, 32, 39, 40, 42, 43, 44, 47, 48, 49, 50,
                                           51, 62, 63, 65, 66, 68, 71, 73, 75, 76, 78, 94));

TEST(HelpFilePathTest, BookLiesBesideTheProgramHoweverLongThePath) {
  EXPECT_EQ(BuildHelpFilePath("/usr/local/bin/ombrix"), "/usr/local/bin/ombrix.hlp");
  // A program name without a folder gets "./" in front, so the result is still a path with a
  // directory part.
  EXPECT_EQ(BuildHelpFilePath("ombrix"), "./ombrix.hlp");
  std::string deep = "/" + std::string(200, 'd') + "/ombrix";
  EXPECT_EQ(BuildHelpFilePath(deep), "/" + std::string(200, 'd') + "/ombrix.hlp");
}

TEST(TextFontTest, StyleBecomesTheFontDescription) {
  TextStyle style;
  style.points = 10;
  style.bold = 1;
  style.italic = 1;
  style.strike = 1;
  style.font = "DejaVu Serif";
  LOGFONT font = TextFontDescription(style, 96);
  // 10 * 96 / 72 is 13.33, which rounds to 13. The sign is negative because a negative lfHeight
  // asks for the character height, while a positive one asks for the cell height.
  EXPECT_EQ(font.lfHeight, -13) << "10 points at 96 pixels per inch, rounded";
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  EXPECT_EQ(font.lfItalic, 1);
  EXPECT_EQ(font.lfUnderline, 0);
  EXPECT_EQ(font.lfStrikeOut, 1);
  EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(font.lfQuality, DRAFT_QUALITY);
  EXPECT_EQ(font.lfPitchAndFamily, VARIABLE_PITCH);
  EXPECT_EQ(font.lfFaceName, "DejaVu Serif");
  style.bold = 0;
  style.points = 24;
  // 24 * 120 / 72 is exactly 40, so this case checks the scaling by resolution without any
  // rounding.
  EXPECT_EQ(TextFontDescription(style, 120).lfHeight, -40);
  EXPECT_EQ(TextFontDescription(style, 120).lfWeight, FW_NORMAL);
}

}  // namespace
