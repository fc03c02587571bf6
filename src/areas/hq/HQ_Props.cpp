/*
 * Animates the headquarters' props, each a component that works on its own: a capsule with
 * swinging doors, hopping popcorn, a flip-book screen, a town model that falls apart when touched,
 * and sound hooks for the warehouse machines. The capsule updates until its doors reach an end and
 * then switches itself off. The popcorn and the screen are switched by a visibility detector. The
 * sound hooks hold no animation of their own; they play a sound at a given transform when called.
 */
#include "areas/hq/HQ_Props.h"

#include <algorithm>

#include "characters/Players.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

// The hybrid's capsule.

void HQ_HybridCage::Describe(Type<HQ_HybridCage>& type) {
  using Self = HQ_HybridCage;
  type.Required("doorL", &Self::doorL)
      .Required("doorR", &Self::doorR)
      .Field("currentTime", &Self::currentTime)
      .Field("duration", &Self::duration)
      .Field("isOpen", &Self::isOpen)
      .Field("particles_smoke", &Self::particles_smoke)
      .Field("particles_bottom", &Self::particles_bottom)
      .Field("col", &Self::col)
      .Required("mask_meshRenderer", &Self::mask_meshRenderer)
      .Action("Open", &Self::Open)
      .Action("Close", &Self::Close);
}
ENGINE_COMPONENT(HQ_HybridCage);

void HQ_HybridCage::OnStart() {
  mat = mask_meshRenderer->OwnMaterial();
  col = mat->color;
  // The mask's alpha is the reverse of the doors: clear when open, opaque when closed. An open
  // capsule does not draw it at all.
  col.a = isOpen ? 0.f : 1.f;
  mat->color = col;
  mask_meshRenderer->SetEnabled(!isOpen);
}

void HQ_HybridCage::Open() { Swing(true); }

void HQ_HybridCage::Close() { Swing(false); }

// Flips the direction and leaves currentTime alone, so a call in mid-swing turns the doors round
// from where they are. The mask is switched on for both ways, because a finished opening has
// hidden it and a closing must fade it back in.
void HQ_HybridCage::Swing(bool open) {
  isOpen = open;
  SetEnabled(true);
  if (particles_smoke) particles_smoke->Play();
  if (particles_bottom) particles_bottom->Play();
  mask_meshRenderer->SetEnabled(true);
}

void HQ_HybridCage::StopParticles() {
  if (particles_smoke) particles_smoke->Stop();
  if (particles_bottom) particles_bottom->Stop();
}

void HQ_HybridCage::OnUpdate() {
  // The share of the opening done, 0 for closed and 1 for open. A duration of zero or less jumps
  // straight to the end that isOpen asks for.
  float a = duration > 0 ? currentTime / duration : (isOpen ? 1.f : 0.f);
  if (isOpen) {
    if (a >= 1) {
      // The component sleeps from here until the next Swing. The rest of this frame still runs and
      // puts the doors and mask at their final pose.
      SetEnabled(false);
      StopParticles();
      mask_meshRenderer->SetEnabled(false);
      a = 1;
    } else {
      currentTime += Time::delta();
    }
  } else {
    // Closing runs the same clock backwards. The mask stays enabled at this end, as it now covers
    // the capsule.
    if (a <= 0) {
      SetEnabled(false);
      StopParticles();
      a = 0;
    } else {
      currentTime -= Time::delta();
    }
  }
  // An opening can leave currentTime slightly past duration, so the first closing frame may have a
  // above 1; the clamp holds the doors at 90 degrees. Halfway, the sine ease gives about 0.29, a
  // swing of some 26 degrees, while the mask's alpha is already 0.5.
  const float swing = 90 * std::clamp(Ease::InSine(a), 0.f, 1.f);
  doorL->SetLocalEuler({0, swing, 0});
  doorR->SetLocalEuler({0, swing, 0});
  col.a = 1 - Ease::InOutCubic(a);
  mat->color = col;
}

// The popcorn machine.

void HQ_PopcornMachine::Popcorn::Describe(Type<Popcorn>& type) {
  using Self = Popcorn;
  type.Required("transform", &Self::transform)
      .Field("horizontalSpeed", &Self::horizontalSpeed)
      .Field("randomOffset", &Self::randomOffset)
      .Field("jump_curTime", &Self::jump_curTime)
      .Field("jump_height", &Self::jump_height)
      .Field("jump_dur", &Self::jump_dur);
}

// Starts a new hop. Its length grows with its height, so a hop of 2 units takes 0.6 s and one of 1
// unit 0.3 s.
void HQ_PopcornMachine::Popcorn::SetJumpHeight(float height) {
  jump_curTime = 0;
  jump_height = height;
  jump_dur = 0.3f * height;
}

