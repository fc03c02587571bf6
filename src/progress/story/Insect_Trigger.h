#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/platform/AchievementIds.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

class ActionModule;
class CamBounds;
class NPC;

/// A little staged scene, out of the players' sight, that is filmed when its insect is found.
class Insect_Scene : public engine::Component {
 public:
  static void Describe(engine::Type<Insect_Scene>& type);

  /// Of the performance, in seconds.
  float length() const;

  engine::Ref<engine::Animator> animator;
  std::string state;  ///< The animator's state whose clip is the performance.
  engine::Ref<CamBounds> camBounds;
  engine::AssetPtr<engine::AudioClip> music;

 private:
  void Validate(engine::Problems& problems) const override;
};

/// The sparkling spot where an insect hides. It goes dark for good once the insect is found.
class Insect_Trigger : public engine::Component {
 public:
  static void Describe(engine::Type<Insect_Trigger>& type);

  void ActionOn(NPC* npc, int param);
  void Desactivate();

  Bobolulu::Achievements::Insect InsectID{};
  engine::Ref<Insect_Scene> scene;
  engine::Ref<engine::Object> particlesObj;
  engine::Ref<ActionModule> actionModule;
  bool shouldAdjustPitch = true;  ///< Makes the music last as long as the performance.

 private:
  void OnStart() override;
};
