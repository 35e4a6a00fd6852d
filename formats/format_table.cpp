// Extension lookup, FilterIndex to FormatCode, and the format names, all as plain tables.
#include "formats/format_table.h"


namespace {

// Extensions are kept in lowercase with their dot, because LookupExtension lowercases the path's
// extension before an exact comparison; a row in capitals would never match.
struct ExtensionRow {
  const char* extension;
  FilterIndex index;
};

// Searched in order; the first equal row wins.
constexpr ExtensionRow kExtensionTable[] = {
    {".jpg", FilterIndex::Jpeg}, {".bmp", FilterIndex::WindowsBmp},
    {".dib", FilterIndex::WindowsBmp}, {".gif", FilterIndex::Gif},
    {".tga", FilterIndex::Targa},
};

struct FilterRow {
  FilterIndex index;
  FormatCode code;
};

// The two numberings differ, so a cast cannot replace this table: FilterIndex 1 is JPEG, while
// FormatCode 1 is a bitmap.
constexpr FilterRow kFilterFormats[] = {
    {FilterIndex::Jpeg, FormatCode::Jpeg},   {FilterIndex::WindowsBmp, FormatCode::WindowsBmp},
    {FilterIndex::Os2Bmp, FormatCode::Os2Bmp}, {FilterIndex::Gif, FormatCode::Gif},
    {FilterIndex::Targa, FormatCode::Targa},
};

struct TextRow {
  FormatCode code;
  const char* text;
};

constexpr TextRow kFormatTexts[] = {
    {FormatCode::WindowsBmp, "Windows BMP"}, {FormatCode::Os2Bmp, "OS/2 BMP"},
    {FormatCode::Gif, "GIF"},                {FormatCode::Jpeg, "JPEG"},
    {FormatCode::Targa, "TGA"},
};

// The extension of the path's last component, from its last '.' on ("" when it has none).
std::string ExtensionOf(const std::string& path) {
  size_t nameStart = path.find_last_of('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = path.find_last_of('.');
  // A dot before the name belongs to a directory: in "/a.b/pic" the dot is at 2 and the name
  // starts at 5, so the result is empty. A file named just ".gif" still yields ".gif".
  if (dot == std::string::npos || dot < nameStart) return {};
  return path.substr(dot);
}

// Changes only A to Z, so the result does not depend on the locale and UTF-8 bytes pass through
// intact.
std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

}  // namespace

// No extension leads to Os2Bmp; it can only come back as the caller's defaultIndex.
FilterIndex LookupExtension(const std::string& path, FilterIndex defaultIndex) {
  std::string extension = AsciiLower(ExtensionOf(path));
  for (const ExtensionRow& row : kExtensionTable)
    if (extension == row.extension) return row.index;
  return defaultIndex;
}

FormatCode FilterToFormat(FilterIndex index) {
  for (const FilterRow& row : kFilterFormats)
    if (row.index == index) return row.code;
  return FormatCode::NotSupported;
}

// The pointer refers to a string literal, so callers may keep it and must not free it.
const char* FormatText(FormatCode code, bool grayscaleJpeg) {
  if (code == FormatCode::Jpeg && grayscaleJpeg) return "GRAYSCALE JPEG";
  for (const TextRow& row : kFormatTexts)
    if (row.code == code) return row.text;
  return "Unknown";
}