void HQ_PopcornMachine::Describe(Type<HQ_PopcornMachine>& type) {
  using Self = HQ_PopcornMachine;
  type.Field("limit_X_min", &Self::limit_X_min)
      .Field("limit_X_max", &Self::limit_X_max)
      .Field("popcornWrapper", &Self::popcornWrapper)
      .Field("minJump", &Self::minJump)
      .Field("maxJump", &Self::maxJump)
      .Field("jumpCurve", &Self::jumpCurve)
      .Field("horizontalSpeed", &Self::horizontalSpeed)
      .Field("popcorns", &Self::popcorns)
      .Required("vd", &Self::vd);
}
ENGINE_COMPONENT(HQ_PopcornMachine);

void HQ_PopcornMachine::OnStart() {
  for (Popcorn& kernel : popcorns) {
    // A phase for the sideways slide, so kernels of equal speed do not move in step.
    kernel.randomOffset = Random().Value();
    // The update takes just z from this; x and y are worked out anew each frame.
    kernel.currentPos = kernel.transform->localPosition();
  }
  vd->Event_OnVisibilityChange.Add(this, &HQ_PopcornMachine::OnVisibilityChange);
  // The event reports changes, so the state at the start has to be read from the detector
  // directly.
  SetEnabled(vd->isVisible);
}

void HQ_PopcornMachine::OnUpdate() {
  for (int i = 0; i < static_cast<int>(popcorns.size()); ++i) UpdatePopcorn(i, Time::delta());
}

void HQ_PopcornMachine::UpdatePopcorn(int index, float timeStep) {
  Popcorn& kernel = popcorns.at(index);
  // The slide swings between 0 and 1 and follows the game clock, while the hop has its own timer
  // that stands still when the machine sleeps. With limits of -1 and 1, a slide of 0.25 puts the
  // kernel at x = -0.5.
  const float slide = PingPong(Time::now() * kernel.horizontalSpeed + kernel.randomOffset, 1);
  const float x = Lerp(limit_X_min, limit_X_max, slide);
  // A kernel without a hop yet has a duration of 0 and counts as landed, so it draws its first
  // height here.
  float r = kernel.jump_dur > 0 ? kernel.jump_curTime / kernel.jump_dur : 1.f;
  if (r >= 1) {
    // The new height already applies to this frame, with the curve read at its end. A jumpCurve
    // that ends at 0 therefore lands the kernel without a visible step.
    kernel.SetJumpHeight(Random().Range(minJump, maxJump));
    r = 1;
  } else {
    kernel.jump_curTime += timeStep;
  }
  const float y = jumpCurve.Evaluate(r) * kernel.jump_height;
  kernel.transform->SetLocalPosition({x, y, kernel.currentPos.z});
}

// The flip-book screen.

void HQ_ScreenAnimation::Describe(Type<HQ_ScreenAnimation>& type) {
  using Self = HQ_ScreenAnimation;
  type.Required("spriteRenderer", &Self::spriteRenderer)
      .Required("vd", &Self::vd)
      .Field("delay", &Self::delay)
      .Required("sprites", &Self::sprites)
      .Field("currentIndex", &Self::currentIndex);
}
ENGINE_COMPONENT(HQ_ScreenAnimation);

void HQ_ScreenAnimation::OnStart() {
  vd->Event_OnVisibilityChange.Add(this, &HQ_ScreenAnimation::OnVisibilityChanged);
  SetEnabled(vd->isVisible);
  // Gives the picture already on screen its full delay before the first change.
  if (vd->isVisible) nextTick = Time::now() + delay;
}

// The index is kept while hidden, so the loop goes on where it stopped. The fresh deadline keeps
// it from flipping at the moment it comes into view.
void HQ_ScreenAnimation::OnVisibilityChanged(bool visible) {
  SetEnabled(visible);
  if (visible) nextTick = Time::now() + delay;
}

void HQ_ScreenAnimation::OnUpdate() {
  if (Time::now() < nextTick) return;
  // Steps on and wraps round: three sprites run 0, 1, 2, 0. The list must hold at least one
  // sprite, since its size is the divisor.
  currentIndex = (currentIndex + 1) % static_cast<int>(sprites.size());
  spriteRenderer->sprite = sprites[currentIndex];
  nextTick = Time::now() + delay;
}

// The town mockup.

void HQ_TownMockup::Describe(Type<HQ_TownMockup>& type) {
  using Self = HQ_TownMockup;
  type.Required("rbs", &Self::rbs)
      .Field("isDone", &Self::isDone)
      .Field("force", &Self::force)
      .Field("torque", &Self::torque)
      .Field("rumble_OnDestroy", &Self::rumble_OnDestroy)
      .Action("OnTableHit", &Self::OnTableHit);
}
ENGINE_COMPONENT(HQ_TownMockup);

void HQ_TownMockup::Validate(Problems& problems) const {
  // A piece that begins dynamic could fall or be pushed before the hit, while the hit itself is
  // what sets them loose.
  for (const auto& piece : rbs)
    if (piece && piece->type() == BodyType::Dynamic) problems.Add("a mockup's pieces stand still until it is hit");
}

void HQ_TownMockup::OnContactEnter(const Contact& contact) { Hit(contact.other); }

