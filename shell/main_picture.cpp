// The main picture, the area copy and the selection area state: single instances.
#include "shell/main_picture.h"

#include "base/process_record.h"
#include "image/dib_image.h"
#include "shell/area_state.h"

DIBImage& MainPicture() {
  static DIBImage picture;
  static const bool registered = (RegisterRecordReset([] { MainPicture().Clear(); }), true);
  (void)registered;
  return picture;
}

DIBImage& AreaCopy() {
  static DIBImage copy;
  static const bool registered = (RegisterRecordReset([] { AreaCopy().Clear(); }), true);
  (void)registered;
  return copy;
}

AreaState& TheAreaState() { return ProcessRecord<AreaState>(); }
