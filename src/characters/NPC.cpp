/*
 * Holds what characters share, whatever their body: start-up, the choice of behaviour and
 * movement, facing, saved states, and access to face, dialogue and effects. Behaviour and movement
 * are two replaceable routines. On each run the inputs are cleared, the behaviour routine goes
 * first, listeners to onSteer may step in, and the movement routine acts on the result. The face
 * and effect modules are optional, and calls meant for a missing one do nothing or return a
 * neutral value. The state enums record which routine is in charge, so they are set together with
 * it.
 */
#include "characters/NPC.h"

#include "characters/HatSystem.h"
#include "characters/LegSystem.h"
#include "characters/TwoLeggedNPC.h"
#include "characters/face/ExpressionModule.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickDetector.h"
#include "characters/interaction/KickModule.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/SpeechData.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/util/AutoJuicer.h"
#include "services/util/CustomBounds.h"
#include "services/util/Extensions.h"
#include "services/util/WorldBounds.h"

using namespace engine;

// Fields left out here, such as targetPos and lastAxisHorizontal, are worked out in StartUp
// instead.
void NPC::Describe(Type<NPC>& type) {
  type.StartsOnActivation()
      .Field("movementOnStart", &NPC::movementOnStart)
      .Field("currentMovementState", &NPC::currentMovementState)
      .Field("behaviourState", &NPC::behaviourState)
      .Field("maxSpeed", &NPC::maxSpeed)
      .Field("jumpPower", &NPC::jumpPower)
      .Field("startOrientation", &NPC::startOrientation)
      .Field("forceOrientationOnStart", &NPC::forceOrientationOnStart)
      .Field("forceOrientation", &NPC::forceOrientation)
      .Field("AITarget", &NPC::AITarget)
      .Field("wanderRect", &NPC::wanderRect)
      .Field("vagueLookTarget", &NPC::vagueLookTarget)
      .Field("intenseLookTarget", &NPC::intenseLookTarget)
      .Field("canSleep", &NPC::canSleep)
      .Field("canKick", &NPC::canKick)
      .Field("BPM", &NPC::BPM)
      .Field("isDancing", &NPC::isDancing)
      .Field("SpeechData", &NPC::SpeechData)
      .Field("VoicePitch", &NPC::VoicePitch)
      .Field("bodyRb", &NPC::bodyRb)
      .Field("bodyCollider", &NPC::bodyCollider)
      .Field("bodyTransform", &NPC::bodyTransform)
      .Field("meshTransform", &NPC::meshTransform)
      .Field("bodyMesh", &NPC::bodyMesh)
      .Field("bodyRenderer", &NPC::bodyRenderer)
      .Field("actionModule", &NPC::actionModule)
      .Field("expressionModule", &NPC::expressionModule)
      .Field("autoJuicer", &NPC::autoJuicer)
      .Field("hatSystem", &NPC::hatSystem)
      .Field("dialogueModule", &NPC::dialogueModule)
      .Field("kickModule", &NPC::kickModule)
      .Field("actionDetector", &NPC::actionDetector)
      .Field("kickDetector", &NPC::kickDetector)
      .Field("customBounds", &NPC::customBounds);
}
ENGINE_COMPONENT(NPC);

// Fills in the derived fields and subscribes to the modules first, and starts the behaviour and
// movement last, so that those find the positions and facing already set.
void NPC::StartUp() {
  hasCustomBounds = static_cast<bool>(customBounds);
  // A transform assigned by hand wins; the mesh's own is the fallback.
  if (!meshTransform && bodyMesh) meshTransform = &bodyMesh->transform();
  randomValue = Random().Value();
  if (bodyRb || bodyTransform) {
    // The physics body's position is preferred to the transform's. With neither, the three
    // positions keep their initial values.
    targetPos = originTemp = originPos = bodyRb ? bodyRb->position() : bodyTransform->position2();
  }
  lastAxisHorizontal = ToSign(startOrientation);
  if (bodyRb) bodyRb->Sleep();
  if (kickModule) kickModule->Event_Kicked.Add(this, &NPC::OnKicked);
  if (dialogueModule) {
    dialogueModule->Event_SpeechStart.Add(this, &NPC::OnSpeechStart);
    dialogueModule->Event_SpeechEnd.Add(this, &NPC::OnSpeechEnd);
  }
  SetBehaviorOnStart();
}