void HQ_TownMockup::Hit(Collider& other) {
  // The first touch by a player counts; after it the flag turns later contacts away.
  if (isDone || !TouchingPlayer(other)) return;
  // The rumble belongs to a real touch and goes to player 0. Calling OnTableHit directly scatters
  // the pieces without it.
  if (rumble_OnDestroy) PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_OnDestroy, 0.15f);
  OnTableHit();
}

void HQ_TownMockup::OnTableHit() {
  for (const auto& piece : rbs) {
    // The type has to change first: a body that is not dynamic does not respond to impulses.
    piece->SetType(BodyType::Dynamic);
    piece->AddImpulse(force);
    piece->AddAngularImpulse(torque);
  }
  // Read by Hit alone. A direct call to this method does not check it and pushes the pieces again.
  isDone = true;
}

// The warehouse machines' sound hooks.

void HQ_Warehouse_BuildingRobot::Describe(Type<HQ_Warehouse_BuildingRobot>& type) {
  using Self = HQ_Warehouse_BuildingRobot;
  type.Required("hammerTarget", &Self::hammerTarget)
      .Required("SFX_Hammer", &Self::SFX_Hammer)
      .Field("hammer_multiplier", &Self::hammer_multiplier)
      .Action("PlayHammerSFX", &Self::PlayHammerSFX);
}
ENGINE_COMPONENT(HQ_Warehouse_BuildingRobot);

void HQ_Warehouse_BuildingRobot::PlayHammerSFX() {
  // The position is read at the moment of the call, so the sound comes from where the hammer is at
  // that blow.
  GameManager::SoundSystem->PlayW_SFX(SFX_Hammer, hammerTarget->position2(), hammer_multiplier);
}

void HQ_Warehouse_LogMachine::Describe(Type<HQ_Warehouse_LogMachine>& type) {
  using Self = HQ_Warehouse_LogMachine;
  type.Required("SFX_Step", &Self::SFX_Step)
      .Required("SFX_Machine", &Self::SFX_Machine)
      .Required("SFX_ShootLog", &Self::SFX_ShootLog)
      .Required("transform_stepL", &Self::transform_stepL)
      .Required("transform_stepR", &Self::transform_stepR)
      .Required("transform_machine", &Self::transform_machine)
      .Required("transform_shootPos", &Self::transform_shootPos)
      .Action("Launch_StepL", &Self::Launch_StepL)
      .Action("Launch_StepR", &Self::Launch_StepR)
      .Action("Launch_Machine", &Self::Launch_Machine)
      .Action("Launch_Shoot", &Self::Launch_Shoot);
}
ENGINE_COMPONENT(HQ_Warehouse_LogMachine);

void HQ_Warehouse_LogMachine::Launch_StepL() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Step, transform_stepL->position2());
}

void HQ_Warehouse_LogMachine::Launch_StepR() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Step, transform_stepR->position2());
}

// Passes the transform itself, unlike the two steps, which pass a position read at the call.
void HQ_Warehouse_LogMachine::Launch_Machine() { GameManager::SoundSystem->PlayW_SFX(SFX_Machine, transform_machine); }

void HQ_Warehouse_LogMachine::Launch_Shoot() { GameManager::SoundSystem->PlayW_SFX(SFX_ShootLog, transform_shootPos); }

void HQ_Warehouse_PopcornMachine::Describe(Type<HQ_Warehouse_PopcornMachine>& type) {
  using Self = HQ_Warehouse_PopcornMachine;
  type.Required("SFX_StairliftUp", &Self::SFX_StairliftUp)
      .Required("SFX_StairliftDown", &Self::SFX_StairliftDown)
      .Required("SFX_StairliftStop", &Self::SFX_StairliftStop)
      .Required("transform_stairliftTarget", &Self::transform_stairliftTarget)
      .Action("Launch_Up", &Self::Launch_Up)
      .Action("Launch_Down", &Self::Launch_Down)
      .Action("Launch_Stop", &Self::Launch_Stop);
}
ENGINE_COMPONENT(HQ_Warehouse_PopcornMachine);

void HQ_Warehouse_PopcornMachine::Launch_Up() { Run(SFX_StairliftUp); }

void HQ_Warehouse_PopcornMachine::Launch_Down() { Run(SFX_StairliftDown); }

// Keeps the handle of the sound it starts, as Launch_Stop needs it to cut the ride's sound short.
void HQ_Warehouse_PopcornMachine::Run(const AssetPtr<SFX_Object>& sound) {
  SFX_Player = GameManager::SoundSystem->PlayW_SFX(sound, transform_stairliftTarget);
}

void HQ_Warehouse_PopcornMachine::Launch_Stop() {
  GameManager::SoundSystem->PlayW_SFX(SFX_StairliftStop, transform_stairliftTarget->position2());
  // The ride's sound may have run out by itself, so it is stopped just if it still plays. Dropping
  // the handle afterwards means that a second stop plays the stop sound and touches nothing else.
  if (SFX_Player && SFX_Player->isPlaying()) SFX_Player->Stop();
  SFX_Player = {};
}
