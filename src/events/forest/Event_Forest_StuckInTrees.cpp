/*
 * Plays the forest chapter as one coroutine that takes the main story from segment to segment,
 * from a falling tree to the end of a giant robot. Each stage in EventsCoroutine runs if its
 * segment is current and finishes by starting the next, so play flows on through the following
 * checks, while a resumed game enters halfway. `hasBeenSetup` tells these two cases apart: the
 * first stage entered has to place the cast that earlier stages would have left in position. The
 * steps hand each other camera bounds, looping sounds and villagers, so one step often ends what
 * an earlier one began. Ending clears the cast and starts the disco event.
 */
#include "events/forest/Event_Forest_StuckInTrees.h"

#include <algorithm>

#include "areas/forest/ExplosivePineCone.h"
#include "areas/forest/Forest_Props.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/input/InputWorld.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/PathBase.h"
#include "services/util/Yields.h"
#include "world/breakables/UnlockByKick.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Forest_StuckInTrees;

namespace {

// Defined before the segments because each of them calls Add on it during initialisation, which
// follows the order of definition within the file.
EventLines lines;
const dialogueSegment dial_AfterFallTree = lines.Add("villagerInTree1");
const dialogueSegment dial_AfterFallTree2 = lines.Add("villagerInTree2");
const dialogueSegment dial_AfterFallTreeReminder = lines.Add("villagerInTreeReminder");
const dialogueSegment dial_villagerHelp1 = lines.Add("villagerHelp1");
const dialogueSegment dial_AfterFirstRotator = lines.Add("villagerTreeFound1");
const dialogueSegment dial_villagerBeforeRock1 = lines.Add("villagerBeforeRock1");
const dialogueSegment dial_villagerBeforeRock2 = lines.Add("villagerBeforeRock2");
const dialogueSegment dial_villagerAfterRock = lines.Add("villagerAfterRock1");
const dialogueSegment dial_villagerOneToGo1 = lines.Add("villagerOneToGo1");
const dialogueSegment dial_villagerOneToGo2 = lines.Add("villagerOneToGo2");
const dialogueSegment dial_villagerHelp2 = lines.Add("villagerHelp2");
const dialogueSegment dial_AfterSecondRotator = lines.Add("villagerTreeFound2");
const dialogueSegment dial_beforeVillage6_1 = lines.Add("villagerBeforeVillage6.1");

// BeforeVillage(7) gives "villagerBeforeVillage7". The keys are built when needed and are not
// added to `lines`, which is why Validate goes through them separately.
std::string BeforeVillage(int n) { return fmt::format("villagerBeforeVillage{}", n); }

constexpr float flightSeconds = 3.25f;
constexpr float bounceSeconds = 0.4f;
constexpr float fallToTheBlastSeconds = 2.1f;

}  // namespace

// The control point lies above the middle, raised by the full distance between the ends. From (0,
// 0) to (4, 0) it is (2, 4), and the curve itself peaks at half that height, at (2, 2), since a
// quadratic curve does not pass through its control point.
void Self::BezierJump::Set(Vec2 start, Vec2 end) {
  startpoint = start;
  endPoint = end;
  midPoint = start + (end - start) * 0.5f + Vec2(0, 1) * glm::distance(start, end);
}

Vec2 Self::BezierJump::GetPoint(float t) const { return Bezier(startpoint, midPoint, endPoint, t); }

