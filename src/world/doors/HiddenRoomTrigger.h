#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}
class SFX_Object;

/// A cover over a room, which fades away while a player is inside.
class HiddenRoomTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<HiddenRoomTrigger>& type);

  /// These two count as somebody coming in and going out.
  void Disappear();
  void Appear();
  void Disappear_INSTANT();
  /// Applies `startTransparent`, if `forceStartState`.
  void ForceState();

  engine::Ref<engine::Renderer> meshRenderer;
  bool onlyOnce = false;  ///< The cover never returns.
  bool playSFX = false;
  engine::AssetPtr<SFX_Object> SFX_RoomReveal;
  float speed = 10;
  bool forceStartState = false;
  bool startTransparent = false;

  bool isTransparent = false;
  float currentAlpha = 1;
  bool doneItOnce = false;
  bool alreadyDiscovered = false;
  int HowMany = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void BeginFade();
  void SetAlpha(float alpha);
  bool isSpent() const { return onlyOnce && doneItOnce; }

  float sfxCooldown = 0;
};
