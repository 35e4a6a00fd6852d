// Other programs' decoders as test oracles: giflib's gif2rgb, libjpeg-turbo's djpeg and
// ImageMagick's convert, each turning a file into a 24-bit picture to compare with ours.
// tools/install-deps installs them; a missing tool is a failure, never a skipped check.
#pragma once

#include <string>

#include "image/dib_image.h"

enum class PeerTool { Gif2Rgb, Djpeg, ImageMagick };

const char* PeerToolName(PeerTool tool);

// Decodes `path` with `tool` into a 24-bit picture (a GIF: its whole logical screen). False,
// with the reason in `error`, when the tool is missing, exits with an error or complains on
// its error stream, or gives no picture that can be read.
bool PeerDecode(PeerTool tool, const std::string& path, DIBImage& picture, std::string& error);
