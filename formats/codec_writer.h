// The frame the GIF and Targa writers share: the entry that runs a write context and catches
// its non-local return, the cancel that unwinds it, and the final flush of the buffered output.
#pragma once

#include "base/atomic_file.h"
#include "formats/codec.h"
#include "image/dib_image.h"

// Ends a write that cannot go on: back to the normal caption, the half-written output dropped,
// the picture idle again; then the non-local return to the writer's entry.
[[noreturn]] void AbandonWrite(DIBImage& image);

// True when every buffered byte of the output has reached the file: bytes that cannot be
// written are a write error too, not a good save.
bool OutputFlushed(DIBImage& image);

// Runs `Context(image).Run()` with `active` naming the context meanwhile, so that the save
// abort can reach it. False when the output is not open (nothing to write into) or when the
// write ended through CodecAbort.
template <class Context>
bool RunWriteContext(DIBImage& image, Context*& active) {
  if (!image.Output().IsOpen()) return false;
  Context context(image);
  active = &context;
  bool written = true;
  try {
    context.Run();
  } catch (const CodecAbort&) {
    written = false;
  }
  active = nullptr;
  return written;
}
