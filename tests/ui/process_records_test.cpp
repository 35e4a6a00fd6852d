// One call puts every process-wide record back to its start values: each row dirties one
// record the way a test or a command leaves it, and checks it is fresh after the reset.
#include <gtest/gtest.h>

#include <functional>

#include "base/process_record.h"
#include "base/ui_host.h"
#include "batch/file_state.h"
#include "colour/ui/colour_depth_dialog.h"
#include "image/dib_image.h"
#include "settings/device_class.h"
#include "settings/settings.h"
#include "shell/area_state.h"
#include "shell/main_picture.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/viewer_state.h"

namespace {

// dirty changes one record and fresh tells whether it is back at its start value. fresh has to
// look at what dirty changed, or the row cannot notice a missed reset.
struct RecordCase {
  const char* name;
  std::function<void()> dirty;
  std::function<bool()> fresh;
};

class ProcessRecordsTest : public ::testing::TestWithParam<RecordCase> {
 protected:
  // Runs even when an ASSERT ends the test early, so a dirtied record does not leak into the tests
  // that follow.
  ~ProcessRecordsTest() override { ResetProcessRecords(); }
};

TEST_P(ProcessRecordsTest, ResetBringsTheRecordBack) {
  // Earlier tests in the same process may have left records changed, so the row starts from a
  // reset of its own.
  ResetProcessRecords();
  ASSERT_TRUE(GetParam().fresh()) << "fresh before";
  GetParam().dirty();
  // Without this check, a row whose dirty step had no effect would pass even if the reset did
  // nothing.
  ASSERT_FALSE(GetParam().fresh()) << "the row dirties its record";
  ResetProcessRecords();
  EXPECT_TRUE(GetParam().fresh());
}

// Known by its address alone. It lives at namespace scope so that the pointer given to SetHost
// stays valid until the fixture's destructor has reset the host.
UiHost someHost;

// Start values are not all zero or empty: the file name starts as "UNTITLED" and the JPEG quality
// as 75. An area in Idle mode already counts as defined.
INSTANTIATE_TEST_SUITE_P(
    Records, ProcessRecordsTest,
    ::testing::Values(
        RecordCase{"ShellFlags", [] { TheShellState().imageChanged = 1; },
                   [] { return TheShellState().imageChanged == 0; }},
        RecordCase{"ViewerFileName", [] { TheViewerState().currentPath = "/tmp/a.bmp"; },
                   [] { return TheViewerState().currentPath == "UNTITLED"; }},
        RecordCase{"FileDialogs", [] { TheFileState().reopenName = "/tmp/a.bmp"; },
                   [] { return TheFileState().reopenName.empty(); }},
        RecordCase{"SelectionArea", [] { TheAreaState().mode = AreaMode::Idle; },
                   [] { return !TheAreaState().Defined(); }},
        RecordCase{"ShellHooks", [] { TheShellHooks().showToolbar = [] {}; },
                   [] { return !TheShellHooks().showToolbar; }},
        RecordCase{"Settings", [] { TheSettings().jpegQuality = 12; },
                   [] { return TheSettings().jpegQuality == 75; }},
        // The settings' start values follow the screen, so the screen is reset first.
        RecordCase{"ScreenThenSettings",
                   [] {
                     // Both records are dirtied and checked together. If the settings were reset
                     // while the screen still had 8 bits, they would take the start values for
                     // that screen.
                     SetScreenColorDepth(8, true);
                     TheSettings().needQuantizeRead = 1;
                   },
                   [] { return DeviceColorClass() == 2 && TheSettings().needQuantizeRead == 0; }},
        RecordCase{"MainPicture", [] { MainPicture().Create(4, 4, true, nullptr, 0, 0); },
                   [] { return !MainPicture().HasPicture(); }},
        RecordCase{"AreaCopy", [] { AreaCopy().Create(4, 4, true, nullptr, 0, 0); },
                   [] { return !AreaCopy().HasPicture(); }},
        RecordCase{"ColourDepthDialog", [] { TheColourDepthDialogState().quantizingOptionsMode = true; },
                   [] { return !TheColourDepthDialogState().quantizingOptionsMode; }},
        RecordCase{"Host", [] { SetHost(&someHost); }, [] { return &Host() != &someHost; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
