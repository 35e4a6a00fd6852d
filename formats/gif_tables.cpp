// The one program-wide GIF table set.
#include "formats/gif_tables.h"

#include <memory>
#include <new>

namespace {
std::unique_ptr<GifTables> tables;
}  // namespace

bool InitGifTables() {
  if (!tables) tables.reset(new (std::nothrow) GifTables);
  return tables != nullptr;
}

void FreeGifTables() { tables.reset(); }

GifTables* TheGifTables() {
  InitGifTables();
  return tables.get();
}
