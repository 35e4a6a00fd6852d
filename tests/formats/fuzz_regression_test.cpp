// Every file the fuzzers turned up, kept in fixtures/fuzz/ under a name that says what it broke,
// read again through the load dispatch and the thumbnail path. "crash_" files once broke memory
// safety and also run under the sanitizers; "oom_" files once asked for huge memory and run
// under the memory cap, which only works without AddressSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "capped_read.h"
#include "support/paths.h"
#include "support/recording_host.h"

namespace {

std::vector<std::string> FuzzFixtures() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FixturePath("fuzz"), error))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

class FuzzRegressionTest : public testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(FuzzRegressionTest, ReadsSafelyWithinCaps) {
  const auto& [name, quiet] = GetParam();
  std::string path = FixturePath("fuzz/" + name);
#ifdef OMBRIX_UNDER_ASAN
  if (!StartsWith(name, "crash_")) GTEST_SKIP() << "memory caps do not work under AddressSanitizer";
  // The sanitizers watch the read itself.
  RecordingHost host;
  DIBImage image;
  if (quiet)
    image.LoadThumbnail(path, 80, 60);
  else
    image.LoadFile(path);
#else
  EXPECT_TRUE(capped_read::ReadsWithinCaps(path, std::filesystem::file_size(path), quiet));
#endif
}

std::string RowName(const testing::TestParamInfo<std::tuple<std::string, bool>>& info) {
  std::string name = std::filesystem::path(std::get<0>(info.param)).stem().string();
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(uint8_t(c)); }, '_');
  return name + (std::get<1>(info.param) ? "_quiet" : "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FuzzRegressionTest,
                         testing::Combine(testing::ValuesIn(FuzzFixtures()), testing::Bool()),
                         RowName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegressionTest);

}  // namespace
