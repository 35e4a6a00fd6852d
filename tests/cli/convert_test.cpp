// ombrix-cli convert: lossless round trips through every lossless writer, the output format
// from --format or the name, and the options that reach the settings (palette, Windows 16,
// --ini read but never written, the JPEG options).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_runner.h"
#include "colour/quantizer.h"
#include "picture_bytes.h"
#include "picture_probe.h"
#include "settings/settings.h"

namespace {

struct RoundTripCase {
  const char* name;
  // A plain function pointer, so a row can give either a function such as Bmp8ThreeColours or a
  // lambda without captures.
  std::vector<uint8_t> (*make)();
  const char* format;
  FormatCode written;
};

class CliRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CliRoundTrip, KeepsEveryPixelColour) {
  ScratchDir scratch;
  // The output name is the same for each row, so only --format can tell the writers apart.
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.pic");
  WriteBytes(in, GetParam().make());
  CliRun run = RunCli(scratch, {"convert", in, out, "--format", GetParam().format});
  ASSERT_EQ(run.status, 0) << run.err;
  // Both files go through the same probe, and the pixels are compared as colours, not as palette
  // indexes. A writer may therefore reorder or pad its palette and still pass.
  Probe source = ProbePicture(in), written = ProbePicture(out);
  ASSERT_TRUE(written.loaded);
  EXPECT_EQ(written.format, GetParam().written);
  EXPECT_EQ(written.width, source.width);
  EXPECT_EQ(written.height, source.height);
  EXPECT_EQ(written.pixels, source.pixels);
}

// JPEG has no row because it is lossy. True colour has no GIF row because a GIF colour table holds
// at most 256 colours.
INSTANTIATE_TEST_SUITE_P(
    Writers, CliRoundTrip,
    testing::Values(
        RoundTripCase{"Palette_bmp", Bmp8ThreeColours, "bmp", FormatCode::WindowsBmp},
        RoundTripCase{"Palette_os2", Bmp8ThreeColours, "os2", FormatCode::Os2Bmp},
        RoundTripCase{"Palette_gif", Bmp8ThreeColours, "gif", FormatCode::Gif},
        RoundTripCase{"Palette_tga", Bmp8ThreeColours, "tga", FormatCode::Targa},
        RoundTripCase{"TrueColour_bmp", [] { return Bmp24(); }, "bmp", FormatCode::WindowsBmp},
        RoundTripCase{"TrueColour_os2", [] { return Bmp24(); }, "os2", FormatCode::Os2Bmp},
        RoundTripCase{"TrueColour_tga", [] { return Bmp24(); }, "tga", FormatCode::Targa}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  const char* outName;
  // Arguments placed after the two paths; empty when the extension alone must decide.
  std::vector<std::string> extra;
  FormatCode written;
};

class CliOutputFormat : public testing::TestWithParam<NameCase> {};

TEST_P(CliOutputFormat, FollowsFormatOptionElseExtension) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File(GetParam().outName);
  WriteBytes(in, Bmp8ThreeColours());
  std::vector<std::string> args{"convert", in, out};
  args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
  CliRun run = RunCli(scratch, args);
  ASSERT_EQ(run.status, 0) << run.err;
  // The format comes from probing the written file, so in the FormatOptionWins row an OS/2 bitmap
  // is expected inside a file named out.bmp.
  EXPECT_EQ(ProbePicture(out).format, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CliOutputFormat,
    testing::Values(NameCase{"Bmp", "out.bmp", {}, FormatCode::WindowsBmp},
                    NameCase{"Dib", "out.dib", {}, FormatCode::WindowsBmp},
                    NameCase{"Gif", "out.gif", {}, FormatCode::Gif},
                    NameCase{"Tga", "out.tga", {}, FormatCode::Targa},
                    NameCase{"Jpg", "out.jpg", {}, FormatCode::Jpeg},
                    NameCase{"UpperCaseExtension", "OUT.TGA", {}, FormatCode::Targa},
                    NameCase{"FormatOptionWins", "out.bmp", {"--format", "os2"}, FormatCode::Os2Bmp},
                    NameCase{"FormatWithEquals", "out", {"--format=gif"}, FormatCode::Gif}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(CliConvertOptions, PaletteMakesPalettePictureOfAtMostN) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 64, 32));
  ASSERT_EQ(RunCli(scratch, {"convert", in, out, "--palette", "8"}).status, 0);
  Probe p = ProbePicture(out);
  // A count above 0 marks a palette picture. Only the upper limit is fixed, as fewer than the 8
  // colours asked for is also a valid result.
  EXPECT_GT(p.colors, 0);
  EXPECT_LE(p.colors, 8);
}

