/*
 * Carries Bobo from one wagon to its linked partner in three awaited stages: he climbs in, this
 * wagon rolls out, and the partner rolls in with him. The activation event of `am` starts the run
 * through Launch, and _Launch keeps the action modules of both wagons disabled until it ends. The
 * last stage runs as the partner's own _RollIn, so it uses the partner's positions, doors and
 * juicer. The rumble is started here, handed over as a shared pointer and stopped by the partner.
 */
#include "areas/mine/Mine_Wagon.h"

#include <algorithm>

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;
using Self = Mine_Wagon;

namespace {
// Length of each of the two hops of the climb, up over the seat and then down onto it, so 0.4 s
// together.
constexpr float settleSeconds = 0.2f;
constexpr float doorSeconds = 0.5f;
constexpr float tilt = -7;
}  // namespace

// The references and assets given as Field (particles, sounds, rumble) are tested before use,
// while the Required ones are dereferenced without a test.
void Self::Describe(Type<Self>& type) {
  type.Required("linkedWagon", &Self::linkedWagon)
      .Required("rb_wagon", &Self::rb_wagon)
      .Required("pos_wagon_normal", &Self::pos_wagon_normal)
      .Required("pos_wagon_enRoute", &Self::pos_wagon_enRoute)
      .Required("transform_door1", &Self::transform_door1)
      .Required("transform_door2", &Self::transform_door2)
      .Field("angle_door1_norm", &Self::angle_door1_norm)
      .Field("angle_door2_norm", &Self::angle_door2_norm)
      .Field("angle_door1_open", &Self::angle_door1_open)
      .Field("angle_door2_open", &Self::angle_door2_open)
      .Required("transform_boboSeat", &Self::transform_boboSeat)
      .Field("duration_travel", &Self::duration_travel)
      .Field("transitionFX_OnEnter", &Self::transitionFX_OnEnter)
      .Field("transitionFX_OnExit", &Self::transitionFX_OnExit)
      .Required("am", &Self::am)
      .Required("wagon_autoJuicer", &Self::wagon_autoJuicer)
      .Field("particles", &Self::particles)
      .Field("SFX_OnEnter", &Self::SFX_OnEnter)
      .Field("SFX_Travel", &Self::SFX_Travel)
      .Field("rumble_OnEnter", &Self::rumble_OnEnter);
}
ENGINE_COMPONENT(Mine_Wagon);

void Self::OnStart() { am->Event_Activation.Add(this, &Self::Launch); }

void Self::Launch(NPC* npc, int /*param*/) {
  const Ref<Bobo> bobo = LevelSpecific::S->Bobo;
  // Both pointers are tested first, so a missing Bobo can't match a null npc.
  if (!npc || !bobo || npc != bobo.get()) return;
  StartSequence(_Launch(bobo));
}

Sequence Self::_Launch(Ref<Bobo> bobo) {
  // Set only on the wagon that starts the ride; the linked one's flag doesn't change.
  isRiding = true;
  am->Disable();
  linkedWagon->am->Disable();
  co_await _ClimbIn(bobo);
  co_await _RollOut(bobo);
  co_await linkedWagon->_RollIn(bobo, ride);
  // _RollIn has already stopped the rumble, so this only drops the last hold on it.
  ride.reset();
  am->Enable();
  linkedWagon->am->Enable();
  isRiding = false;
}

Sequence Self::_ClimbIn(Ref<Bobo> bobo) {
  bobo->CustomBehavior({});
  bobo->CustomMove({});
  bobo->behaviourState = NPC::behaviourEnum::None;
  bobo->legSystem->Regroup();
  Body& body = *bobo->bodyRb;
  // Leftover speed is cleared first, because no force slows a kinematic body and it would drift on
  // between the moves below.
  body.SetVelocity({0, 0});
  body.SetAngularVelocity(0);
  body.SetType(BodyType::Kinematic);
  bobo->legSystem->TuckIn(true);

  const float fromAngle = body.angle();
  const Vec2 from = body.position();
  const Vec2 seat = transform_boboSeat->position2();
  co_await OverPhysicsSteps(settleSeconds, [&](float t) {
    // OutBack swings a little past upright before it settles, and SetAngle(0) below then makes the
    // angle exact.
    body.MoveAngle(LerpAngle(fromAngle, 0, Ease::OutBack(t)));
    body.MovePosition(Lerp(from, seat + Vec2(0, 1.5f), Ease::OutQuad(t)));
  });
  body.SetAngle(0);
  // The second hop starts from where the body really is, and the depth changes at the top of the
  // hop, before he drops into the wagon.
  const Vec2 above = body.position();
  bobo->SetDepth(transform_boboSeat->position().z);
  co_await OverPhysicsSteps(settleSeconds, [&](float t) { body.MovePosition(Lerp(above, seat, Ease::InQuad(t))); });

  if (SFX_OnEnter) GameManager::SoundSystem->PlayW_SFX(SFX_OnEnter, bobo->bodyTransform);
  SitOn(*bobo);
  if (particles) particles->Play();
  wagon_autoJuicer->Launch_Wiggle(0.2f, 0.1f, 1, 0.3f, AutoJuicer::EasingTypes::LINEAR);
  wagon_autoJuicer->Launch_Rotation({0, 0, tilt}, 1, AutoJuicer::EasingTypes::ELASTIC_OUT);
  if (bobo->autoJuicer) bobo->autoJuicer->Launch_PosJump({0, -0.3f, 0}, 0.2f);
  co_await NextPhysicsStep;
  co_await Over(doorSeconds, [this](float t) { SetDoors(Ease::InOutSine(t)); });
}

