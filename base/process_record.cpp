// The list of record resets.
#include "base/process_record.h"

#include <cstddef>
#include <vector>

namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void RegisterRecordReset(void (*reset)()) { Resets().push_back(reset); }

void ResetProcessRecords() {
  // By index: a reset may use a record for the first time, which registers it.
  for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}
