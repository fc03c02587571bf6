/*
 * Runs a platform through a cycle: it trembles once a player steps on it, breaks into pieces,
 * fades, waits and grows back. The component is disabled at rest; a step enables it, and each
 * update then advances the current state, with Enter zeroing the shared timer and HasLasted
 * counting it up. Players stand on one collider while the visible pieces are separate bodies.
 * Rumble goes to those of the two players who are flagged as being on it.
 */
#include "world/platforms/Platform_DestroyedOnStep.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;

void Platform_DestroyedOnStep::Describe(Type<Platform_DestroyedOnStep>& type) {
  type.Field("Dur_BeforeDestroy", &Platform_DestroyedOnStep::Dur_BeforeDestroy)
      .Field("Dur_BeforeFade", &Platform_DestroyedOnStep::Dur_BeforeFade)
      .Field("Dur_Fade", &Platform_DestroyedOnStep::Dur_Fade)
      .Field("Dur_BeforeReappearance", &Platform_DestroyedOnStep::Dur_BeforeReappearance)
      .Field("Dur_Respawn", &Platform_DestroyedOnStep::Dur_Respawn)
      .Required("spm", &Platform_DestroyedOnStep::spm)
      .Required("collider", &Platform_DestroyedOnStep::collider)
      .Required("blockRb", &Platform_DestroyedOnStep::blockRb)
      .Field("NoBoboInside", &Platform_DestroyedOnStep::NoBoboInside)
      .Field("Rumble_Shake", &Platform_DestroyedOnStep::Rumble_Shake)
      .Field("Rumble_Explode", &Platform_DestroyedOnStep::Rumble_Explode)
      .Field("Rumble_ExplodeDuration", &Platform_DestroyedOnStep::Rumble_ExplodeDuration)
      .Field("SFX_Crumble", &Platform_DestroyedOnStep::SFX_Crumble)
      .Field("SFX_Reappear", &Platform_DestroyedOnStep::SFX_Reappear);
}
ENGINE_COMPONENT(Platform_DestroyedOnStep);

void Platform_DestroyedOnStep::OnStart() {
  spm->ActivationEvent.Add(this, &Platform_DestroyedOnStep::OnEnter);
  spm->DeactivationEvent.Add(this, &Platform_DestroyedOnStep::OnExit);
  SetEnabled(false);
  // There must be at least one piece, as at(0) throws on an empty list. All pieces then share this
  // one material, so a single alpha fades them together.
  blockMat = blockRb.at(0)->object().Require<Renderer>().OwnMaterial();
  for (const Ref<Body>& piece : blockRb) piece->object().Require<Renderer>().material = blockMat;
}

void Platform_DestroyedOnStep::OnEnter(Bobo* player) {
  // PlayerID has to be 0 or 1; at throws on anything else.
  shouldRumble_.at(player->PlayerID) = true;
  if (!enabled()) {
    Enter(DestroyableBlockState::TOBEDESTROYED);
    GameManager::SoundSystem->PlayW_SFX(SFX_Crumble, &transform());
    SetEnabled(true);
  }
  // A player who joins late gets only the time left: 0.2 s into a tremble of 0.5 s, the rumble
  // lasts 0.3 s. It must follow Enter, which resets CurrentTime for the first player.
  RumbleRiders(Rumble_Shake, Dur_BeforeDestroy - CurrentTime);
}

void Platform_DestroyedOnStep::OnExit(Bobo* player) {
  // Reads and clears the flag in one go, so vibration is stopped only for a player who was
  // flagged.
  if (std::exchange(shouldRumble_.at(player->PlayerID), false))
    PlayerManager::S->GetPlayer(player->PlayerID).StopVibrate();
}

void Platform_DestroyedOnStep::RumbleRiders(const AssetPtr<RumbleAsset>& rumble, float duration) const {
  for (const int id : {0, 1}) {
    if (shouldRumble_[id]) PlayerManager::S->GetPlayer(id).Vibrate_OneShot(rumble, duration);
  }
}

void Platform_DestroyedOnStep::Enter(DestroyableBlockState state) {
  CurrentState = state;
  CurrentTime = 0;
}

bool Platform_DestroyedOnStep::HasLasted(float seconds) {
  // Call it at most once per update, or the same frame is counted twice.
  CurrentTime += Time::delta();
  return CurrentTime >= seconds;
}

