// Every call into libjpeg-turbo. The library's error exit cannot return, so it longjmps back to
// a recovery point; every frame it jumps over holds only plain data, never a C++ object.
//
// Rows go both ways in blue, green, red order through JCS_EXT_BGR, so nothing is swapped.
// CMYK and YCCK files come out of the library as CMYK and are turned into blue, green, red
// here, since the library has no conversion from them to any RGB space.
// libjpeg-turbo keeps its working memory in RAM (no backing-store files), so the temporary-file
// settings have nothing to steer here.
#include "formats/jpeg_bridge.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>

#include "formats/bytes_left.h"

namespace {

constexpr int kRowsPerRead = 16;
constexpr int kProgressRowGroup = 32;

// The library's error manager with our recovery point and the sink that hears the messages.
// `pub` comes first, so the library's pointer to it is a pointer to the whole record.
struct ErrorManager {
  jpeg_error_mgr pub;
  jmp_buf recovery;
  JpegMessageSink* sink;
};

struct ProgressManager {
  jpeg_progress_mgr pub;
  JpegDecodeSink* sink;
};

ErrorManager& Manager(j_common_ptr cinfo) { return *reinterpret_cast<ErrorManager*>(cinfo->err); }

[[noreturn]] void Recover(j_common_ptr cinfo) { std::longjmp(Manager(cinfo).recovery, 1); }

void ErrorExit(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  Manager(cinfo).sink->Error(text);
  Recover(cinfo);
}

// Level -1 is a warning; the others are trace messages, which nobody sees.
void EmitMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  cinfo->err->num_warnings++;
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  if (Manager(cinfo).sink->Warning(text)) Recover(cinfo);
}

// Percentage of the running pass; with two-pass quantizing the prescan is the first half.
void ProgressMonitor(j_common_ptr cinfo) {
  jpeg_progress_mgr* progress = cinfo->progress;
  if (progress->pass_limit <= 0) return;
  auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
  long percent;
  if (decompress->quantize_colors && decompress->enable_2pass_quant) {
    percent = progress->pass_counter * 50 / progress->pass_limit;
    if (progress->completed_passes > 0) percent += 50;
  } else {
    percent = progress->pass_counter * 100 / progress->pass_limit;
  }
  if (!reinterpret_cast<ProgressManager*>(progress)->sink->Progress(int(percent))) Recover(cinfo);
}

void InstallErrorManager(ErrorManager& error, JpegMessageSink& sink) {
  jpeg_std_error(&error.pub);
  error.pub.error_exit = ErrorExit;
  error.pub.emit_message = EmitMessage;
  error.sink = &sink;
}

// ---- Decompression ----

// How the library's rows become picture rows.
enum class RowForm {
  AsTheyAre,  // BGR or quantized indexes, straight into the picture
  GrayToBgr,  // one sample written three times
  CmykToBgr,
  CmykToGray,  // the luminance of the BGR colour, three times
};

struct DecodeJob {
  jpeg_decompress_struct cinfo;
  ErrorManager error;
  ProgressManager progress;
  JSAMPLE mapComponents[3][256];
  JSAMPROW mapRows[3];
  RowForm form;
  bool invertedInk;  // CMYK stored as 255 minus the ink, as Adobe's programs write it
};

constexpr J_DCT_METHOD kDctMethods[] = {JDCT_ISLOW, JDCT_IFAST, JDCT_FLOAT};
constexpr J_DITHER_MODE kDitherModes[] = {JDITHER_NONE, JDITHER_ORDERED, JDITHER_FS};

// The given colour map, component 0 blue, 1 green, 2 red as the BGR output wants it.
void SetFixedColorMap(DecodeJob& job, const uint8_t* quads, int count) {
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < 3; ++c) job.mapComponents[c][i] = quads[4 * i + c];
  for (int c = 0; c < 3; ++c) job.mapRows[c] = job.mapComponents[c];
  job.cinfo.colormap = job.mapRows;
  job.cinfo.actual_number_of_colors = count;
}

