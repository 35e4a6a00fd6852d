// The name rule of batch compression, over std::filesystem.
#include "batch/jpeg_output.h"

#include <filesystem>
#include <system_error>

std::string JpegNameBeside(const std::string& source) {
  return std::filesystem::path(source).replace_extension(".jpg").string();
}

bool WouldReplaceAnotherFile(const std::string& source, const std::string& output) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(output, error))) return false;
  // A name that cannot be compared counts as another file: it is asked about, not replaced.
  return !std::filesystem::equivalent(source, output, error) || error;
}
