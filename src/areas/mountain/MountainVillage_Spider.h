#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class ActionModule;
class KickModule;
class NewFace;
class NPC;
class PhysicLine;
class SFX_Object;
class Spider;
struct SpiderJump;

/// A spider with no part in the story: it drops when a player comes near, and a kick from the left makes a bridge.
class MountainVillage_Spider : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_Spider>& type);

  void BreakRope(NPC* kicker);

  engine::Ref<KickModule> kickM;
  engine::Ref<PhysicLine> SpiderRope, SpiderBridge;
  engine::Ref<NewFace> SpiderFace;
  engine::Ref<Spider> spider;
  engine::Ref<engine::Object> spiderObj;
  engine::Ref<engine::Transform> pin1Pos, pin2Pos, bezierPoint, landingPosition;
  float jumpDuration = 0;
  engine::Ref<engine::ParticleSystem> SpiderFart;
  engine::AssetPtr<SFX_Object> SpiderFartSFX;
  bool alreadyThere = false;
  bool IsDone = false;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Sequence _Jump(SpiderJump jump);
};

/// One that only drops by to be talked to.
class MountainVillage_SpiderAway : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_SpiderAway>& type);

  engine::Ref<PhysicLine> rope;
  engine::Ref<ActionModule> actionMod;
  bool alreadyThere = false;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
