// The state of one load, save, thumbnail or header read: the I/O mode, the cancel request, the
// read stream, the output file, the codec's one-row work buffer and the size a sniffer saw.
// The load/save dispatch owns it for as long as the codec runs and the picture refers to it
// meanwhile, so a picture that is never loaded or saved (an area copy, a clipboard wrapper, a
// preview) carries none of it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "base/atomic_file.h"
#include "image/block.h"
#include "image/dib_types.h"

class DIBImage;

class CodecSession {
 public:
  // Attaches itself to `image` (a session already attached comes back when this one ends).
  CodecSession(DIBImage& image, IoMode mode);
  // Detaches; closes the read stream, drops an output that was not committed and frees the
  // work buffer, whichever way the codec ended.
  ~CodecSession();
  CodecSession(const CodecSession&) = delete;
  CodecSession& operator=(const CodecSession&) = delete;

  IoMode mode;
  // Set by AbortIo from whatever handler runs inside the codec's message pumping; the codec
  // sees it at its next progress step and ends there, in its own frame.
  bool cancelRequested = false;
  FILE* readStream = nullptr;
  AtomicFile output;
  Block workBuffer;
  int sniffedWidth = 0;
  int sniffedHeight = 0;

  void CloseReadStream();

 private:
  DIBImage& image_;
  CodecSession* previous_;
};
