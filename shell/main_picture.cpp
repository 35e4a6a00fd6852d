// The main picture, the area copy and the selection area state: single instances.
#include "shell/main_picture.h"

#include "image/dib_image.h"
#include "shell/area_state.h"

DIBImage& MainPicture() {
  static DIBImage picture;
  return picture;
}

DIBImage& AreaCopy() {
  static DIBImage copy;
  return copy;
}

AreaState& TheAreaState() {
  static AreaState state;
  return state;
}
