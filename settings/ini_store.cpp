// The in-memory private-profile store: parsing, lookups with the profile rules, and the one
// atomic write of the whole file.
#include "settings/ini_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "base/atomic_file.h"
#include "base/regular_file.h"

namespace {

// Holds an INI file as an ordered list of sections, each an ordered list of lines, so comments and
// unrecognised lines survive a load and save. Parse splits the text and unescapes the values,
// getters and setters work on memory alone, and Serialize escapes again when Save writes. Lookups
// run through FindSection and FindKey, which return the first match; the setters write through the
// pointers they get back. Adding a section or line can invalidate such pointers, so they are not
// kept between calls.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds A to Z only, whatever the locale, so names that differ in the case of a non-ASCII letter
// are different names.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// A value is one line of the file: its line breaks and backslashes are written as escapes.
// Reading turns "\\", "\n" and "\r" back and keeps any other backslash as it is, so that
// hand-written values with a backslash ("C:\temp\") read as they were written.
std::string EscapeValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string UnescapeValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // At the last character next is '\0', which matches no escape, so a trailing backslash is
    // kept.
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '\\' && (next == '\\' || next == 'n' || next == 'r')) {
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      // Consumes both characters of the pair; otherwise two backslashes followed by n would end in
      // a line break instead of one backslash and an n.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The value as reading the written line gives it back: blanks at its ends are dropped, line
// breaks (escaped in the file) are kept.
std::string_view TrimValue(std::string_view value) {
  // '\r' is excluded because EscapeValue writes it as an escape, which the trimming in Parse does
  // not touch.
  auto blank = [](char c) { return c != '\r' && IsBlank(c); };
  while (!value.empty() && blank(value.front())) value.remove_prefix(1);
  while (!value.empty() && blank(value.back())) value.remove_suffix(1);
  return value;
}

// Creates every missing folder above `path`.
bool MakeParentFolders(const std::string& path) {
  // Starting at 1 skips the root slash, and the file name is left out because no slash follows it:
  // "/a/b/c.ini" creates "/a", then "/a/b".
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

int ParseProfileInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (IsBlank(text[i]) || text[i] == '\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // The cap is one above INT_MAX so that the text of INT_MIN converts exactly; a positive result
    // is lowered afterwards. Capping at each digit also keeps value from overflowing on long
    // input.
    if (value > -(long long)INT_MIN) value = -(long long)INT_MIN;  // saturate, keep reading
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return int(value);
}

std::string TruncateText(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // text[end] is the first byte dropped, so a continuation byte there means the cut falls inside a
  // character. With "a" plus a two-byte character and maxBytes 2, end moves from 2 to 1 and only
  // "a" remains.
  size_t end = maxBytes;
  // Back off over continuation bytes so that a multi-byte character is not cut in two.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

bool IniStore::Load(const std::string& path) {
  sections_.clear();
  std::string text;
  if (!ReadRegularFile(path, text)) return false;
  Parse(text);
  return true;
}

void IniStore::Parse(std::string_view text) {
  sections_.clear();
  // Editors that save UTF-8 may put a byte-order mark first; it is no part of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Collects lines that come before any header and guarantees that back() has a section to return.
  // It is erased at the end if nothing landed in it.
  sections_.push_back(Section{"", false, {}});
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      // A header without ']' takes the rest of the line as its name, and text after ']' is
      // dropped. For "[ab]" close is 3, so two characters are taken.
      std::string_view name = line.substr(1, close == std::string_view::npos ? line.npos : close - 1);
      sections_.push_back(Section{std::string(Trim(name)), true, {}});
      continue;
    }
    size_t equals = line.find('=');
    std::string_view key = equals == std::string_view::npos ? "" : Trim(line.substr(0, equals));
    // An empty key marks a line kept verbatim: FindKey and Keys pass over it, and Serialize writes
    // it without escaping.
    if (line.front() == ';' || key.empty()) {
      sections_.back().lines.push_back(Line{"", std::string(line)});
    } else {
      // Trimming has to precede unescaping, or a carriage return restored at the end of a value
      // would be stripped as a blank. Only the first '=' splits the line, so the value may contain
      // more.
      sections_.back().lines.push_back(Line{std::string(key), UnescapeValue(Trim(line.substr(equals + 1)))});
    }
  }
  if (sections_.front().lines.empty()) sections_.erase(sections_.begin());
}

std::string IniStore::Serialize() const {
  std::string out;
  for (const Section& section : sections_) {
    // Parse discards empty lines, so these separators do not pile up over repeated saves.
    if (!out.empty()) out += '\n';
    if (section.headed) out += "[" + section.name + "]\n";
    for (const Line& line : section.lines) {
      out += line.key.empty() ? line.value : line.key + "=" + EscapeValue(line.value);
      out += '\n';
    }
  }
  return out;
}

bool IniStore::Save(const std::string& path) const {
  if (!MakeParentFolders(path)) return false;
  AtomicFile file;
  if (!file.Open(path)) return false;
  std::string text = Serialize();
  if (!file.Write(text.data(), text.size())) return false;
  return file.Commit();
}

const IniStore::Section* IniStore::FindSection(std::string_view name) const {
  for (const Section& section : sections_) {
    // The unheaded section has an empty name too; without the headed test, a lookup of "" would
    // find it.
    if (section.headed && SameName(section.name, name)) return &section;
  }
  return nullptr;
}

const IniStore::Line* IniStore::FindKey(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(Trim(section));
  if (!found) return nullptr;
  for (const Line& line : found->lines) {
    if (!line.key.empty() && SameName(line.key, Trim(key))) return &line;
  }
  return nullptr;
}

bool IniStore::HasKey(std::string_view section, std::string_view key) const {
  return FindKey(section, key) != nullptr;
}

bool IniStore::Keeps(const IniStore& other) const {
  for (const Section& theirs : other.sections_) {
    const Section* ours = nullptr;
    for (const Section& section : sections_) {
      if (section.headed == theirs.headed && SameName(section.name, theirs.name)) ours = &section;
    }
    for (const Line& line : theirs.lines) {
      auto same = [&](const Line& mine) {
        return line.key.empty() ? mine.key.empty() && mine.value == line.value
                                : SameName(mine.key, line.key);
      };
      // Tested per line, so a section of theirs that has no lines may be absent here without
      // counting as a loss.
      if (!ours || std::none_of(ours->lines.begin(), ours->lines.end(), same)) return false;
    }
  }
  return true;
}

std::vector<std::string> IniStore::Sections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) {
    if (section.headed) names.push_back(section.name);
  }
  return names;
}

