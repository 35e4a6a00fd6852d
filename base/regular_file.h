// Opening a file for reading without ever waiting: a FIFO, a device or a socket given as a
// picture or settings file would block the program or feed it endless bytes, so only
// regular files are opened.
#pragma once

#include <cstdio>
#include <string>

// The regular file at `path` opened for binary reading, or null (errno set; EINVAL for
// something that is not a regular file). Never blocks on the open.
FILE* OpenRegularFile(const std::string& path);

// The whole regular file as bytes; false when it cannot be opened or read.
bool ReadRegularFile(const std::string& path, std::string& bytes);
