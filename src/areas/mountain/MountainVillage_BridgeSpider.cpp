/*
 * Sets up the spider and its bridge for the current point in the story, then reacts to steps on
 * the tree and to kicks. OnCreate picks one of three setups, and each subscribes only the handlers
 * it needs. While the bridge is to be repaired, the events form a chain: a step on the platform
 * drops the spider and enables its kick module, a kick from the left starts the jump, and the
 * landing leads into dialogue. Once the bridge is repaired, kicks only count towards a complaint.
 */
#include "areas/mountain/MountainVillage_BridgeSpider.h"

#include "areas/mountain/SpiderJump.h"
#include "characters/Bobo.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "geometry/plants/Trees.h"
#include "geometry/ropes/PhysicLine.h"
#include "npcs/Talkers.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;
using Bobolulu::Event::EventLines;
using Bobolulu::Event::OfferLine;
using Self = MountainVillage_BridgeSpider;

namespace {

// Must stay above the segments, which are built through it in order of declaration. Validate later
// checks everything added here.
EventLines lines;
const dialogueSegment Spider_Encounter = lines.Add("spiderHello");
const dialogueSegment Spider_AfterJump = lines.Add("spider_DoneBridge");
const dialogueSegment Spider_SecondEncounter = lines.Add("spider_TaskDone");
const dialogueSegment Spider_SecondEncounter_Kick = lines.Add("spider_KickAgain");

}  // namespace

void Self::Describe(Type<Self>& type) {
  // Last, since it breaks a bridge that must have been built.
  type.Order(Tier::Story)
      .Required("Wrapper_Spider", &Self::Wrapper_Spider)
      .Required("Wrapper_Panel", &Self::Wrapper_Panel)
      .Required("Tree_SpecialPlatform", &Self::Tree_SpecialPlatform)
      .Required("autoWobble", &Self::autoWobble)
      .Required("flyTarget", &Self::flyTarget)
      .Required("NPC_Spider", &Self::NPC_Spider)
      .Required("Line_SpiderRope", &Self::Line_SpiderRope)
      .Required("Line_NormalBridge", &Self::Line_NormalBridge)
      .Required("Line_SpiderBridge", &Self::Line_SpiderBridge)
      .Required("Line_PanelRope", &Self::Line_PanelRope)
      .Required("Bridge_PinPos1", &Self::Bridge_PinPos1)
      .Required("Bridge_PinPos2", &Self::Bridge_PinPos2)
      .Required("jump_bezierPoint", &Self::jump_bezierPoint)
      .Required("jump_LandingPos", &Self::jump_LandingPos)
      .Required("jump_Duration", &Self::jump_Duration)
      .Required("jump_fartParticles", &Self::jump_fartParticles)
      .Required("SFX_SpiderKicked", &Self::SFX_SpiderKicked)
      .Required("jump_fartSFX", &Self::jump_fartSFX)
      .Required("Panel_actionModule", &Self::Panel_actionModule);
}
ENGINE_COMPONENT(MountainVillage_BridgeSpider);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

// The story is read once, here, so a segment that changes later doesn't switch the setup of a
// running level.
void Self::OnCreate() {
  const int story = MainStory_Manager::S->CurrentSegment();
  if (story < Story::repairBridge) return Setup_OnlyShowPanel();
  story == Story::repairBridge ? Setup_HasToRepairBridge() : Setup_HasRepairedBridge();
}

// Exactly one of the two wrappers is active: the panel stands in for the spider until the story
// reaches the bridge.
void Self::ShowSpider(bool shown) {
  Wrapper_Spider->SetActive(shown);
  Wrapper_Panel->SetActive(!shown);
}

void Self::Setup_OnlyShowPanel() {
  ShowSpider(false);
  Tree_SpecialPlatform->ActivationEvent.Add(this, &Self::PanelFallFromTree);
}

void Self::PanelFallFromTree() {
  Line_PanelRope->Unfold();
  Panel_actionModule->Enable();
  // Unsubscribes itself, so later steps on the platform don't unfold the rope again.
  Tree_SpecialPlatform->ActivationEvent.Remove(this, &Self::PanelFallFromTree);
}