// The enums arrive as plain data with no routine behind them, so the matching start method is
// called here to install one. Behaviour is started before movement.
void NPC::SetBehaviorOnStart() {
  switch (behaviourState) {
    case behaviourEnum::None:
    case behaviourEnum::Custom:
      break;
    case behaviourEnum::Follow:
      BehaviorStart_Follow(AITarget.get());
      break;
    case behaviourEnum::Wander:
      BehaviorStart_Wander();
      break;
    case behaviourEnum::PlayerInput:
      PlayerInput();
      break;
    default:
      // Any behaviour not named above ends up holding its position, turned to startOrientation
      // only if that is to be forced.
      BehaviorStart_StickTo(forceOrientationOnStart ? startOrientation : direction::none);
  }
  switch (currentMovementState) {
    case movementEnum::Sleep:
    case movementEnum::Custom:
      break;
    // None is passed as the previous state, because nothing has moved yet; the current state would
    // otherwise pass for one that is being left.
    case movementEnum::Jump:
      MoveStart_Jump(movementEnum::None);
      break;
    case movementEnum::Walk:
      MoveStart_Walk(movementEnum::None);
      break;
    default:
      MoveStart_Fall(movementEnum::None);
  }
}

// Inputs last for a single run: a behaviour that wants to keep walking has to set its axis again
// each time.
void NPC::ResetInputs() {
  axisHorizontal = axisVertical = 0;
  buttonAction = buttonJump = buttonDialogue = buttonRoll = false;
}

// The order matters: listeners to onSteer can change what the behaviour has chosen, and movement
// then reads the final inputs. An empty routine is skipped, which is how a custom state can go
// without one.
void NPC::RunBehaviourAndMovement() {
  ResetInputs();
  if (BehaviorUpdate) BehaviorUpdate();
  onSteer.Raise();
  if (MovementUpdate) MovementUpdate();
}

void NPC::UpdateFacing() {
  if (forceOrientation != direction::none && ToSign(forceOrientation) != lastAxisHorizontal) {
    lastAxisHorizontal = ToSign(forceOrientation);
  } else if (axisHorizontal != 0) {
    lastAxisHorizontal = ToSign(SideOf(axisHorizontal));
  }
  const float speed = bodyRb->velocity().x;
  // Below this speed the last direction is kept, so that tiny drifts at rest don't flip it. The
  // walk cycle takes its heading from here.
  if (std::abs(speed) > 0.01f) velocityDirection = ToSign(SideOf(speed));
}

// The push fades as the body nears the limit and grows when it steers against its motion. With a
// limit of 10, an acceleration of 100, no drag and a speed of 5, holding forward gives 50 and
// holding back gives -150. At or over the limit there is no push either way, which also keeps a
// limit of 0 out of the division. dragForce is subtracted as it stands, so its sign is up to the
// caller.
void NPC::Drive(float acceleration, float speedLimit, float dragForce) {
  const float speed = bodyRb->velocity().x;
  if (axisHorizontal == 0 || std::abs(speed) >= speedLimit) return;
  const float reached = speed / speedLimit * Sign(axisHorizontal);
  bodyRb->AddForce({axisHorizontal * acceleration * (1 - reached) - dragForce, 0});
}

// Leaves the body without a movement routine, so whoever asked for this state moves it from
// outside.
void NPC::MoveStart_Custom(movementEnum) {
  currentMovementState = movementEnum::Custom;
  MovementUpdate = nullptr;
}

// Same state as MoveStart_Custom, but with a routine to run in it.
void NPC::CustomMove(Routine updateAction) {
  currentMovementState = movementEnum::Custom;
  MovementUpdate = std::move(updateAction);
}

