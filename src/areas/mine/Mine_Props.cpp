/*
 * Drives the separate props of the mine: a gate pin, an explosive barrel, a detonator's cradle, a
 * rock fall, a skull, moving platforms, a wagon route and a pair of eyes. They don't call one
 * another; levers, buttons, interaction modules and triggers set them going. The pin, barrel,
 * cradle and eyes use their own enabled state as a working flag, switching themselves on while
 * something is in progress and off once it has settled. Code that enables or disables one of those
 * from elsewhere therefore changes its logic, not just its updates.
 */
#include "areas/mine/Mine_Props.h"

#include <algorithm>
#include <cmath>

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/persistence/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "geometry/ScreenEffects.h"
#include "npcs/Worm.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"
#include "services/util/VeskHelpers.h"
#include "world/props/Fuse.h"
#include "world/switches/BaseButton.h"

using namespace engine;

// The gate pin.

void Mine_Blocker::Describe(Type<Mine_Blocker>& type) {
  using Self = Mine_Blocker;
  type.Required("lever", &Self::lever)
      .Required("rb", &Self::rb)
      .Required("pin_UP", &Self::pin_UP)
      .Required("pin_DOWN", &Self::pin_DOWN)
      .Required("lineRenderer", &Self::lineRenderer)
      .Field("isOpen", &Self::isOpen)
      .Field("CurrentLerp", &Self::CurrentLerp)
      .Field("speed", &Self::speed)
      .Field("SFX_OnOpen", &Self::SFX_OnOpen)
      .Action("Open", &Self::Open)
      .Action("Close", &Self::Close)
      .Action("SwitchState", &Self::SwitchState);
}
ENGINE_COMPONENT(Mine_Blocker);

void Mine_Blocker::OnStart() {
  lever->Event_ON.Add(this, &Mine_Blocker::Open);
  lever->Event_OFF.Add(this, &Mine_Blocker::Close);
  const float z = lineRenderer->transform().position().z;
  // The first point is the rope's fixed end at the top, and `PlacePin` moves the second along with
  // the pin. Both must exist before `PlacePin` is called, as it writes to index 1.
  points = {Vec3(pin_UP->position2(), z), Vec3(pin_DOWN->position2(), z)};
  lineRenderer->worldSpace = true;
  PlacePin();
  // The pin rests until the lever or an action calls for it.
  SetEnabled(false);
}

void Mine_Blocker::Open(bool /*instant*/) {
  isOpen = true;
  // Being enabled means the pin is travelling, so raising it again while it is still coming down
  // makes no new sound. The test has to come before `SetEnabled`, which would make it fail every
  // time.
  if (!enabled() && SFX_OnOpen) GameManager::SoundSystem->PlayW_SFX(SFX_OnOpen, rb->position());
  SetEnabled(true);
}

void Mine_Blocker::Close(bool /*instant*/) {
  // Only the direction changes. A pin caught halfway up turns round from its current `CurrentLerp`
  // without a jump.
  isOpen = false;
  SetEnabled(true);
}

void Mine_Blocker::SwitchState() {
  if (isOpen) {
    Close(false);
  } else {
    Open(false);
  }
}

void Mine_Blocker::OnPhysicsStep() {
  // At speed 1 and a step of 0.02 s the lerp changes by 0.02, so a full travel takes about 50
  // steps. From 0.99 it would reach 1.01, which counts as arrived and is clamped to 1.
  CurrentLerp += (isOpen ? 1.f : -1.f) * Time::step() * speed;
  const bool arrived = isOpen ? CurrentLerp >= 1 : CurrentLerp <= 0;
  CurrentLerp = std::clamp(CurrentLerp, 0.f, 1.f);
  // Placed before the component switches itself off, so the final position is applied too.
  PlacePin();
  if (arrived) SetEnabled(false);
}

void Mine_Blocker::PlacePin() {
  // Clamped here as well, because `OnStart` passes in the configured `CurrentLerp` before any
  // physics step has limited it.
  const Vec2 at = Lerp(pin_DOWN->position2(), pin_UP->position2(), std::clamp(CurrentLerp, 0.f, 1.f));
  rb->MovePosition(at);
  points[1] = Vec3(at, points[0].z);
  lineRenderer->points = points;
}

// The explosive barrel.