bool IsCmyk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// The library chooses no fewer than 8 colours of its own ("Cannot quantize to fewer than 8
// colors"); a given map of any size it takes.
bool LibraryCanQuantize(const jpeg_decompress_struct& cinfo, const JpegDecodeParams& params) {
  constexpr int kFewestChosenColors = 8;
  if (IsCmyk(cinfo.jpeg_color_space)) return false;
  return params.fixedMap || params.desiredColors >= kFewestChosenColors;
}

// Grayscale files stay one component and colour ones come as BGR. CMYK and YCCK files come
// as CMYK and are never quantized by the library, whose colour maps would be CMYK too; nor
// are pictures asked to have fewer colours than it can choose. Those come as true colour.
void SetDecodeParameters(DecodeJob& job, const JpegDecodeParams& params) {
  jpeg_decompress_struct& cinfo = job.cinfo;
  bool quantize = params.quantize && LibraryCanQuantize(cinfo, params);
  if (IsCmyk(cinfo.jpeg_color_space)) {
    cinfo.out_color_space = JCS_CMYK;
    job.form = params.grayscale ? RowForm::CmykToGray : RowForm::CmykToBgr;
    // Adobe's marker comes with inverted ink; files without it store the ink itself.
    job.invertedInk = cinfo.saw_Adobe_marker;
  } else {
    bool gray = params.grayscale || cinfo.jpeg_color_space == JCS_GRAYSCALE;
    cinfo.out_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGR;
    job.form = gray && !quantize ? RowForm::GrayToBgr : RowForm::AsTheyAre;
  }
  cinfo.quantize_colors = quantize ? TRUE : FALSE;
  if (quantize) {
    cinfo.desired_number_of_colors = params.desiredColors;
    cinfo.two_pass_quantize = params.twoPass ? TRUE : FALSE;
    cinfo.dither_mode = kDitherModes[int(params.dither)];
    if (params.fixedMap) SetFixedColorMap(job, params.fixedMap, params.fixedCount);
  }
  cinfo.scale_num = 1;
  cinfo.scale_denom = unsigned(params.scaleDenominator);
  cinfo.do_fancy_upsampling = params.fancyUpsampling ? TRUE : FALSE;
  cinfo.dct_method = kDctMethods[int(params.dct)];
}

JpegOutput DescribeOutput(const jpeg_decompress_struct& cinfo) {
  JpegOutput output;
  output.width = int(cinfo.output_width);
  output.height = int(cinfo.output_height);
  output.components = IsCmyk(cinfo.out_color_space) ? 3 : cinfo.out_color_components;
  output.quantized = cinfo.quantize_colors;
  if (output.quantized) {
    output.colorCount = cinfo.actual_number_of_colors;
    for (int c = 0; c < output.components && c < 3; ++c) output.colorMap[c] = cinfo.colormap[c];
  }
  return output;
}

void ExpandGrayRow(const JSAMPLE* gray, uint8_t* row, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, row += 3) row[0] = row[1] = row[2] = gray[x];
}

// round(a * b / 255), in integers.
JSAMPLE ScaledProduct(int a, int b) { return JSAMPLE((2 * a * b + 255) / 510); }

// What remains of white after cyan, magenta, yellow and black ink: each of red, green and
// blue is its own ink's complement times black's, rounded as djpeg does.
void CmykToBgrRow(const JSAMPLE* cmyk, uint8_t* row, JDIMENSION width, bool invertedInk,
                  bool gray) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, row += 3) {
    int light[4];
    for (int i = 0; i < 4; ++i) light[i] = invertedInk ? cmyk[i] : 255 - cmyk[i];
    int red = ScaledProduct(light[0], light[3]);
    int green = ScaledProduct(light[1], light[3]);
    int blue = ScaledProduct(light[2], light[3]);
    if (gray) {
      // The library's own luminance weights (0.299, 0.587, 0.114 in 16-bit fixed point).
      red = green = blue = (19595 * red + 38470 * green + 7471 * blue + 32768) >> 16;
    }
    row[0] = JSAMPLE(blue);
    row[1] = JSAMPLE(green);
    row[2] = JSAMPLE(red);
  }
}