// Height and surprise go through fields because MoveStart_Jump takes nothing but the previous
// state, so they must be set before the call. A forced state of None means the current one.
void NPC::Jump(float jumpHeight, bool surprisedJump, movementEnum forcedPrevState) {
  temp_jumpHeight = jumpHeight;
  temp_surprisedJump = surprisedJump;
  MoveStart_Jump(forcedPrevState == movementEnum::None ? currentMovementState : forcedPrevState);
}

// Takes the launch speed from v² = 2gh: with gravity at -10 and a height of 5 it is 10. Sideways
// speed is kept. The height mustn't be negative while gravity points down, or the root has no real
// value.
void NPC::ApplyJumpVelocity(float jumpHeight) {
  bodyRb->SetVelocity({bodyRb->velocity().x, std::sqrt(-2 * Physics::gravity.y * jumpHeight)});
}

// Who kicked, and where, makes no difference here; only the number is kept.
void NPC::OnKicked(NPC*, Vec2, Vec2) { ++kickCount; }

void NPC::Teleport(Ref<Transform> position, bool forceGround, bool setTargetPos) {
  Teleport(position->position2(), forceGround, setTargetPos);
}

void NPC::SetDepth(float zDepth) { transform().SetPosition(WithZ(transform().position2(), zDepth)); }

// Puts the body straight into a roll, without a transition, and fails for a body without legs. The
// flag also makes the walk cycle shut itself down.
void NPC::InstantRoll() {
  auto* body = dynamic_cast<TwoLeggedNPC*>(this);
  if (!body) Fail("{} has no legs to tuck in", object().name());
  body->isRolling = true;
  body->legSystem->TuckIn(true);
  RayHit ground;
  // With no walkable ground within rayWalk the body stays at its height, already rolling.
  if (!body->CastFromBody(-up2, body->rayWalk, body->walkLayer, ground)) return;
  // Sets the body down by half its height: over ground at 1, with a half height of 0.5, its centre
  // goes to 1.5.
  bodyRb->SetPosition({bodyRb->position().x, ground.point.y + bodyCollider->bounds().extents().y});
}

// The position is read once, so a target that moves later isn't followed.
void NPC::WalkTo(Ref<Transform> position, direction forceDirection) { WalkTo(position->position2(), forceDirection); }

// The side is settled at the time of the call and doesn't follow the target afterwards. Without a
// target, no orientation is forced.
void NPC::BehaviorStart_StickToWithOrientation(Ref<Transform> lookingAt) {
  BehaviorStart_StickTo(lookingAt ? SideOf(lookingAt->position().x - bodyTransform->position().x) : direction::none);
}

void NPC::CustomBehavior(Routine action) {
  behaviourState = behaviourEnum::Custom;
  BehaviorUpdate = std::move(action);
}

// The origin isn't filled in here: it is for the owner of the pack to set, and SetStatePack reads
// it back into originTemp.
NPC::StatePack NPC::GetStatePack(bool debug) {
  const StatePack pack{.isDancing = isDancing,
                       .BPM = BPM,
                       .expression = CurrentExpression(),
                       .intenseLook = GetIntenseLookTarget(),
                       .passiveLook = GetPassiveLookTarget(),
                       .LastForceDirection = forceOrientation,
                       .LastBehaviorAction = LastBehaviorAction,
                       .AI_TargetPosition = targetPos};
  if (debug) LogStatePack(pack, "<i>created</i> a state pack for");
  return pack;
}

// Refreshes a pack that others may share, creating it if there is none. The assignment replaces
// all fields, so the origin is set aside first and put back after.
void NPC::GetStatePack(std::shared_ptr<StatePack>& pack, bool debug) {
  if (!pack) pack = std::make_shared<StatePack>();
  const Vec2 origin = pack->origin;
  *pack = GetStatePack(debug);
  pack->origin = origin;
}

