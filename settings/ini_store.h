// A private-profile INI file held in memory: read once, changed key by key, written once.
// Sections and keys compare case-insensitively; integers are "%d" text read atoi-style. In the
// file a value's line breaks and backslashes are escaped ("\n", "\r", "\\").
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Strings are read through a buffer of 129 bytes: at most 128 characters reach the caller.
constexpr size_t kProfileStringChars = 128;

// The integer at the start of `text` the way atoi reads it: leading blanks, an optional sign,
// then digits; 0 when no digit follows. Saturates at the int range.
int ParseProfileInt(std::string_view text);

// `text` cut to at most `maxBytes` bytes, never in the middle of a UTF-8 character.
std::string TruncateText(std::string_view text, size_t maxBytes);

class IniStore {
 public:
  // Reads and parses the file. A missing or unreadable file leaves the store empty and
  // answers false.
  bool Load(const std::string& path);
  // Replaces the contents with the parsed `text` ("[Section]" lines, "key=value" lines;
  // other lines are kept as they are and written back). A leading UTF-8 byte-order mark is
  // skipped.
  void Parse(std::string_view text);
  // The whole file as text.
  std::string Serialize() const;
  // Writes the file through a temporary renamed over `path`, creating missing folders.
  // False (and any existing file untouched) on failure.
  bool Save(const std::string& path) const;
  // Forgets everything: the next save writes only what is set from now on.
  void Clear() { sections_.clear(); }

  bool HasKey(std::string_view section, std::string_view key) const;
  // Whether every key and every other kept line of `other` is here too, in the same section
  // (values may differ): writing this store in place of `other` then loses nothing.
  bool Keeps(const IniStore& other) const;
  // The section names in file order, and the keys of one section in file order.
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;
  // The value, or `fallback` when the key is missing; cut to `maxChars` characters.
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                        size_t maxChars = kProfileStringChars) const;
  // The value read atoi-style, or `fallback` when the key is missing.
  int GetInt(std::string_view section, std::string_view key, int fallback) const;

  // Sets the value, creating the key (at the end of its section) and the section (at the end
  // of the file) when missing. Blanks at the value's ends are dropped; its line breaks are
  // kept (the file holds them as escapes, so they never start a key of their own).
  void SetString(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, int value);

 private:
  struct Line {
    std::string key;    // empty for a kept line that is not "key=value"
    std::string value;  // or the kept line's whole text
  };
  struct Section {
    std::string name;
    bool headed = true;  // false for the lines before the first section header
    std::vector<Line> lines;
  };

  const Section* FindSection(std::string_view name) const;
  const Line* FindKey(std::string_view section, std::string_view key) const;

  std::vector<Section> sections_;
};