void Mine_ExplosiveBarrel::Describe(Type<Mine_ExplosiveBarrel>& type) {
  using Self = Mine_ExplosiveBarrel;
  type.Base<ActivableByButton>()
      .Field("hasExploded", &Self::hasExploded)
      .Required("meshRenderer", &Self::meshRenderer)
      .Field("mesh_exploded", &Self::mesh_exploded)
      .Required("collido", &Self::collido)
      .Field("particles_explosion", &Self::particles_explosion)
      .Field("particles_smoke", &Self::particles_smoke)
      .Field("fullyDisappear", &Self::fullyDisappear)
      .Field("withFuse", &Self::withFuse)
      .Field("fuse", &Self::fuse)
      .Field("SFX_Explosion", &Self::SFX_Explosion)
      .Field("ShouldBeSaved", &Self::ShouldBeSaved)
      .Field("PuzzleID", &Self::PuzzleID)
      .Field("camCooldownAfterExplosion", &Self::camCooldownAfterExplosion)
      .Field("rumble_onExplode", &Self::rumble_onExplode)
      .Field("callback", &Self::callback)
      .Field("callback_instant", &Self::callback_instant)
      .Action("SetupExplosion", &Self::SetupExplosion)
      .Action("Explode", &Self::Explode)
      .Action("InstantExplode", &Self::InstantExplode)
      .Action("LaunchFuse", &Self::LaunchFuse);
}
ENGINE_COMPONENT(Mine_ExplosiveBarrel);

// Covers the combinations that later code takes for granted: `LaunchFuse` and `InstantExplode` use
// `fuse` without a check, and `Explode` swaps in `mesh_exploded`. An ID of 0 counts as not set.
void Mine_ExplosiveBarrel::Validate(Problems& problems) const {
  if (withFuse && !fuse) problems.Add("a barrel with a fuse needs its `fuse`");
  if (!fullyDisappear && !mesh_exploded) problems.Add("a barrel that stays needs its `mesh_exploded`");
  if (ShouldBeSaved && PuzzleID == 0) problems.Add("a saved barrel needs a `PuzzleID`");
}

void Mine_ExplosiveBarrel::OnStart() {
  if (button) button->Event_ON.Add(this, &Mine_ExplosiveBarrel::SetupExplosion);
  // For a saved barrel the stored state replaces the configured `hasExploded`.
  if (ShouldBeSaved) hasExploded = DataManager::GetPuzzle(PuzzleID);
  if (hasExploded) {
    InstantExplode();
  } else {
    // Needed for the first press to work: `SetupExplosion` takes an enabled barrel for one that is
    // already under way and ignores the call.
    SetEnabled(false);
  }
}

// Jumps to the end state without particles, sound, shake, rumble or saving. It hides the mesh even
// when `fullyDisappear` is false, and raises `callback_instant` instead of `callback`, so
// listeners can tell a restored barrel from a live explosion.
void Mine_ExplosiveBarrel::InstantExplode() {
  hasExploded = true;
  meshRenderer->SetEnabled(false);
  // Gone for good: a barrel that blew up on an earlier visit must not stand in the way as an invisible wall.
  collido->SetEnabled(false);
  callback_instant.Raise();
  if (withFuse) fuse->InstantEnd();
  SetEnabled(false);
}

void Mine_ExplosiveBarrel::SetupExplosion(bool /*instant*/) {
  // Enabled here means the fuse is burning, so a second press doesn't light it again.
  if (hasExploded || enabled()) return;
  if (withFuse) {
    LaunchFuse();
  } else {
    Explode();
  }
}

void Mine_ExplosiveBarrel::LaunchFuse() {
  // The camera keeps the barrel as a target from the lighting of the fuse until `OnUpdate` removes
  // it after the explosion.
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->AddTarget(Ref<Transform>(&transform()));
  fuse->Launch();
  // Starts the polling in `OnUpdate` that waits for the fuse to burn down.
  SetEnabled(true);
}

void Mine_ExplosiveBarrel::OnUpdate() {
  // Two phases share this update: before the explosion it waits for the fuse, afterwards for the
  // camera's cooldown. Exploding at 10 s with the default 1.5 s keeps the target until 11.5 s.
  if (!hasExploded) {
    if (withFuse && fuse->isDone) Explode();
    return;
  }
  if (Time::now() < camDeleteTargetTime) return;
  if (BoboCamera_SinglePlayer::S) BoboCamera_SinglePlayer::S->RemoveTarget(Ref<Transform>(&transform()));
  SetEnabled(false);
}

