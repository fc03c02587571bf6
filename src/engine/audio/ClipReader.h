#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"

struct OggVorbis_File;

namespace engine {

/// Gives one voice the frames of a clip: a short clip's from memory, a long one's decoded as they are needed.
/// It is made on the main thread and then belongs to the mixer. What can't be decoded is silence.
class ClipReader {
 public:
  explicit ClipReader(AudioClip& clip);

  int frames() const { return frames_; }
  /// Left and right. Reading on from the last frame is cheap; a jump costs a seek.
  Vec2 Read(int frame);

 private:
  struct CloseFile {
    void operator()(OggVorbis_File* file) const;
  };

  void Open(const std::string& path);
  std::vector<float> Decode(int firstFrame, int frameCount);

  int frames_;
  int channels_;
  std::unique_ptr<OggVorbis_File, CloseFile> file_;
  std::shared_ptr<const std::vector<float>> window_;  ///< Interleaved samples from `windowStart_` on.
  int windowStart_ = 0;
};

}  // namespace engine
