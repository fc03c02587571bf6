#pragma once

#include "characters/Direction.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

class KickModule;
class NPC;

/// A leaf seen edge on, which swings open for a kick from the right side and rattles for one from the wrong side.
class KickableDoor : public engine::Component {
 public:
  static void Describe(engine::Type<KickableDoor>& type);

  void Open(NPC* npc, engine::Vec2 position, engine::Vec2 kickDirection);
  /// Makes it block and take kicks again.
  void Reset();
  void InstantOpen();

  direction FromDirection = direction::none;  ///< Where a kick must come from; none is either side.
  engine::Ref<KickModule> km;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::Transform> doorTransform;
  float duration = 0;  ///< Of the swing.
  engine::Curve curve;
  float ShakeDuration = 0.3f;
  float RandomShakeRange = 0.15f;
  bool ShouldCloseBack = false;  ///< Once the first player is `radius` away.
  float radius = 5;

  bool isOpen = false;
  bool isFullyOpen = false;
  bool isClosingBack = false;
  bool ShouldShake = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SetBlocking(bool blocking);
  void SwingOpen();
  void CloseBack();
  void Shake();
  void EndShake();
  /// One frame of a swing; true once it is over.
  bool Swing(float fromYaw, float toYaw);
  float openYaw() const { return FromDirection == direction::left ? -180 : 0; }

  float CurrentShakeDuration = 0;
  float CurrentDuration = 0;
  float zIndex = 6;
};
