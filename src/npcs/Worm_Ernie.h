#pragma once

#include "characters/NPC.h"

class SFX_Object;
class SoftBody;

/// A jelly worm that slides where it is told, squelching. Every part of it can be stood on and kicked.
class Worm_Ernie : public NPC {
 public:
  static void Describe(engine::Type<Worm_Ernie>& type);

  void StartUp() override;
  void MoveStart_Walk(movementEnum prevState) override;
  using NPC::WalkTo;
  void WalkTo(engine::Vec2 position, direction forceDirection = direction::none) override;
  void BehaviorStart_StickTo(direction forceDirection = direction::none) override;
  void OnKicked(NPC* kicker, engine::Vec2 kickPosition, engine::Vec2 kickDirection) override;
  void OnSpeechStart() override;
  void OnSpeechEnd() override;

  engine::Ref<SoftBody> JelMesh;
  int refPointHeadIndex = 0;  ///< The point whose collider stands for the body.
  float maxVolume = 0.5f;
  float kickForce = 15;
  float soundInterval = 1;
  engine::AssetPtr<SFX_Object> SFX_Squelch;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnUpdate() override;
  void MakeKickable(engine::Body& body);
  void Squelch(float speed) const;
  void MoveMouthWithSpeed();

  float nextSound = 0;
};