// Clamping `t` means a step that runs past the end of its time lands on `b` and does not shoot
// beyond it.
Vec2 Self::Bezier(Vec2 a, Vec2 control, Vec2 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float u = 1 - t;
  return u * u * a + 2 * u * t * control + t * t * b;
}

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("VillagerInTree", &Self::VillagerInTree)
      .Required("VillagerResistance_1", &Self::VillagerResistance_1)
      .Required("VillagerResistance_2", &Self::VillagerResistance_2)
      .Required("VillagerResistance_3", &Self::VillagerResistance_3)
      .Required("FallingTree", &Self::FallingTree)
      .Field("TreeFallingDuration", &Self::TreeFallingDuration)
      .Required("TreeFall_Particles_Smoke", &Self::TreeFall_Particles_Smoke)
      .Required("TreeFall_Particles_Leaves", &Self::TreeFall_Particles_Leaves)
      .Required("FallTree_ShowVillagerPos", &Self::FallTree_ShowVillagerPos)
      .Required("RobotLookPoint", &Self::RobotLookPoint)
      .Required("GiantRobotAnimationWrapper", &Self::GiantRobotAnimationWrapper)
      .Required("GiantRobotDirector", &Self::GiantRobotDirector)
      .Required("GiantRobotCamBounds", &Self::GiantRobotCamBounds)
      .Required("Trigger_TreeFall", &Self::Trigger_TreeFall)
      .Required("Trigger_Help1", &Self::Trigger_Help1)
      .Required("Trigger_Help2", &Self::Trigger_Help2)
      .Required("Trigger_BeforeBoulder", &Self::Trigger_BeforeBoulder)
      .Required("Trigger_BeforeVillage", &Self::Trigger_BeforeVillage)
      .Required("NPC1_UBK", &Self::NPC1_UBK)
      .Required("NPC2_UBK", &Self::NPC2_UBK)
      .Required("CamBounds_Help1", &Self::CamBounds_Help1)
      .Required("CamBounds_Help2", &Self::CamBounds_Help2)
      .Required("CamBounds_Rotator1", &Self::CamBounds_Rotator1)
      .Required("CamBounds_Rotator2", &Self::CamBounds_Rotator2)
      .Required("CamBounds_BeforeBoulder1", &Self::CamBounds_BeforeBoulder1)
      .Required("CamBounds_BeforeBoulder2", &Self::CamBounds_BeforeBoulder2)
      .Required("CamBounds_Pinecone", &Self::CamBounds_Pinecone)
      .Required("CamBounds_VillagerGroupEnd", &Self::CamBounds_VillagerGroupEnd)
      .Required("CamBounds_VillagerGroupEndWithBobo", &Self::CamBounds_VillagerGroupEndWithBobo)
      .Required("CamBounds_RobotEnd", &Self::CamBounds_RobotEnd)
      .Required("CamBounds_EndRobotFocus", &Self::CamBounds_EndRobotFocus)
      .Required("CamBounds_Puzzle1", &Self::CamBounds_Puzzle1)
      .Required("CamBounds_Puzzle2", &Self::CamBounds_Puzzle2)
      .Required("BigStone", &Self::BigStone)
      .Required("PineCone", &Self::PineCone)
      .Required("PineConePath", &Self::PineConePath)
      .Field("PineconeCurve", &Self::PineconeCurve)
      .Field("PineconeMusicPitchCurve", &Self::PineconeMusicPitchCurve)
      .Field("PineconeCamBoundsInfluenceCurve", &Self::PineconeCamBoundsInfluenceCurve)
      .Required("Pos_NPCBeforeRock", &Self::Pos_NPCBeforeRock)
      .Required("Pos_BoboBeforeRock", &Self::Pos_BoboBeforeRock)
      .Required("BigBoulderLookTarget", &Self::BigBoulderLookTarget)
      .Required("Pos_NpcAfterRock", &Self::Pos_NpcAfterRock)
      .Required("EndPineCone", &Self::EndPineCone)
      .Required("GiantRobotEnd_Wrapper", &Self::GiantRobotEnd_Wrapper)
      .Required("CutTreeEnd_Wrapper", &Self::CutTreeEnd_Wrapper)
      .Required("GiantRobotEnd_Director", &Self::GiantRobotEnd_Director)
      .Required("Anim_GiantRobot_Idle", &Self::Anim_GiantRobot_Idle)
      .Required("Anim_GiantRobot_GetOut", &Self::Anim_GiantRobot_GetOut)
      .Required("SawParticles", &Self::SawParticles)
      .Required("End_AIHelper", &Self::End_AIHelper)
      .Required("Pos_End1", &Self::Pos_End1)
      .Required("Pos_End2", &Self::Pos_End2)
      .Required("Pos_End3", &Self::Pos_End3)
      .Required("Pos_EndBobo", &Self::Pos_EndBobo)
      .Required("Pos_PineConeToKick", &Self::Pos_PineConeToKick)
      .Required("BouncePos_NPC1", &Self::BouncePos_NPC1)
      .Required("BouncePos_NPC2", &Self::BouncePos_NPC2)
      .Required("BouncePos_NPC3", &Self::BouncePos_NPC3)
      .Required("Bp_1", &Self::Bp_1)
      .Required("Bp_2", &Self::Bp_2)
      .Required("Bp_3", &Self::Bp_3)
      .Required("Pos_PineconeExplosion", &Self::Pos_PineconeExplosion)
      .Required("Pos_Away", &Self::Pos_Away)
      .Required("GiantRobotEnd_LookTarget", &Self::GiantRobotEnd_LookTarget)
      .Required("Event_Disco", &Self::Event_Disco)
      .Required("SFX_TreeFall", &Self::SFX_TreeFall)
      .Required("SFX_TreeFallLeaves", &Self::SFX_TreeFallLeaves)
      .Required("SFX_RumbleTree", &Self::SFX_RumbleTree)
      .Required("SFX_PineconeThrow", &Self::SFX_PineconeThrow)
      .Required("SFX_PineconePitch", &Self::SFX_PineconePitch)
      .Required("SFX_PineconePop", &Self::SFX_PineconePop)
      .Required("SFX_BoulderExplode", &Self::SFX_BoulderExplode)
      .Required("SFX_BigNoise", &Self::SFX_BigNoise)
      .Required("SFX_PineconeKick", &Self::SFX_PineconeKick)
      .Required("SFX_HeadBounce1", &Self::SFX_HeadBounce1)
      .Required("SFX_HeadBounce2", &Self::SFX_HeadBounce2)
      .Required("SFX_HeadBounce3", &Self::SFX_HeadBounce3)
      .Required("SFX_RobotExplode", &Self::SFX_RobotExplode)
      .Required("las_endRobot_helix", &Self::las_endRobot_helix)
      .Required("las_endRobot_saw", &Self::las_endRobot_saw)
      .Field("rumble_treeFall", &Self::rumble_treeFall)
      .Field("rumble_boulderExplosion", &Self::rumble_boulderExplosion)
      .Field("rumble_robotExplode", &Self::rumble_robotExplode);
}
ENGINE_COMPONENT(Event_Forest_StuckInTrees);

void Self::Validate(Problems& problems) const {
  lines.Validate(object(), problems);
  for (int n = 1; n <= 14; ++n) dialogueSegment{BeforeVillage(n)}.Validate(object(), problems);
}

