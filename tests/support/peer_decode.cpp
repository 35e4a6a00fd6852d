// Each peer tool writes a plain picture file (raw RGB for gif2rgb, PNM for the others) that is
// read back here into a DIBImage.
#include "support/peer_decode.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "support/child_process.h"
#include "support/scratch_files.h"

namespace {

struct ToolRow {
  PeerTool tool;
  const char* program;
  const char* package;
};

constexpr ToolRow kTools[] = {
    {PeerTool::Gif2Rgb, "gif2rgb", "giflib-tools"},
    {PeerTool::Djpeg, "djpeg", "libjpeg-turbo-progs"},
    {PeerTool::ImageMagick, "convert", "imagemagick"},
};

const ToolRow& RowOf(PeerTool tool) {
  for (const ToolRow& row : kTools)
    if (row.tool == tool) return row;
  return kTools[0];
}

// Fills a 24-bit picture from RGB (three bytes) or gray (one byte) samples, top row first.
bool PictureFromSamples(const uint8_t* samples, int width, int height, int channels,
                        DIBImage& picture) {
  if (!picture.Create(width, height, true, nullptr, 0, 0)) return false;
  ImageLock lock(picture);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = picture.RowPtr(y);
    for (int x = 0; x < width; ++x, samples += channels) {
      row[3 * x + 0] = samples[channels == 3 ? 2 : 0];
      row[3 * x + 1] = samples[channels == 3 ? 1 : 0];
      row[3 * x + 2] = samples[0];
    }
  }
  return true;
}

// A binary PPM (P6) or PGM (P5) with a maximum value of 255.
bool ReadPnm(const std::string& path, DIBImage& picture) {
  std::vector<uint8_t> bytes = test_support::ReadBytes(path);
  bytes.push_back(0);
  char magic[3] = {};
  int width = 0, height = 0, maxValue = 0, headerBytes = 0;
  if (std::sscanf(reinterpret_cast<const char*>(bytes.data()), "%2s %d %d %d%n", magic, &width,
                  &height, &maxValue, &headerBytes) != 4 ||
      maxValue != 255 || width < 1 || height < 1)
    return false;
  int channels = std::strcmp(magic, "P6") == 0 ? 3 : std::strcmp(magic, "P5") == 0 ? 1 : 0;
  size_t start = size_t(headerBytes) + 1;  // one white-space byte ends the header
  if (channels == 0 || bytes.size() - 1 < start + size_t(width) * height * channels) return false;
  return PictureFromSamples(bytes.data() + start, width, height, channels, picture);
}

// gif2rgb writes bare RGB triples for the whole logical screen, whose size is in the GIF.
bool ReadScreenRgb(const std::string& gifPath, const std::string& rgbPath, DIBImage& picture) {
  std::vector<uint8_t> gif = test_support::ReadBytes(gifPath);
  if (gif.size() < 10) return false;
  int width = gif[6] | gif[7] << 8, height = gif[8] | gif[9] << 8;
  std::vector<uint8_t> rgb = test_support::ReadBytes(rgbPath);
  if (width < 1 || height < 1 || rgb.size() != size_t(width) * height * 3) return false;
  return PictureFromSamples(rgb.data(), width, height, 3, picture);
}

}  // namespace

const char* PeerToolName(PeerTool tool) { return RowOf(tool).program; }

bool PeerDecode(PeerTool tool, const std::string& path, DIBImage& picture, std::string& error) {
  const ToolRow& row = RowOf(tool);
  // The tool's output goes to a folder of its own: `path` may be in a read-only tree.
  test_support::ScratchDir scratch;
  std::string decoded = scratch.File("decoded"), errPath = scratch.File("errors");
  std::vector<std::string> arguments;
  std::string outPath = "/dev/null";
  switch (tool) {
    case PeerTool::Gif2Rgb:
      arguments = {"-1", path};
      outPath = decoded;
      break;
    case PeerTool::Djpeg:
      arguments = {"-pnm", "-outfile", decoded, path};
      break;
    case PeerTool::ImageMagick:
      arguments = {path, "-depth", "8", "ppm:" + decoded};
      break;
  }
  ChildRun run = RunChild(row.program, arguments, outPath, errPath);
  std::string complaint = ReadTextFile(errPath);
  if (!run.started) {
    error = std::string(row.program) + " is missing: tools/install-deps installs " + row.package;
  } else if (run.status != 0 || !complaint.empty()) {
    error = std::string(row.program) + " refused " + path + " (status " +
            std::to_string(run.status) + "): " + complaint;
  } else if (!(tool == PeerTool::Gif2Rgb ? ReadScreenRgb(path, decoded, picture)
                                         : ReadPnm(decoded, picture))) {
    error = std::string(row.program) + " gave no readable picture for " + path;
  } else {
    error.clear();
  }
  return error.empty();
}
