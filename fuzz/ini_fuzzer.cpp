// libFuzzer target for the INI reader: parse any text, query what it found, write it back and
// parse the result again (a written file must read back to the same text).
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ini_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  IniStore store;
  store.Parse(text);
  for (const std::string& section : store.Sections()) {
    for (const std::string& key : store.Keys(section)) {
      store.GetString(section, key, "");
      store.GetInt(section, key, 0);
      store.SetString(section, key, store.GetString(section, key, "", 1000));
    }
  }
  ParseProfileInt(text);
  TruncateText(text, size / 2);
  store.SetInt("Fuzz", "Key", int(size));
  std::string written = store.Serialize();
  IniStore again;
  again.Parse(written);
  if (again.Serialize() != written) std::abort();
  return 0;
}
