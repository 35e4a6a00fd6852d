// The settings of one ombrix-cli run: the built-in defaults or a settings file that is read
// and never written, with the command line's choices laid over them.
#pragma once

#include <string>

#include "cli/cli_options.h"

// Sets TheSettings() to the full defaults, or to what `iniPath` holds when it is not empty.
// False, with the reason in `error`, when that file cannot be read.
bool PrepareSettings(const std::string& iniPath, std::string& error);

// How pictures are read: --palette, --sys16 (convert only), --dither and the JPEG decoding
// options, which go to the active decompression set.
void ApplyLoadOptions(const CliOptions& options, bool quantizeOnLoad);
// How pictures are written: --quality, --grayscale, --optimize.
void ApplySaveOptions(const CliOptions& options);