void ConvertRow(const DecodeJob& job, const JSAMPLE* samples, uint8_t* row) {
  JDIMENSION width = job.cinfo.output_width;
  if (job.form == RowForm::GrayToBgr)
    ExpandGrayRow(samples, row, width);
  else
    CmykToBgrRow(samples, row, width, job.invertedInk, job.form == RowForm::CmykToGray);
}

// Rows that already have the picture's layout are decoded straight into the picture; the
// others go through a sample array and are converted into it.
void StoreRows(DecodeJob& job, uint8_t* topRow, ptrdiff_t rowStep) {
  jpeg_decompress_struct& cinfo = job.cinfo;
  bool convert = job.form != RowForm::AsTheyAre;
  JSAMPARRAY samples = nullptr;
  if (convert)
    samples = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                         cinfo.output_width * cinfo.out_color_components,
                                         kRowsPerRead);
  JSAMPROW rows[kRowsPerRead];
  while (cinfo.output_scanline < cinfo.output_height) {
    JDIMENSION first = cinfo.output_scanline;
    JDIMENSION wanted = cinfo.output_height - first;
    if (wanted > JDIMENSION(kRowsPerRead)) wanted = kRowsPerRead;
    JDIMENSION got;
    if (convert) {
      got = jpeg_read_scanlines(&cinfo, samples, wanted);
      for (JDIMENSION i = 0; i < got; ++i)
        ConvertRow(job, samples[i], topRow + ptrdiff_t(first + i) * rowStep);
    } else {
      for (JDIMENSION i = 0; i < wanted; ++i) rows[i] = topRow + ptrdiff_t(first + i) * rowStep;
      got = jpeg_read_scanlines(&cinfo, rows, wanted);
    }
    if (got == 0) break;  // only a suspending source does this; finish then complains
  }
}

// Huffman coding spends at least one bit on every block of every component: its DC difference
// in a progressive file's first scan, and in a sequential scan also an AC code (the end of block
// at least). A file shorter than that is surely cut short, and its picture would be mostly the
// library's filling: it is refused with the library's own text for a cut file, before the
// library or the picture allocates anything of the picture's size. Arithmetic coding can spend
// far less than a bit on a block, so it is not judged.
bool SurelyCutShort(const jpeg_decompress_struct& cinfo, int64_t fileBytes) {
  if (fileBytes < 0 || cinfo.arith_code) return false;
  uint64_t bitsPerBlock = !cinfo.progressive_mode && cinfo.Se == DCTSIZE2 - 1 ? 2 : 1;
  uint64_t blocks = 0;
  for (int c = 0; c < cinfo.num_components; ++c)
    blocks += uint64_t(cinfo.comp_info[c].width_in_blocks) *
              uint64_t(cinfo.comp_info[c].height_in_blocks);
  return uint64_t(fileBytes) * 8 < blocks * bitsPerBlock;
}

// The recovery point of a decode. Holds nothing to destroy.
bool RunDecode(DecodeJob& job, FILE* stream, JpegDecodeParams& params, JpegDecodeSink& sink) {
  int64_t fileBytes = BytesLeft(stream);
  if (setjmp(job.error.recovery)) return false;
  jpeg_create_decompress(&job.cinfo);
  jpeg_stdio_src(&job.cinfo, stream);
  jpeg_read_header(&job.cinfo, TRUE);
  if (SurelyCutShort(job.cinfo, fileBytes)) ERREXIT(&job.cinfo, JWRN_JPEG_EOF);
  if (!sink.HeaderRead(int(job.cinfo.image_width), int(job.cinfo.image_height), params))
    return false;
  if (params.reportProgress) {
    job.progress.pub.progress_monitor = ProgressMonitor;
    job.progress.sink = &sink;
    job.cinfo.progress = &job.progress.pub;
  }
  SetDecodeParameters(job, params);
  sink.Stage(JpegStage::Starting);
  jpeg_start_decompress(&job.cinfo);
  JpegOutput output = DescribeOutput(job.cinfo);
  uint8_t* topRow = nullptr;
  ptrdiff_t rowStep = 0;
  if (!sink.CreatePicture(output, topRow, rowStep)) return false;
  StoreRows(job, topRow, rowStep);
  sink.Stage(JpegStage::Finishing);
  jpeg_finish_decompress(&job.cinfo);
  return true;
}