// The checks are separate `if` statements and not one chain, because each stage changes the
// current segment and the next check has to see that change.
Sequence Self::EventsCoroutine() {
  hasBeenSetup = false;
  const Ref<MainStory_Manager> story = MainStory_Manager::S;
  // Also takes in segments earlier than reachForest, so the tree scene plays for a story that has
  // not formally arrived there yet.
  if (story->CurrentSegment() <= Story::reachForest) {
    SetUpTheTreeFall();
    co_await _TheTreeFalls();
    co_await _TheVillagerInTheTree();
    co_await _TheRobotPassesBy();
    co_await Say(VillagerInTree, dial_AfterFallTree2, bobo, DialMove::None);
    // Undoes the AddTarget made in _TheTreeFalls, so the camera stops framing the villager once he
    // has finished talking.
    BoboCamera_SinglePlayer::S->RemoveTarget(VillagerInTree->bodyTransform);
    bobo->LookStopIntense(Ref<NPC>(VillagerInTree));
    VillagerInTree->LookStopIntense(Ref<NPC>(bobo));
    OfferLine(*VillagerInTree, dial_AfterFallTreeReminder);
    bobo->PlayerInput();
    story->StartNewSegment(Story::freeFirst);
  } else {
    // The robot has already walked past in this story. _TheRobotPassesBy removes the same two
    // objects when the scene is played, so later stages find them gone on either path.
    GiantRobotAnimationWrapper->Destroy();
    GiantRobotCamBounds->object().Destroy();
  }

  if (story->IsCurrent(Story::freeFirst)) {
    // False here only if the game resumed at this segment. After the tree scene, SetUpTheTreeFall
    // has already done this work.
    if (!hasBeenSetup) {
      VillagerResistance_3->Disable();
      CutTreeEnd_Wrapper->SetActive(false);
      hasBeenSetup = true;
    }
    co_await _FirstTree();
    story->StartNewSegment(Story::passBoulder);
  }

  if (story->IsCurrent(Story::passBoulder)) {
    if (!hasBeenSetup) {
      // Puts him where _FreedFromTheTree sends him at the end of the previous stage, since on a
      // resumed game that stage did not run.
      VillagerResistance_1->Teleport(Pos_NPCBeforeRock);
      VillagerResistance_3->Disable();
      CutTreeEnd_Wrapper->SetActive(false);
      hasBeenSetup = true;
    }
    co_await _BeforeTheBoulder();
    co_await _TheThrow();
    co_await _TheFlight();
    co_await _TheBlast();
    co_await _AfterTheBoulder();
    story->StartNewSegment(Story::freeSecond);
  } else if (story->CurrentSegment() > Story::passBoulder) {
    // Reached only when the boulder was passed before this run. If the stage has just been played,
    // the branch above was taken and both objects have already exploded.
    PineCone->object().Destroy();
    BigStone->object().Destroy();
  }

  if (story->IsCurrent(Story::freeSecond)) {
    if (!hasBeenSetup) {
      CutTreeEnd_Wrapper->SetActive(false);
      hasBeenSetup = true;
    }
    // Done on both paths. _AfterTheBoulder walks villager 1 off towards Pos_End3 and villager 3
    // towards Pos_End1, and this puts each at the mark of his own number.
    VillagerResistance_1->Teleport(Pos_End1);
    VillagerResistance_3->Teleport(Pos_End3);
    OfferLine(*VillagerResistance_1, dial_villagerOneToGo1);
    OfferLine(*VillagerResistance_3, dial_villagerOneToGo2);
    co_await Trigger_Help2->WaitUntilInside(Ref<NPC>(bobo));
    co_await _CallFromTheTree(CamBounds_Help2, VillagerResistance_2, dial_villagerHelp2, CamBounds_Puzzle2);
    co_await _FreedFromTheTree(NPC2_UBK, CamBounds_Rotator2, VillagerResistance_2, dial_AfterSecondRotator, Pos_End2,
                               CamBounds_Puzzle2);
    story->StartNewSegment(Story::stopSaw);
  }

  if (story->IsCurrent(Story::stopSaw)) {
    // All three need placing on a resumed game. When play flows on from the previous stage, two
    // were teleported at its start and the third was sent to Pos_End2 by _FreedFromTheTree.
    if (!hasBeenSetup) {
      VillagerResistance_2->Teleport(Pos_End2);
      VillagerResistance_1->Teleport(Pos_End1);
      VillagerResistance_3->Teleport(Pos_End3);
      CutTreeEnd_Wrapper->SetActive(false);
      hasBeenSetup = true;
    }
    co_await _TheRobotAtTheEdge();
    co_await _TheThreeArgue();
    co_await _TheConeComesDown();
    co_await _TheBounces();
    co_await _TheRobotFalls();
    co_await _TheArgument();
    co_await _TheThreeLeave();
    story->StartNewSegment(Story::findClub);
  }
  Ending();
}

// The falling tree.

void Self::SetUpTheTreeFall() {
  VillagerResistance_3->Disable();
  FallingTree->SetAngle(0);
  CutTreeEnd_Wrapper->SetActive(false);
  hasBeenSetup = true;
}

Sequence Self::_TheTreeFalls() {
  co_await Trigger_TreeFall->WaitUntilInside(Ref<NPC>(bobo));
  bobo->LookIntenselyAt(Ref<NPC>(VillagerInTree));
  const Ref<BoboCamera> camera = LevelSpecific::S->BoboCam;
  camera->StartShake(1);
  // The sound and the vibration loop until told to stop, so both handles are kept and ended when
  // the tree lands.
  SP_Rumble = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_RumbleTree, FallingTree->transform().position2());
  RI_TreeFall = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_treeFall);
  bobo->BehaviorStart_StickTo(direction::right);

  // The curve is t to the fifth power, so the tree barely leans at first and then crashes down:
  // halfway through the time it stands at about 3 degrees out of 90.
  co_await Over(TreeFallingDuration, [this](float t) { FallingTree->MoveAngle(Ease::InQuint(t) * 90); });
  FallingTree->MoveAngle(90);

  SurpriseHop(*bobo, 3);
  bobo->FX_Shake(0.075f, 0.075f, 0.5f);
  // The handles are tested because starting the sound or the vibration may have given nothing
  // back.
  if (SP_Rumble) SP_Rumble->Stop();
  if (RI_TreeFall) RI_TreeFall->Stop();
  GameManager::SoundSystem->PlayW_SFX(SFX_TreeFall, TreeFall_Particles_Leaves->transform().position2());
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_boulderExplosion, 0.1f);
  TreeFall_Particles_Leaves->Play();
  TreeFall_Particles_Smoke->Play();
  camera->StopShake();
  camera->Shake(0.25f, 5);
  BoboCamera_SinglePlayer::S->AddTarget(VillagerInTree->bodyTransform);
  co_await Yields::WaitForASec;
}

