// Attaching a codec session to its picture and cleaning up after the codec.
#include "image/codec_session.h"

#include "image/dib_image.h"

// Sessions nest like a stack: the one already attached is saved before this one replaces it, so
// they must end in reverse order, and the picture must outlive them.
CodecSession::CodecSession(DIBImage& image, IoMode mode)
    : mode(mode), image_(image), previous_(image.Session()) {
  image.AttachSession(this);
}

CodecSession::~CodecSession() {
  // Only the stream needs closing by hand; the output and work buffer go with their own
  // destructors after this body.
  CloseReadStream();
  image_.AttachSession(previous_);
}

void CodecSession::CloseReadStream() {
  if (readStream) std::fclose(readStream);
  // Nulling makes a second call harmless, as when a codec closes the stream early and the
  // destructor follows.
  readStream = nullptr;
}

// ---- The picture's accessors, forwarding to the attached session ----

void DIBImage::SetIoMode(IoMode mode) {
  if (session_) session_->mode = mode;
}

IoMode DIBImage::GetIoMode() const { return session_ ? session_->mode : IoMode::Idle; }

bool DIBImage::IsIoCancelled() const { return session_ && session_->cancelRequested; }

bool DIBImage::AllocWorkBuffer(int width, bool trueColor) {
  // Freed before the checks, so a failed call leaves no buffer and pointers from an earlier
  // GetWorkBuffer dangle either way.
  FreeWorkBuffer();
  if (!session_ || width <= 0) return false;
  // Widened first: at 24 bits a pixel, widths above about 89 million would overflow a 32-bit int.
  uint64_t bytes = RowStride(uint64_t(width), trueColor ? 24 : 8);
  return AllocZeroedBlock(bytes, session_->workBuffer) != nullptr;
}

void DIBImage::FreeWorkBuffer() {
  if (session_) FreeBlock(session_->workBuffer);
}

uint8_t* DIBImage::GetWorkBuffer() const {
  return session_ ? session_->workBuffer.data() : nullptr;
}

void DIBImage::SetSniffedSize(int width, int height) {
  if (!session_) return;
  session_->sniffedWidth = width;
  session_->sniffedHeight = height;
}

int DIBImage::GetSniffedWidth() const { return session_ ? session_->sniffedWidth : 0; }

int DIBImage::GetSniffedHeight() const { return session_ ? session_->sniffedHeight : 0; }

FILE* DIBImage::ReadStream() const { return session_ ? session_->readStream : nullptr; }

void DIBImage::CloseReadStream() {
  if (session_) session_->CloseReadStream();
}

AtomicFile& DIBImage::Output() {
  // Never opened: CreateForWrite refuses without a session, so writers find it closed.
  static AtomicFile closed;
  return session_ ? session_->output : closed;
}
