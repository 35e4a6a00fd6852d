// Re-graying the toolbar, which runs after every message of the main loop: with nothing to
// change (the usual case) and with one button changing state each time (it is redrawn).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/headless/headless.h"
#include "resources/commands.h"
#include "shell/menu_states.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell/toolbar/toolbar.h"

namespace {

struct Program {
  Program() {
    std::filesystem::path ini = std::filesystem::temp_directory_path() / "ombrix-toolbar-bench.ini";
    setenv("OMBRIX_INI", ini.c_str(), 1);
    StartArguments arguments;
    StartUp(arguments);
  }
  HeadlessPlatform platform;
};

void BM_RefreshToolbarButtons(benchmark::State& state) {
  Program program;
  bool flip = state.range(0) != 0;
  HMENU menu = TheShellState().mainMenu;
  bool grayed = false;
  for (auto _ : state) {
    if (flip) {
      grayed = !grayed;
      EnableMenuItem(menu, cmd::kNegative, grayed ? MF_GRAYED : MF_ENABLED);
    }
    RefreshToolbarButtons();
  }
}
BENCHMARK(BM_RefreshToolbarButtons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole refresh after a message: menu states, then the toolbar.
void BM_RefreshAfterMessage(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    RefreshMenuStates();
    RefreshToolbarButtons();
  }
}
BENCHMARK(BM_RefreshAfterMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
