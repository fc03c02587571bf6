/*
 * Runs the parts of a match that its modes share, while the mode's own script decides when each
 * part happens. A match goes from LineUp through _RaisePlatforms and KickOff to
 * _WaitForFinalWhistle and _Celebrate. LineUp has to come first, because later steps reach the two
 * characters through sides_. Meanwhile the basket triggers report to Goal, which changes the score
 * that the final whistle is waiting on. Index 0 is the left side and 1 the right, both in sides_
 * and in score.
 */
#include "minigames/basket/BasketCourt.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextBlock.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

constexpr float basketLockTime = 1.25f;

// Moves the wrapper sideways only; its height stays as placed in the scene.
void HangAbove(Transform& wrapper, const NPC& npc) {
  wrapper.SetPosition2({npc.bodyTransform->position().x, wrapper.position().y});
}

}  // namespace

void BasketCourt::Describe(Type<BasketCourt>& type) {
  type.Required("ballKm", &BasketCourt::ballKm)
      .Required("ballRb", &BasketCourt::ballRb)
      .Required("ballCollider", &BasketCourt::ballCollider)
      .Required("ballDefaultPos", &BasketCourt::ballDefaultPos)
      .Required("ScoreText_Left", &BasketCourt::ScoreText_Left)
      .Required("ScoreText_Right", &BasketCourt::ScoreText_Right)
      .Required("PlatformL", &BasketCourt::PlatformL)
      .Required("PlatformR", &BasketCourt::PlatformR)
      .Required("PlatformL_HidePosition", &BasketCourt::PlatformL_HidePosition)
      .Required("PlatformR_HidePosition", &BasketCourt::PlatformR_HidePosition)
      .Required("PlatformL_ShowPosition", &BasketCourt::PlatformL_ShowPosition)
      .Required("PlatformR_ShowPosition", &BasketCourt::PlatformR_ShowPosition)
      .Required("camBounds", &BasketCourt::camBounds)
      .Field("SFX_Goal", &BasketCourt::SFX_Goal)
      .Field("SFX_LongWhistle", &BasketCourt::SFX_LongWhistle)
      .Field("SFX_ShortWhistle", &BasketCourt::SFX_ShortWhistle)
      .Field("SFX_Elevator", &BasketCourt::SFX_Elevator)
      .Required("MusicAS", &BasketCourt::MusicAS)
      .Field("Rumble_OnPoint", &BasketCourt::Rumble_OnPoint)
      .Field("Rumble_OnPointDuration", &BasketCourt::Rumble_OnPointDuration)
      .Required("final_cloudWrapper", &BasketCourt::final_cloudWrapper)
      .Required("final_cloudTransform", &BasketCourt::final_cloudTransform)
      .Required("final_confettiWrapper", &BasketCourt::final_confettiWrapper)
      .Required("final_cloudRenderer", &BasketCourt::final_cloudRenderer)
      .Required("final_cloudParticles", &BasketCourt::final_cloudParticles)
      .Required("final_confettiParticles", &BasketCourt::final_confettiParticles);
}
ENGINE_COMPONENT(BasketCourt);

void BasketCourt::LowerPlatforms() {
  PlatformL->MovePosition(PlatformL_HidePosition->position2());
  PlatformR->MovePosition(PlatformR_HidePosition->position2());
}

// The characters are put just above the hide positions, wherever the platforms are, so the
// platforms have to be down already.
void BasketCourt::LineUp(NPC& left, NPC& right) {
  sides_ = {&left, &right};
  left.Teleport(PlatformL_HidePosition->position2() + up2, true, false);
  right.Teleport(PlatformR_HidePosition->position2() + up2, true, false);
  left.BehaviorStart_StickTo(direction::right);
  right.BehaviorStart_StickTo(direction::left);
  LevelSpecific::S->BoboCam->InstantBounds(camBounds.get());
}

Sequence BasketCourt::_RaisePlatforms() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Elevator, 1);
  const std::array lifts{std::pair(PlatformL, PlatformL_ShowPosition->position2()),
                         std::pair(PlatformR, PlatformR_ShowPosition->position2())};
  // A lift counts as arrived within 0.05 of its top. Only the height is compared.
  const auto isThere = [](const auto& lift) { return std::abs(lift.second.y - lift.first->position().y) <= 0.05f; };
  while (!std::ranges::all_of(lifts, isThere)) {
    // Speed is five times the remaining height, held between 0 and 2: with 1 unit left it is
    // capped at 2, with 0.2 left it is 1. The lifts therefore slow down as they arrive, and the
    // loop goes on until both are there.
    for (const auto& [platform, top] : lifts)
      platform->SetVelocity(up2 * Clamp((top.y - platform->position().y) * 5, 0, 2));
    co_await NextPhysicsStep;
  }
  // The loop stops short of the exact height and leaves the bodies with some speed, so they are
  // halted first and then moved onto their marks.
  for (const auto& [platform, top] : lifts) {
    platform->SetVelocity({0, 0});
    platform->MovePosition(top);
  }
  co_await WaitSeconds(0.5f);
}

