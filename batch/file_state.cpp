// The one FileState.
#include "batch/file_state.h"

FileState& TheFileState() {
  static FileState state;
  return state;
}

void ResetFileState() { TheFileState() = FileState{}; }
