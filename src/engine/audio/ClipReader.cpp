/*
 * Decodes Ogg Vorbis into windows of interleaved floats and hands out single frames. A clip of up
 * to five seconds is decoded whole, and its samples are left in the clip for later readers to
 * share. A longer one keeps its file open, and Read replaces the window when the position leaves
 * it.
 */
#include "engine/audio/ClipReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int longestKeptClip = 5 * sampleRate;
constexpr int streamWindow = 4096;

}  // namespace

// ov_clear frees what the struct holds, but not the struct itself.
void ClipReader::CloseFile::operator()(OggVorbis_File* file) const {
  ov_clear(file);
  delete file;
}

ClipReader::ClipReader(AudioClip& clip) : frames_(clip.frames_), channels_(clip.channels_), window_(clip.samples_) {
  if (window_) return;
  Open(clip.path_);
  const bool keep = frames_ <= longestKeptClip;
  window_ = std::make_shared<const std::vector<float>>(Decode(0, keep ? frames_ : streamWindow));
  if (!keep) return;
  // Silence from a failed decode is kept too, so the file isn't tried again while the clip holds
  // these samples.
  clip.samples_ = window_;
  file_.reset();
}

void ClipReader::Open(const std::string& path) {
  file_.reset(new OggVorbis_File{});
  if (ov_fopen(path.c_str(), file_.get()) == 0 && ov_info(file_.get(), -1)->channels == channels_) return;
  Log::Error("The sound {} can't be read", path);
  file_.reset();
}

std::vector<float> ClipReader::Decode(int firstFrame, int frameCount) {
  std::vector<float> samples(static_cast<size_t>(frameCount) * channels_);
  // Reading straight on finds the decoder already in place and skips the seek. On failure the
  // samples stay zero.
  if (!file_ || (ov_pcm_tell(file_.get()) != firstFrame && ov_pcm_seek(file_.get(), firstFrame) != 0)) return samples;
  auto sample = samples.begin();
  for (long left = frameCount; left > 0;) {
    float** decoded = nullptr;
    // It may return fewer frames than asked for, hence the loop.
    const long count = ov_read_float(file_.get(), &decoded, static_cast<int>(left), nullptr);
    if (count <= 0 || ov_info(file_.get(), -1)->channels != channels_) break;
    for (long frame = 0; frame < count; ++frame) {
      for (int channel = 0; channel < channels_; ++channel) *sample++ = decoded[channel][frame];
    }
    left -= count;
  }
  return samples;
}

Vec2 ClipReader::Read(int frame) {
  const int windowEnd = windowStart_ + static_cast<int>(window_->size()) / channels_;
  if (frame < windowStart_ || frame >= windowEnd) {
    // Frame 10000 gives a window from 8192 to 12287.
    windowStart_ = frame - frame % streamWindow;
    window_ = std::make_shared<const std::vector<float>>(Decode(windowStart_, streamWindow));
  }
  const float* samples = window_->data() + static_cast<size_t>(frame - windowStart_) * channels_;
  // With one channel both sides read the same sample.
  return {samples[0], samples[channels_ - 1]};
}

}  // namespace engine
