#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"

class SFX_Object;

/// One sound. Without a clip it plays nothing.
struct SFX {
  static void Describe(engine::Type<SFX>& type);

  SFX() = default;
  SFX(engine::AssetPtr<engine::AudioClip> clip, bool randomPitch, engine::Vec2 pitchRange, float volume);
  /// Draws one sound from a set, which may be missing; so a set can be passed wherever a sound is asked for.
  SFX(const engine::AssetPtr<SFX_Object>& set);

  std::string Name() const;
  /// The pitch for one play.
  float GetPitch() const;

  engine::AssetPtr<engine::AudioClip> clip;
  bool randomPitch = true;
  engine::Vec2 pitchRange{0.9f, 1.2f};
  float volume = 1;
};

/// The variants of one sound. Every clip is a set of its own, as are the clips "a/step.1", "a/step.2"... together as
/// "a/step". Other sets are written in audio/sets/.
class SFX_Object : public engine::Asset {
 public:
  static void Describe(engine::Type<SFX_Object>& type);

  SFX Draw();

  std::vector<SFX> Clips;
  bool ShouldPlayInOrder = false;
  int currentStep = -1;
};
