// ombrix-cli depth: load IN, change its colour depth as the Color Depth command does, and
// save it as OUT.
#include "base/texts.h"
#include "cli/cli_commands.h"
#include "cli/picture_io.h"
#include "settings/settings.h"

namespace {

// Color Depth's conversion: a count of 16 is the Windows 16 colours too.
bool ChangeDepth(DIBImage& image, const CliOptions& options, CliHost& host) {
  int colors = options.sys16 ? 16 : *options.depthColors;
  bool windows16 = colors == 16;
  bool dither = options.dither.value_or(TheSettings().useDithering != 0);
  // A true-colour picture asked to stay true colour: nothing to convert.
  if (colors == 0 && image.IsTrueColor()) return true;
  if (!image.ConvertDepth(colors, dither, windows16)) {
    host.Note(kNotEnoughMemory);
    return false;
  }
  return true;
}

}  // namespace

int RunDepth(const CliOptions& options, CliHost& host) {
  return TransferPicture(options, host, false, ChangeDepth);
}