Sequence Self::_TheVillagerInTheTree() {
  GameManager::SoundSystem->PlayW_SFX(SFX_TreeFallLeaves, TreeFall_Particles_Leaves->transform().position2());
  const Ref<Body> body = VillagerInTree->bodyRb;
  const Vec2 from = body->position();
  const Vec2 to = FallTree_ShowVillagerPos->position2();
  const float start = Time::now();
  while (Time::now() - start < 0.75f) {
    // OutBack runs past 1 before it settles. The clamp cuts that off, so the villager reaches his
    // mark early and waits there without overshooting.
    const float t = std::clamp(Ease::OutBack((Time::now() - start) / 0.75f), 0.f, 1.f);
    body->MovePosition(from + (to - from) * t);
    co_await NextPhysicsStep;
  }
  // The loop ends on time and not on position, so its last step can stop short of the target. This
  // closes the gap.
  body->SetPosition(to);
  co_await Yields::WaitForAQuarterSec;
  VillagerInTree->FX_Shake(0.075f, 0.075f, 0.4f);
  co_await Say(VillagerInTree, dial_AfterFallTree, bobo, DialMove::NoneAndNoDirection);
  co_await Yields::WaitForAQuarterSec;
}

Sequence Self::_TheRobotPassesBy() {
  bobo->LookIntenselyAt(RobotLookPoint);
  VillagerInTree->LookIntenselyAt(RobotLookPoint);
  GiantRobotDirector->Play();
  // The timeline is already running while the view fades in over a second, and the wait that
  // follows covers whatever is left of it.
  co_await _RampUp(GiantRobotCamBounds);
  co_await WaitWhile([this] { return GiantRobotDirector->playing(); });
  GiantRobotAnimationWrapper->Destroy();
  bobo->LookIntenselyAt(Ref<NPC>(VillagerInTree));
  VillagerInTree->LookIntenselyAt(Ref<NPC>(bobo));
  co_await _RampDown(GiantRobotCamBounds);
  GiantRobotCamBounds->Influence = 0;
  GiantRobotCamBounds->object().Destroy();
}

// The two trees.

Sequence Self::_FirstTree() {
  // He is removed only when he is out of view, so the player does not see him vanish. If he is
  // already off screen, this passes at once.
  co_await WaitWhile([this] { return VillagerInTree->bodyRenderer->isVisible(); });
  VillagerInTree->object().Destroy();
  co_await Trigger_Help1->WaitUntilInside(Ref<NPC>(bobo));
  co_await _CallFromTheTree(CamBounds_Help1, VillagerResistance_1, dial_villagerHelp1, CamBounds_Puzzle1);
  co_await _FreedFromTheTree(NPC1_UBK, CamBounds_Rotator1, VillagerResistance_1, dial_AfterFirstRotator,
                             Pos_NPCBeforeRock, CamBounds_Puzzle1);
}

// Holds the player's character still while the view moves to the trapped villager and back. The
// puzzle view switched on at the end stays active until _FreedFromTheTree destroys it, so both
// calls for a tree have to be given the same one.
Sequence Self::_CallFromTheTree(Ref<CamBounds> view, Ref<Villager> caller, dialogueSegment line,
                                Ref<Object> puzzleView) {
  bobo->BehaviorStart_StickTo(direction::none);
  co_await _RampUp(view);
  co_await Yields::WaitForASemiSec;
  co_await Say(caller, line, bobo, DialMove::None);
  co_await Yields::WaitForASemiSec;
  co_await _RampDown(view);
  puzzleView->SetActive(true);
  bobo->PlayerInput();
}

// Waits for the player to break the tree, then plays the thanks and sends the villager ahead.
// `goal` serves as both the walk's target and the teleport's, so he ends up there even if he
// leaves the screen long before arriving.
Sequence Self::_FreedFromTheTree(Ref<UnlockByKick> tree, Ref<CamBounds> view, Ref<Villager> freed, dialogueSegment line,
                                 Ref<Transform> goal, Ref<Object> puzzleView) {
  co_await WaitUntil([tree] { return tree->activated; });
  view->ForceRegister();
  bobo->BehaviorStart_StickToWithOrientation(freed->bodyTransform);
  bobo->LookIntenselyAt(Ref<NPC>(freed));
  co_await WaitWhile([tree] { return tree->isAnimating; });

  co_await Say(freed, line, bobo, DialMove::Talker);
  freed->WalkTo(goal);
  // Lasts while the villager is to the left of the player's character. With the villager at x 4
  // and the player at x 6 it holds until he has drawn level, and only then does the player's
  // character turn right to watch him go.
  co_await WaitWhile([this, freed] { return freed->bodyTransform->position().x < bobo->bodyTransform->position().x; });
  bobo->BehaviorStart_StickTo(direction::right);
  co_await _OffScreenTeleport(freed, goal);
  co_await Yields::WaitForASec;

  view->ForceUnregister();
  puzzleView->Destroy();
  bobo->LookStopIntense();
  bobo->PlayerInput();
}

// The boulder.

