// Comparing decoded GIF and Targa pictures with the peer corpora's references (for GIF the
// first image on the logical screen, so the picture may sit at an offset or be cut off), and
// walking the corpus folders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gif_tga_test_util.h"
#include "support/paths.h"
#include "support/reference_png.h"

namespace codec_test {

// Every file under corpus/<folder> whose name ends in `extension`, as paths relative to the
// corpus, sorted.
inline std::vector<std::string> CorpusFiles(const std::string& folder,
                                            const std::string& extension) {
  std::vector<std::string> files;
  std::filesystem::path root = CorpusPath("");
  if (!std::filesystem::exists(root / folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    std::string name = entry.path().string();
    if (entry.is_regular_file() && name.size() > extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
      files.push_back(std::filesystem::relative(entry.path(), root).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The reference PNG of a corpus file, or "" when it has none.
inline std::string ReferenceOf(const std::string& relative) {
  std::filesystem::path file(relative);
  std::filesystem::path ref = file.parent_path() / "ref" / (file.filename().string() + ".png");
  return std::filesystem::exists(CorpusPath(ref.string())) ? ref.string() : "";
}

// Compares the picture, placed at (left, top) on the reference, with the reference where
// both cover a pixel, allowing `tolerance` per channel; pixels the reference leaves fully
// transparent are not compared. `ref` is relative to the corpus.
inline testing::AssertionResult MatchesReference(const DIBImage& image, const std::string& ref,
                                                 int left = 0, int top = 0, int tolerance = 0) {
  DIBImage expected;
  std::vector<uint8_t> transparent;
  if (!LoadReferencePng(CorpusPath(ref), expected, &transparent))
    return testing::AssertionFailure() << "cannot read " << ref;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      int rx = left + x, ry = top + y;
      if (rx >= expected.Width() || ry >= expected.Height()) continue;
      if (transparent[size_t(ry) * size_t(expected.Width()) + size_t(rx)]) continue;
      RgbQuad want = PixelAt(expected, rx, ry), got = PixelAt(image, x, y);
      int worst = std::max({std::abs(got.red - want.red), std::abs(got.green - want.green),
                            std::abs(got.blue - want.blue)});
      if (worst > tolerance)
        return testing::AssertionFailure() << "images differ in line " << y << ", col " << x
                                           << ": " << Describe(got) << " vs reference "
                                           << Describe(want);
    }
  }
  return testing::AssertionSuccess();
}

inline bool CanReadReferences() { return ReferencePngSupported(); }

}  // namespace codec_test
