/*
 * Drives a character's legs as a group. A physics step either draws tucked legs in to the centre
 * or runs the walk loop and the airborne pose, but not both. The movement states set flags here,
 * such as bend, surprise and paddling, and the steps that follow act on them. Kicking legs and
 * legs in use for an action are passed over wherever a pose or a safe change of body type is
 * applied. Changes of mode end walk and kick before they touch the feet.
 */
#include "characters/LegSystem.h"

#include "characters/Leg.h"
#include "characters/TwoLeggedNPC.h"
#include "core/GameManager.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

/// Draws one leg a step further in to `center`; true once it has arrived.
bool DrawIn(Leg& leg, Vec3 center) {
  // Works in the leg's own space, so foot and knee must already hang below the leg; TuckIn sees to
  // the foot by regrouping.
  const float dt = Time::step();
  const Vec3 target = leg.selfTransform->PointToLocal(center);
  Transform& foot = *leg.footTransform;
  Transform& knee = *leg.kneeTransform;
  // Takes a full bend of 1 down to 0 in about a thirtieth of a second, so the knee spring no
  // longer pushes outwards.
  leg.knee_maxBend = MoveTowards(leg.knee_maxBend, 0, 30 * dt);
  foot.SetLocalEuler(Lerp(foot.localEuler(), Vec3(0), 30 * dt));
  foot.SetLocalPosition(MoveTowards(foot.localPosition(), target, 35 * dt));
  knee.SetLocalPosition(MoveTowards(knee.localPosition(), target, 35 * dt));

  constexpr float tolerance = 0.05f;
  // The box is 0.1 wide, which allows 0.05 to either side of the target.
  const Rect home = Rect::Around(XY(target), Vec2(2 * tolerance));
  return home.Contains(XY(foot.localPosition())) && home.Contains(XY(knee.localPosition())) &&
         foot.localAngle() < tolerance && leg.knee_maxBend < tolerance;
}

}  // namespace

void LegSystem::FootstepsClass::Describe(Type<FootstepsClass>& type) {
  type.Required("physMat", &FootstepsClass::physMat).Required("SFX", &FootstepsClass::SFX);
}

void LegSystem::Describe(Type<LegSystem>& type) {
  type.Order(Tier::Modules)
      .Field("npc", &LegSystem::npc)
      .Required("legs", &LegSystem::legs)
      .Required("selfTransform", &LegSystem::selfTransform)
      .Field("ShouldSleep", &LegSystem::ShouldSleep)
      .Field("loopTime", &LegSystem::loopTime)
      .Field("anticipation", &LegSystem::anticipation)
      .Field("legsWidth", &LegSystem::legsWidth)
      .Field("legsHeight", &LegSystem::legsHeight)
      .Field("legsSpacing", &LegSystem::legsSpacing)
      .Field("SFX_DefaultFootstep", &LegSystem::SFX_DefaultFootstep)
      .Field("CustomFootsteps", &LegSystem::CustomFootsteps)
      .Field("KickAndAvoidanceLayer", &LegSystem::KickAndAvoidanceLayer)
      .Field("KickFullDuration", &LegSystem::KickFullDuration);
}
ENGINE_COMPONENT(LegSystem);

void LegSystem::OnStart() {
  // Faster characters plan their steps further ahead: a maxSpeed of 5 gives 1 and 7.5 gives 1.5.
  // With an npc this replaces the described value.
  if (npc) anticipation = npc->maxSpeed / 5;
}

void LegSystem::OnPhysicsStep() {
  // Walking and bending stay off while tucked in, since they would move the feet that DrawIn is
  // gathering.
  if (isTuckedIn) return Update_TuckIn();
  Update_WalkLoop();
  Update_BendKnees();
}

void LegSystem::Update_BendKnees() {
  for (int i = 0; i < std::ssize(legs); ++i) {
    Leg& leg = *legs[i];
    // Busy, tucked and walking legs are moved by other code, and a second target would pull them
    // off course. A leg that passes this test needs npc to be set.
    if (!leg.shouldBend || !leg.isFree() || leg.isTuckedIn || leg.isWalking) continue;
    leg.Update_BendKnees(*npc, npc->fallSign, isSurprised, i);
  }
}

// Kick and walk end first, so neither moves a foot during the change. Going in, the feet are
// stopped and put back below their legs before DrawIn starts to move them by local position.
void LegSystem::TuckIn(bool ShouldTuckIn) {
  KillKick();
  KillWalk();
  if (ShouldTuckIn) {
    KillVelocity();
    Regroup();
    TuckIn_Done = false;
  }
  // Tucked feet leave the simulation, as their transforms are set directly from then on. Coming
  // out puts them back under physics.
  SetRigidbodiesSimulation(!ShouldTuckIn);
  isTuckedIn = ShouldTuckIn;
  for (const Ref<Leg> leg : legs) {
    leg->isTuckedIn = ShouldTuckIn;
    // DrawIn has taken this down to 0, and the knees would stay straight without the reset.
    if (!ShouldTuckIn) leg->knee_maxBend = 1;
    if (leg->baseTransform->localPosition() != Vec3(0)) leg->baseTransform->SetLocalPosition(Vec3(0));
  }
}

void LegSystem::Update_TuckIn() {
  if (TuckIn_Done) return;
  TuckIn_Done = true;
  // The &= calls DrawIn for every leg on each step, where a short-circuiting && would hold later
  // legs back until earlier ones had arrived. Once all are in, the work rests until the next
  // TuckIn.
  for (const Ref<Leg> leg : legs) TuckIn_Done &= DrawIn(*leg, selfTransform->position());
}

