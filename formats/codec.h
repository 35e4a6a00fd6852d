// The codec contract. Every format answers through one row of function pointers; the load/save
// dispatch (load_save.cpp) picks the row by FormatCode.
//
// reader:      called with the file name, the detected FormatCode and IoMode::Loading stored,
//              the previous picture discarded. Opens the file itself, builds the whole block,
//              closes the file and returns true. On failure it shows its own message, frees its
//              buffers, closes the file and returns false (BMP leaves the image empty; GIF, JPEG
//              and Targa keep the rows decoded so far).
// writer:      called with the output created (image.Output()) and IoMode::Saving. Writes the
//              whole file and returns true; the dispatch commits the output only then. Never
//              changes the picture; shows its own message on failure.
// quietReader: reads from `stream` (positioned at 0; null for readers that open by name), shows
//              nothing, asks nothing, reports no progress; after a good decode calls FitInside.
// headerReader: optional; reads the picture size from the file named in the image through the
//              codec (JPEG) for ReadFileInfo. Null: the detection sniffer's size is used.
// abortLoad/abortSave: the cleanup of a cancelled run. AbortIo only asks for the cancel (it
//              is called from handlers that run inside the codec's message pumping, where
//              nothing may unwind); the codec's next progress step sees the request and runs
//              this routine in the codec's own frame. GIF and Targa then end with a CodecAbort
//              thrown to their entry point, which returns false. JPEG only marks the run as
//              cancelled: unwinding through the library's C frames is not allowed, so the
//              bridge stops at the library's next callback.
#pragma once

#include <cstdio>

#include "image/dib_image.h"

struct CodecEntry {
  FormatCode code;
  bool (*reader)(DIBImage& image);
  bool (*writer)(DIBImage& image);
  bool (*quietReader)(DIBImage& image, FILE* stream, int boxWidth, int boxHeight);
  FormatCode (*headerReader)(DIBImage& image, int& width, int& height);
  void (*abortLoad)(DIBImage& image);
  void (*abortSave)(DIBImage& image);
};

// The non-local return of a codec: thrown by an abort routine or a fatal error deep inside a
// codec and caught at that codec's entry point. Never crosses the formats subsystem.
struct CodecAbort {};

// The codec rows, one per format that exists (see codec_table.cpp).
const CodecEntry* FindCodec(FormatCode code);

// Runs the abort routine of the picture's format for its I/O mode (nothing when Idle). Only
// the progress hook calls it, once it has seen a cancel.
void FinishCancelledRun(DIBImage& image);