Sequence Self::_BeforeTheBoulder() {
  const Ref<Villager> r1 = VillagerResistance_1;
  r1->LookIntenselyAt(BigBoulderLookTarget);
  co_await Trigger_BeforeBoulder->WaitUntilInside(Ref<NPC>(bobo));
  CamBounds_BeforeBoulder1->ForceRegister();
  bobo->WalkTo(Pos_BoboBeforeRock, direction::right);
  co_await Arrival(bobo);
  co_await WaitUntil([this] { return bobo->state_Movement() == NPC::movementEnum::Walk; });

  co_await Say(r1, dial_villagerBeforeRock1, bobo, DialMove::None);
  r1->LookIntenselyAt(BigBoulderLookTarget);
  r1->BehaviorStart_StickToWithOrientation(BigBoulderLookTarget);
  // The new view is registered before the old one is dropped, so there is no moment between the
  // two without bounds.
  CamBounds_BeforeBoulder2->ForceRegister();
  CamBounds_BeforeBoulder1->ForceUnregister();
  co_await Yields::WaitFor2Secs;

  const Ref<Villager> r3 = VillagerResistance_3;
  // Each setup that can lead here disabled him, which keeps him out of the scene until this
  // entrance.
  r3->Enable();
  r1->LookIntenselyAt(Ref<NPC>(r3));
  SurpriseHop(*r1, 1);
  co_await Say(r3, dial_villagerBeforeRock2, bobo, DialMove::None);
}

Sequence Self::_TheThrow() {
  const Ref<Transform> mesh = PineCone->meshTransform;
  bobo->LookIntenselyAt(mesh);
  VillagerResistance_1->LookIntenselyAt(mesh);
  PineCone->object().SetActive(true);
  // Kinematic, so the physics does not pull on the cone while _TheFlight moves it along its path.
  PineCone->rb->SetType(BodyType::Kinematic);
  // Stays set through the whole flight, although nobody speaks, and is cleared in _TheBlast. A
  // step added between the two runs with it on.
  GameManager::dialogueIsPlaying = true;
  GameManager::SoundSystem->PlayW_SFX(SFX_PineconeThrow, mesh);
  // Reuses the handle that held the tree's rumble, which was stopped when the tree landed.
  // _TheFlight stops this loop as the cone arrives.
  SP_Rumble = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_PineconePitch, mesh);
  CamBounds_BeforeBoulder2->ForceUnregister();
  // Nothing is awaited here. This statement is what makes the function a coroutine, so that it can
  // be awaited like the steps around it.
  co_return;
}

Sequence Self::_TheFlight() {
  const Ref<BoboCamera_SinglePlayer> camera = BoboCamera_SinglePlayer::S;
  // Kept so that the usual framing can be put back after the flight.
  const Vec3 offsetBefore = camera->offset;
  camera->offset = Vec3(0, -1, 0);
  camera->TargetToFollow = &CamBounds_BeforeBoulder2->transform();
  camera->sizeOnStart = camera->camComp->orthographicSize;
  // Zeroed before registering, so the new view has no pull at first and the curve in the loop
  // brings it in.
  CamBounds_Pinecone->Influence = 0;
  CamBounds_Pinecone->ForceRegister();

  const Ref<Body> cone = PineCone->rb;
  const float start = Time::now();
  while (Time::now() - start <= flightSeconds) {
    const float t = std::clamp((Time::now() - start) / flightSeconds, 0.f, 1.f);
    CamBounds_Pinecone->Influence = PineconeCamBoundsInfluenceCurve.Evaluate(t);
    GameManager::SoundSystem->SetMusicPitch(PineconeMusicPitchCurve.Evaluate(t));
    // One eased value drives both spin and travel, so they stay in step: at 0.5 the cone has
    // turned 360 degrees and is at the path's 0.5 point, whatever the clock says.
    const float u = PineconeCurve.Evaluate(t);
    cone->MoveAngle(u * -720);
    cone->MovePosition(PineConePath->GetPoint(u));
    co_await NextPhysicsStep;
  }

  if (SP_Rumble) SP_Rumble->Stop();
  GameManager::SoundSystem->PlayW_SFX(SFX_PineconePop, PineCone->meshTransform->position2());
  // The loop may finish just short of the end, so angle and position are set outright. Two full
  // turns leave the cone looking as it did at the start.
  cone->SetAngle(-720);
  cone->SetPosition(PineConePath->GetPoint(1));
  // The curve has been bending the music's pitch during the flight, and without this the last
  // value would stay on for the rest of the level.
  GameManager::SoundSystem->SetMusicPitch(1);
  camera->ResetToDefaultBobo();
  // Lowered to follow the cone; the rest of the forest is framed as usual.
  camera->offset = offsetBefore;
  CamBounds_BeforeBoulder2->ForceRegister();
  co_await Yields::WaitForASec;
}

Sequence Self::_TheBlast() {
  GameManager::SoundSystem->PlayW_SFX(SFX_BoulderExplode, PineCone->meshTransform->position2());
  PineCone->Explode();
  BigStone->Explode();
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_boulderExplosion, 0.15f);
  LevelSpecific::S->BoboCam->Shake(0.2f, 2);
  GameManager::dialogueIsPlaying = false;
  for (const Ref<NPC> witness : {Ref<NPC>(VillagerResistance_1), Ref<NPC>(bobo)}) {
    SurpriseHop(*witness, 1);
    witness->FX_Shake(0.075f, 0.075f, 0.5f);
  }
  // Starts walking without being waited for. _AfterTheBoulder picks him up once he comes into
  // view.
  VillagerResistance_3->WalkTo(Pos_NpcAfterRock, direction::right);
  co_await Yields::WaitForASec;
}

