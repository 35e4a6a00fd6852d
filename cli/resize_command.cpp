// ombrix-cli resize: load IN, flip it, turn it and resize it by nearest-neighbour sampling (the
// steps asked for, in that order), and save it as OUT.
#include "base/texts.h"
#include "cli/cli_commands.h"
#include "cli/picture_io.h"
#include "image/resize_arithmetic.h"

namespace {

bool Reshape(DIBImage& image, const CliOptions& options, CliHost& host) {
  // One run, one result: no snapshot to keep, so the flips work in place.
  image.EnableUndo(false);
  bool done = true;
  if (options.flip) done = options.flip == 'h' ? image.FlipHorizontal() : image.FlipVertical();
  if (done && options.rotateClockwise) done = image.Rotate(*options.rotateClockwise);
  if (done && options.width) {
    PictureSize size = TargetSize({image.Width(), image.Height()},
                                  {*options.width, *options.height}, options.keepAspect);
    done = image.Resize(size.width, size.height);
  }
  if (!done) host.Note(kNotEnoughMemory);
  return done;
}

}  // namespace

int RunResize(const CliOptions& options, CliHost& host) {
  return TransferPicture(options, host, false, Reshape);
}
