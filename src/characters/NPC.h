#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/Direction.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

class ActionDetector;
class ActionModule;
class AutoJuicer;
class CustomBounds;
class dialogueModule;
class ExpressionModule;
class HatSystem;
class House;
class KickDetector;
class KickModule;
class NewFace;
class SpeechData;
class Vehicle;
class WorldBounds;
struct dialogueSegment;
enum class dialogueType;
enum class DialMove;
enum class expressionEnum;

/// The base of every body: players, villagers, creatures and robots. Each frame a body clears its inputs, lets its
/// behaviour write them and its movement read them. Scripts take a body over by replacing either of the two.
class NPC : public engine::Component {
 public:
  enum class movementEnum { None, Walk, Jump, Fall, Swim, Sleep, Custom };
  enum class behaviourEnum {
    None,
    Custom,
    Follow,
    StickToPos,
    Wander,
    Pursuit,
    Random,
    Sleep,
    WalkTo,
    PlayerInput,
    Vehicle
  };
  using Routine = engine::Callback<void()>;

  /// What a dialogue or a scene of the story notes before it takes a character over, to put back afterwards.
  struct StatePack {
    engine::Vec2 origin{0};
    bool isDancing = false;
    int BPM = 0;
    expressionEnum expression{};
    engine::Ref<engine::Transform> intenseLook;
    engine::Ref<engine::Transform> passiveLook;
    direction LastForceDirection = direction::none;
    Routine LastBehaviorAction;
    engine::Vec2 AI_TargetPosition{0};
  };

  /// Turns, in degrees, that point a level obstacle ray ahead and a little down.
  static constexpr float rayAvoidanceAngleRight = -15;
  static constexpr float rayAvoidanceAngleLeft = 15;

  static void Describe(engine::Type<NPC>& type);

  /// Runs when the scene starts. Overrides call the base.
  virtual void StartUp();
  virtual void ResetInputs();
  /// Starts the authored behaviour and movement.
  void SetBehaviorOnStart();

  // Movement.

  virtual void MoveStart_Walk(movementEnum /*prevState*/) {}
  virtual void MoveStart_Jump(movementEnum /*prevState*/) {}
  virtual void MoveStart_Fall(movementEnum /*prevState*/) {}
  virtual void MoveStart_Swim(movementEnum /*prevState*/) {}
  virtual void MoveStart_Custom(movementEnum prevState);
  virtual void CustomMove(Routine updateAction);
  virtual void Jump(float jumpHeight, bool surprisedJump = false, movementEnum forcedPrevState = movementEnum::None);
  virtual void ApplyJumpVelocity(float jumpHeight);
  /// With no target, the body chooses one.
  virtual void Kick(KickModule* /*target*/ = nullptr) {}
  virtual void OnKicked(NPC* kicker, engine::Vec2 kickPosition, engine::Vec2 kickDirection);
  virtual void Ragdoll() {}
  /// A kick under way; only a body with legs kicks, and its legs keep that.
  virtual bool isKicking() const { return false; }
  virtual void Sleep_GoToSleep() { isSleeping = true; }
  virtual void Sleep_WakeUp() { isSleeping = false; }
  virtual void Teleport(engine::Vec2 /*position*/, bool /*forceGround*/ = true, bool /*setTargetPos*/ = true) {}
  void Teleport(engine::Ref<engine::Transform> position, bool forceGround = true, bool setTargetPos = true);
  virtual void SetDepth(float zDepth);
  /// Snaps a two-legged body into a roll on the ground below it.
  void InstantRoll();
  movementEnum state_Movement() const { return currentMovementState; }

  // Behaviour. A class that overrides one `WalkTo` or `Teleport` keeps the other in sight with `using`.

