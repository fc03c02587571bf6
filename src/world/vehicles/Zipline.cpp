/*
 * Carries characters along a cable between two points. A `ZiplinePoint` passes its activation to
 * `Action`, whose sequence brings the character onto the cable's end and hands it to `AttachNPC`.
 * From then on `OnPhysicsStep` works through `OnTheZipline`: it places the riders by the clock,
 * lets go of those who have arrived, and redraws the cable through `LinePoints`. A rider's body is
 * kinematic from the launch until `DetachNPC` makes it dynamic again.
 */
#include "world/vehicles/Zipline.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/NPC.h"
#include "characters/Players.h"
#include "characters/TwoLeggedNPC.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"
#include "services/util/Ease.h"
#include "services/util/Extensions.h"
#include "services/util/Layers.h"
#include "services/util/Tween.h"

using namespace engine;
using MethodExtensionForTransform::GetOrAddComponent;

namespace {

/// The cable is drawn just behind its riders.
constexpr Vec3 behind{0, 0, 0.1f};
// A ride between ends 10 units apart takes 0.5 seconds; the sag adds no time, as only the straight
// distance counts.
constexpr float rideSecondsPerUnit = 0.05f;
constexpr float releaseImpulse = 15;

Sequence Glide(Ref<Body> body, Vec2 to, float secondsPerUnit, float (*ease)(float)) {
  const Vec2 from = body->position();
  co_await OverPhysicsSteps(glm::distance(from, to) * secondsPerUnit,
                            [&](float t) { body->MovePosition(Lerp(from, to, ease(t))); });
}

}  // namespace

void Zipline::Describe(Type<Zipline>& type) {
  type.Required("pointA", &Zipline::pointA)
      .Required("pointB", &Zipline::pointB)
      .Required("lineRendo", &Zipline::lineRendo)
      .Field("SFX_ZiplineJump", &Zipline::SFX_ZiplineJump)
      .Field("SFX_ZiplineRoll", &Zipline::SFX_ZiplineRoll)
      .Field("SFX_ZiplineClick", &Zipline::SFX_ZiplineClick)
      .Field("SFX_ziplineRelease", &Zipline::SFX_ziplineRelease)
      .Field("Rumble_Zipline", &Zipline::Rumble_Zipline);
}
ENGINE_COMPONENT(Zipline);

// `min` mirrors the two halves, so the sag is zero at both ends and deepest midway. There a cubic
// ease-out of 0.5 gives 0.875, and a mass of 2.5 hangs about 2.19 units below the straight line.
Vec3 Zipline::SaggedPoint(Vec3 start, Vec3 end, float progress, float mass) {
  return Lerp(start, end, progress) - up * (Ease::OutCubic(std::min(progress, 1 - progress)) * mass);
}

// The line runs through its points in list order, but riders are listed in the order they boarded.
// Unsorted, the cable would double back on itself.
void Zipline::SortByX(std::vector<Vec3>& points) {
  std::ranges::stable_sort(points, [](Vec3 a, Vec3 b) { return a.x > b.x; });
}

// The midpoint as control point leaves the cable straight until somebody rides. Both modules must
// exist before `ZiplinePoint::OnStart`, which uses them without a check.
void Zipline::SetUpLineRenderer() {
  DrawLine((pointA->position() + pointB->position()) * 0.5f);
  SetUpEnd(*pointA, "PointA_ActionModule", 0);
  SetUpEnd(*pointB, "PointB_ActionModule", 1);
}

void Zipline::SetUpEnd(Transform& end, const char* moduleName, int startPoint) {
  ZiplinePoint& point = GetOrAddComponent<ZiplinePoint>(end.object());
  point.script = this;
  point.StartPoint = startPoint;
  // An end that already has a module keeps that module's settings; only its link to this zipline
  // and its number are set anew.
  if (point.actionModule) return;
  Object* found = end.object().Find(moduleName);
  ActionModule& module = GetOrAddComponent<ActionModule>(found ? *found : Object::Create(moduleName, &end));
  module.object().SetLayer(Layers::Integer::Action);
  module.MakeTrigger();
  module.MakeCustomOrigin();
  module.MakeUITrackPoint();
  module.CustomTrackingPoint->SetLocalPosition({0, 0.5f, 0});
  module.ActionType = ActionTypeEnum::ZIPLINE;
  module.OnlyWhenWalking = false;
  module.ActivatedBy = ActionWhoCanEnum::BoboAndNpc;
  module.TriggerCollider->SetRadius(2.5f);
  point.actionModule = &module;
}

void Zipline::Action(int a, NPC* npc) {
  StartSequence(_ziplineLaunch((a == 0 ? pointA : pointB)->position(), (a == 0 ? pointB : pointA)->position(), npc));
}

