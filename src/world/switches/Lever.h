#pragma once

#include "engine/content/Asset.h"
#include "world/switches/BaseButton.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine
class KickModule;
class NPC;
class SFX_Object;

/// A kick from the left swings it on, one from the right swings it off.
class Lever : public BaseButton {
 public:
  static void Describe(engine::Type<Lever>& type);

  /// Puts it in a state without telling anybody.
  void InstantSwitch(bool shouldBeOn);

  engine::Ref<KickModule> km;
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> collido;  ///< Its bounds tell the two sides.
  float angle_ON = 0, angle_OFF = 0;
  float animation_duration = 0.75f;
  engine::AssetPtr<SFX_Object> SFX_Activated;
  bool isPlaying = false;

 private:
  void OnCreate() override { InstantSwitch(isOn); }
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnKicked(NPC* kicker, engine::Vec2 position, engine::Vec2 direction);

  float currentTime = 0;
  bool hasActivated = false;
  bool onAnimation_shouldBeOn = false;
};
