// The contact sheet: thumbnails of a set of files on one new true-colour picture, in a grid,
// each with its file name below it. Files are measured from their headers, laid out, then
// decoded (JPEG files no larger than their thumbnail needs, on worker threads) and placed in
// order.
//
// Captions come from a CaptionRenderer, so the same layout and stamping serve the window
// (its fonts) and ombrix-cli (the built-in font).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/rect.h"
#include "image/dib_types.h"

class DIBImage;
struct Settings;
struct TextStyle;

// One file of the sheet. Sheet coordinates; right and bottom inclusive.
struct ContactCell {
  std::string path;
  int left = 0, top = 0;
  int fileWidth = 0, fileHeight = 0;  // as the file's header gives it
  int right = -1, bottom = -1;
  int captionWidth = 0, captionHeight = 0;
  FormatCode format = FormatCode::NotSupported;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  friend bool operator==(const ContactCell&, const ContactCell&) = default;
};

struct SheetSize {
  int width;
  int height;
  friend bool operator==(const SheetSize&, const SheetSize&) = default;
};

// "ContaDim": 0 640 x 480, 1 800 x 600, 2 1024 x 768, 3 1280 x 1024; anything else 800 x 600.
SheetSize ContactSheetSize(int contaDim);

// A caption drawn in the caption font: one coverage byte per pixel (0 background .. 255 ink),
// rows top-down. Its size is the caption's extent.
struct CaptionMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};
using CaptionRenderer = std::function<CaptionMask(const std::string& text)>;

// A file's caption: its name and extension, as they are.
std::string CaptionText(const std::string& path);

// Empty cells for the files, in order.
std::vector<ContactCell> ContactCellsFor(const std::vector<std::string>& paths);

// Reads every file's size and format from its header (nothing is decoded) into its cell, with
// `work` as the picture the readers use. Stops at the first file that is not a picture
// (NotSupported) or cannot be opened (CannotOpen) and returns that code with `failed` its index;
// otherwise returns WindowsBmp.
FormatCode MeasureContactFiles(DIBImage& work, std::vector<ContactCell>& cells, size_t& failed);

struct ContactGrid {
  int columns;
  int rows;
  friend bool operator==(const ContactGrid&, const ContactGrid&) = default;
};
// Columns round(sqrt(n)), rows enough for every file.
ContactGrid ContactGridFor(int count);

// The smallest cell side a sheet is laid out with: below it a thumbnail shows nothing.
constexpr int kMinContactCell = 10;
// The room each cell has on a sheet for `count` files whose captions are `captionHeight` high.
SheetSize ContactCellSize(SheetSize sheet, int count, int captionHeight);
// The most files a sheet lays out with cells of at least kMinContactCell on each side.
int LargestContactCount(SheetSize sheet, int captionHeight);

// Places every cell: the grid with 5-pixel gaps, each file fitted into its cell keeping its
// aspect (small pictures enlarged) and centred, its caption measured. False, the cells
// unchanged, when the cells would be smaller than kMinContactCell.
bool LayoutContactSheet(std::vector<ContactCell>& cells, const CaptionRenderer& captions,
                        SheetSize sheet);

// Where a cell's caption goes (inclusive): from the thumbnail's bottom row down by the caption
// height; a caption wider than the thumbnail is placed by the alignment (0 centre, 1 left,
// 2 right), a narrower one is given the thumbnail's width and aligned inside it.
Rect CaptionRect(const ContactCell& cell, int alignment);

// The text mask of a caption in a box of `boxWidth` x `boxHeight`: the caption at the top,
// placed by the alignment, cut at the box.
std::vector<uint8_t> CaptionBoxMask(const CaptionMask& caption, int boxWidth, int boxHeight,
                                    int alignment);

// Resizes `work` to the cell's thumbnail, copies it onto the sheet and stamps the caption in
// the style (horizontal). False when the thumbnail cannot be resampled (memory).
bool PlaceThumbnail(DIBImage& sheet, DIBImage& work, const ContactCell& cell,
                    const TextStyle& style, const CaptionRenderer& captions);
// The same with a thumbnail already of the cell's size.
void PlaceResizedThumbnail(DIBImage& sheet, const DIBImage& thumbnail, const ContactCell& cell,
                           const TextStyle& style, const CaptionRenderer& captions);

// The JPEG scale denominator for decoding a file of `fileWidth` into a thumbnail of
// `thumbnailWidth`: 8, 4 or 2 when the file is at least 6, 3 or 1.5 times wider, else 1.
int ContactJpegDenominator(int fileWidth, int thumbnailWidth);

// What the composing asks of its caller: whether to stop (checked before each file and after
// its load) and that a file is about to be read.
struct ComposeHooks {
  std::function<bool()> stopping = [] { return false; };
  std::function<void(const std::string& path)> fileBegins = [](const std::string&) {};
};

enum class ComposeResult { Done, Stopped, NoMemory };

// Decodes each cell's file into `work` (the active JPEG set's denominator chosen per file and
// put back afterwards) and places it on `sheet`. A file that does not load leaves its cell
// empty (its reader has told the user why) and the sheet goes on. JPEG files are read ahead on
// worker threads (SetContactSheetThreads) into thumbnails of the same bytes; the hooks, the
// messages and the cancel come on the calling thread, file by file in sheet order, as without
// them. While a thumbnail is awaited the host pumps messages; a cancel confirmed there leaves
// that cell empty, as a cancelled load does.
ComposeResult ComposeContactSheet(DIBImage& sheet, DIBImage& work,
                                  const std::vector<ContactCell>& cells, const TextStyle& style,
                                  const CaptionRenderer& captions, const ComposeHooks& hooks);

// The sheet as the last step leaves it: with "NeedQuantizeRead" on, converted to
// "NColorsCreatePal" colours ("UseDithering", "UseSysPalette"). False when that failed (the
// sheet stays true colour).
bool QuantizeContactSheet(DIBImage& sheet, const Settings& settings);

// The message for a file that stopped the measuring (MeasureContactFiles' code), for a failed
// QuantizeContactSheet, and for a list too long for the sheet.
std::string MeasureFailureText(FormatCode code, const std::string& path);
std::string QuantizeFailureText(int colorCount);
std::string TooManyFilesText(SheetSize sheet, int largestCount);

// The sheet before any file is placed: a true-colour picture of `size` in `background`
// (0x00RRGGBB). False, the picture empty, when memory is short.
bool StartContactSheet(DIBImage& sheet, SheetSize size, uint32_t background);
// "ContaBackR", "ContaBackG", "ContaBackB" as StartContactSheet takes them.
uint32_t ContactBackground(const Settings& settings);