void LegSystem::Regroup() {
  for (const Ref<Leg> leg : legs) leg->SetFootParent(&*leg->selfTransform);
}

void LegSystem::Detach() {
  for (const Ref<Leg> leg : legs) leg->SetFootParent(nullptr);
}

void LegSystem::KillVelocity() {
  for (const Ref<Leg> leg : legs) leg->KillVelocity();
}

void LegSystem::SetRigidbodiesSimulation(bool simulated) {
  for (const Ref<Leg> leg : legs) leg->footRb->SetSimulated(simulated);
}

void LegSystem::Freeze() { LetGoOfFeet(BodyType::Kinematic); }

void LegSystem::UnFreeze() { LetGoOfFeet(BodyType::Dynamic); }

// Regrouping also ends a foot's ride on moving ground. SetBodytype comes last and stops the feet,
// so they start from rest in the new type.
void LegSystem::LetGoOfFeet(BodyType type) {
  KillWalk();
  KillKick();
  Regroup();
  for (const Ref<Leg> leg : legs) leg->SetBodytype(type);
}

void LegSystem::SetBend(bool shouldBend, bool surprised) {
  for (const Ref<Leg> leg : legs) leg->shouldBend = shouldBend;
  isSurprised = surprised;
}

void LegSystem::SetCycleWhenFall(bool shouldCycle) {
  for (const Ref<Leg> leg : legs) leg->shouldCycleWhenFalling = shouldCycle;
}

void LegSystem::Flip(int side) {
  for (const Ref<Leg> leg : legs) {
    // A kicking leg keeps its side, so turning round doesn't swing the kick over.
    if (!leg->isKicking()) leg->Flip(side);
  }
}

void LegSystem::Flip_Opposite() {
  // The first half points left and the rest right: two legs get -1 and 1, three get -1, 1 and 1.
  for (size_t i = 0; i < legs.size(); ++i) legs[i]->Flip(i < legs.size() / 2 ? -1 : 1);
}

void LegSystem::SetFootRotation(float angle) {
  for (const Ref<Leg> leg : legs) {
    if (leg->isFree() && !leg->isWalking) leg->footRb->SetAngle(angle);
  }
}

// A change of type also stops the foot, but feet that already have the type are skipped.
// MoveUpdate_Fall can therefore call this every frame without halting them. SafeMode spares
// kicking legs and those in use.
void LegSystem::ForceBodyType(BodyType type, bool SafeMode) {
  for (const Ref<Leg> leg : legs) {
    if (leg->footRb->type() != type && (!SafeMode || leg->isFree())) leg->SetBodytype(type);
  }
}

// Unlike ForceBodyType, this leaves the foot's velocity out of the change.
void LegSystem::SetFootBodyType(BodyType type, bool SafeMode) {
  for (const Ref<Leg> leg : legs) {
    if (leg->footRb->type() != type && (!SafeMode || leg->isFree())) leg->footRb->SetType(type);
  }
}

void LegSystem::SetMaterial(const AssetPtr<Material>& material) {
  for (const Ref<Leg> leg : legs) {
    for (const auto renderer : {leg->toeRenderer, leg->kneeRenderer, leg->footRenderer, leg->meshRenderer}) {
      if (renderer) renderer->material = material;
    }
  }
}

Rect LegSystem::GetBounds() const {
  // Starts as a single point at the system's own position, so the result is usable even without
  // legs.
  Rect bounds{transform().position2(), transform().position2()};
  for (const Ref<Leg> leg : legs) bounds.Include(leg->meshRenderer->bounds());
  return bounds;
}

void LegSystem::Sleep() { SetAwake(false); }

void LegSystem::WakeUp() { SetAwake(true); }

void LegSystem::SetAwake(bool awake) {
  for (const Ref<Leg> leg : legs) leg->SetEnabled(awake);
  SetEnabled(awake);
  KillWalk();
}

Leg* LegSystem::GetFirstAvailableLeg(direction directionPref) const {
  Leg& leg = *legs[GetFirstAvailableLegIndex(directionPref)];
  // The index falls back to 0 when every leg is busy, so the leg is tested again here; null tells
  // the caller that none is free.
  return leg.isFree() ? &leg : nullptr;
}

int LegSystem::GetFirstAvailableLegIndex(direction prefDirection) const {
  const int count = static_cast<int>(legs.size());
  // Left prefers the first leg, while right and none both prefer the last. There must be at least
  // one leg, as the preferred one is read straight away.
  const int preferred = prefDirection == direction::left ? 0 : count - 1;
  if (legs[preferred]->isFree()) return preferred;
  for (int i = 0; i < count; ++i) {
    if (legs[i]->isFree()) return i;
  }
  return 0;
}

// Looks at the first two legs alone and needs both to exist.
bool LegSystem::hasBothFeetOnGround() const { return legs[0]->isOnGround && legs[1]->isOnGround; }

void LegSystem::PlayStepSound(Vec2 position, const PhysicsMaterial* ground, float volume) const {
  if (const AssetPtr<SFX_Object> sound = GetStepSound(ground)) {
    GameManager::SoundSystem->PlayW_SFX(sound, position, volume);
  }
}

AssetPtr<SFX_Object> LegSystem::GetStepSound(const PhysicsMaterial* ground) const {
  const auto custom = std::ranges::find(CustomFootsteps, ground, [](const auto& entry) { return entry.physMat.get(); });
  // The test for ground keeps a null ground from matching an entry whose own material is null; it
  // gets the default sound, as an unlisted material does.
  return ground && custom != CustomFootsteps.end() ? custom->SFX : SFX_DefaultFootstep;
}