void Self::Setup_HasToRepairBridge() {
  ShowSpider(true);
  Tree_SpecialPlatform->ActivationEvent.Add(this, &Self::SpiderFallFromTree);
  // Subscribed already, though SpiderFallFromTree is what enables the kick module and lets the
  // spider talk.
  NPC_Spider->kickModule->Event_Kicked.Add(this, &Self::KickSpiderBridge);
  NPC_Spider->SetDialogues({Spider_Encounter});
  NPC_Spider->SetCanTalk(false);
  autoWobble->SetEnabled(true);
  Line_NormalBridge->Break(true);
}

// Runs as a handler in the repair setup, but is also called directly by Setup_HasRepairedBridge.
// There it was never subscribed, so the Remove below has nothing to take out.
void Self::SpiderFallFromTree() {
  Line_SpiderRope->Unfold();
  NPC_Spider->SetCanTalk(true);
  NPC_Spider->kickModule->SetEnabled(true);
  Tree_SpecialPlatform->ActivationEvent.Remove(this, &Self::SpiderFallFromTree);
  autoWobble->SetEnabled(false);
}

void Self::KickSpiderBridge(NPC* kicker, Vec2, Vec2) {
  // Only a kick from the left, or from the same x, counts: with the spider at x = 10, a kicker at
  // 9 sends it off and one at 11 does nothing. The kick module stays enabled after a wrong kick,
  // so another try is possible.
  if (kicker->bodyRb->position().x > NPC_Spider->bodyRb->position().x) return;
  const SpiderJump jump{NPC_Spider->bodyRb, Line_SpiderRope,  Line_SpiderBridge, Bridge_PinPos1,
                        Bridge_PinPos2,     jump_bezierPoint, jump_LandingPos,   jump_Duration};
  jump.TakeOff();
  // Further kicks are shut out before the sequence starts, so the jump can't be launched twice.
  NPC_Spider->kickModule->SetEnabled(false);
  NPC_Spider->Act(expressionEnum::surprised, 1, false);
  StartSequence(_Jump(jump));
}

// Takes the jump by value, because the caller's local is gone long before the flight ends. Bobo is
// the one held and spoken to, whoever the kicker was.
Sequence Self::_Jump(SpiderJump jump) {
  const Ref<Bobo> bobo = LevelSpecific::S->Bobo;
  bobo->BehaviorStart_StickTo(direction::right);
  NPC_Spider->SetCanTalk(false);
  jump_fartParticles->Play();
  GameManager::SoundSystem->PlayW_SFX(jump_fartSFX, NPC_Spider->bodyTransform);
  GameManager::SoundSystem->PlayW_SFX(SFX_SpiderKicked, NPC_Spider->bodyTransform);
  // Everything below waits for the landing. Until PlayerInput gives control back, Bobo stays in
  // the behaviour started above.
  co_await jump._Fly();

  jump_fartParticles->Stop();
  bobo->PlayerInput();
  NPC_Spider->StartDialogue({Spider_AfterJump}, bobo.get(), DialMove::None);
  NPC_Spider->bodyCollider->SetEnabled(false);
  OfferLine(*NPC_Spider, Spider_AfterJump);
  // Set at the very end, so it is still false while the spider is in the air.
  hasBeenRepaired = true;
}

// Reaches the state after the fall by calling its handler directly, without waiting for a step on
// the tree. The normal bridge isn't broken here but takes on the material of the spider's rope,
// and kicks go to OnSpiderKicked, so no jump can start.
void Self::Setup_HasRepairedBridge() {
  ShowSpider(true);
  SpiderFallFromTree();
  OfferLine(*NPC_Spider, Spider_SecondEncounter);
  NPC_Spider->kickModule->Event_Kicked.Add(this, &Self::OnSpiderKicked);
  Line_NormalBridge->SetMaterial(Line_SpiderRope->material);
  hasBeenRepaired = true;
}

void Self::OnSpiderKicked(NPC* kicker, Vec2, Vec2) {
  // Runs 1, 2, 0, so the third, sixth and ninth kicks get an answer.
  SpiderKickCount = (SpiderKickCount + 1) % 3;
  if (SpiderKickCount == 0) NPC_Spider->StartDialogue({Spider_SecondEncounter_Kick}, kicker, DialMove::None);
}