TEST(CliConvertOptions, Sys16GivesTheWindowsColours) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 64, 32));
  ASSERT_EQ(RunCli(scratch, {"convert", in, out, "--sys16", "--no-dither"}).status, 0);
  Probe p = ProbePicture(out);
  ASSERT_EQ(p.colors, 16);
  // Compares the table in order, so the right sixteen colours in other positions would fail. The
  // size is asserted first.
  EXPECT_EQ(p.table, std::vector<RgbQuad>(Windows16Table, Windows16Table + 16));
}

// A settings file as the program itself writes it, with palette loading of 4 colours.
std::string WriteIni(const ScratchDir& scratch) {
  std::string path = scratch.File("ombrix.ini");
  // The variable tells the settings code in this process where to save. It must be set before the
  // save, and it is removed afterwards because later child processes would inherit it.
  setenv("OMBRIX_INI", path.c_str(), 1);
  ResetSettings(true);
  TheSettings().needQuantizeRead = 1;
  TheSettings().nColorsCreatePal = 4;
  bool saved = SaveAllSettings();
  unsetenv("OMBRIX_INI");
  // The settings are shared by the whole test process, so the values set above are cleared before
  // another test can see them.
  ResetSettings(true);
  // An empty path reports a failed save. ASSERT macros cannot be used in a function that returns a
  // value, so callers check for it.
  return saved ? path : "";
}

TEST(CliConvertOptions, IniIsReadAndNeverWritten) {
  ScratchDir scratch;
  std::string ini = WriteIni(scratch);
  ASSERT_FALSE(ini.empty());
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 64, 32));
  std::vector<uint8_t> before = ReadBytes(ini);
  ASSERT_EQ(RunCli(scratch, {"convert", in, out, "--ini", ini}).status, 0);
  Probe p = ProbePicture(out);
  EXPECT_GT(p.colors, 0);
  // No --palette is given, so the limit of 4 can only have come from the settings file.
  EXPECT_LE(p.colors, 4);
  EXPECT_EQ(ReadBytes(ini), before);
}

TEST(CliConvertOptions, ForeignIniIsNotRewritten) {
  ScratchDir scratch;
  // The store answers an unknown identification by writing a fresh file.
  std::string ini = scratch.File("foreign.ini");
  // A valid section and key, but not the program's own, so the file is readable and still not
  // recognised.
  WriteBytes(ini, {'[', 'x', ']', '\n', 'a', '=', '1', '\n'});
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  WriteBytes(in, Bmp24());
  ASSERT_EQ(RunCli(scratch, {"convert", in, out, "--ini", ini}).status, 0);
  EXPECT_EQ(ReadBytes(ini), std::vector<uint8_t>({'[', 'x', ']', '\n', 'a', '=', '1', '\n'}));
}

// Files the store would rewrite or could not parse: read as the defaults, the user's file
// untouched, and nothing left in the temporary folder.
struct OddIniCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

class CliOddIni : public testing::TestWithParam<OddIniCase> {};

