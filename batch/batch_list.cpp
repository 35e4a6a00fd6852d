// The one BatchList.
#include "batch/batch_list.h"

#include <new>
#include <stdexcept>

#include "base/process_record.h"
#include "settings/settings.h"

BatchList& TheBatchList() { return ProcessRecord<BatchList>(); }

bool BeginBatchList(size_t count, int destination) {
  // A list still active gives its saved value back first, so that is what this one keeps.
  EndBatchList();
  int previous = TheSettings().dropTo;
  BatchList& list = TheBatchList();
  try {
    // Reserving comes before the setting is changed, so a failed allocation leaves dropTo as it
    // was and the list inactive.
    list.names.reserve(count);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  list.capacity = count;
  list.active = true;
  list.savedDestination = previous;
  TheSettings().dropTo = destination;
  return true;
}

bool AddBatchFile(const std::string& name) {
  BatchList& list = TheBatchList();
  // Staying within the reserved capacity means push_back never regrows the vector. A name beyond
  // it, like a failed copy, ends the whole list.
  if (list.active && list.names.size() < list.capacity) {
    try {
      list.names.push_back(name);
      return true;
    } catch (const std::bad_alloc&) {
    }
  }
  EndBatchList();
  return false;
}

void EndBatchList() {
  BatchList& list = TheBatchList();
  // Without this check, a call on an idle list would overwrite dropTo with a value not saved from
  // it.
  if (!list.active) return;
  TheSettings().dropTo = list.savedDestination;
  list = BatchList{};
}
