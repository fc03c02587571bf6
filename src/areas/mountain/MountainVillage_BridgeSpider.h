#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class ActionModule;
class NPC;
class PhysicLine;
class SFX_Object;
class SpecialPlatform;
class Spider;
class TreeAutoWobble;
struct SpiderJump;

/// The spider in the tree by the broken bridge. A step on the branch brings it down, and a kick from the left sends
/// it over the gorge with a new bridge behind it. Before the story gets there, only its notice comes down.
class MountainVillage_BridgeSpider : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_BridgeSpider>& type);

  void Setup_OnlyShowPanel();
  void Setup_HasToRepairBridge();
  void Setup_HasRepairedBridge();
  void PanelFallFromTree();
  void SpiderFallFromTree();
  void KickSpiderBridge(NPC* kicker, engine::Vec2 point, engine::Vec2 kickDirection);
  /// It complains of every third kick.
  void OnSpiderKicked(NPC* kicker, engine::Vec2 point, engine::Vec2 kickDirection);

  engine::Ref<engine::Object> Wrapper_Spider, Wrapper_Panel;
  engine::Ref<SpecialPlatform> Tree_SpecialPlatform;
  engine::Ref<TreeAutoWobble> autoWobble;
  engine::Ref<engine::Transform> flyTarget;
  engine::Ref<Spider> NPC_Spider;
  engine::Ref<PhysicLine> Line_SpiderRope, Line_NormalBridge, Line_SpiderBridge, Line_PanelRope;
  engine::Ref<engine::Transform> Bridge_PinPos1, Bridge_PinPos2, jump_bezierPoint, jump_LandingPos;
  float jump_Duration = 0;
  engine::Ref<engine::ParticleSystem> jump_fartParticles;
  engine::AssetPtr<SFX_Object> SFX_SpiderKicked, jump_fartSFX;
  engine::Ref<ActionModule> Panel_actionModule;
  bool hasBeenRepaired = false;
  int SpiderKickCount = 0;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void ShowSpider(bool shown);
  engine::Sequence _Jump(SpiderJump jump);
};
