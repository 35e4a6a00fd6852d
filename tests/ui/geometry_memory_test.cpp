// The picture commands when memory runs out: each runs in a child process whose address space
// is capped a little above what it maps, on a picture too large to copy under the cap. The
// picture, its undo snapshot and its changed mark stay as they were, and "Not enough memory !"
// is shown.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "base/texts.h"
#include "main_window_fixture.h"
#include "shell/app.h"
#include "support/address_space.h"

namespace {

constexpr int kSide = 3000;                   // 27 MB of true colour
constexpr uint64_t kHeadroom = 12u << 20;     // less than one copy of the picture

// A cheap fingerprint of the whole picture.
uint64_t Fingerprint(const DIBImage& image) {
  if (!image.HasPicture()) return 0;
  ImageLock lock(image);
  uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < image.Height(); y += 7) {
    const uint8_t* row = image.RowPtr(y);
    for (int x = 0; x < image.Width() * 3; x += 5) hash = (hash ^ row[x]) * 1099511628211ull;
  }
  return hash ^ (uint64_t(image.Width()) << 32) ^ uint64_t(image.Height());
}

enum Outcome { kKept = 0, kPictureChanged = 1, kNoMessage = 2, kUndoLost = 3, kMarkedChanged = 4, kNoCap = 5 };

struct MemoryCase {
  const char* name;
  int command;
  std::function<void(HeadlessPlatform&)> script;  // the dialog answers, if any
};
void PrintTo(const MemoryCase& row, std::ostream* out) { *out << row.name; }

const MemoryCase kCases[] = {
    {"FlipHorizontal", cmd::kFlipHorizontal, nullptr},
    {"FlipVertical", cmd::kFlipVertical, nullptr},
    {"RotateRight", cmd::kRotateRight, nullptr},
    {"Resize", cmd::kResize,
     [](HeadlessPlatform& p) {
       p.WhenDialogOpens(dlg::kResize).Type(kResizeWidthEdit, "6000").Type(kResizeHeightEdit, "6000").Press(IDOK);
     }},
    {"Redimension", cmd::kRedimension,
     [](HeadlessPlatform& p) {
       p.WhenDialogOpens(dlg::kNewImage).Type(kNewWidthEdit, "6000").Type(kNewHeightEdit, "6000").Press(IDOK);
     }},
    // A retouch dialog opens only once the copy it starts from was made.
    {"GammaCorrection", cmd::kGammaCorrection, nullptr},
    {"HsvAdjust", cmd::kHsvAdjust, nullptr},
    {"New", cmd::kNew,
     [](HeadlessPlatform& p) {
       p.WhenDialogOpens(dlg::kNewImage).Type(kNewWidthEdit, "6000").Type(kNewHeightEdit, "6000").Press(IDOK);
     }},
};

class OutOfMemoryTest : public MainWindowTest, public ::testing::WithParamInterface<MemoryCase> {
 protected:
  // In the child: the command under the cap, then what became of the picture.
  [[noreturn]] void RunCapped() {
    DIBImage& picture = MainPicture();
    uint64_t before = Fingerprint(picture);
    uint64_t cap = test_support::MappedBytes() + kHeadroom;
    rlimit memory{cap, cap};
    if (setrlimit(RLIMIT_AS, &memory) != 0) _exit(kNoCap);
    if (GetParam().script) GetParam().script(platform);
    Command(GetParam().command);
    if (Fingerprint(picture) != before) _exit(kPictureChanged);
    if (!picture.CanUndo()) _exit(kUndoLost);
    if (TheShellState().imageChanged) _exit(kMarkedChanged);
    for (size_t i = 0; i < platform.openedDialogs.size(); ++i)
      if (BoxText(i) == kNotEnoughMemory) _exit(kKept);
    _exit(kNoMessage);
  }
};

TEST_P(OutOfMemoryTest, KeepsThePictureAndSaysSo) {
#ifdef OMBRIX_UNDER_ASAN
  GTEST_SKIP() << "the sanitizer's shadow memory does not run under an address-space cap";
#endif
  DIBImage& picture = MainPicture();
  MakePatternPicture(picture, kSide, kSide);
  picture.EnableUndo(true);
  // An earlier change, whose snapshot must survive the failed command.
  picture.SetUndoPicture(picture.Duplicate());
  MarkPictureSaved();
  std::fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) RunCapped();
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
  const char* outcomes[] = {"kept", "picture changed", "no \"Not enough memory !\"", "undo snapshot lost",
                            "marked changed", "could not cap the address space"};
  int code = WEXITSTATUS(status);
  EXPECT_EQ(code, kKept) << (code < 6 ? outcomes[code] : "unexpected exit");
}

INSTANTIATE_TEST_SUITE_P(Commands, OutOfMemoryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