// An empty look target means that he wasn't looking at anything, so the present look is stopped
// rather than left. The expression comes back untimed and without its body effect. The saved
// action runs last, once origin, looks and orientation are restored, so what it sets is what
// stays.
void NPC::SetStatePack(const StatePack& pack, bool debug) {
  originTemp = pack.origin;
  pack.intenseLook ? LookIntenselyAt(pack.intenseLook) : LookStopIntense();
  pack.passiveLook ? LookPassiveAt(pack.passiveLook) : LookStopPassive();
  forceOrientation = pack.LastForceDirection;
  Act(pack.expression, 0, false);
  if (pack.LastBehaviorAction) pack.LastBehaviorAction();
  if (debug) LogStatePack(pack, "<i>applied</i> a state pack to");
}

void NPC::LogStatePack(const StatePack& pack, std::string_view what) const {
  const auto nameOf = [](Ref<Transform> target) { return target ? target->object().name() : std::string(); };
  Log::Info("{} - We {} <b>{}</b>\nLook Intense: <i>{}</i>\nLook Passive: <i>{}</i>\nExpression: <i>{}</i>\n",
            Time::now(), what, object().name(), nameOf(pack.intenseLook), nameOf(pack.passiveLook),
            EnumName(pack.expression));
}

// A time above 0 shows the expression for that long; withBodyFX counts only without a timer.
void NPC::Act(expressionEnum expression, float time, bool withBodyFX) {
  if (!expressionModule) return;
  time > 0 ? expressionModule->ActWithTimer(expression, time) : expressionModule->Act(expression, false, withBodyFX);
}

// Null both when there is no face module and when there is no target; a state pack treats the two
// alike.
Ref<Transform> NPC::GetIntenseLookTarget() {
  return expressionModule ? expressionModule->LookIntense_TargetTransform() : nullptr;
}

Ref<Transform> NPC::GetPassiveLookTarget() {
  return expressionModule ? expressionModule->LookPassive_TargetTransform() : nullptr;
}

void NPC::LookIntenselyAt(Ref<Transform> target) {
  if (expressionModule) expressionModule->LookIntenselyAt(target);
}

void NPC::LookIntenselyAt(Ref<NPC> target) {
  if (expressionModule) expressionModule->LookIntenselyAt(target);
}

// Passive and vague are two names for the same look: the module uses the second.
void NPC::LookPassiveAt(Ref<Transform> target) {
  if (expressionModule) expressionModule->LookVaguelyAt(target);
}

void NPC::LookVaguelyAt(Ref<NPC> target) {
  if (expressionModule) expressionModule->LookVaguelyAt(target);
}

void NPC::LookStopIntense(Ref<Transform> target) {
  if (expressionModule) expressionModule->LookStopIntense(target);
}

void NPC::LookStopIntense(Ref<NPC> target) {
  if (expressionModule) expressionModule->LookStopIntense(target);
}

void NPC::LookStopIntense() {
  if (expressionModule) expressionModule->LookStopIntense();
}

void NPC::LookStopPassive(Ref<Transform> target) {
  if (expressionModule) expressionModule->LookStopVague(target);
}

void NPC::LookStopPassive(Ref<NPC> target) {
  if (expressionModule) expressionModule->LookStopVague(target);
}

void NPC::LookStopPassive() {
  if (expressionModule) expressionModule->LookStopVague();
}

void NPC::LookStopAll() {
  if (expressionModule) expressionModule->StopLookingEntirely();
}

// Without a face this reads as not allowed, and setting it has no effect.
bool NPC::Allow_LookAt() const { return Face() && Face()->Allow_LookAt; }

void NPC::SetAllow_LookAt(bool allow) {
  if (NewFace* face = Face()) face->Allow_LookAt = allow;
}

// Null if the expression module is missing or has no face, so callers have to check.
NewFace* NPC::Face() const { return expressionModule ? expressionModule->face.get() : nullptr; }

expressionEnum NPC::CurrentExpression() const {
  return expressionModule ? expressionModule->CurrentExpression : expressionEnum::none;
}

void NPC::OnSpeechStart() {
  if (expressionModule) expressionModule->StartTalking();
}

void NPC::OnSpeechEnd() {
  if (expressionModule) expressionModule->StopTalking();
}

