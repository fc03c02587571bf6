/*
 * A kick calls `Kicked`, which resets the fall and enables the component; `OnPhysicsStep` then
 * turns the body along a bouncing ease until `speed` seconds have passed, and disables the
 * component again.
 */
#include "world/breakables/UnlockByKick.h"

#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

void UnlockByKick::Describe(Type<UnlockByKick>& type) {
  type.Required("rb", &UnlockByKick::rb)
      .Field("angle", &UnlockByKick::angle)
      .Field("speed", &UnlockByKick::speed)
      .Required("kickModule", &UnlockByKick::kickModule)
      .Field("SFX_Falling", &UnlockByKick::SFX_Falling)
      .Field("SFX_Bumping", &UnlockByKick::SFX_Bumping)
      .Field("Event_OnKick", &UnlockByKick::Event_OnKick)
      .Action("Kicked", &UnlockByKick::Kicked);
}
ENGINE_COMPONENT(UnlockByKick);

void UnlockByKick::OnStart() { kickModule->Event_Kicked.Add(this, &UnlockByKick::Kicked); }

void UnlockByKick::Kicked() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Falling, rb->position());
  activated = isAnimating = true;
  // Further kicks are shut out, as each call to `Kicked` would restart the fall from 0.
  kickModule->SetEnabled(false);
  CurrentTime = 0;
  sfxLaunched = false;
  SetEnabled(true);
  Event_OnKick.Raise();
}

void UnlockByKick::OnPhysicsStep() {
  if (!activated) return SetEnabled(false);
  // Sets the exact final angle, as the summed time rarely lands on `speed`. A `speed` of 0 also
  // ends here, before the division below.
  if (CurrentTime >= speed) {
    rb->MoveAngle(angle);
    isAnimating = false;
    return SetEnabled(false);
  }
  rb->MoveAngle(angle * Ease::OutBounce(CurrentTime / speed));
  // `std::exchange` lets the sound through once per fall, at the halfway time: 0.25 s for a
  // `speed` of 0.5.
  if (CurrentTime >= speed / 2 && !std::exchange(sfxLaunched, true)) {
    GameManager::SoundSystem->PlayW_SFX(SFX_Bumping, rb->position());
  }
  CurrentTime += Time::delta();
}