void BasketCourt::KickOff() {
  GameManager::SoundSystem->PlayW_SFX(SFX_LongWhistle, 1);
  MusicAS->Play();
  for (const Ref<NPC> side : sides_) side->forceOrientation = direction::none;
  inPlay = true;
}

Sequence BasketCourt::_WaitForFinalWhistle() {
  // The score has to be below the winning mark before this is awaited. With an old result still
  // standing the wait would be over at once.
  co_await WaitUntil([this] { return isDecided(); });
  GameManager::SoundSystem->PlayW_SFX(SFX_LongWhistle, 1);
  MusicAS->Stop();
  // An empty behavior replaces whatever was steering each side, which also ends a computer
  // player's decisions.
  for (const Ref<NPC> side : sides_) side->CustomBehavior({});
}

void BasketCourt::Goal(int ID) {
  // Balls that drop in before the kick-off or after the deciding goal change nothing.
  if (!inPlay) return;
  const int scorer = ID == 0 ? 0 : 1;
  ++score[scorer];
  // The deciding goal closes play at once. At 2 to 2 the next goal makes it 3 to 2, and a further
  // ball can't bring the other side to 3 as well.
  inPlay = !isDecided();
  sides_[scorer]->Act(expressionEnum::happy, 1);
  // 1 - scorer is the opponent: 0 becomes 1 and 1 becomes 0.
  sides_[1 - scorer]->Act(expressionEnum::surprised, 1);
  for (const Ref<NPC> side : sides_) {
    side->FX_Shake(0.1f, 0.1f, 0.35f);
    if (const Bobo* player = AsPlayer(side.get())) Vibrate(*player, Rumble_OnPoint, Rumble_OnPointDuration);
  }
  RefreshScore();
  GameManager::SoundSystem->PlayW_SFX(SFX_ShortWhistle, 1);
  LevelSpecific::S->BoboCam->Shake(0.75f, 2);
  if (SFX_Goal) GameManager::SoundSystem->PlayW_SFX(SFX_Goal, 1);
}

void BasketCourt::RefreshScore() {
  ScoreText_Left->text = std::to_string(score.x);
  ScoreText_Right->text = std::to_string(score.y);
}

void BasketCourt::ResetScore() {
  score = {0, 0};
  RefreshScore();
}

Sequence BasketCourt::_Celebrate() {
  // The right side is taken as the winner whenever the left hasn't won, so this is meant for a
  // decided match.
  NPC &winner = *sides_[leftHasWon() ? 0 : 1], &loser = *sides_[leftHasWon() ? 1 : 0];
  for (const Ref<NPC> side : sides_) side->Dance(true, 144);
  winner.Act(expressionEnum::happy);
  loser.Act(expressionEnum::sad);
  HangAbove(*final_confettiWrapper, winner);
  HangAbove(*final_cloudWrapper, loser);
  final_cloudRenderer->SetEnabled(true);
  final_confettiParticles->Play();
  // The cloud springs up to size for 0.3 seconds before its particles start.
  co_await Over(0.3f, [this](float t) { final_cloudTransform->SetLocalScale(Vec3(Ease::Spring(t))); });
  final_cloudParticles->Play();
  // Dancing and effects are still running when this returns; EndCelebration is what stops them.
  co_await WaitSeconds(4);
}

void BasketCourt::EndCelebration() {
  final_cloudParticles->Stop();
  final_confettiParticles->Stop();
  final_cloudRenderer->SetEnabled(false);
  for (const Ref<NPC> side : sides_) {
    side->Act(expressionEnum::none);
    side->Dance(false);
  }
}

void BasketCourt::ResetBall() {
  ballRb->SetVelocity({0, 0});
  // Spin is cleared along with speed, or the ball would turn on its mark.
  ballRb->SetAngularVelocity(0);
  ballRb->SetPosition(ballDefaultPos->position2());
}

void BasketTrigger::Describe(Type<BasketTrigger>& type) {
  type.Required("court", &BasketTrigger::court)
      .Field("ID", &BasketTrigger::ID)
      .Field("SFX_Hoop", &BasketTrigger::SFX_Hoop);
}
ENGINE_COMPONENT(BasketTrigger);

void BasketTrigger::OnTriggerEnter(Collider& other) {
  if (Time::now() <= LastTime + basketLockTime || &other != court->ballCollider.get()) return;
  // The lock is set before the direction is checked. A ball that comes up through the basket at 10
  // seconds and drops back at 10.8 doesn't score, because the basket stays locked through 11.25.
  LastTime = Time::now();
  // A centre below the trigger's own height means that the ball came in from underneath.
  if (other.bounds().center().y < transform().position().y) return;
  court->Goal(ID);
  // The hoop sounds even when Goal ignores the ball because play is closed.
  GameManager::SoundSystem->PlayW_SFX(SFX_Hoop, transform().position2(), 1);
}