// A missing dialogue module counts as being unable to talk, and is logged because the answer may
// surprise the caller.
bool NPC::canTalk() const {
  if (dialogueModule) return dialogueModule->isEnabled;
  Log::Info("Can't retrieve canTalk for {} because there is no Dialogue Module!", object().name());
  return false;
}

void NPC::SetCanTalk(bool can) {
  if (!dialogueModule)
    return Log::Info("Can't set dialogues for {} because there is no Dialogue Module!", object().name());
  dialogueModule->isEnabled = can;
}

// New lines count as not yet heard, so the flag is cleared, but only when there is a module to
// receive them.
void NPC::SetDialogues(const std::string& segmentID, dialogueType dialType) {
  if (!dialogueModule) return;
  dialogueModule->SetDialogues(segmentID, dialType);
  hasAlreadyTalked = false;
}

void NPC::SetDialogues(const std::vector<dialogueSegment>& dialogList) {
  if (!dialogueModule) return;
  dialogueModule->SetDialogues(dialogList);
  hasAlreadyTalked = false;
}

// Unlike the setters, this fails without a module, since a conversation that silently didn't start
// could leave its caller stuck.
void NPC::StartDialogue(const dialogueSegment& segment, NPC* listener, DialMove WhoShouldMove) {
  if (!dialogueModule) Fail("{} has no dialogueModule!", object().name());
  DialogueManager::S->LaunchDialogue(segment, dialogueModule.get(), listener, WhoShouldMove);
}

// The segment is taken by value because the sequence outlives the call, and a reference to a
// temporary would dangle after the first wait. The wait lasts as long as the manager is playing,
// whichever dialogue that is.
Sequence NPC::_WaitForDialogue(dialogueSegment segment, NPC* listener, DialMove WhoShouldMove) {
  DialogueManager::S->LaunchDialogue(segment, dialogueModule.get(), listener, WhoShouldMove);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
}

// Not a sequence itself: it builds the segment and hands back the one above, which owns its copy.
Sequence NPC::_WaitForDialogue(std::string segment, dialogueType dialType, NPC* listener, DialMove WhoShouldMove) {
  return _WaitForDialogue(dialogueSegment{std::move(segment), dialType}, listener, WhoShouldMove);
}

// A duration of 0 doesn't mean no shake but one without end, which FX_KillShake stops.
void NPC::FX_Shake(float intensity_X, float intensity_Y, float duration) {
  if (!autoJuicer) return;
  if (duration == 0) return autoJuicer->Launch_ConstantShake(intensity_X, intensity_Y);
  autoJuicer->Launch_Shake(intensity_X, intensity_Y, duration, AutoJuicer::EasingTypes::CUBIC_OUT);
}

void NPC::FX_KillShake() {
  if (autoJuicer) autoJuicer->Kill_ConstantShake();
}

void NPC::FX_PunchScale(Vec2 AddScale, float duration) {
  if (autoJuicer) autoJuicer->Launch_Scale(WithZ(AddScale), duration, AutoJuicer::EasingTypes::CUBIC_OUT);
}

void NPC::FX_BodyBounce(Vec2 bounceAdd, float duration) {
  if (autoJuicer) autoJuicer->Launch_PosJump(WithZ(bounceAdd), duration);
}

// The collider is measured once per moment of game time and the result reused. A body moved since
// the first call at that moment still gets its earlier bounds; code that needs them fresh has to
// ask the collider, as InstantRoll does.
Rect NPC::bodyBounds() const {
  if (boundsTime_ != Time::now()) {
    boundsTime_ = Time::now();
    bounds_ = bodyCollider->bounds();
  }
  return bounds_;
}

Vec2 NPC::TopPoint() const { return {bodyBounds().center().x, bodyBounds().max.y}; }

// A character without a collider is simply not one.
bool NPC::IsBobo() const { return bodyCollider && Collider2DExtension::IsBobo(*bodyCollider); }

// Needs bodyRenderer to be set. The field holds what the renderer had at this call, so call it
// again after the materials are swapped.
void NPC::RetrieveMat() { bodyMaterials = bodyRenderer->materials(); }

void NPC::RetrieveRealMesh() { bodyActualMesh = bodyMesh->mesh; }
