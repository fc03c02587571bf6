/*
 * Declares one long scripted scene as a class whose public references are its cast, places,
 * cameras and sounds, and whose private methods are its steps. EventsCoroutine is the entry point,
 * overriding the base class. The steps are Sequences grouped by place, so a caller can await one
 * before starting the next, while camera ramps, teleports and bounces are separate helpers.
 * BezierJump and Bezier supply the curve arithmetic and need nothing from the event itself.
 */
#pragma once

#include <memory>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "events/EventScript.h"
#include "progress/dialogue/dialogueSegment.h"
#include "services/sound/SoundSystem.h"

namespace engine {
// Names are enough for these types because the class holds them through Ref, AssetPtr or
// shared_ptr, or mentions them in signatures. Curve is held by value, so its header has to be
// included.
class Body;
class Collider;
class ParticleSystem;
class Timeline;
class TimelinePlayer;
}  // namespace engine

namespace Bobolulu::Rumble {
class RumbleInstance;
}
namespace Bobolulu::Event {
class EventTrigger;
}

class Bobo;
class CamBounds;
class ExplosivePineCone;
class Forest_BigStone;
class LoopingAudioSource;
class NPC;
class PathBase;
class RumbleAsset;
class SFX_Object;
class TwoLeggedNPC;
class UnlockByKick;
class Villager;

/// The arrival in the forest: a falling tree, two members of the resistance freed from trees, a boulder blown away
/// and the sawing robot at the village's edge brought down by a pine cone bounced off three heads.
class Event_Forest_StuckInTrees : public Bobolulu::Event::EventScript {
 public:
  /// A jump between two points: halfway, raised by their distance.
  struct BezierJump {
    BezierJump() = default;
    BezierJump(engine::Vec2 start, engine::Vec2 end) { Set(start, end); }
    void Set(engine::Vec2 start, engine::Vec2 end);
    // The control point pulls a quadratic Bezier without lying on it. From (0,0) to (4,0) with a
    // midpoint of (2,4), t = 0.5 gives 0.25 * start + 0.5 * mid + 0.25 * end = (2,2), so the jump
    // rises only half as high as midPoint.
    engine::Vec2 GetPoint(float t) const;

    // midPoint depends on the other two. Writing startpoint or endPoint directly leaves it stale,
    // so change a jump through Set.
    engine::Vec2 startpoint{0}, endPoint{0}, midPoint{0};
  };
  /// The quadratic Bezier point of (a, control, b) at t, which is clamped to 0..1.
  static engine::Vec2 Bezier(engine::Vec2 a, engine::Vec2 control, engine::Vec2 b, float t);

  static void Describe(engine::Type<Event_Forest_StuckInTrees>& type);

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> VillagerInTree, VillagerResistance_1, VillagerResistance_2, VillagerResistance_3;
  engine::Ref<engine::Body> FallingTree;
  float TreeFallingDuration = 0.8f;
  engine::Ref<engine::ParticleSystem> TreeFall_Particles_Smoke, TreeFall_Particles_Leaves;
  engine::Ref<engine::Transform> FallTree_ShowVillagerPos, RobotLookPoint;
  engine::Ref<engine::Object> GiantRobotAnimationWrapper;
  engine::Ref<engine::TimelinePlayer> GiantRobotDirector;
  engine::Ref<CamBounds> GiantRobotCamBounds;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_TreeFall, Trigger_Help1, Trigger_Help2, Trigger_BeforeBoulder,
      Trigger_BeforeVillage;
  engine::Ref<UnlockByKick> NPC1_UBK, NPC2_UBK;
  engine::Ref<CamBounds> CamBounds_Help1, CamBounds_Help2, CamBounds_Rotator1, CamBounds_Rotator2,
      CamBounds_BeforeBoulder1, CamBounds_BeforeBoulder2, CamBounds_Pinecone, CamBounds_VillagerGroupEnd,
      CamBounds_VillagerGroupEndWithBobo, CamBounds_RobotEnd, CamBounds_EndRobotFocus;
  // These are plain Objects, unlike the CamBounds above, so they don't fit _RampUp or _RampDown.
  // They match the puzzleView parameter of the tree steps instead.
  engine::Ref<engine::Object> CamBounds_Puzzle1, CamBounds_Puzzle2;
  engine::Ref<Forest_BigStone> BigStone;
  engine::Ref<ExplosivePineCone> PineCone;
  engine::Ref<PathBase> PineConePath;
  engine::Curve PineconeCurve = engine::Curve::Linear();
  engine::Curve PineconeMusicPitchCurve = engine::Curve::Constant(1);
  engine::Curve PineconeCamBoundsInfluenceCurve = engine::Curve::Linear();
  engine::Ref<engine::Transform> Pos_NPCBeforeRock, Pos_BoboBeforeRock, BigBoulderLookTarget, Pos_NpcAfterRock;
  engine::Ref<ExplosivePineCone> EndPineCone;
  engine::Ref<engine::Object> GiantRobotEnd_Wrapper, CutTreeEnd_Wrapper;
  engine::Ref<engine::TimelinePlayer> GiantRobotEnd_Director;
  engine::AssetPtr<engine::Timeline> Anim_GiantRobot_Idle, Anim_GiantRobot_GetOut;
  engine::Ref<engine::ParticleSystem> SawParticles;
  engine::Ref<engine::Collider> End_AIHelper;
  engine::Ref<engine::Transform> Pos_End1, Pos_End2, Pos_End3, Pos_EndBobo, Pos_PineConeToKick, BouncePos_NPC1,
      BouncePos_NPC2, BouncePos_NPC3, Bp_1, Bp_2, Bp_3, Pos_PineconeExplosion, Pos_Away, GiantRobotEnd_LookTarget;
  engine::Ref<EventScript> Event_Disco;
  engine::AssetPtr<SFX_Object> SFX_TreeFall, SFX_TreeFallLeaves, SFX_RumbleTree, SFX_PineconeThrow, SFX_PineconePitch,
      SFX_PineconePop, SFX_BoulderExplode, SFX_BigNoise, SFX_PineconeKick, SFX_HeadBounce1, SFX_HeadBounce2,
      SFX_HeadBounce3, SFX_RobotExplode;
  engine::Ref<LoopingAudioSource> las_endRobot_helix, las_endRobot_saw;
  engine::AssetPtr<RumbleAsset> rumble_treeFall, rumble_boulderExplosion, rumble_robotExplode;