Sequence Self::_AfterTheBoulder() {
  const Ref<Villager> r1 = VillagerResistance_1, r3 = VillagerResistance_3;
  // Keeps him from speaking before the player can see him.
  co_await WaitUntil([r3] { return r3->bodyRenderer->isVisible(); });
  for (const Ref<NPC> listener : {Ref<NPC>(bobo), Ref<NPC>(r1)}) {
    listener->LookIntenselyAt(Ref<NPC>(r3));
    listener->BehaviorStart_StickToWithOrientation(r3->bodyTransform);
  }
  co_await Say(r3, dial_villagerAfterRock, bobo, DialMove::Talker);

  bobo->LookIntenselyAt(Ref<NPC>(r3));
  r1->LookStopIntense();
  r3->LookStopIntense();
  r3->WalkTo(Pos_End1, direction::right);
  r1->WalkTo(Pos_End3, direction::right);
  // Both have to be out of sight before control returns. The order of the two waits does not
  // matter, as the second passes at once if that villager has already gone.
  co_await WhileOnScreen(r1);
  co_await WhileOnScreen(r3);
  bobo->LookStopIntense();
  bobo->PlayerInput();
  // Drops the bounds that _TheFlight registered for the cone and the boulder, which no step
  // unregisters by itself.
  LevelSpecific::S->BoboCam->ClearCamBounds();
}

// The robot at the village's edge.

Sequence Self::_TheRobotAtTheEdge() {
  co_await Trigger_BeforeVillage->WaitUntilInside(Ref<NPC>(bobo));
  // The saw stays within earshot off screen.
  las_endRobot_saw->clampedVolumeDown = std::min(las_endRobot_saw->audioSource->volume, 0.1f);
  // Switched on after the limit is stored. A source at volume 0.5 gets a limit of 0.1, while one
  // at 0.05 keeps 0.05 and is not made louder.
  las_endRobot_saw->clamp_volumeDown = true;
  bobo->BehaviorStart_StickTo(direction::right);
  bobo->LookIntenselyAt(Ref<NPC>(VillagerResistance_1));
  CamBounds_VillagerGroupEnd->ForceRegister();
  co_await Yields::WaitForASemiSec;

  const Ref<Villager> r1 = VillagerResistance_1, r2 = VillagerResistance_2, r3 = VillagerResistance_3;
  r3->BehaviorStart_StickToWithOrientation(r2->bodyTransform);
  for (const Ref<Villager> v : {r1, r2}) {
    v->BehaviorStart_StickToWithOrientation(r3->bodyTransform);
    v->LookIntenselyAt(Ref<NPC>(r3));
  }
  co_await Say(r3, BeforeVillage(1), r1, DialMove::NoneAndNoDirection);

  GameManager::SoundSystem->PlayW_SFX(SFX_BigNoise);
  // Keeps shaking past the end of this step. _TheThreeArgue stops it as its first action.
  LevelSpecific::S->BoboCam->StartShake(0.2f);
  for (const Ref<Villager> v : {r1, r2, r3}) {
    v->LookStopIntense();
    SurpriseHop(*v, 1.5f);
    v->BehaviorStart_StickToWithOrientation(GiantRobotEnd_LookTarget);
  }
  co_await Yields::WaitForASec;
}

Sequence Self::_TheThreeArgue() {
  const Ref<Villager> r1 = VillagerResistance_1, r2 = VillagerResistance_2, r3 = VillagerResistance_3;
  LevelSpecific::S->BoboCam->StopShake();
  co_await Say(r2, BeforeVillage(2), r1, DialMove::None);
  for (const Ref<Villager> v : {r1, r2, r3}) v->LookIntenselyAt(GiantRobotEnd_LookTarget);
  CamBounds_RobotEnd->ForceRegister();
  CamBounds_VillagerGroupEnd->ForceUnregister();
  SawParticles->Play();
  // The idle animation loops through the whole conversation, until _TheRobotFalls plays another
  // one on the same director.
  GiantRobotEnd_Director->Play(Anim_GiantRobot_Idle, TimelinePlayer::Wrap::loop);
  co_await Yields::WaitFor2Secs;

  co_await Say(r2, BeforeVillage(3), r1, DialMove::NoneAndNoDirection);
  co_await Yields::WaitForASec;
  CamBounds_VillagerGroupEnd->ForceRegister();
  CamBounds_RobotEnd->ForceUnregister();
  co_await Yields::WaitForASec;

  r1->LookIntenselyAt(Ref<NPC>(r3));
  r2->LookIntenselyAt(Ref<NPC>(r3));
  r3->LookIntenselyAt(Ref<NPC>(r1));
  r1->BehaviorStart_StickToWithOrientation(r3->bodyTransform);
  r2->BehaviorStart_StickToWithOrientation(r3->bodyTransform);
  co_await Say(r2, BeforeVillage(4), r3, DialMove::None);
  co_await Yields::WaitForASemiSec;
  co_await Say(r3, BeforeVillage(5), r2, DialMove::None);

  bobo->LookIntenselyAt(Ref<NPC>(r3));
  for (const Ref<Villager> v : {r1, r2, r3}) {
    v->LookIntenselyAt(Ref<NPC>(bobo));
    v->BehaviorStart_StickToWithOrientation(bobo->bodyTransform);
  }
  co_await Yields::WaitForASemiSec;
  co_await Say(r3, BeforeVillage(6), bobo, DialMove::None);

  CamBounds_VillagerGroupEndWithBobo->ForceRegister();
  CamBounds_VillagerGroupEnd->ForceUnregister();
  // Waits until the camera holds the whole character, legs included, so that his walk to the group
  // is seen from its start.
  co_await WaitUntil([this] { return LevelSpecific::S->BoboCam->Contains(bobo->BoundsWithLegs()); });
  co_await Yields::WaitForASec;
  bobo->WalkTo(Pos_EndBobo, direction::right);
  co_await Arrival(bobo);
  co_await Say(r3, dial_beforeVillage6_1, bobo, DialMove::None);
}

