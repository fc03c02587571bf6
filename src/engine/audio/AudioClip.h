#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// Every clip and the mixer run at this many frames a second.
inline constexpr int sampleRate = 44100;

/// A sound that the build made: "world/door_open" is the line `door_open` of audio/effects/world.sox, and
/// "music/village/tune" the layer `tune` of audio/scores/village.abc. Nothing is read or decoded until it is heard.
class AudioClip : public Asset {
 public:
  static void Describe(Type<AudioClip>& type);
  static bool Exists(std::string_view name);
  /// A clip of mono samples, or of interleaved stereo ones.
  static AssetPtr<AudioClip> FromSamples(std::vector<float> samples, int channels = 1);

  /// In seconds.
  float length() const { return static_cast<float>(frames_) / sampleRate; }
  int frames() const { return frames_; }
  int channels() const { return channels_; }
  /// Its recipe asks for another pitch at every play.
  bool varied() const { return varied_; }

 private:
  friend class ClipReader;
  static bool Provide(AudioClip& clip, std::string_view name);

  std::string path_;
  int frames_ = 0;
  int channels_ = 1;
  bool varied_ = false;
  std::shared_ptr<const std::vector<float>> samples_;  ///< Of a short clip, once it has been heard.
};

}  // namespace engine
