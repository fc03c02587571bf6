/*
 * Runs a pool of arrows through a loop: slide one out, pause, shoot, pause again. Players in the
 * trigger are counted; the first wakes the loop, and the last to leave only raises a flag that is
 * read just before a shot. An active arrow reports its hit to the launcher, which shows particles,
 * kills a living player and stows the arrow for reuse.
 */
#include "world/hazards/ArrowLauncher.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Extensions.h"

using namespace engine;

namespace {

// Where idle arrows wait along the right axis, short of the default ReadyOffset of 0.5.
constexpr float stowedOffset = 0.2f;

}  // namespace

void Arrow::Describe(Type<Arrow>& type) { type.Required("rb", &Arrow::rb).Required("collido", &Arrow::collido); }
ENGINE_COMPONENT(Arrow);

void Arrow::Activate() {
  collido->SetEnabled(true);
  isActive = true;
}

void Arrow::Deactivate() {
  collido->SetEnabled(false);
  isActive = false;
}

void Arrow::OnContactEnter(const Contact& contact) {
  // A hit stows the arrow and clears isActive, so further contacts from the same flight do
  // nothing.
  if (isActive) launcher->OnArrowHit(contact, *this);
}

void ArrowLauncher::Describe(Type<ArrowLauncher>& type) {
  type.Required("ArrowPool", &ArrowLauncher::ArrowPool)
      .Field("RespawnDuration", &ArrowLauncher::RespawnDuration)
      .Field("PauseBeforeShoot", &ArrowLauncher::PauseBeforeShoot)
      .Field("PauseAfterShoot", &ArrowLauncher::PauseAfterShoot)
      .Field("ArrowVelocity", &ArrowLauncher::ArrowVelocity)
      .Field("ReadyOffset", &ArrowLauncher::ReadyOffset)
      .Required("DeathCheckpoint", &ArrowLauncher::DeathCheckpoint)
      .Required("hitParticles", &ArrowLauncher::hitParticles)
      .Field("SFX_OnLaunch", &ArrowLauncher::SFX_OnLaunch)
      .Action("OnBoboEnter", &ArrowLauncher::OnBoboEnter)
      .Action("OnBoboExit", &ArrowLauncher::OnBoboExit);
}
ENGINE_COMPONENT(ArrowLauncher);

void ArrowLauncher::OnStart() {
  for (const Ref<Arrow>& arrow : ArrowPool) {
    arrow->launcher = this;
    ResetArrow(*arrow);
  }
  // The first arrow starts already slid out. The pool must not be empty, since current() throws on
  // a bad index.
  current().rb->SetPosition(PointAhead(ReadyOffset));
  // Keeps running if a player has been counted by now.
  if (boboCount == 0) SetEnabled(false);
}

Vec2 ArrowLauncher::PointAhead(float distance) const {
  return XY(transform().position() + transform().right() * distance);
}

void ArrowLauncher::OnTriggerEnter(Collider& other) {
  if (Collider2DExtension::IsBobo(other)) OnBoboEnter();
}

void ArrowLauncher::OnTriggerExit(Collider& other) {
  if (Collider2DExtension::IsBobo(other)) OnBoboExit();
}

void ArrowLauncher::OnBoboEnter() {
  // Coming back before the next shot cancels a pending stop.
  ShouldDisable = false;
  ++boboCount;
  SetEnabled(true);
}

void ArrowLauncher::OnBoboExit() {
  // Only asks for a stop. The loop carries on to the end of its pause, so it rests with an arrow
  // ready.
  if (--boboCount <= 0) ShouldDisable = true;
}

void ArrowLauncher::Enter(ArrowLaunchState next) {
  state = next;
  CurrentTime = 0;
}

// Tests before it adds the frame, so a wait of 0 ends at once. With 0.75 seconds and frames of
// 0.25, three calls return false and the fourth returns true.
bool ArrowLauncher::HasLasted(float seconds) {
  if (CurrentTime >= seconds) return true;
  CurrentTime += Time::delta();
  return false;
}

void ArrowLauncher::OnUpdate() {
  switch (state) {
    case ArrowLaunchState::SETTING:
      // One that hit nothing is still flying. Sweeping it back would hit whoever stood in between.
      if (current().isActive) ResetArrow(current());
      // Leaving here when RespawnDuration is 0 also avoids the division by it below.
      if (HasLasted(RespawnDuration)) return Enter(ArrowLaunchState::PAUSING);
      current().rb->MovePosition(PointAhead(Lerp(0, ReadyOffset, Ease::OutCubic(CurrentTime / RespawnDuration))));
      break;
    case ArrowLaunchState::PAUSING:
      if (HasLasted(PauseBeforeShoot)) ShootOrRest();
      break;
    case ArrowLaunchState::LAUNCHING:
      if (HasLasted(PauseAfterShoot)) Enter(ArrowLaunchState::SETTING);
      break;
  }
}

void ArrowLauncher::ShootOrRest() {
  // Takes the flag and clears it. The state stays PAUSING with its time used up, so the next
  // player to enter is shot at on the first update.
  if (std::exchange(ShouldDisable, false)) return SetEnabled(false);
  // Every shot leaves from the same point, however far the slide got.
  current().rb->SetPosition(PointAhead(ReadyOffset));
  LaunchNextArrow();
  Enter(ArrowLaunchState::LAUNCHING);
}

void ArrowLauncher::LaunchNextArrow() {
  Arrow& arrow = current();
  arrow.Activate();
  arrow.rb->SetVelocity(XY(transform().right()) * ArrowVelocity);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnLaunch, &arrow.transform());
  // Moves on only after the shot, as current() depends on the index. With three arrows it goes 0,
  // 1, 2, 0, so a small pool reuses an arrow sooner.
  CurrentIndex = (CurrentIndex + 1) % static_cast<int>(ArrowPool.size());
}

void ArrowLauncher::OnArrowHit(const Contact& contact, Arrow& arrow) {
  // A contact can come without points; the arrow's own position stands in.
  hitParticles->transform().SetPosition(
      WithZ(contact.points.empty() ? arrow.rb->position() : contact.points.front(), -5));
  hitParticles->Play();
  if (Bobo* player = TouchingPlayer(contact.other); player && !player->isDead) player->Kill(DeathCheckpoint);
  ResetArrow(arrow);
}

void ArrowLauncher::ResetArrow(Arrow& arrow) {
  // Deactivated first, so that the move back can't count as a hit.
  arrow.Deactivate();
  arrow.rb->SetVelocity({0, 0});
  arrow.rb->SetAngularVelocity(0);
  arrow.rb->SetPosition(PointAhead(stowedOffset));
}
