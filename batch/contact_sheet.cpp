// The contact sheet's layout and composing: measuring by headers, the grid, fitting each file
// into its cell, the captions' rectangles and masks, and placing each decoded file.
#include "batch/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "base/ui_host.h"
#include "batch/contact_thumbnails.h"
#include "colour/quantizer.h"
#include "formats/file_message.h"
#include "formats/fit_box.h"
#include "formats/jpeg_params.h"
#include "formats/pixel_ceiling.h"
#include "image/dib_image.h"
#include "image/stamp_text.h"
#include "settings/settings.h"

namespace {

constexpr int kGap = 5;  // between cells and at the sheet's border

const SheetSize kSheetSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};

// The thumbnail of a file of (width, height) fitted into the cell (x, y, cellWidth, cellHeight)
// and centred there.
void FitIntoCell(ContactCell& cell, int x, int y, SheetSize room) {
  FitSize fit = FitIntoBox(std::max(1, cell.fileWidth), std::max(1, cell.fileHeight), room.width,
                           room.height);
  cell.left = x + (room.width - fit.width) / 2;
  cell.top = y + (room.height - fit.height) / 2;
  cell.right = cell.left + fit.width - 1;
  cell.bottom = cell.top + fit.height - 1;
}

int CaptionHeightOf(const std::string& path, const CaptionRenderer& captions) {
  return captions(CaptionText(path)).height;
}

// Decodes JPEG files at a scale chosen per file; the user's denominator comes back however the
// composing ends.
class ActiveJpegDenominator {
 public:
  explicit ActiveJpegDenominator(Settings& settings)
      : settings_(settings), index_(settings.jpegDecompressionSetup),
        saved_(GetJpegOptionSet(settings, index_)) {}
  ~ActiveJpegDenominator() { SetJpegOptionSet(settings_, index_, saved_); }
  ActiveJpegDenominator(const ActiveJpegDenominator&) = delete;
  ActiveJpegDenominator& operator=(const ActiveJpegDenominator&) = delete;

  void Set(int denominator) {
    JpegOptionSet set = saved_;
    set.scaleDenominator = denominator;
    SetJpegOptionSet(settings_, index_, set);
  }

 private:
  Settings& settings_;
  int index_;
  JpegOptionSet saved_;
};

// The JPEG files as orders for the workers, each with the parameters its normal load would
// have; `fixedColours` keeps a copy of the fixed colour map they point to, which the
// quantizer may change meanwhile.
std::vector<ThumbnailOrder> JpegOrders(const std::vector<ContactCell>& cells,
                                       ActiveJpegDenominator& denominator,
                                       std::vector<uint8_t>& fixedColours) {
  std::vector<ThumbnailOrder> orders;
  for (size_t i = 0; i < cells.size(); ++i) {
    const ContactCell& cell = cells[i];
    if (cell.format != FormatCode::Jpeg) continue;
    denominator.Set(ContactJpegDenominator(cell.fileWidth, cell.Width()));
    JpegDecodeParams params = JpegReaderParams(TheSettings(), TheQuantizer());
    if (params.fixedMap) {
      if (fixedColours.empty())
        fixedColours.assign(params.fixedMap, params.fixedMap + 4 * params.fixedCount);
      params.fixedMap = fixedColours.data();
    }
    orders.push_back({i, cell.path, params, cell.Width(), cell.Height()});
  }
  return orders;
}

// What a load on the calling thread would find: the pixel ceiling and the resize-on-load rule.
ThumbnailConditions CurrentConditions() {
  ThumbnailConditions c;
  c.pixelCeiling = PixelCeiling();
  c.resizeOnLoad = TheSettings().resizeOnLoad;
  Host().ScreenBox(c.screenWidth, c.screenHeight);
  return c;
}

// The work picture keeps no undo snapshot while it only carries files to the sheet.
class UndoOff {
 public:
  explicit UndoOff(DIBImage& image) : image_(image), was_(image.IsUndoEnabled()) {
    image_.EnableUndo(false);
  }
  ~UndoOff() { image_.EnableUndo(was_); }
  UndoOff(const UndoOff&) = delete;
  UndoOff& operator=(const UndoOff&) = delete;

 private:
  DIBImage& image_;
  bool was_;
};

}  // namespace

SheetSize ContactSheetSize(int contaDim) {
  if (contaDim < 0 || contaDim >= int(std::size(kSheetSizes))) return kSheetSizes[1];
  return kSheetSizes[contaDim];
}

