// List files of the Multiple File Open dialog: plain text, one full file name per line, no
// header, no count, no quoting.
#pragma once

#include <string>
#include <vector>

enum class ListFileResult { Written, CannotCreate, CannotWrite };

// Writes the names, each followed by a line break. The file is replaced only once the whole
// list is written: a failure leaves an existing list as it was.
ListFileResult WriteFileList(const std::string& path, const std::vector<std::string>& names);

// Appends the names of a list file to `names`: lines of any length, a trailing line feed and
// carriage return removed (lists written on other systems end their lines in CR LF), empty
// lines skipped. False when the file cannot be opened; only regular files are, so a FIFO
// named by mistake cannot hang the reading.
bool ReadFileList(const std::string& path, std::vector<std::string>& names);
