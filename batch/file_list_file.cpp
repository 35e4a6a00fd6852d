// Writing and reading list files.
#include "batch/file_list_file.h"

#include <cstdio>
#include <memory>

#include "base/atomic_file.h"
#include "base/regular_file.h"

namespace {

// Closes the file on each way out of ReadFileList; unique_ptr does not call it for a null pointer.
struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// One line without its line break; false at the end of the file.
bool ReadLine(FILE* file, std::string& line) {
  line.clear();
  // An int, so that EOF stays distinct from a byte of value 255.
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n') line.push_back(char(c));
  // A last line without a line break still counts: "a", a line feed and "b" give "a", then "b",
  // then false.
  if (c == EOF && line.empty()) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

ListFileResult WriteFileList(const std::string& path, const std::vector<std::string>& names) {
  AtomicFile file;
  if (!file.Open(path)) return ListFileResult::CannotCreate;
  for (const std::string& name : names) {
    if (!file.Write(name.data(), name.size()) || !file.Write("\n", 1)) {
      file.Abandon();
      return ListFileResult::CannotWrite;
    }
  }
  // Reached only with each name written; a commit that fails is reported like a failed write.
  return file.Commit() ? ListFileResult::Written : ListFileResult::CannotWrite;
}

bool ReadFileList(const std::string& path, std::vector<std::string>& names) {
  std::unique_ptr<FILE, FileCloser> file(OpenRegularFile(path));
  if (!file) return false;
  std::string line;
  while (ReadLine(file.get(), line)) {
    if (!line.empty()) names.push_back(line);
  }
  return true;
}