TEST_P(CliOddIni, ReadsAsDefaultsAndLeavesNothingBehind) {
  ScratchDir scratch;
  // A temporary folder of its own inside the scratch folder. The settings file and the pictures
  // lie outside it, so whatever is found in it after the run was left by the program.
  std::string tmp = scratch.File("tmp");
  std::filesystem::create_directory(tmp);
  std::string ini = scratch.File("odd.ini"), in = scratch.File("in.bmp"),
              out = scratch.File("out.bmp");
  WriteBytes(ini, GetParam().bytes);
  WriteBytes(in, Bmp24());
  // The child process inherits TMPDIR, which sends its temporary files to the watched folder. The
  // variable is removed right after the run so that later tests use the usual one.
  setenv("TMPDIR", tmp.c_str(), 1);
  CliRun run = RunCli(scratch, {"convert", in, out, "--ini", ini});
  unsetenv("TMPDIR");
  EXPECT_EQ(run.status, 0) << run.err;
  // With default settings, converting this bitmap to a bitmap gives back the same bytes. A palette
  // or other option picked up from the odd file would change them.
  EXPECT_EQ(ReadBytes(out), Bmp24());
  EXPECT_EQ(ReadBytes(ini), GetParam().bytes);
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliOddIni,
    testing::Values(OddIniCase{"Empty", {}},
                    OddIniCase{"Foreign", {'[', 'x', ']', '\n', 'a', '=', '1', '\n'}}),
    [](const testing::TestParamInfo<OddIniCase>& info) { return std::string(info.param.name); });

// A hand-edited palette size outside 2..256: the palette Targa made from a true-colour Targa
// has a map of at least two entries and no pixel beyond it.
class CliHandEditedPalette : public testing::TestWithParam<int> {};

TEST_P(CliHandEditedPalette, GivesAPaletteThePixelsFit) {
  ScratchDir scratch;
  std::string ini = WriteIni(scratch);
  ASSERT_FALSE(ini.empty());
  std::ifstream read(ini);
  std::stringstream text;
  text << read.rdbuf();
  std::string edited = text.str();
  // The search includes the 4 written by WriteIni, so changing the count there means changing this
  // text too. A missing key must stop the test here, because replace() throws when given npos.
  size_t key = edited.find("NColorsCreatePal=4");
  ASSERT_NE(key, std::string::npos);
  // 18 is the length of "NColorsCreatePal=4", so the old value goes along with the key. For -1 the
  // line becomes "NColorsCreatePal=-1".
  edited.replace(key, 18, "NColorsCreatePal=" + std::to_string(GetParam()));
  std::ofstream(ini, std::ios::trunc) << edited;

  std::string pattern = scratch.File("pattern.bmp"), in = scratch.File("in.tga"),
              out = scratch.File("out.tga");
  ASSERT_TRUE(WritePatternBmp(pattern, 16, 8));
  // Runs without --ini, so the edited palette size takes effect only in the second conversion,
  // which reads this Targa.
  ASSERT_EQ(RunCli(scratch, {"convert", pattern, in}).status, 0);
  CliRun run = RunCli(scratch, {"convert", in, out, "--ini", ini});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<uint8_t> tga = ReadBytes(out);
  // A Targa header is 18 bytes long; this check must come before the header bytes are indexed.
  ASSERT_GT(tga.size(), 18u);
  ASSERT_EQ(tga[1], 1) << "a colour-mapped Targa";
  // The map length is stored low byte first: 256 entries are the bytes 0 and 1, giving 0 | 1 << 8.
  int mapLength = tga[5] | tga[6] << 8;
  EXPECT_GE(mapLength, 2);
  EXPECT_LE(mapLength, 256);
  // The pixels follow the header, the identification text (length in byte 0) and the colour map
  // (bits per entry in byte 7). With no text and 256 entries of 24 bits they would start at 18 + 0
  // + 256 x 3 = 786.
  size_t pixels = 18 + tga[0] + size_t(mapLength) * size_t(tga[7] / 8);
  // One byte for each of the 16 x 8 pixels and nothing after them. This equality is what lets the
  // loop below treat the rest of the file as palette indexes.
  ASSERT_EQ(tga.size(), pixels + 16 * 8);
  for (size_t i = pixels; i < tga.size(); ++i) ASSERT_LT(tga[i], mapLength) << "pixel " << i - pixels;
}