  virtual void PlayerInput() {}
  virtual void WalkTo(engine::Vec2 /*position*/, direction /*forceDirection*/ = direction::none) {}
  virtual void WalkTo(engine::Ref<engine::Transform> position, direction forceDirection = direction::none);
  virtual void BehaviorStart_StickTo(direction /*forceDirection*/ = direction::none) {}
  virtual void BehaviorStart_Wander() {}
  virtual void BehaviorStart_Pursue(NPC* /*target*/, float /*time*/, Routine /*ActionBeforePursuit*/) {}
  virtual void BehaviorStart_Follow(NPC* /*target*/) {}
  void BehaviorStart_StickToWithOrientation(engine::Ref<engine::Transform> lookingAt);
  void CustomBehavior(Routine action);
  virtual void Dance(bool /*setTo*/, int /*tempo*/ = 144) {}
  virtual void Dab() {}

  StatePack GetStatePack(bool debug = false);
  /// Captures into `pack`, which is made first if it is null.
  void GetStatePack(std::shared_ptr<StatePack>& pack, bool debug = false);
  /// Dancing, tempo and the walking target are not restored.
  void SetStatePack(const StatePack& pack, bool debug = false);

  // Face. All of these do nothing without an expression module.

  /// A `time` above 0 makes it a passing expression.
  virtual void Act(expressionEnum expression, float time = 0, bool withBodyFX = true);
  virtual engine::Ref<engine::Transform> GetIntenseLookTarget();
  virtual engine::Ref<engine::Transform> GetPassiveLookTarget();
  virtual void LookIntenselyAt(engine::Ref<engine::Transform> target);
  virtual void LookIntenselyAt(engine::Ref<NPC> target);
  virtual void LookPassiveAt(engine::Ref<engine::Transform> target);
  virtual void LookVaguelyAt(engine::Ref<NPC> target);
  virtual void LookStopIntense(engine::Ref<engine::Transform> target);
  virtual void LookStopIntense(engine::Ref<NPC> target);
  virtual void LookStopIntense();
  virtual void LookStopPassive(engine::Ref<engine::Transform> target);
  virtual void LookStopPassive(engine::Ref<NPC> target);
  virtual void LookStopPassive();
  virtual void LookStopAll();
  bool Allow_LookAt() const;
  void SetAllow_LookAt(bool allow);
  NewFace* Face() const;
  expressionEnum CurrentExpression() const;

  // Dialogue.

  virtual void OnSpeechStart();
  virtual void OnSpeechEnd();
  bool canTalk() const;
  void SetCanTalk(bool can);
  void SetDialogues(const std::string& segmentID, dialogueType dialType);
  void SetDialogues(const std::vector<dialogueSegment>& dialogList);
  void StartDialogue(const dialogueSegment& segment, NPC* listener, DialMove WhoShouldMove);
  engine::Sequence _WaitForDialogue(dialogueSegment segment, NPC* listener, DialMove WhoShouldMove);
  engine::Sequence _WaitForDialogue(std::string segment, dialogueType dialType, NPC* listener, DialMove WhoShouldMove);

  // Body effects. All of these do nothing without an `autoJuicer`.

  /// A duration of 0 shakes until `FX_KillShake`.
  void FX_Shake(float intensity_X, float intensity_Y, float duration = 0);
  void FX_KillShake();
  void FX_PunchScale(engine::Vec2 AddScale, float duration);
  void FX_BodyBounce(engine::Vec2 bounceAdd, float duration);

  /// The body collider's bounds, looked up once per physics step.
  engine::Rect bodyBounds() const;
  engine::Vec2 TopPoint() const;
  /// Also makes this body the scene's `lastAskedBobo`, if it is a player.
  bool IsBobo() const;
  void RetrieveMat();
  void RetrieveRealMesh();
  void EnterHouse(House* house) { Event_EnterHouse.Raise(house); }
  void ExitHouse(House* house) { Event_ExitHouse.Raise(house); }

  // Tuning.
  movementEnum movementOnStart = movementEnum::Fall;
  float maxSpeed = 6.5f;
  float jumpPower = 5.5f;  ///< The height of a jump.
  direction startOrientation = direction::right;
  bool forceOrientationOnStart = false;
  bool canSleep = true;  ///< May be put to sleep when far off screen.
  bool canKick = false;  ///< Scripted behaviours may kick.
  engine::AssetPtr<::SpeechData> SpeechData;
  float VoicePitch = 1;

