// The load and save messages that name a file: the text's one "%s" becomes the file name,
// shown as it is (a POSIX name shown lowercased would be the name of another file).
#pragma once

#include <string>

#include "base/texts.h"

class DIBImage;

// `pattern` with its first "%s" replaced by `name`.
std::string WithFileName(const char* pattern, const std::string& name);
// A warning box with `pattern` naming the image's file.
void WarnAboutFile(const char* pattern, const DIBImage& image);