void Mine_ExplosiveBarrel::Explode() {
  if (fullyDisappear) {
    meshRenderer->SetEnabled(false);
  } else {
    meshRenderer->mesh = mesh_exploded;
  }
  if (particles_explosion) particles_explosion->Play();
  if (particles_smoke) particles_smoke->Play();
  collido->SetEnabled(false);
  // Set before `callback` is raised, so a listener that calls `SetupExplosion` again gets turned
  // away.
  hasExploded = true;
  if (rumble_onExplode) PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_onExplode, 0.15f);
  if (LevelSpecific::S->BoboCam) LevelSpecific::S->BoboCam->Shake(1, 2);
  if (SFX_Explosion) GameManager::SoundSystem->PlayW_SFX(SFX_Explosion, transform().position2());
  callback.Raise();
  if (ShouldBeSaved) DataManager::SetPuzzle(PuzzleID, true);
  camDeleteTargetTime = Time::now() + camCooldownAfterExplosion;
  // A barrel without a fuse was disabled until now; enabling it lets `OnUpdate` run the cooldown
  // and switch it off.
  SetEnabled(true);
}

// The saved state is looked up by this ID, so a barrel given a new one no longer finds what was
// stored under the old.
void Mine_ExplosiveBarrel::SetNewID() { PuzzleID = VeskHelpers::GetRandomID(); }

// The missing detonator.

void Mine_MissingDetonator::Describe(Type<Mine_MissingDetonator>& type) {
  using Self = Mine_MissingDetonator;
  type.Required("obj_detonator", &Self::obj_detonator)
      .Required("am", &Self::am)
      .Required("lr", &Self::lr)
      .Required("go_detonator", &Self::go_detonator)
      .Field("isResolved", &Self::isResolved)
      .Field("SFX_OnPlaced", &Self::SFX_OnPlaced)
      .Field("speed", &Self::speed)
      .Action("InstantResolve", &Self::InstantResolve);
}
ENGINE_COMPONENT(Mine_MissingDetonator);

void Mine_MissingDetonator::OnStart() {
  // Keeps the configured colour before `ApplyAlpha` overwrites the line's own with a transparent
  // one; read later, the original alpha would be lost.
  color = lr->color;
  lerp = 0;
  ApplyAlpha();
  am->Event_OnDetection.Add(this, &Mine_MissingDetonator::Show);
  am->Event_OnUndetection.Add(this, &Mine_MissingDetonator::Hide);
  am->Event_Activation.Add(this, &Mine_MissingDetonator::Resolve);
  SetEnabled(false);
}

void Mine_MissingDetonator::Show(NPC* /*npc*/, int /*param*/) {
  // `Show` and `Hide` only choose the direction. The fade runs in `OnUpdate` from the current
  // `lerp`, so a quick change of mind doesn't make the outline jump.
  shouldShow = true;
  SetEnabled(true);
}

void Mine_MissingDetonator::Hide(NPC* /*npc*/, int /*param*/) {
  shouldShow = false;
  SetEnabled(true);
}

void Mine_MissingDetonator::OnUpdate() {
  lerp = std::clamp(lerp + (shouldShow ? 1.f : -1.f) * Time::delta() * speed, 0.f, 1.f);
  ApplyAlpha();
  // The exact comparison is sound because `clamp` returns the bound itself once it is reached. At
  // speed 10 a full fade takes about 0.1 s.
  if (lerp == (shouldShow ? 1.f : 0.f)) SetEnabled(false);
}

void Mine_MissingDetonator::ApplyAlpha() {
  Color c = color;
  // Scales the configured alpha instead of replacing it: 0.8 at a `lerp` of 0.5 gives 0.4.
  c.a = color.a * lerp;
  lr->color = c;
}

// The live version: it reaches the same end state through `InstantResolve`, then adds the puff and
// the sound and takes the detonator from the inventory.
void Mine_MissingDetonator::Resolve(NPC* /*npc*/, int /*param*/) {
  InstantResolve();
  ScreenEffects::S->LaunchPuffParticle(lr->transform().position());
  InventoryManager::S->Object_Remove(obj_detonator);
  if (SFX_OnPlaced) GameManager::SoundSystem->PlayW_SFX(SFX_OnPlaced, go_detonator->transform().position2());
}