Sequence Zipline::_ziplineLaunch(Vec3 startPosition, Vec3 endPosition, Ref<NPC> npc) {
  const Ref<TwoLeggedNPC> walker = npc.As<TwoLeggedNPC>();
  npc->CustomMove({});
  if (walker) walker->legSystem->ForceBodyType(BodyType::Dynamic, true);
  // Kinematic, so that gravity does not pull the body off the path that `MovePosition` gives it.
  npc->bodyRb->SetType(BodyType::Kinematic);
  npc->bodyRb->SetVelocity({0, 0});
  if (walker) walker->legSystem->SetBend(false, false);
  GameManager::SoundSystem->PlayW_SFX(SFX_ZiplineJump, npc->bodyRb->position(), 1);

  co_await Glide(npc->bodyRb, XY(startPosition) + up2, 0.07f, Ease::OutSine);
  co_await Glide(npc->bodyRb, XY(startPosition), 0.05f, Ease::Linear);

  GameManager::SoundSystem->PlayW_SFX(SFX_ZiplineClick, 0.03f);
  const auto rolling = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_ZiplineRoll, npc->bodyTransform, 1);
  npc->bodyRb->SetVelocity({0, 0});
  AttachNPC(npc.get(), startPosition, endPosition, rolling);
}

void Zipline::AttachNPC(NPC* npc, Vec3 startPosition, Vec3 endPosition, Ref<SoundSystem_SFXPlayer> AS) {
  NPCOnZipline rider{.npc = npc,
                     .startPosition = startPosition,
                     .endPosition = endPosition,
                     .TimeOnStart = Time::now(),
                     .duration = glm::distance(XY(startPosition), XY(endPosition)) * rideSecondsPerUnit,
                     .npcPoint = startPosition,
                     .audiosource = AS};
  if (const Bobo* player = AsPlayer(npc)) {
    rider.rumbleInstance = PlayerManager::S->GetPlayer(player->PlayerID).Vibrate_Loop(Rumble_Zipline);
  }
  OnTheZipline.push_back(std::move(rider));
  ShouldDraw = true;
}

// The step that releases the last rider still draws, with only the two ends in `LinePoints`, which
// pulls the cable straight. The next step finds the list empty, clears `ShouldDraw` and does no
// more work until somebody attaches.
void Zipline::OnPhysicsStep() {
  ShouldDraw &= !OnTheZipline.empty();
  if (!ShouldDraw) return;
  LinePoints = {pointA->position() + behind, pointB->position() + behind};
  for (NPCOnZipline& rider : OnTheZipline) SetPoint(rider);
  RemoveDone();
  DrawLine();
}

void Zipline::SetPoint(NPCOnZipline& rider) {
  rider.lerp = InverseLerp(0, rider.duration, Time::now() - rider.TimeOnStart);
  rider.npcPoint = SaggedPoint(rider.startPosition, rider.endPosition, rider.lerp, rider.mass);
  rider.npc->bodyRb->MovePosition(XY(rider.npcPoint));
  // Ends at the same spot give a duration of 0, where a fraction means nothing, so that ride is
  // over at once. A finished rider adds no point and no longer bends the cable.
  rider.isDone = rider.lerp >= 1 || rider.duration == 0;
  if (!rider.isDone) LinePoints.push_back(WithZ(XY(rider.npcPoint), rider.startPosition.z) + behind);
}

// Two passes, because erasing inside the loop would invalidate it, and `DetachNPC` still needs the
// record's sound and rumble.
void Zipline::RemoveDone() {
  for (const NPCOnZipline& rider : OnTheZipline) {
    if (rider.isDone) DetachNPC(rider);
  }
  std::erase_if(OnTheZipline, [](const NPCOnZipline& rider) { return rider.isDone; });
}

void Zipline::DetachNPC(const NPCOnZipline& rider) {
  Body& body = *rider.npc->bodyRb;
  GameManager::SoundSystem->PlayW_SFX(SFX_ziplineRelease, body.position(), 1);
  if (rider.audiosource) rider.audiosource->Stop();
  // This has to come before the impulse, which does not move a kinematic body.
  body.SetType(BodyType::Dynamic);
  rider.npc->MoveStart_Fall(NPC::movementEnum::Jump);
  // With the far end 8 units across and 6 up, the heading is (0.8, 0.6): the impulse is (12, 9),
  // and the velocity then gains 0.6 upwards. A downhill ride loses speed upwards instead.
  const Vec2 heading = XY(Normalized(rider.endPosition - rider.startPosition));
  body.AddImpulse(heading * releaseImpulse);
  body.SetVelocity(body.velocity() + up2 * heading.y);
  if (rider.rumbleInstance) rider.rumbleInstance->Stop();
}

void Zipline::DrawLine(Vec3 controlPoint) {
  const float depth = pointA->position().z + behind.z;
  lineRendo->points = {WithZ(pointA->position2(), depth), WithZ(XY(controlPoint), depth),
                       WithZ(pointB->position2(), depth)};
}

void Zipline::DrawLine() {
  if (!lineRendo->isVisible()) return;
  SortByX(LinePoints);
  lineRendo->points = LinePoints;
}

void ZiplinePoint::Describe(Type<ZiplinePoint>& type) { type.Field("actionModule", &ZiplinePoint::actionModule); }
ENGINE_COMPONENT(ZiplinePoint);

void ZiplinePoint::OnStart() {
  actionModule->Event_Activation.Add(this, &ZiplinePoint::OnActivation);
  LevelSpecific::S->RegisterZipline(this);
}