Sequence Self::_TheConeComesDown() {
  const Ref<ExplosivePineCone> cone = EndPineCone;
  const Ref<Villager> r3 = VillagerResistance_3;
  // Off while the cone leaves the villager's body, so the two do not collide. It comes back on
  // after landing, when the cone has to be there for the kick.
  cone->collido->SetEnabled(false);
  cone->rb->SetType(BodyType::Kinematic);
  const Vec2 from = r3->bodyRb->position();
  cone->transform().SetPosition(Vec3(from, 0));
  cone->object().SetActive(true);
  const BezierJump jump(from, Pos_PineConeToKick->position2());
  const float start = Time::now();
  while (Time::now() - start < 0.4f) {
    const float t = (Time::now() - start) / 0.4f;
    // The start is read again on each step, so the arc stays attached to the villager if he
    // shifts, while the control point and the landing spot stay fixed. After 0.2 of the 0.4
    // seconds `t` is 0.5.
    cone->rb->MovePosition(Bezier(r3->bodyRb->position(), jump.midPoint, Pos_PineConeToKick->position2(), t));
    co_await NextPhysicsStep;
  }
  cone->rb->SetPosition(Pos_PineConeToKick->position2());
  cone->collido->SetEnabled(true);

  // The player kicks it; a kick that misses or is refused is tried again until it lands.
  const InputPlayer& input = GameManager::players(0);
  // The scene rests here until the player presses the button. The press only sets things off, and
  // the call below carries the kick through.
  co_await WaitUntil([&input] { return input.GetButtonDown(InputWorld::Action); });
  const Ref<KickModule> km = cone->km;
  co_await KickUntilItCounts(bobo, km, [km] { return km->kickedCount; });
}

// From here to the blast the cone is moved entirely by script: three timed hops from head to head,
// then a straight fall to the explosion point. Its collider stays off throughout, so nothing on
// the way can stop it.
Sequence Self::_TheBounces() {
  const Ref<ExplosivePineCone> cone = EndPineCone;
  GameManager::SoundSystem->PlayW_SFX(SFX_PineconeKick, cone->meshTransform->position2());
  cone->collido->SetEnabled(false);
  Vec3 deep = cone->transform().position();
  deep.z = -5;
  cone->transform().SetPosition(deep);

  struct Hop {
    Ref<Transform> from, control, to;
    float angle;
    Ref<Villager> head;
    AssetPtr<SFX_Object> sound;
  };
  // Each hop starts where the one before it ended and turns the cone a further 90 degrees, so path
  // and spin join up. The numbering runs in opposite directions: BouncePos_NPC1 goes with
  // VillagerResistance_3, and BouncePos_NPC3 with VillagerResistance_1.
  const Hop hops[] = {{Pos_PineConeToKick, Bp_1, BouncePos_NPC1, -90, VillagerResistance_3, SFX_HeadBounce1},
                      {BouncePos_NPC1, Bp_2, BouncePos_NPC2, -180, VillagerResistance_2, SFX_HeadBounce2},
                      {BouncePos_NPC2, Bp_3, BouncePos_NPC3, -270, VillagerResistance_1, SFX_HeadBounce3}};
  for (const Hop& hop : hops) {
    co_await _Bounce(hop.from->position2(), hop.control->position2(), hop.to->position2(), hop.angle);
    hop.head->Dab();
    hop.head->autoJuicer->Launch_Wiggle(0.2f, 0.2f, 1, 0.5f, AutoJuicer::EasingTypes::LINEAR);
    hop.head->Act(expressionEnum::surprised, 0.25f);
    GameManager::SoundSystem->PlayW_SFX(hop.sound, cone->meshTransform->position2());
  }

  CamBounds_EndRobotFocus->ForceRegister();
  CamBounds_VillagerGroupEndWithBobo->ForceUnregister();
  const Vec2 from = BouncePos_NPC3->position2(), to = Pos_PineconeExplosion->position2();
  const float start = Time::now();
  while (Time::now() - start < fallToTheBlastSeconds) {
    const float t = std::clamp((Time::now() - start) / fallToTheBlastSeconds, 0.f, 1.f);
    cone->rb->MovePosition(from + (to - from) * t);
    // Turns 5 degrees per physics step and not per second, so 100 steps make 500 degrees and the
    // spin rate follows the step rate, unlike the timed turns in _Bounce.
    cone->rb->MoveAngle(cone->rb->angle() - 5);
    co_await NextPhysicsStep;
  }
}

Sequence Self::_Bounce(Vec2 from, Vec2 control, Vec2 to, float targetAngle) {
  const Ref<Body> cone = EndPineCone->rb;
  // Taken from the body, so a hop turns on from wherever the cone is. In the second hop it goes
  // from -90 to -180 and stands at -135 after 0.2 seconds.
  const float r0 = cone->angle();
  const float start = Time::now();
  while (Time::now() - start < bounceSeconds) {
    const float t = (Time::now() - start) / bounceSeconds;
    cone->MovePosition(Bezier(from, control, to, t));
    cone->MoveAngle(r0 + (targetAngle - r0) * std::clamp(t, 0.f, 1.f));
    co_await NextPhysicsStep;
  }
  cone->MovePosition(to);
  cone->MoveAngle(targetAngle);
  // Gives the final move a physics step to take effect, because the next hop reads the body's
  // angle as its starting value.
  co_await NextPhysicsStep;
}

Sequence Self::_TheRobotFalls() {
  las_endRobot_saw->Stop(true);
  EndPineCone->Explode();
  SawParticles->Stop();
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_robotExplode, 0.15f);
  GameManager::SoundSystem->PlayW_SFX(SFX_RobotExplode);
  GiantRobotEnd_Director->Play(Anim_GiantRobot_GetOut, TimelinePlayer::Wrap::hold);
  // Read after Play, so the duration is that of the animation just started. The wait goes by the
  // clock because this animation is held at its end, and a wait on playing() would depend on a
  // held timeline counting as finished.
  const float timeOnEnd = Time::now() + GiantRobotEnd_Director->duration();
  co_await WaitUntil([timeOnEnd] { return Time::now() >= timeOnEnd; });

  // The stump was hidden by whichever setup ran first. It appears only once the robot's animation
  // is over.
  CutTreeEnd_Wrapper->SetActive(true);
  las_endRobot_helix->Stop(false);
  co_await Yields::WaitForASec;
  GiantRobotEnd_Wrapper->Destroy();
  CamBounds_VillagerGroupEndWithBobo->ForceRegister();
  CamBounds_EndRobotFocus->object().Destroy();
  co_await Yields::WaitForASec;
}

