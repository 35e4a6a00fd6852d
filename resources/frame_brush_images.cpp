// The selection frame's brushes, 760 to 767: 8 x 8 diagonal stripes three pixels wide, white
// on red (760 to 763, an attached area) and on blue (764 to 767, a detached one). Each of the
// four phases moves the stripes down by two rows, so that the frame marches as they follow.
#include "resources/resource_tables.h"

const std::vector<BitmapImage>& FrameBrushBitmaps() {
  static const std::vector<BitmapImage> bitmaps = {
      {760, {"wRRRRRww", "RRRRRwww", "RRRRwwwR", "RRRwwwRR", "RRwwwRRR", "RwwwRRRR", "wwwRRRRR", "wwRRRRRw"}},
      {761, {"wwwRRRRR", "wwRRRRRw", "wRRRRRww", "RRRRRwww", "RRRRwwwR", "RRRwwwRR", "RRwwwRRR", "RwwwRRRR"}},
      {762, {"RRwwwRRR", "RwwwRRRR", "wwwRRRRR", "wwRRRRRw", "wRRRRRww", "RRRRRwww", "RRRRwwwR", "RRRwwwRR"}},
      {763, {"RRRRwwwR", "RRRwwwRR", "RRwwwRRR", "RwwwRRRR", "wwwRRRRR", "wwRRRRRw", "wRRRRRww", "RRRRRwww"}},
      {764, {"wBBBBBww", "BBBBBwww", "BBBBwwwB", "BBBwwwBB", "BBwwwBBB", "BwwwBBBB", "wwwBBBBB", "wwBBBBBw"}},
      {765, {"wwwBBBBB", "wwBBBBBw", "wBBBBBww", "BBBBBwww", "BBBBwwwB", "BBBwwwBB", "BBwwwBBB", "BwwwBBBB"}},
      {766, {"BBwwwBBB", "BwwwBBBB", "wwwBBBBB", "wwBBBBBw", "wBBBBBww", "BBBBBwww", "BBBBwwwB", "BBBwwwBB"}},
      {767, {"BBBBwwwB", "BBBwwwBB", "BBwwwBBB", "BwwwBBBB", "wwwBBBBB", "wwBBBBBw", "wBBBBBww", "BBBBBwww"}},
  };
  return bitmaps;
}
