// Palette combination for CopyRegion. Not built yet: these branches report failure so that a
// caller never believes an uncombined copy succeeded.
#include "colour/combine.h"

bool CombinePaletteRegion(DIBImage&, int, int, const DIBImage&, int, int, int, int) {
  return false;
}
bool QuantizeRegionInto(DIBImage&, int, int, const DIBImage&, int, int, int, int) {
  return false;
}
