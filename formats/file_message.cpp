// Substitution of the file name into the dispatch's and codecs' messages.
#include "formats/file_message.h"

#include "base/ui_host.h"
#include "image/dib_image.h"

std::string WithFileName(const char* pattern, const std::string& name) {
  std::string text = pattern;
  size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return text;
}

void WarnAboutFile(const char* pattern, const DIBImage& image) {
  Host().Warn(WithFileName(pattern, image.GetFileName()));
}
