// The frame the GIF and Targa readers share: the entry points that run a read context, keep
// it reachable for the load abort and catch its non-local return.
#pragma once

#include <cstdio>

#include "formats/codec.h"
#include "image/dib_image.h"

// Runs `Context(image, stream, quiet).Run()` with `active` naming the context meanwhile. False
// when the read ended through CodecAbort.
template <class Context>
bool RunReadContext(DIBImage& image, FILE* stream, bool quiet, Context*& active) {
  struct ActiveScope {
    Context*& active;
    ~ActiveScope() { active = nullptr; }
  };
  try {
    Context context(image, stream, quiet);
    active = &context;
    ActiveScope scope{active};
    context.Run();
  } catch (const CodecAbort&) {
    return false;
  }
  return true;
}

// The reader entry: the file named in the image, opened into its session and closed again.
template <class Context>
bool RunFileReadContext(DIBImage& image, Context*& active) {
  if (!image.OpenForRead(false)) return false;
  bool read = RunReadContext(image, image.ReadStream(), false, active);
  image.CloseReadStream();
  return read;
}

// The quiet reader entry: the shared stream, no message, question or progress; a good
// decode is fitted into the box.
template <class Context>
bool RunQuietReadContext(DIBImage& image, FILE* stream, int boxWidth, int boxHeight,
                         Context*& active) {
  if (!RunReadContext(image, stream, true, active)) return false;
  image.FitInside(boxWidth, boxHeight);
  return true;
}
