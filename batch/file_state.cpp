// The one FileState.
#include "batch/file_state.h"

#include "base/process_record.h"

FileState& TheFileState() { return ProcessRecord<FileState>(); }
