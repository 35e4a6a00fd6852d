// The shared ending of the GIF and Targa writers: the abandon that unwinds a cancelled or
// failed write, and the final check that the buffered output reached the file.
#include "formats/codec_writer.h"

#include <cstdio>

#include "formats/progress.h"

void AbandonWrite(DIBImage& image) {
  ProgressEnd();
  image.Output().Abandon();
  image.SetIoMode(IoMode::Idle);
  throw CodecAbort{};
}

bool OutputFlushed(DIBImage& image) {
  FILE* stream = image.Output().Stream();
  return stream && std::fflush(stream) == 0 && !std::ferror(stream);
}
