// Where the peer corpora and our own fixtures live.
#pragma once

#include <string>

inline std::string CorpusPath(const std::string& relative) {
  return std::string(OMBRIX_CORPUS_DIR) + "/" + relative;
}
inline std::string FixturePath(const std::string& relative) {
  return std::string(OMBRIX_FIXTURE_DIR) + "/" + relative;
}