Sequence Self::_TheArgument() {
  const Ref<Villager> r1 = VillagerResistance_1, r2 = VillagerResistance_2, r3 = VillagerResistance_3;
  co_await Say(r3, BeforeVillage(7), bobo, DialMove::None);
  co_await Yields::WaitForASec;
  r3->LookIntenselyAt(Ref<NPC>(r1));
  r3->BehaviorStart_StickToWithOrientation(r1->bodyTransform);

  struct Exchange {
    Ref<Villager> lookedAt, talker, listener;
    int line;
  };
  const Exchange exchanges[] = {{r1, r1, r3, 8}, {r3, r3, r1, 9}, {r1, r1, r3, 10}, {r3, r3, r1, 11}};
  for (const Exchange& e : exchanges) {
    r2->BehaviorStart_StickToWithOrientation(e.lookedAt->bodyTransform);
    r2->LookIntenselyAt(Ref<NPC>(e.lookedAt));
    co_await Say(e.talker, BeforeVillage(e.line), e.listener, DialMove::None);
  }
  co_await Yields::WaitForASec;
  co_await Say(r2, BeforeVillage(12), r3, DialMove::None);
  co_await Yields::WaitForASec;
  co_await Say(r3, BeforeVillage(13), r2, DialMove::None);

  for (const Ref<Villager> v : {r1, r2, r3}) {
    v->LookIntenselyAt(Ref<NPC>(bobo));
    v->BehaviorStart_StickToWithOrientation(bobo->bodyTransform);
  }
  co_await Say(r3, BeforeVillage(14), bobo, DialMove::Listener);
}

Sequence Self::_TheThreeLeave() {
  const Ref<Villager> r1 = VillagerResistance_1, r2 = VillagerResistance_2, r3 = VillagerResistance_3;
  bobo->BehaviorStart_StickTo(direction::right);
  // Enabled just for the departure and destroyed once all three are out of sight.
  End_AIHelper->SetEnabled(true);
  for (const Ref<Villager> v : {r1, r2, r3}) v->LookStopIntense();
  r1->WalkTo(Pos_Away, direction::right);
  // They leave in a chain: villager 1 leads, 2 follows him and 3 follows 2. Only the leader needs
  // a destination.
  r2->BehaviorStart_Follow(r1.get());
  r3->BehaviorStart_Follow(r2.get());
  CamBounds_VillagerGroupEndWithBobo->DestroyComponent();
  co_await WhileOnScreen(r3);
  co_await WhileOnScreen(r2);
  co_await WhileOnScreen(r1);
  bobo->LookStopIntense();
  End_AIHelper->object().Destroy();
  bobo->PlayerInput();
}

// Runs on each path through EventsCoroutine, including a game resumed after the whole chapter,
// where it is the only cleanup. The disco event starts in either case.
void Self::Ending() {
  for (const Ref<Villager> v : {VillagerResistance_1, VillagerResistance_2, VillagerResistance_3})
    if (v) v->object().Destroy();
  // True when no stage was played this time, so the views and the robot are still in the scene.
  // After a played ending, _TheRobotFalls and _TheThreeLeave have already destroyed the robot and
  // the helper, and they must not be destroyed twice.
  if (!hasBeenSetup) {
    for (const Ref<CamBounds> bounds :
         {CamBounds_BeforeBoulder1, CamBounds_BeforeBoulder2, CamBounds_EndRobotFocus, CamBounds_Help1, CamBounds_Help2,
          CamBounds_RobotEnd, CamBounds_VillagerGroupEnd, CamBounds_VillagerGroupEndWithBobo})
      if (bounds) bounds->object().Destroy();
    GiantRobotEnd_Wrapper->Destroy();
    End_AIHelper->object().Destroy();
  }
  Event_Disco->StartEvent();
}

// The small steps.

Sequence Self::_RampUp(Ref<CamBounds> bounds) {
  // This function is not a coroutine, so the view is registered and set to zero at the call
  // itself. Only the fade over one second is left to await.
  bounds->ForceRegister();
  bounds->Influence = 0;
  return Over(1, [bounds](float t) { bounds->Influence = t; });
}

// A coroutine, unlike _RampUp, because the view may be dropped only after the fade has finished.
// Dropping it earlier would cut the camera loose at full influence.
Sequence Self::_RampDown(Ref<CamBounds> bounds) {
  co_await Over(1, [bounds](float t) { bounds->Influence = 1 - t; });
  bounds->ForceUnregister();
}

// Moves the villager once the player can no longer see him, so the jump in position goes
// unnoticed.
Sequence Self::_OffScreenTeleport(Ref<Villager> villager, Ref<Transform> to) {
  co_await WhileOnScreen(villager);
  villager->Teleport(to, true, true);
}

// Finishes as soon as the character is out of sight, so awaiting it means waiting for as long as
// he can be seen.
WaitUntil Self::WhileOnScreen(Ref<TwoLeggedNPC> character) { return OutOfSight(character); }

// Takes the base type, so the same reaction serves the player's character and the villagers. The
// height sets the strength: 1 for the blast, 3 for the falling tree.
void Self::SurpriseHop(NPC& character, float height) {
  character.Act(expressionEnum::surprised, 0.5f);
  character.Jump(height, false, NPC::movementEnum::None);
}