std::vector<std::string> IniStore::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* found = FindSection(Trim(section))) {
    for (const Line& line : found->lines) {
      if (!line.key.empty()) keys.push_back(line.key);
    }
  }
  return keys;
}

std::string IniStore::GetString(std::string_view section, std::string_view key,
                                std::string_view fallback, size_t maxChars) const {
  const Line* line = FindKey(section, key);
  // The limit cuts the fallback as well as a stored value.
  return TruncateText(line ? std::string_view(line->value) : fallback, maxChars);
}

int IniStore::GetInt(std::string_view section, std::string_view key, int fallback) const {
  const Line* line = FindKey(section, key);
  return line ? ParseProfileInt(line->value) : fallback;
}

void IniStore::SetString(std::string_view section, std::string_view key, std::string_view value) {
  // Trimmed now so that a read before saving gives the same value as one after reloading.
  std::string_view kept = TrimValue(value);
  if (Line* line = const_cast<Line*>(FindKey(section, key))) {
    line->value = kept;
    return;
  }
  auto* target = const_cast<Section*>(FindSection(Trim(section)));
  if (!target) {
    sections_.push_back(Section{std::string(Trim(section)), true, {}});
    // Taken after push_back, which may move the existing sections.
    target = &sections_.back();
  }
  target->lines.push_back(Line{std::string(Trim(key)), std::string(kept)});
}

void IniStore::SetInt(std::string_view section, std::string_view key, int value) {
  SetString(section, key, std::to_string(value));
}