void Mine_MissingDetonator::InstantResolve() {
  // The handlers come off first, so no later detection can bring the outline back and no second
  // activation can take another detonator. `Hide` is then called directly, since its signal is no
  // longer connected, and fades out whatever still shows.
  am->Event_OnDetection.Remove(this, &Mine_MissingDetonator::Show);
  am->Event_OnUndetection.Remove(this, &Mine_MissingDetonator::Hide);
  am->Event_Activation.Remove(this, &Mine_MissingDetonator::Resolve);
  Hide(nullptr, 0);
  isResolved = true;
  go_detonator->SetActive(true);
  am->Disable();
}

// The rock fall.

void Mine_RockFall::Describe(Type<Mine_RockFall>& type) {
  using Self = Mine_RockFall;
  type.Required("animator", &Self::animator)
      .Required("collido", &Self::collido)
      .Required("lookTarget", &Self::lookTarget)
      .Field("SFX_RockFall", &Self::SFX_RockFall)
      .Action("Set_Prefall", &Self::Set_Prefall)
      .Action("Set_Fall", &Self::Set_Fall)
      .Action("Set_AfterFall", &Self::Set_AfterFall);
}
ENGINE_COMPONENT(Mine_RockFall);

void Mine_RockFall::Set_Prefall() {
  animator->SetTrigger(ID_PREFALL);
  // While the rocks are still up, the way stays open.
  collido->SetEnabled(false);
}

void Mine_RockFall::Set_Fall() {
  if (SFX_RockFall) GameManager::SoundSystem->PlayW_SFX(SFX_RockFall, transform().position2());
  animator->SetTrigger(ID_FALL);
  // The way is blocked from the start of the fall, not from the moment the rocks land.
  collido->SetEnabled(true);
}

// Leaves the passage as blocked as `Set_Fall` does, but without the sound, for a fall that is
// already over.
void Mine_RockFall::Set_AfterFall() {
  animator->SetTrigger(ID_AFTERFALL);
  collido->SetEnabled(true);
}

// The skull.

void Mine_Skull::Describe(Type<Mine_Skull>& type) {
  using Self = Mine_Skull;
  type.Required("am", &Self::am).Required("worm", &Self::worm);
}
ENGINE_COMPONENT(Mine_Skull);

void Mine_Skull::Validate(Problems& problems) const {
  dialogueSegment{dial_skull}.Validate(object(), problems);
  dialogueSegment{dial_skull2}.Validate(object(), problems);
}

void Mine_Skull::OnStart() { am->Event_Activation.Add(this, &Mine_Skull::OnActivation); }

void Mine_Skull::OnActivation(NPC* npc, int /*param*/) {
  // Disabled before anything else, so the skull answers to one knock only.
  am->Disable();
  // The activation may come without an NPC, in which case there is nobody to look surprised.
  if (npc) {
    npc->Act(expressionEnum::surprised, 0.2f);
    npc->Jump(1);
  }
  worm->GetUp();
  worm->StartDialogue(dialogueSegment{dial_skull}, npc, DialMove::None);
  // The first segment plays now; the second is what the worm is left with for later conversations.
  worm->SetDialogues(std::vector<dialogueSegment>{dialogueSegment{dial_skull2}});
  worm->SetCanTalk(true);
}

// The ring of platforms.

void Mine_MechanicalPlatforms::Platform::Describe(Type<Platform>& type) {
  type.Required("rb", &Platform::rb).Field("indexTarget", &Platform::indexTarget).Shorthand("rb");
}

void Mine_MechanicalPlatforms::Describe(Type<Mine_MechanicalPlatforms>& type) {
  using Self = Mine_MechanicalPlatforms;
  type.Required("nodes", &Self::nodes)
      .Required("platforms", &Self::platforms)
      .Field("Count", &Self::Count)
      .Field("speed", &Self::speed);
}
ENGINE_COMPONENT(Mine_MechanicalPlatforms);

void Mine_MechanicalPlatforms::Validate(Problems& problems) const {
  if (nodes.size() < 2) problems.Add("a ring needs at least two nodes");
  // `Step` indexes the loop with `indexTarget` unchecked, so a bad starting value has to be caught
  // here.
  for (const Platform& p : platforms)
    if (p.indexTarget < 0 || p.indexTarget >= static_cast<int>(nodes.size()))
      problems.Add("a platform's indexTarget {} is not one of the {} nodes", p.indexTarget, nodes.size());
}

