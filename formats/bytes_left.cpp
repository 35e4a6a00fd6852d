// The bytes left in a reader's stream, from its position and its file's size.
#include "formats/bytes_left.h"

#include <sys/stat.h>
#include <sys/types.h>

int64_t BytesLeft(FILE* stream) {
  struct stat info {};
  off_t position = ftello(stream);
  if (position < 0 || fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size > position ? int64_t(info.st_size - position) : 0;
}