// ---- Header only ----

class SilentSink : public JpegMessageSink {};

struct HeaderJob {
  jpeg_decompress_struct cinfo;
  ErrorManager error;
};

bool RunReadHeader(HeaderJob& job, FILE* stream) {
  if (setjmp(job.error.recovery)) return false;
  jpeg_create_decompress(&job.cinfo);
  jpeg_stdio_src(&job.cinfo, stream);
  jpeg_read_header(&job.cinfo, TRUE);
  return true;
}

// ---- Compression ----

struct EncodeJob {
  jpeg_compress_struct cinfo;
  ErrorManager error;
};

void SetEncodeParameters(jpeg_compress_struct& cinfo, const JpegEncodeParams& params) {
  cinfo.image_width = JDIMENSION(params.width);
  cinfo.image_height = JDIMENSION(params.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, params.grayscale ? JCS_GRAYSCALE : JCS_YCbCr);
  jpeg_set_quality(&cinfo, params.quality, FALSE);
  cinfo.optimize_coding = params.optimizeCoding ? TRUE : FALSE;
  cinfo.smoothing_factor = 0;
}

// The recovery point of an encode. Holds nothing to destroy.
bool RunEncode(EncodeJob& job, FILE* stream, const JpegEncodeParams& params, JpegEncodeSink& sink) {
  if (setjmp(job.error.recovery)) return false;
  jpeg_create_compress(&job.cinfo);
  jpeg_stdio_dest(&job.cinfo, stream);
  SetEncodeParameters(job.cinfo, params);
  JSAMPARRAY scratch = (*job.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&job.cinfo),
                                                      JPOOL_IMAGE, JDIMENSION(params.width) * 3, 1);
  sink.Stage(JpegStage::Starting);
  jpeg_start_compress(&job.cinfo, TRUE);
  while (job.cinfo.next_scanline < job.cinfo.image_height) {
    JDIMENSION before = job.cinfo.next_scanline;
    // The library only reads the rows it is given, so a picture row goes in as it is.
    JSAMPROW row = const_cast<JSAMPROW>(sink.Row(int(before), scratch[0]));
    jpeg_write_scanlines(&job.cinfo, &row, 1);
    JDIMENSION after = job.cinfo.next_scanline;
    if (after / kProgressRowGroup != before / kProgressRowGroup &&
        !sink.Progress(int(after), params.height))
      return false;
  }
  sink.Stage(JpegStage::Finishing);
  jpeg_finish_compress(&job.cinfo);
  return true;
}

}  // namespace

bool JpegDecompress(FILE* stream, JpegDecodeParams params, JpegDecodeSink& sink) {
  DecodeJob job{};
  job.cinfo.err = &job.error.pub;
  InstallErrorManager(job.error, sink);
  bool ok = RunDecode(job, stream, params, sink);
  jpeg_destroy_decompress(&job.cinfo);
  return ok;
}

bool JpegReadSize(FILE* stream, int& width, int& height) {
  HeaderJob job{};
  SilentSink silent;
  job.cinfo.err = &job.error.pub;
  InstallErrorManager(job.error, silent);
  bool ok = RunReadHeader(job, stream);
  if (ok) {
    width = int(job.cinfo.image_width);
    height = int(job.cinfo.image_height);
  }
  jpeg_destroy_decompress(&job.cinfo);
  return ok;
}

bool JpegCompress(FILE* stream, const JpegEncodeParams& params, JpegEncodeSink& sink) {
  EncodeJob job{};
  job.cinfo.err = &job.error.pub;
  InstallErrorManager(job.error, sink);
  bool ok = RunEncode(job, stream, params, sink);
  jpeg_destroy_compress(&job.cinfo);
  return ok;
}
