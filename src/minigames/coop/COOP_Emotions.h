#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class Bobo;
class SFX_Object;

/// Lets each of two players fume or cheer, with the buttons that open the inventories in the adventure.
class COOP_Emotions : public engine::Component {
 public:
  struct EmotionsWrapper {
    static void Describe(engine::Type<EmotionsWrapper>& type);

    void Attach(engine::Ref<Bobo> player, engine::Ref<Bobo> other);
    void ReadButtons();
    void Fume();
    void Cheer();
    /// The body spins, and the effects are its children.
    void KeepUpright();

    engine::Ref<engine::Transform> wrapper;
    engine::Ref<engine::ParticleSystem> particles_emotion1, particles_emotion2;
    engine::Ref<engine::ParticleSystem> particles_arrow;  ///< Optional; points at the other player while it plays.
    engine::AssetPtr<SFX_Object> SFX_Happy, SFX_Sad;
    engine::Ref<Bobo> target, opposite;
    float cooldown = 0;  ///< The time before which no emote starts.
  };

  static void Describe(engine::Type<COOP_Emotions>& type);

  EmotionsWrapper emotions_Bobo, emotions_Lulu;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnAfterFrame() override;
};
