#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/ClipReader.h"
#include "engine/audio/Mixer.h"

namespace engine {

/// The mixer's parameters, at their neutral values until set.
struct MixerSettings {
  float& operator[](MixerParameter parameter) { return values[static_cast<int>(parameter)]; }
  float operator[](MixerParameter parameter) const { return values[static_cast<int>(parameter)]; }

  /// The product of the bus's volume and of those above it.
  float GainOf(Bus bus) const;
  float PitchOf(Bus bus) const { return IsUnderMusic(bus) ? (*this)[MixerParameter::MUSIC_Pitch] : 1; }
  static bool IsUnderMusic(Bus bus) { return bus == Bus::MUSIC || bus == Bus::MUSIC_WORLD; }

  std::array<float, 7> values{0, 0, 0, 0, 0, openCutoff, 1};
};

/// A two-pole stereo low-pass filter whose cut-off may move freely.
class LowPass {
 public:
  void Process(std::span<Vec2> frames, float cutoff);

 private:
  Vec2 band_{0}, low_{0};
};

/// Adds voices up into samples. It knows nothing of the game, so that it can run on the sound device's thread.
class VoiceMixer {
 public:
  using VoiceId = uint64_t;

  struct VoiceSettings {
    Vec2 gain{1};     ///< Left and right, the buses' included.
    float speed = 1;  ///< Frames of the clip for each frame of output.
    float cutoff = openCutoff;
    bool loop = false;
    bool paused = false;
    bool isMusic = false;  ///< Goes through the music's filter.
  };

  /// A negative position is a wait before the clip's first frame.
  void Start(VoiceId id, ClipReader reader, double position, const VoiceSettings& settings);
  /// These three ignore a voice that is over.
  void Update(VoiceId id, const VoiceSettings& settings);
  /// Moves the voice if it is further than `tolerance` frames from there.
  void Seek(VoiceId id, double position, double tolerance);
  /// Fades the voice out, too quickly to hear and too slowly to click.
  void Release(VoiceId id);

  /// Fills interleaved stereo samples, none beyond [-1, 1].
  void Mix(std::span<float> samples);

  float musicCutoff = openCutoff;

 private:
  struct Voice {
    void AddTo(std::span<Vec2> mix);
    Vec2 Sample();
    void Advance(double frames);
    bool isOver() const { return (released && gain == Vec2(0)) || position >= reader.frames(); }

    VoiceId id;
    ClipReader reader;
    double position;
    VoiceSettings settings;
    Vec2 gain;  ///< Glides to the settings' within a block.
    LowPass filter;
    bool released = false;
    int heldFrame = -1;
    Vec2 here{0}, next{0};  ///< The clip at `heldFrame` and one frame on.
  };

  Voice* Find(VoiceId id);
  void MixBlock(std::span<float> samples);

  std::vector<Voice> voices_;
  LowPass musicFilter_;
  float limiterGain_ = 1;
};

}  // namespace engine