Vec2 Mine_MechanicalPlatforms::Step(Vec2 position, const std::vector<Vec2>& loop, int& indexTarget, float speed,
                                    float step) {
  const Vec2 target = loop[indexTarget];
  const Vec2 toTarget = target - position;
  const float distance = glm::length(toTarget);
  // A platform already on its node has no direction, and dividing by its distance would divide by
  // zero.
  const Vec2 heading = distance < 0.00001f ? Vec2(0) : toTarget / distance;
  // The sign of `speed` plays no part in the distance; it only picks the next node below.
  const float travel = std::abs(speed) * step;
  Vec2 next = position + heading * travel;
  if (travel >= distance) {
    next = target;
    const int count = static_cast<int>(loop.size());
    // C++ keeps the sign of a remainder, hence the added `count`: with four nodes, going back from
    // 0 gives -1, then 3, and the last remainder leaves 3.
    indexTarget = ((indexTarget + (speed < 0 ? -1 : 1)) % count + count) % count;
  }
  return (next - position) / step;
}

void Mine_MechanicalPlatforms::OnPhysicsStep() {
  std::vector<Vec2> loop;
  loop.reserve(nodes.size());
  // Read on every step, so the platforms follow nodes that are moved during play.
  for (const Ref<Transform> node : nodes) loop.push_back(node->position2());
  const int moving = std::min(Count, static_cast<int>(platforms.size()));
  for (int i = 0; i < moving; ++i) {
    // Taken by reference, because `Step` advances `indexTarget` and the next physics step must see
    // it.
    Platform& p = platforms[i];
    p.rb->SetVelocity(Step(p.rb->position(), loop, p.indexTarget, speed, Time::step()));
  }
}

// The wagons' route.

void Mine_WagonPath_Node::Describe(Type<Mine_WagonPath_Node>& type) { type.Field("Path", &Mine_WagonPath_Node::Path); }
ENGINE_COMPONENT(Mine_WagonPath_Node);

void Mine_WagonPath::Describe(Type<Mine_WagonPath>& type) { type.Field("Nodes", &Mine_WagonPath::Nodes); }
ENGINE_COMPONENT(Mine_WagonPath);

void Mine_WagonPath::OnAfterFrame() {
  // Starting at 1 means an empty or single-node route draws nothing. The last node is not joined
  // to the first, as a route is open.
  for (size_t i = 1; i < Nodes.size(); ++i)
    DebugDraw::Line(Nodes[i - 1]->transform().position(), Nodes[i]->transform().position(), Color(0, 0, 0, 1));
}

// The worm's eyes.

void Mine_WormsEyes::Describe(Type<Mine_WormsEyes>& type) {
  using Self = Mine_WormsEyes;
  type.Required("rendo", &Self::rendo)
      .Field("blinkCount", &Self::blinkCount)
      .Action("Launch", &Self::Launch)
      .Action("Close", &Self::Close);
}
ENGINE_COMPONENT(Mine_WormsEyes);

void Mine_WormsEyes::OnStart() { Close(); }

void Mine_WormsEyes::OnTriggerEnter(Collider& other) {
  // While the eyes are open, another entry is ignored, so it can't refill the blink count.
  if (TouchingPlayer(other) && !enabled()) Launch();
}

void Mine_WormsEyes::Launch() {
  // Replaces any configured `blinkCount` on each launch.
  blinkCount = Random().Range(3, 7);
  isBlinking = false;
  rendo->SetEnabled(true);
  ScheduleBlink();
  SetEnabled(true);
}

void Mine_WormsEyes::Close() {
  isBlinking = false;
  rendo->SetEnabled(false);
  SetEnabled(false);
}

// Timed from the moment the eyes open, so the pause between blinks lasts from 0.1 to 3 seconds.
void Mine_WormsEyes::ScheduleBlink() { nextBlink = Time::now() + Random().Range(0.1f, 3.f); }

void Mine_WormsEyes::OnUpdate() {
  // While blinking, the only thing to wait for is the reopening, which also schedules the next
  // blink.
  if (isBlinking) {
    if (Time::now() < nextOpenEyes) return;
    isBlinking = false;
    rendo->SetEnabled(true);
    ScheduleBlink();
    return;
  }
  if (Time::now() < nextBlink) return;
  --blinkCount;
  // Visibility is asked only while the renderer is on, so a blink is never mistaken for being out
  // of view. The count drops first: starting from 4, the eyes blink three times and close for good
  // when the fourth is due.
  if (!rendo->isVisible() || blinkCount <= 0) {
    Close();
    return;
  }
  isBlinking = true;
  rendo->SetEnabled(false);
  // Each blink keeps the eyes shut for at least a tenth of a second.
  nextOpenEyes = Time::now() + 0.1f;
}
