// The type-list numbering: extensions that choose a file type, the conversion to format codes
// and the names shown for each format.
#include <gtest/gtest.h>

#include "formats/format_table.h"

namespace {

// An expected Os2Bmp stands for "no row matched", because the test passes that value as the
// default.
struct ExtensionCase {
  const char* name;
  const char* path;
  FilterIndex expected;
};

class ExtensionLookup : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionLookup, GivesTheRowOrTheDefault) {
  // Os2Bmp as the default: no table row gives it, so it shows when no row matched.
  EXPECT_EQ(LookupExtension(GetParam().path, FilterIndex::Os2Bmp), GetParam().expected);
}

// Matching ignores case but needs the whole extension: .jpeg and .bmpx do not count as .jpg and
// .bmp. The text after the last dot of the file name decides, so photo.tga.bmp is a bitmap, and a
// dot in a folder name is not taken for an extension.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExtensionLookup,
    ::testing::Values(
        ExtensionCase{"jpg", "/pics/a.jpg", FilterIndex::Jpeg},
        ExtensionCase{"UpperCaseJpg", "/pics/A.JPG", FilterIndex::Jpeg},
        ExtensionCase{"bmp", "b.bmp", FilterIndex::WindowsBmp},
        ExtensionCase{"dib", "c.Dib", FilterIndex::WindowsBmp},
        ExtensionCase{"gif", "d.gif", FilterIndex::Gif},
        ExtensionCase{"tga", "e.TGA", FilterIndex::Targa},
        ExtensionCase{"LastDotCounts", "photo.tga.bmp", FilterIndex::WindowsBmp},
        ExtensionCase{"JpegIsNotJpg", "f.jpeg", FilterIndex::Os2Bmp},
        ExtensionCase{"LongerExtension", "g.bmpx", FilterIndex::Os2Bmp},
        ExtensionCase{"NoExtension", "/pics/name", FilterIndex::Os2Bmp},
        ExtensionCase{"DotInFolderOnly", "/pics.bmp/name", FilterIndex::Os2Bmp},
        ExtensionCase{"TrailingDot", "name.", FilterIndex::Os2Bmp}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterToFormat, ConvertsEveryTypeListPosition) {
  EXPECT_EQ(FilterToFormat(FilterIndex::Jpeg), FormatCode::Jpeg);
  EXPECT_EQ(FilterToFormat(FilterIndex::WindowsBmp), FormatCode::WindowsBmp);
  EXPECT_EQ(FilterToFormat(FilterIndex::Os2Bmp), FormatCode::Os2Bmp);
  EXPECT_EQ(FilterToFormat(FilterIndex::Gif), FormatCode::Gif);
  EXPECT_EQ(FilterToFormat(FilterIndex::Targa), FormatCode::Targa);
  // Values that stand for none of the five types must come out as NotSupported, so a caller may
  // pass a raw number from a list.
  EXPECT_EQ(FilterToFormat(FilterIndex(0)), FormatCode::NotSupported);
  EXPECT_EQ(FilterToFormat(FilterIndex(6)), FormatCode::NotSupported);
}

// Runs the two steps a save goes through, extension lookup and then conversion. The OS/2 choice is
// only the fallback here, so .bmp turns it into a Windows bitmap.
TEST(FilterToFormat, TypedBmpExtensionWinsOverTheOs2Choice) {
  FilterIndex chosen = LookupExtension("/out/picture.bmp", FilterIndex::Os2Bmp);
  EXPECT_EQ(FilterToFormat(chosen), FormatCode::WindowsBmp);
}

// The second argument changes the text for JPEG alone; a GIF with it set is still "GIF".
// CannotOpen shares "Unknown" with NotSupported. The texts are C strings, so they are compared by
// content and not by pointer.
TEST(FormatText, NamesEveryFormat) {
  EXPECT_STREQ(FormatText(FormatCode::NotSupported), "Unknown");
  EXPECT_STREQ(FormatText(FormatCode::WindowsBmp), "Windows BMP");
  EXPECT_STREQ(FormatText(FormatCode::Os2Bmp), "OS/2 BMP");
  EXPECT_STREQ(FormatText(FormatCode::Gif), "GIF");
  EXPECT_STREQ(FormatText(FormatCode::Jpeg), "JPEG");
  EXPECT_STREQ(FormatText(FormatCode::Jpeg, true), "GRAYSCALE JPEG");
  EXPECT_STREQ(FormatText(FormatCode::Gif, true), "GIF");
  EXPECT_STREQ(FormatText(FormatCode::Targa), "TGA");
  EXPECT_STREQ(FormatText(FormatCode::CannotOpen), "Unknown");
}

}  // namespace
