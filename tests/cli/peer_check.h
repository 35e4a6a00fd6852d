// Handing what ombrix-cli wrote to the peer decoders: which ones read each output format, and
// whether all of them accept a file and see the expected picture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/dib_image.h"
#include "support/peer_decode.h"

struct PeerFormat {
  const char* format;     // ombrix-cli --format
  const char* extension;  // ImageMagick tells Targa by the name
  std::vector<PeerTool> peers;
};

// bmp, os2, gif, jpeg and tga.
const std::vector<PeerFormat>& PeerFormats();
const PeerFormat& PeerFormatOf(const std::string& format);

// LoadFile with its messages kept out of the test output.
bool LoadQuietly(const std::string& path, DIBImage& picture);

// Every peer of `format` accepts `path` and decodes it to `expected`'s pixels.
::testing::AssertionResult PeersSee(const PeerFormat& format, const std::string& path,
                                    const DIBImage& expected);
