// Reference pictures for the decoder tests: a PNG of the peer corpora read into a 24-bit
// DIBImage (through Qt's image reader, when the tests were built with it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/dib_image.h"

// Whether LoadReferencePng can work at all in this build.
bool ReferencePngSupported();

// Reads an 8-bit-per-channel PNG (RGB, RGBA, L or LA) into a 24-bit picture. With
// `transparent`, it receives one byte per pixel, row by row from the top: 1 where the
// reference's alpha is 0 (those pixels' colours are not to be compared). False when the file
// cannot be read or the build has no PNG reader.
bool LoadReferencePng(const std::string& path, DIBImage& picture,
                      std::vector<uint8_t>* transparent = nullptr);
