// The peer decoders of each output format and the check that they see what we wrote.
#include "peer_check.h"

#include "support/picture_match.h"
#include "support/recording_host.h"

const std::vector<PeerFormat>& PeerFormats() {
  static const std::vector<PeerFormat> formats = {
      {"bmp", ".bmp", {PeerTool::ImageMagick}},
      {"os2", ".bmp", {PeerTool::ImageMagick}},
      {"gif", ".gif", {PeerTool::Gif2Rgb, PeerTool::ImageMagick}},
      {"jpeg", ".jpg", {PeerTool::Djpeg, PeerTool::ImageMagick}},
      {"tga", ".tga", {PeerTool::ImageMagick}},
  };
  return formats;
}

const PeerFormat& PeerFormatOf(const std::string& format) {
  for (const PeerFormat& f : PeerFormats())
    if (format == f.format) return f;
  return PeerFormats().front();
}

bool LoadQuietly(const std::string& path, DIBImage& picture) {
  RecordingHost host;
  return picture.LoadFile(path);
}

::testing::AssertionResult PeersSee(const PeerFormat& format, const std::string& path,
                                    const DIBImage& expected) {
  for (PeerTool tool : format.peers) {
    DIBImage peer;
    std::string error;
    if (!PeerDecode(tool, path, peer, error)) return ::testing::AssertionFailure() << error;
    // "ours" in a mismatch is our reading, "ref" the peer's.
    ::testing::AssertionResult match = PicturesMatch(expected, peer);
    if (!match) return match << " (" << PeerToolName(tool) << ", " << format.format << ")";
  }
  return ::testing::AssertionSuccess();
}
