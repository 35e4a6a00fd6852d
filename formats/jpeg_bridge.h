// The JPEG library seen through plain data: decode and encode jobs, their parameters and the
// codec's sinks. Every libjpeg call lives in jpeg_bridge.cpp, whose error exit leaves through
// frames that hold nothing to destroy; the sinks only ever return normally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

enum class JpegDct : uint8_t { IntegerAccurate, IntegerFast, FloatingPoint };
enum class JpegDither : uint8_t { None, Ordered, FloydSteinberg };
enum class JpegStage : uint8_t { Starting, Finishing };

struct JpegDecodeParams {
  bool quantize = false;
  // With quantizing: a given colour map of RGBQUADs (blue, green, red, 0) and its entry count;
  // null lets the library choose the colours.
  const uint8_t* fixedMap = nullptr;
  int fixedCount = 0;
  int desiredColors = 256;
  bool twoPass = true;
  JpegDither dither = JpegDither::FloydSteinberg;
  int scaleDenominator = 1;  // the numerator stays 1
  bool fancyUpsampling = true;
  JpegDct dct = JpegDct::IntegerAccurate;
  bool grayscale = false;
  bool reportProgress = false;  // install the library's progress monitor
};

// What the decoder delivers, known from the start of decompression.
struct JpegOutput {
  int width = 0;
  int height = 0;
  int components = 0;  // 3 (blue, green, red) or 1 (grayscale)
  // False for CMYK and YCCK files even when quantizing was asked: the library cannot quantize
  // them into blue, green and red, so they come as true colour. The same when fewer than 8
  // colours are to be chosen, which the library refuses.
  bool quantized = false;
  int colorCount = 0;               // quantized: entries of the colour map
  const uint8_t* colorMap[3] = {};  // quantized: one array per component
};

// Messages of the library, already formatted.
class JpegMessageSink {
 public:
  // A fatal error; the job ends after this returns.
  virtual void Error(const char* text) {}
  // A warning; true ends the job, false goes on.
  virtual bool Warning(const char* text) { return false; }

 protected:
  ~JpegMessageSink() = default;
};

class JpegDecodeSink : public JpegMessageSink {
 public:
  // The header is read: the file's picture size. May still change the parameters; false ends
  // the decode before anything of the picture's size is allocated.
  virtual bool HeaderRead(int width, int height, JpegDecodeParams& params) { return true; }
  virtual void Stage(JpegStage stage) {}
  // A percentage of the decode (only with reportProgress); false ends the job.
  virtual bool Progress(int percent) { return true; }
  // Makes the picture for `output`; gives its top row and the (signed) distance from one row
  // to the next one down. False ends the job.
  virtual bool CreatePicture(const JpegOutput& output, uint8_t*& topRow, ptrdiff_t& rowStep) = 0;

 protected:
  ~JpegDecodeSink() = default;
};

struct JpegEncodeParams {
  int width = 0;
  int height = 0;
  bool grayscale = false;  // one component instead of YCbCr
  int quality = 75;
  bool optimizeCoding = true;
};

class JpegEncodeSink : public JpegMessageSink {
 public:
  // Row y (0 = top) as width x 3 bytes blue, green, red: either a row of the picture or
  // `scratch` (width x 3 bytes) filled with it.
  virtual const uint8_t* Row(int y, uint8_t* scratch) = 0;
  virtual void Stage(JpegStage stage) {}
  // Called each time the count of written rows enters a new group of 32; false ends the job.
  virtual bool Progress(int done, int total) { return true; }

 protected:
  ~JpegEncodeSink() = default;
};

// Decodes the JPEG on `stream` (from its current position) into the sink's picture. True when
// every row was delivered and the library finished; false after an error, a warning the sink
// chose to end on, a failed hook or a cancel. The library is cleaned up either way; the stream
// stays open.
bool JpegDecompress(FILE* stream, JpegDecodeParams params, JpegDecodeSink& sink);

// Reads the header of the JPEG on `stream`, silently. False when it is not a usable header.
bool JpegReadSize(FILE* stream, int& width, int& height);

// Encodes the sink's rows as JPEG onto `stream`. True when the library finished the file;
// false after an error, a warning the sink chose to end on or a cancel. The stream stays open.
bool JpegCompress(FILE* stream, const JpegEncodeParams& params, JpegEncodeSink& sink);