INSTANTIATE_TEST_SUITE_P(Counts, CliHandEditedPalette, testing::Values(1, 0, -1, 257, 1000),
                         [](const testing::TestParamInfo<int>& info) {
                           // gtest accepts only letters, digits and underscores in these names, so
                           // the minus sign is spelled out: -1 becomes "CountMinus1".
                           return "Count" + std::string(info.param < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(info.param));
                         });

TEST(CliConvertOptions, PixelCeilingComesFromTheIni) {
  ScratchDir scratch;
  std::string ini = scratch.File("ombrix.ini");
  setenv("OMBRIX_INI", ini.c_str(), 1);
  ResetSettings(true);
  // One megapixel counts as 1000000 pixels. The picture below has 1001 x 1000 = 1001000, just over
  // the limit.
  TheSettings().maxMegapixels = 1;
  ASSERT_TRUE(SaveAllSettings());
  unsetenv("OMBRIX_INI");
  ResetSettings(true);
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 1001, 1000));
  CliRun run = RunCli(scratch, {"convert", in, out, "--ini", ini});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("more than the limit of 1000000 pixels"), std::string::npos) << run.err;
  // The command line overrides the settings file, and the limit is inclusive: a picture of exactly
  // 1001000 pixels passes.
  EXPECT_EQ(RunCli(scratch, {"convert", in, out, "--ini", ini, "--max-pixels", "1001000"}).status, 0);
}

class CliJpegOptions : public testing::Test {
 protected:
  // The JPEG is made by the program itself from the pattern. A failed ASSERT here makes gtest skip
  // the test body, so no test runs on a missing input.
  void SetUp() override {
    ASSERT_TRUE(WritePatternBmp(bmp_, 64, 32));
    ASSERT_EQ(RunCli(scratch_, {"convert", bmp_, jpeg_}).status, 0);
  }
  // Must be declared before the paths below, which are built from it during initialisation.
  ScratchDir scratch_;
  std::string bmp_ = scratch_.File("pattern.bmp"), jpeg_ = scratch_.File("pattern.jpg");
};

TEST_F(CliJpegOptions, ScaleDecodesAtAFractionOfTheSize) {
  std::string out = scratch_.File("half.bmp");
  ASSERT_EQ(RunCli(scratch_, {"convert", jpeg_, out, "--scale", "2", "--fast-dct"}).status, 0);
  Probe p = ProbePicture(out);
  // A scale of 2 halves each side: 64 x 32 becomes 32 x 16.
  EXPECT_EQ(p.width, 32);
  EXPECT_EQ(p.height, 16);
}

TEST_F(CliJpegOptions, GrayscaleSavesGrayPixels) {
  std::string gray = scratch_.File("gray.jpg");
  ASSERT_EQ(RunCli(scratch_, {"convert", bmp_, gray, "--grayscale"}).status, 0);
  Probe p = ProbePicture(gray);
  // Checked before the loop, which would pass without testing anything if there were no pixels.
  ASSERT_EQ(p.pixels.size(), 64u * 32u);
  for (const RgbQuad& q : p.pixels) {
    ASSERT_TRUE(q.blue == q.green && q.green == q.red);
  }
}

TEST_F(CliJpegOptions, LowerQualityWritesASmallerFile) {
  std::string low = scratch_.File("low.jpg"), high = scratch_.File("high.jpg");
  ASSERT_EQ(RunCli(scratch_, {"convert", bmp_, low, "--quality", "20"}).status, 0);
  ASSERT_EQ(RunCli(scratch_, {"convert", bmp_, high, "--quality", "95"}).status, 0);
  // Only the order of the sizes is checked, since the exact byte counts depend on the JPEG
  // encoder.
  EXPECT_LT(ReadBytes(low).size(), ReadBytes(high).size());
}

}  // namespace
