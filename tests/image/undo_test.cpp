// The one-step undo: picture and colour-table snapshots that alternate with redo, switching
// undo off, and which operations keep or drop the snapshot.
#include <gtest/gtest.h>

#include "image/dib_image.h"
#include "picture_fixtures.h"
#include "support/recording_host.h"

namespace {

// A 2 x 1 palette picture whose left pixel is `mark`.
void MakeMarked(DIBImage& image, int mark) {
  // A failed ASSERT_TRUE returns from this helper alone; the calling test runs on. With 16
  // colours, mark has to be from 0 to 15.
  ASSERT_TRUE(image.Create(2, 1, false, nullptr, 16, 0));
  SetPixelIndex(image, 0, 0, mark);
}

Block MarkedBlock(int mark) {
  DIBImage image;
  MakeMarked(image, mark);
  // Detach hands the block over to the caller, so it outlives the local picture.
  return image.Detach();
}

TEST(UndoPicture, TwoUndosRestoreTheStateBeforeTheFirst) {
  RecordingHost host;
  DIBImage image;
  MakeMarked(image, 1);
  image.SetUndoPicture(MarkedBlock(2));
  ASSERT_TRUE(image.CanUndo());
  EXPECT_EQ(image.GetUndoKind(), UndoKind::Picture);

  // Undo is called here with a lock still held and has to release it while exchanging the blocks.
  image.Lock();
  ASSERT_TRUE(image.Undo());
  EXPECT_FALSE(image.IsLocked());
  EXPECT_EQ(PixelIndex(image, 0, 0), 2);
  EXPECT_EQ(host.pictureExchanges, 1);
  // The first Undo kept the block marked 1 as the new snapshot, so this call brings it back.
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(PixelIndex(image, 0, 0), 1);
  EXPECT_EQ(host.pictureExchanges, 2);
  EXPECT_EQ(image.GetUndoKind(), UndoKind::Picture);
}

TEST(UndoPicture, ExchangeRebuildsThePaletteFromTheOtherBlock) {
  RecordingHost host;
  DIBImage image;
  // A true-colour picture has no palette. The exchange must therefore build one of 16 entries for
  // the marked block, and drop it again when the second Undo returns here.
  ASSERT_TRUE(image.Create(2, 2, true, nullptr, 0, 0));
  image.SetUndoPicture(MarkedBlock(3));
  ASSERT_TRUE(image.Undo());
  ASSERT_NE(image.GetPalette(), nullptr);
  EXPECT_EQ(image.GetPalette()->palNumEntries, 16);
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(image.GetPalette(), nullptr);
}

TEST(UndoColorTable, AlternatesTablesWithoutTellingTheSelection) {
  RecordingHost host;
  DIBImage image;
  std::vector<uint8_t> before = DistinctTable(4);
  ASSERT_TRUE(image.Create(2, 2, false, before.data(), 4, 0));
  std::vector<uint8_t> snapshot(kColorTableBytes);
  // The snapshot has to be copied before SetColorTable below, or it would hold the changed table.
  image.CopyColorTableTo(snapshot.data());
  image.SetUndoColorTable(snapshot.data());
  std::vector<uint8_t> after = DistinctTable(4);
  // A slot takes four bytes in the order blue, green, red, unused, so byte 1 * 4 + 2 is the red of
  // slot 1, which was 3 before.
  after[1 * 4 + 2] = 250;  // slot 1 red
  image.SetColorTable(after.data());

  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(image.ColorAt(1).red, 3);
  EXPECT_EQ(image.GetPalette()->entries[1].red, 3);
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(image.ColorAt(1).red, 250);
  EXPECT_EQ(image.GetUndoKind(), UndoKind::ColorTable);
  EXPECT_EQ(host.pictureExchanges, 0);
}

TEST(UndoSwitch, DisablingFreesTheKeptBlockAndRefusesNewSnapshots) {
  DIBImage image;
  MakeMarked(image, 1);
  image.SetUndoPicture(MarkedBlock(2));
  image.EnableUndo(false);
  EXPECT_FALSE(image.IsUndoEnabled());
  EXPECT_FALSE(image.CanUndo());
  EXPECT_FALSE(image.Undo());
  EXPECT_EQ(PixelIndex(image, 0, 0), 1);

  image.SetUndoPicture(MarkedBlock(2));
  EXPECT_FALSE(image.CanUndo());
  uint8_t table[kColorTableBytes] = {};
  image.SetUndoColorTable(table);
  EXPECT_FALSE(image.CanUndo());

  image.EnableUndo(true);
  image.SetUndoPicture(MarkedBlock(2));
  EXPECT_TRUE(image.CanUndo());
}

TEST(UndoLifetime, AttachKeepsTheSnapshotWhileDetachAndClearDropIt) {
  DIBImage image;
  MakeMarked(image, 1);
  image.SetUndoPicture(MarkedBlock(2));
  // Attach replaces the current block, marked 1, with the one marked 5 but leaves the snapshot
  // marked 2, so Undo gives 2 and not 1.
  image.Attach(MarkedBlock(5));
  ASSERT_TRUE(image.CanUndo());
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(PixelIndex(image, 0, 0), 2);

  // The snapshot goes even though the picture itself lives on in the detached block.
  Block detached = image.Detach();
  EXPECT_FALSE(image.CanUndo());
  image.Attach(std::move(detached));
  image.SetUndoPicture(MarkedBlock(2));
  image.Clear();
  EXPECT_FALSE(image.CanUndo());
  EXPECT_FALSE(image.HasPicture());
}

TEST(UndoLifetime, AnEmptyBlockIsNoSnapshot) {
  DIBImage image;
  MakeMarked(image, 1);
  image.SetUndoPicture(Block{});
  EXPECT_FALSE(image.CanUndo());
}

}  // namespace