std::string CaptionText(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<ContactCell> ContactCellsFor(const std::vector<std::string>& paths) {
  std::vector<ContactCell> cells(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) cells[i].path = paths[i];
  return cells;
}

FormatCode MeasureContactFiles(DIBImage& work, std::vector<ContactCell>& cells, size_t& failed) {
  for (size_t i = 0; i < cells.size(); ++i) {
    ContactCell& cell = cells[i];
    cell.format = work.ReadFileInfo(cell.path, cell.fileWidth, cell.fileHeight);
    if (cell.format == FormatCode::NotSupported || cell.format == FormatCode::CannotOpen) {
      failed = i;
      return cell.format;
    }
  }
  return FormatCode::WindowsBmp;
}

ContactGrid ContactGridFor(int count) {
  int columns = std::max(1, int(std::sqrt(double(count)) + 0.5));
  int rows = count / columns;
  while (rows * columns < count) ++rows;
  return {columns, rows};
}

SheetSize ContactCellSize(SheetSize sheet, int count, int captionHeight) {
  ContactGrid grid = ContactGridFor(count);
  int width = (sheet.width - (kGap * grid.columns + kGap)) / grid.columns;
  int height = (sheet.height - captionHeight * grid.rows - (kGap * grid.rows + kGap)) / grid.rows;
  return {width, height};
}

int LargestContactCount(SheetSize sheet, int captionHeight) {
  // Cells only shrink as the count grows, so the first count that does not fit ends the search.
  int count = 0;
  for (;;) {
    SheetSize cell = ContactCellSize(sheet, count + 1, captionHeight);
    if (cell.width < kMinContactCell || cell.height < kMinContactCell) return count;
    ++count;
  }
}

bool LayoutContactSheet(std::vector<ContactCell>& cells, const CaptionRenderer& captions,
                        SheetSize sheet) {
  if (cells.empty()) return true;
  int count = int(cells.size());
  int gridCaption = CaptionHeightOf(cells[0].path, captions);
  SheetSize room = ContactCellSize(sheet, count, gridCaption);
  if (room.width < kMinContactCell || room.height < kMinContactCell) return false;
  int columns = ContactGridFor(count).columns;
  for (int i = 0; i < count; ++i) {
    ContactCell& cell = cells[size_t(i)];
    CaptionMask caption = captions(CaptionText(cell.path));
    cell.captionWidth = caption.width;
    cell.captionHeight = caption.height;
    int x = kGap + (i % columns) * (room.width + kGap);
    int y = kGap + (i / columns) * (room.height + cell.captionHeight + kGap);
    FitIntoCell(cell, x, y, room);
  }
  return true;
}

Rect CaptionRect(const ContactCell& cell, int alignment) {
  int bottom = cell.bottom + cell.captionHeight;
  if (cell.Width() >= cell.captionWidth) return {cell.left, cell.bottom, cell.right - 1, bottom};
  int x = cell.left + (cell.Width() - cell.captionWidth) / 2;
  if (alignment == 1) x = cell.left;
  if (alignment == 2) x = cell.right - cell.captionWidth + 1;
  return {x, cell.bottom, x + cell.captionWidth, bottom};
}

std::vector<uint8_t> CaptionBoxMask(const CaptionMask& caption, int boxWidth, int boxHeight,
                                    int alignment) {
  std::vector<uint8_t> box(size_t(boxWidth) * size_t(boxHeight), 0);
  int x0 = (boxWidth - caption.width) / 2;
  if (alignment == 1) x0 = 0;
  if (alignment == 2) x0 = boxWidth - caption.width;
  int rows = std::min(boxHeight, caption.height);
  for (int y = 0; y < rows; ++y) {
    for (int x = std::max(0, -x0); x < caption.width && x0 + x < boxWidth; ++x) {
      // Half-covered pixels count as text: the sheet's pixels are either text or not.
      if (caption.coverage[size_t(y) * size_t(caption.width) + size_t(x)] >= 128)
        box[size_t(y) * size_t(boxWidth) + size_t(x0 + x)] = 255;
    }
  }
  return box;
}

bool PlaceThumbnail(DIBImage& sheet, DIBImage& work, const ContactCell& cell,
                    const TextStyle& style, const CaptionRenderer& captions) {
  if (!work.Resize(cell.Width(), cell.Height())) return false;
  PlaceResizedThumbnail(sheet, work, cell, style, captions);
  return true;
}

void PlaceResizedThumbnail(DIBImage& sheet, const DIBImage& thumbnail, const ContactCell& cell,
                           const TextStyle& style, const CaptionRenderer& captions) {
  sheet.CopyRegion(cell.left, cell.top, thumbnail, 0, 0, cell.Width() - 1, cell.Height() - 1);

  Rect target = CaptionRect(cell, style.alignment);
  Rect visible = target;
  if (!sheet.ClipToPicture(visible)) return;
  // The whole caption is drawn and only its part on the sheet is kept, so a caption that
  // leaves the sheet keeps its letters where they were.
  int boxWidth = target.right - target.left + 1;
  int boxHeight = target.bottom - target.top + 1;
  if (boxWidth < 1 || boxHeight < 1) return;
  std::vector<uint8_t> box =
      CaptionBoxMask(captions(CaptionText(cell.path)), boxWidth, boxHeight, style.alignment);
  TextStyle horizontal = style;
  horizontal.direction = kTextHorizontal;
  sheet.StampText(horizontal, TextMaskView{boxWidth, boxHeight, box.data()}, &target);
}

int ContactJpegDenominator(int fileWidth, int thumbnailWidth) {
  double ratio = double(fileWidth) / double(std::max(1, thumbnailWidth));
  if (ratio >= 6) return 8;
  if (ratio >= 3) return 4;
  if (ratio >= 1.5) return 2;
  return 1;
}

ComposeResult ComposeContactSheet(DIBImage& sheet, DIBImage& work,
                                  const std::vector<ContactCell>& cells, const TextStyle& style,
                                  const CaptionRenderer& captions, const ComposeHooks& hooks) {
  ActiveJpegDenominator denominator(TheSettings());
  UndoOff noUndo(work);
  std::vector<uint8_t> fixedColours;
  std::vector<ThumbnailOrder> orders = JpegOrders(cells, denominator, fixedColours);
  int threads = ThumbnailThreadsFor(orders.size());
  if (threads < 2) orders.clear();
  ThumbnailWorkers ahead(cells.size(), std::move(orders), CurrentConditions(), threads);
  auto pump = [] { return Host().PumpPendingMessages(); };
  for (size_t i = 0; i < cells.size(); ++i) {
    const ContactCell& cell = cells[i];
    if (hooks.stopping()) return ComposeResult::Stopped;
    hooks.fileBegins(cell.path);
    std::unique_ptr<DIBImage> thumbnail;
    ThumbnailOutcome outcome = ahead.Take(i, pump, thumbnail);
    if (outcome != ThumbnailOutcome::Declined) {
      // As after a load: a cancelled wait leaves the cell empty.
      if (hooks.stopping()) return ComposeResult::Stopped;
      if (outcome == ThumbnailOutcome::Ready)
        PlaceResizedThumbnail(sheet, *thumbnail, cell, style, captions);
      continue;
    }
    denominator.Set(ContactJpegDenominator(cell.fileWidth, cell.Width()));
    // A file that is never read must not leave the one before it in the work picture.
    work.Clear();
    work.LoadFile(cell.path);
    if (hooks.stopping()) return ComposeResult::Stopped;
    // A file cut short is placed as far as it was decoded; one that gave nothing is skipped.
    if (!work.HasPicture()) continue;
    if (!PlaceThumbnail(sheet, work, cell, style, captions)) return ComposeResult::NoMemory;
  }
  return ComposeResult::Done;
}

bool QuantizeContactSheet(DIBImage& sheet, const Settings& settings) {
  if (settings.needQuantizeRead != 1) return true;
  return sheet.ConvertDepth(settings.nColorsCreatePal, settings.useDithering == 1,
                            settings.useSysPalette == 1);
}

std::string MeasureFailureText(FormatCode code, const std::string& path) {
  const char* pattern = code == FormatCode::CannotOpen ? "Cannot open file: %s"
                                                       : "File format is not supported: %s";
  return WithFileName(pattern, path);
}

std::string QuantizeFailureText(int colorCount) {
  return "Not enough memory to quantize contact sheet to " + std::to_string(colorCount) +
         " colors";
}

std::string TooManyFilesText(SheetSize sheet, int largestCount) {
  return "Too many files for a contact sheet of " + std::to_string(sheet.width) + "x" +
         std::to_string(sheet.height) + ": at most " + std::to_string(largestCount) + " fit.";
}

bool StartContactSheet(DIBImage& sheet, SheetSize size, uint32_t background) {
  if (!sheet.Create(size.width, size.height, true, nullptr, 0, 0)) return false;
  sheet.FillRectColor(sheet.GetRect(), background);
  return true;
}

uint32_t ContactBackground(const Settings& settings) {
  return uint32_t(settings.contaBackR & 0xFF) << 16 | uint32_t(settings.contaBackG & 0xFF) << 8 |
         uint32_t(settings.contaBackB & 0xFF);
}
