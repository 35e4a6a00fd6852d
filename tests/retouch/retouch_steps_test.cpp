// Steps applied without a dialog give what the dialog's preview and OK give.
#include <gtest/gtest.h>

#include <string>

#include "retouch/gray_negative.h"
#include "retouch/retouch_steps.h"
#include "retouch/tone_retouch.h"
#include "retouch_pictures.h"

namespace {

using namespace retouch_test;

// Values left out are stored as 0, so an operation with one parameter is written with `a` alone.
// The lock belongs to the step, not to the operation's values.
RetouchStep Operation(RetouchOp op, int a, int b = 0, int c = 0, bool lock = false) {
  RetouchStep step;
  step.operation = {op, {a, b, c}};
  step.lockGamma = lock;
  return step;
}

TEST(ApplyRetouchStep, MatchesTheDialogPathOnBothKinds) {
  for (bool trueColour : {true, false}) {
    DIBImage viaStep, viaDialog;
    auto make = [&](DIBImage& p) {
      return trueColour ? MakePattern(p, 50, 40) : MakePalettePicture(p, 90);
    };
    // Both pictures come from the same recipe in each pass, so a difference in bytes can only come
    // from the path taken.
    ASSERT_TRUE(make(viaStep) && make(viaDialog));
    ASSERT_TRUE(ApplyRetouchStep(viaStep, Operation(RetouchOp::GammaCorrection, 60, -20, 5)));
    RetouchContext context;
    // ApplyGamma works through the context alone, and EndRetouch with true stands for OK, so
    // viaDialog is compared only after that call.
    ASSERT_TRUE(BeginRetouch(context, viaDialog, ToneDialogKind::Gamma));
    ApplyGamma(context, 60, -20, 5);
    EndRetouch(context, true);
    EXPECT_EQ(BlockBytes(viaStep), BlockBytes(viaDialog))
        << (trueColour ? "true colour" : "palette");
  }
}

TEST(ApplyRetouchStep, LockedGammaUsesTheFirstValueForAll) {
  DIBImage locked, same;
  ASSERT_TRUE(MakePattern(locked, 20, 20) && MakePattern(same, 20, 20));
  // The zeros would be neutral values if the lock were ignored, so the match with 80, 80, 80
  // depends on it.
  ASSERT_TRUE(ApplyRetouchStep(locked, Operation(RetouchOp::GammaCorrection, 80, 0, 0, true)));
  ASSERT_TRUE(ApplyRetouchStep(same, Operation(RetouchOp::GammaCorrection, 80, 80, 80)));
  EXPECT_EQ(BlockBytes(locked), BlockBytes(same));
}

TEST(ApplyRetouchStep, StepsApplyInOrder) {
  DIBImage picture, expected;
  ASSERT_TRUE(MakePattern(picture, 20, 20) && MakePattern(expected, 20, 20));
  RetouchStep negative;
  negative.kind = RetouchStep::Kind::Negative;
  ASSERT_TRUE(ApplyRetouchStep(picture, Operation(RetouchOp::ContrastEnhance, 20)));
  ASSERT_TRUE(ApplyRetouchStep(picture, negative));
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, expected, ToneDialogKind::Contrast));
  ApplyContrast(context, 20);
  EndRetouch(context, true);
  ASSERT_TRUE(Negative(expected));
  EXPECT_EQ(BlockBytes(picture), BlockBytes(expected));
}

TEST(ApplyRetouchStep, RefusesTheFiltersAndAnEmptyPicture) {
  DIBImage picture, empty;
  ASSERT_TRUE(MakePattern(picture, 8, 8));
  // Each refusal has one cause: the filter gets a filled picture, and the log step, an operation
  // with a tone table, gets an empty one.
  EXPECT_FALSE(ApplyRetouchStep(picture, Operation(RetouchOp::ImageFilter, 3)));
  EXPECT_FALSE(ApplyRetouchStep(empty, Operation(RetouchOp::LogEnhance, 3)));
}

}  // namespace
