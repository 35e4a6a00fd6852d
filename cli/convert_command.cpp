// ombrix-cli convert: load IN with the run's settings (palette options act while reading)
// and save it as OUT.
#include "cli/cli_commands.h"
#include "cli/picture_io.h"

int RunConvert(const CliOptions& options, CliHost& host) {
  return TransferPicture(options, host, true, nullptr);
}
