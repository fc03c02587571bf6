#pragma once

#include "engine/scene/Component.h"
#include "services/sound/SFX.h"

namespace engine {
class AudioSource;
}

/// A fixed source that plays the sounds it is given while the first player's camera is within earshot.
class SFXSource : public engine::Component {
 public:
  static void Describe(engine::Type<SFXSource>& type);
  void PlaySFX(const SFX& sfx);

  engine::Ref<engine::AudioSource> AS;
  float maxDistance = 25;

 private:
  void OnStart() override;
};