void Platform_DestroyedOnStep::OnUpdate() {
  switch (CurrentState) {
    case DestroyableBlockState::RESTING:
      // Regrow only sets the state; this disables the component on the next update, and only then
      // can OnEnter start a new cycle.
      SetEnabled(false);
      break;
    case DestroyableBlockState::TOBEDESTROYED:
      HasLasted(Dur_BeforeDestroy) ? FallApart() : Tremble();
      break;
    case DestroyableBlockState::DESTROYED:
      if (HasLasted(Dur_BeforeFade)) Enter(DestroyableBlockState::FADING);
      break;
    case DestroyableBlockState::FADING:
      if (HasLasted(Dur_Fade)) {
        blockMat->color.a = 0;
        Enter(DestroyableBlockState::WAITFORRETURN);
      } else {
        // After 0.25 s of a fade of 1 s the alpha is 0.75. A fade time of 0 never gets here, since
        // HasLasted is then true at once.
        blockMat->color.a = 1 - CurrentTime / Dur_Fade;
      }
      break;
    case DestroyableBlockState::WAITFORRETURN:
      if (HasLasted(Dur_BeforeReappearance)) Reappear();
      break;
    case DestroyableBlockState::RETURNING:
      Regrow();
      break;
  }
}

void Platform_DestroyedOnStep::Tremble() {
  // Each offset is taken from the origin and not from the last one, so a piece stays within 0.1 of
  // its place and does not drift.
  for (const Ref<Body>& piece : blockRb) piece->transform().SetLocalPosition(WithZ(Random().InsideUnitCircle() * 0.1f));
}

void Platform_DestroyedOnStep::FallApart() {
  for (const Ref<Body>& piece : blockRb) {
    // Undoes the last tremble, so the pieces burst from their proper places.
    piece->transform().SetLocalPosition(Vec3(0));
    // Made simulated and dynamic before the impulses, which need a body that physics moves.
    piece->SetSimulated(true);
    piece->SetType(BodyType::Dynamic);
    piece->object().Require<Collider>().SetEnabled(true);
    piece->AddImpulse(Random().InsideUnitCircle() * 1.2f);
    piece->AddAngularImpulse(static_cast<float>(Random().Range(-10, 10)));
  }
  IsDestroyed = true;
  collider->SetEnabled(false);
  Enter(DestroyableBlockState::DESTROYED);
  RumbleRiders(Rumble_Explode, Rumble_ExplodeDuration);
}

void Platform_DestroyedOnStep::Reappear() {
  Enter(DestroyableBlockState::RETURNING);
  GameManager::SoundSystem->PlayW_SFX(SFX_Reappear, transform().position2());
  // Opaque again in the same call that shrinks the pieces to nothing, so they do not flash up at
  // full size.
  blockMat->color.a = 1;
  for (const Ref<Body>& piece : blockRb) {
    piece->object().Require<Collider>().SetEnabled(false);
    piece->SetType(BodyType::Kinematic);
    // Speeds are cleared so that nothing from this fall carries over into the next one.
    piece->SetVelocity({0, 0});
    piece->SetAngularVelocity(0);
    piece->SetSimulated(false);
    piece->transform().SetLocalRotation(noRotation);
    piece->transform().SetLocalPosition(Vec3(0));
    piece->transform().SetLocalScale(Vec3(0));
  }
}

void Platform_DestroyedOnStep::Regrow() {
  const bool grown = HasLasted(Dur_Respawn);
  // OutBack rises a little above 1 before it settles, so the pieces swell briefly; the last size
  // is exactly 1. Testing grown first also avoids dividing by a respawn time of 0.
  const float size = grown ? 1 : Ease::OutBack(CurrentTime / Dur_Respawn);
  for (const Ref<Body>& piece : blockRb) piece->transform().SetLocalScale(Vec3(size));
  // While something on those layers is within 1 unit, the platform stays full-sized but without
  // its collider, and looks again on each update.
  if (!grown || !Physics::OverlapCircle(transform().position2(), 1, NoBoboInside).empty()) return;
  IsDestroyed = false;
  collider->SetEnabled(true);
  Enter(DestroyableBlockState::RESTING);
}
