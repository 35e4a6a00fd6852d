// Every corpus picture that ombrix-cli reads, converted by ombrix-cli to each format and handed
// to the peer decoders (giflib, djpeg, ImageMagick): each must accept the file and see the
// picture we meant. Lossless writers must give back the picture as we read the source; the
// GIF of a true-colour picture and the JPEG are compared with our own reading of them, since
// their pixels are chosen (quantized, compressed) on the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "image/dib_image.h"
#include "peer_check.h"
#include "support/paths.h"

namespace {

// The corpus pictures, reference renderings left out.
std::vector<std::string> CorpusPictures() {
  std::vector<std::string> files;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(CorpusPath(""), error), end;
  for (; !error && it != end; it.increment(error)) {
    if (it->is_directory() && it->path().filename() == "ref") {
      it.disable_recursion_pending();
      continue;
    }
    std::string extension = it->path().extension().string();
    if (it->is_regular_file() && extension != ".md")
      files.push_back(std::filesystem::relative(it->path(), CorpusPath("")).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class PeerCorpus : public testing::TestWithParam<std::string> {};

TEST_P(PeerCorpus, EveryWrittenFormatReadsBackInThePeerDecoders) {
  ScratchDir scratch;
  std::string in = CorpusPath(GetParam());
  // Only pictures read whole count: a partly read one is not written.
  CliRun probe = RunCli(scratch, {"convert", in, scratch.File("probe.bmp")});
  if (probe.status != 0) GTEST_SKIP() << "ombrix-cli does not read it: " << probe.err;
  DIBImage source;
  ASSERT_TRUE(LoadQuietly(in, source));

  for (const PeerFormat& format : PeerFormats()) {
    SCOPED_TRACE(format.format);
    std::string kind = format.format;
    std::string out = scratch.File("out-" + kind + format.extension);
    CliRun run = RunCli(scratch, {"convert", in, out, "--format", kind});
    ASSERT_EQ(run.status, 0) << run.err;
    DIBImage written;
    ASSERT_TRUE(LoadQuietly(out, written));
    bool chosenPixels = kind == "jpeg" || (kind == "gif" && source.IsTrueColor());
    EXPECT_TRUE(PeersSee(format, out, chosenPixels ? written : source));
  }
}

// Test names from the corpus paths: letters and digits, the rest as underscores.
std::string RowName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(uint8_t(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, PeerCorpus, testing::ValuesIn(CorpusPictures()), RowName);

}  // namespace
