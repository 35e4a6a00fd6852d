// The batch destinations and the list of files that stands in for a drop while a list from the
// Multiple File Open dialog or the command line runs. While a list is active, "DropTo" holds its
// destination; ending the list puts the previous value back.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The "DropTo" values.
enum BatchDestination : int {
  kBatchSlideshow = 111,
  kBatchCompress = 112,
  kBatchPrint = 113,
  kBatchContactSheet = 114,
};

struct BatchList {
  std::vector<std::string> names;  // full file names, in order
  size_t capacity = 0;
  bool active = false;
  int savedDestination = 0;  // "DropTo" before the list began
};

BatchList& TheBatchList();

// Ends any previous list and begins one of room for `count` names for `destination`. False
// when the room cannot be had (no list is then active).
bool BeginBatchList(size_t count, int destination);
// Appends a name. False when the list is full or out of memory: the whole list is then ended.
bool AddBatchFile(const std::string& name);
// Forgets every name and puts "DropTo" back; nothing happens when no list is active.
void EndBatchList();
