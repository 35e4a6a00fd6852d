// BuildContactSheet: the contact-sheet destination of a batch. The sheet is composed into the
// main picture, which counts as absent meanwhile; the area copy carries each file.
#include "batch/ui/contact_sheet_command.h"

#include "base/texts.h"
#include "batch/ui/batch_driver.h"
#include "image/dib_image.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

std::vector<std::string> BatchFiles(HDROP drop) {
  std::vector<std::string> files;
  int count = QueryBatchFileCount(drop);
  for (int i = 0; i < count; ++i) files.push_back(QueryBatchFile(drop, i));
  return files;
}

// Reads every header; false after telling the user which file stopped it.
bool Measure(std::vector<ContactCell>& cells) {
  BeginBusy();
  UndefineArea();  // the area copy becomes the work picture
  size_t failed = 0;
  FormatCode code = MeasureContactFiles(AreaCopy(), cells, failed);
  EndBusy();
  if (code != FormatCode::NotSupported && code != FormatCode::CannotOpen) return true;
  WarnMessage("%s", MeasureFailureText(code, cells[failed].path).c_str());
  return false;
}

// The font is the platform's; it lives as long as the build.
class CaptionFont {
 public:
  explicit CaptionFont(const TextStyle& style) : font_(CreateTextFont(style)) {}
  ~CaptionFont() {
    if (font_) DeleteFont(font_);
  }
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;
  HFONT Handle() const { return font_; }

 private:
  HFONT font_;
};

// The main picture as an empty sheet under construction, laid out; false (told) when memory or
// the sheet's room ran short.
bool Prepare(std::vector<ContactCell>& cells, SheetSize size, const CaptionRenderer& captions) {
  DIBImage& sheet = MainPicture();
  if (!StartContactSheet(sheet, size, ContactBackground(TheSettings()))) {
    WarnMessage("%s", kNotEnoughMemory);
    return false;
  }
  if (!LayoutContactSheet(cells, captions, size)) {
    int captionHeight = captions(CaptionText(cells[0].path)).height;
    WarnMessage("%s", TooManyFilesText(size, LargestContactCount(size, captionHeight)).c_str());
    sheet.Clear();
    return false;
  }
  return true;
}

void Compose(const std::vector<ContactCell>& cells, const CaptionRenderer& captions) {
  ShowProgressMenu(menu::kLoading);
  ComposeHooks hooks;
  hooks.stopping = [] { return JobStopping(); };
  hooks.fileBegins = [](const std::string& path) { SetProgressFileName(path); };
  const Settings& s = TheSettings();
  if (ComposeContactSheet(MainPicture(), AreaCopy(), cells, s.contactStyle, captions, hooks) ==
      ComposeResult::NoMemory) {
    WarnMessage("%s", kNotEnoughMemory);
    StopJob();
  }
  SetCurrentFileName(kUntitled);
  MarkPictureChanged();
  if (!QuantizeContactSheet(MainPicture(), s))
    WarnMessage("%s", QuantizeFailureText(s.nColorsCreatePal).c_str());
}

}  // namespace

CaptionRenderer WindowCaptions(HFONT font) {
  return [font](const std::string& text) {
    TextMask drawn = RenderTextMask(font, text);
    return CaptionMask{drawn.width, drawn.height, std::move(drawn.coverage)};
  };
}

void BuildContactSheet(HDROP drop) {
  std::vector<ContactCell> cells = ContactCellsFor(BatchFiles(drop));
  if (cells.empty() || !Measure(cells)) return;

  const Settings& s = TheSettings();
  SheetSize size = ContactSheetSize(s.contaDim);
  SetCurrentFileName(kUntitled);
  BeginBusy();
  DIBImage& sheet = MainPicture();
  sheet.Clear();
  FitWindowToPicture();
  sheet.SetUnderConstruction(true);
  CaptionFont font(s.contactStyle);
  CaptionRenderer captions = WindowCaptions(font.Handle());
  if (Prepare(cells, size, captions)) {
    if (ContactSheetPreview(cells, size, captions) == 1) {
      Compose(cells, captions);
    } else {
      sheet.Clear();
      MarkPictureSaved();
    }
  }
  EndBusy();
  AreaCopy().Clear();
  sheet.SetUnderConstruction(false);
  if (s.needQuantizeRead == 1) PictureColoursChanged();
  RefreshTitle();
  RepaintPicture();
}