  // Parts.
  engine::Ref<engine::Body> bodyRb;
  engine::Ref<engine::Collider> bodyCollider;
  engine::Ref<engine::Transform> bodyTransform;
  engine::Ref<engine::Transform> meshTransform;
  engine::Ref<engine::MeshRenderer> bodyMesh;
  engine::Ref<engine::MeshRenderer> bodyRenderer;
  engine::AssetPtr<engine::Mesh> bodyActualMesh;
  std::vector<engine::AssetPtr<engine::Material>> bodyMaterials;
  engine::Ref<ActionModule> actionModule;
  engine::Ref<ExpressionModule> expressionModule;
  engine::Ref<AutoJuicer> autoJuicer;
  engine::Ref<HatSystem> hatSystem;
  engine::Ref<::dialogueModule> dialogueModule;
  engine::Ref<KickModule> kickModule;
  engine::Ref<ActionDetector> actionDetector;
  engine::Ref<KickDetector> kickDetector;
  engine::Ref<CustomBounds> customBounds;
  bool hasCustomBounds = false;

  // Movement.
  movementEnum currentMovementState = movementEnum::Fall;
  Routine MovementUpdate;
  Routine LastMovementAction;
  int velocityDirection = 1;   ///< The side of the last horizontal motion.
  int lastAxisHorizontal = 1;  ///< The side the body faces.
  int fallSign = 1;            ///< The side it faced when it left the ground.
  direction forceOrientation = direction::none;
  float temp_jumpHeight = 5;
  bool temp_surprisedJump = false;
  engine::Ref<engine::Body> toFollow;  ///< Moving ground that carries the body.
  bool isStandingUp = false;

  // Behaviour.
  behaviourEnum behaviourState = behaviourEnum::None;
  Routine BehaviorUpdate;
  Routine LastBehaviorAction;  ///< Restarts the current behaviour with its arguments.
  engine::Ref<NPC> AITarget;
  /// Raised between the behaviour and the movement, for a driver that writes the inputs from outside.
  engine::Signal<> onSteer;
  engine::Vec2 targetPos{0};
  bool onTarget = false;
  engine::Ref<WorldBounds> wanderRect;
  engine::Vec2 originPos{0};   ///< Where the body started.
  engine::Vec2 originTemp{0};  ///< The centre of the current wander.
  engine::Ref<engine::Transform> vagueLookTarget;
  engine::Ref<engine::Transform> intenseLookTarget;
  bool goingThroughDoor = false;

  // This frame's inputs.
  float axisHorizontal = 0;
  float axisVertical = 0;
  bool buttonAction = false;
  bool buttonJump = false;
  bool buttonDialogue = false;
  bool buttonRoll = false;

  // Circumstances.
  engine::Ref<House> CurrentHouse;
  engine::Ref<Vehicle> CurrentVehicle;
  engine::Signal<House*> Event_EnterHouse;
  engine::Signal<House*> Event_ExitHouse;
  float randomValue = 0;  ///< Drawn at the start, to vary characters.
  int kickCount = 0;
  int hitCount = 0;
  int angerCount = 0;
  int BPM = 144;
  bool isTalking = false;
  bool isDancing = false;
  bool isDabbing = false;
  bool isAngry = false;
  bool isWalking = false;
  bool isSleeping = false;
  bool hasAlreadyTalked = false;

 protected:
  void OnStart() override { StartUp(); }
  /// Clears the inputs, then runs the behaviour and the movement. A body calls it once a frame.
  void RunBehaviourAndMovement();
  /// Brings `velocityDirection` and `lastAxisHorizontal` up to date, after the behaviour has run.
  void UpdateFacing();
  /// Adds the force of the horizontal input, which cancels `dragForce` and fades out at `speedLimit`.
  void Drive(float acceleration, float speedLimit, float dragForce);
  /// For after a jump in place within one physics step.
  void ForgetBounds() { boundsTime_ = -1; }

 private:
  void LogStatePack(const StatePack& pack, std::string_view what) const;

  mutable float boundsTime_ = -1;
  mutable engine::Rect bounds_;
};
