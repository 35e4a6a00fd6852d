// Where batch compression writes: the JPEG file beside its source, and whether writing it
// would replace a file other than the source itself.
#pragma once

#include <string>

// The source's folder and base name with the extension ".jpg".
std::string JpegNameBeside(const std::string& source);
// True when `output` exists and is not the same file as `source` (a source that is already
// a .jpg file is rewritten in place without a question).
bool WouldReplaceAnotherFile(const std::string& source, const std::string& output);