Sequence Self::_RollOut(Ref<Bobo> bobo) {
  // The partner waits at its far point with open doors before the ride begins, so Bobo can be put
  // on its seat later and _RollIn can start from there without a jump.
  linkedWagon->rb_wagon->SetPosition(linkedWagon->pos_wagon_enRoute->position2());
  linkedWagon->SetDoors(1);
  if (SFX_Travel) GameManager::SoundSystem->PlayW_SFX(SFX_Travel);
  if (rumble_OnEnter) ride = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_OnEnter);
  const auto rumble = ride;
  if (rumble) rumble->multiplier = 0;

  const Ref<TransitionModule> transitions = TransitionModule::S;
  const Vec2 rest = pos_wagon_normal->position2(), away = pos_wagon_enRoute->position2();
  bool closing = false;
  co_await OverPhysicsSteps(duration_travel, [&](float t) {
    rb_wagon->MovePosition(Lerp(rest, away, Ease::InQuad(t)));
    if (rumble) rumble->multiplier = t;
    // `closing` lets this run once. With a travel of 1.5 s the screen starts to close just after
    // 0.75 s and takes 0.75 s, so it is shut about when the wagon arrives.
    if (t > 0.5f && !closing && transitions) {
      closing = true;
      transitions->Close(duration_travel * 0.5f, transitions->GetTransition(transitionFX_OnEnter));
    }
  });

  bobo->legSystem->Regroup();
  // Bobo changes seats and the camera jumps after him while the screen is shut. This has to come
  // before the wagon returns to its rest position, or he would be taken back with it.
  linkedWagon->SitOn(*bobo);
  if (LevelSpecific::S->BoboCam) LevelSpecific::S->BoboCam->InstantMove(bobo->bodyRb->position(), true);
  co_await WaitSeconds(0.25f);
  rb_wagon->SetPosition(rest);
  SetDoors(0);
  // Not awaited, so the partner is already rolling in while the screen opens.
  if (transitions) transitions->Open(duration_travel * 0.75f, transitions->GetTransition(transitionFX_OnExit));
}

Sequence Self::_RollIn(Ref<Bobo> bobo, std::shared_ptr<Bobolulu::Rumble::RumbleInstance> rumble) {
  const Vec2 away = pos_wagon_enRoute->position2(), rest = pos_wagon_normal->position2();
  co_await OverPhysicsSteps(duration_travel, [&](float t) {
    rb_wagon->MovePosition(Lerp(away, rest, Ease::OutCubic(t)));
    // The doors shut during the second half of the way: at t = 0.75 the clamped value is 0.5,
    // which eases to 0.5 and leaves them half open.
    if (t > 0.5f) SetDoors(1 - Ease::InOutSine(std::clamp((t - 0.5f) * 2, 0.f, 1.f)));
    if (rumble) rumble->multiplier = 1 - t;
  });
  if (rumble) rumble->Stop();

  wagon_autoJuicer->Launch_Position({0, 0.15f, 0}, 0.3f, AutoJuicer::EasingTypes::CUBIC_OUT);
  wagon_autoJuicer->Launch_Scale({-0.3f, 0.4f, 0}, 0.4f, AutoJuicer::EasingTypes::CUBIC_OUT);
  wagon_autoJuicer->Launch_Rotation({0, 0, tilt}, 1, AutoJuicer::EasingTypes::ELASTIC_OUT);
  // Undoes the climb: he leaves the seat before his body turns dynamic, so physics takes over a
  // body that no longer follows a parent.
  bobo->transform().SetParent(nullptr);
  bobo->legSystem->TuckIn(false);
  bobo->bodyRb->SetType(BodyType::Dynamic);
  bobo->SetDepth(0);
  bobo->PlayerInput();
  bobo->Jump(2);
  bobo->ForceRoll = false;
  // _Launch awaits this pause too, so the action modules come back only half a second after he
  // jumps out.
  co_await WaitSeconds(0.5f);
}

void Self::SitOn(Bobo& bobo) {
  bobo.bodyRb->SetPosition(transform_boboSeat->position2());
  bobo.SetDepth(transform_boboSeat->position().z);
  bobo.transform().SetParent(&*transform_boboSeat);
}

// 0 is the normal angle and 1 the open one. Nothing is clamped here, so callers keep to that
// range.
void Self::SetDoors(float open) {
  transform_door1->SetLocalEuler(Lerp(angle_door1_norm, angle_door1_open, open));
  transform_door2->SetLocalEuler(Lerp(angle_door2_norm, angle_door2_open, open));
}