 private:
  // Findings go out through the problems argument, and const keeps the check from changing the
  // event.
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  // The falling tree.
  void SetUpTheTreeFall();
  engine::Sequence _TheTreeFalls();
  engine::Sequence _TheVillagerInTheTree();
  engine::Sequence _TheRobotPassesBy();
  // The first tree.
  engine::Sequence _FirstTree();
  // The arguments are taken by value because a coroutine copies its parameters into its frame. A
  // reference could dangle once the step has been suspended and the caller's object is gone.
  engine::Sequence _CallFromTheTree(engine::Ref<CamBounds> view, engine::Ref<Villager> caller, dialogueSegment line,
                                    engine::Ref<engine::Object> puzzleView);
  engine::Sequence _FreedFromTheTree(engine::Ref<UnlockByKick> tree, engine::Ref<CamBounds> view,
                                     engine::Ref<Villager> freed, dialogueSegment line,
                                     engine::Ref<engine::Transform> goal, engine::Ref<engine::Object> puzzleView);
  // The boulder.
  engine::Sequence _BeforeTheBoulder();
  engine::Sequence _TheThrow();
  engine::Sequence _TheFlight();
  engine::Sequence _TheBlast();
  engine::Sequence _AfterTheBoulder();
  // The robot at the edge.
  engine::Sequence _TheRobotAtTheEdge();
  engine::Sequence _TheThreeArgue();
  engine::Sequence _TheConeComesDown();
  engine::Sequence _TheBounces();
  engine::Sequence _TheRobotFalls();
  engine::Sequence _TheArgument();
  engine::Sequence _TheThreeLeave();
  // Returns void, so it can't co_await anything: whatever takes time has to be awaited by a
  // Sequence around it.
  void Ending();

  engine::Sequence _RampUp(engine::Ref<CamBounds> bounds);
  engine::Sequence _RampDown(engine::Ref<CamBounds> bounds);
  engine::Sequence _OffScreenTeleport(engine::Ref<Villager> villager, engine::Ref<engine::Transform> to);
  // The points come in the same order as in Bezier. Here the caller chooses the control point,
  // where BezierJump derives its own.
  engine::Sequence _Bounce(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float targetAngle);
  // Hands back a wait for the caller to co_await. Calling it alone pauses nothing.
  engine::WaitUntil WhileOnScreen(engine::Ref<TwoLeggedNPC> character);
  void SurpriseHop(NPC& character, float height);

  bool hasBeenSetup = false;
  SoundSystem::Player SP_Rumble;
  // Shared ownership: the instance stays alive at least as long as this pointer holds it, even if
  // its other owners let go.
  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> RI_TreeFall;
};
