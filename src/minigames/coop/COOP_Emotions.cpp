/*
 * Answers each player's emote buttons with a dab, a body tween, a face, a sound and particles.
 * OnStart first ties each wrapper to its own player and to the other one, and both ReadButtons and
 * KeepUpright rely on those two references. Buttons are read in the update, while KeepUpright runs
 * after the frame, so that it has the last word on how the effects are turned.
 */
#include "minigames/coop/COOP_Emotions.h"

#include "characters/Bobo.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "services/input/InputWorld.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"

using namespace engine;

namespace {

constexpr float emoteDuration = 0.5f;
constexpr float emoteCooldown = 0.3f;
constexpr float farApart = 10;

}  // namespace

void COOP_Emotions::EmotionsWrapper::Describe(Type<EmotionsWrapper>& type) {
  type.Required("wrapper", &EmotionsWrapper::wrapper)
      .Required("particles_emotion1", &EmotionsWrapper::particles_emotion1)
      .Required("particles_emotion2", &EmotionsWrapper::particles_emotion2)
      .Field("particles_arrow", &EmotionsWrapper::particles_arrow)
      .Field("SFX_Happy", &EmotionsWrapper::SFX_Happy)
      .Field("SFX_Sad", &EmotionsWrapper::SFX_Sad);
}

void COOP_Emotions::EmotionsWrapper::Attach(Ref<Bobo> player, Ref<Bobo> other) {
  target = player;
  opposite = other;
  // The parent comes first, as the local pose set below is relative to it.
  wrapper->SetParent(&player->transform());
  wrapper->SetLocalPosition({0, 0, -7});
  wrapper->SetLocalScale(Vec3(1));
  wrapper->SetLocalRotation(noRotation);
}

void COOP_Emotions::EmotionsWrapper::ReadButtons() {
  // The cooldown is a point in time, not a countdown. An emote at 10 s blocks the next until 10.3
  // s, yet its tweens last until 10.5 s, so a new emote can start over the end of the old one.
  if (target->behaviourState != NPC::behaviourEnum::PlayerInput || Time::now() < cooldown) return;
  const InputPlayer& input = GameManager::players(target->PlayerID);
  const float gap = glm::distance(target->transform().position2(), opposite->transform().position2());
  if (input.GetButtonDown(InputWorld::Inventory_Objects)) {
    Fume();
  } else if (input.GetButtonDown(InputWorld::Inventory_Hat)) {
    Cheer();
  } else if (!input.GetButtonDown(InputWorld::Dialogue) || gap <= farApart) {
    // Leaving here keeps a frame without a press from renewing the cooldown.
    return;
  }
  cooldown = Time::now() + emoteCooldown;
}

void COOP_Emotions::EmotionsWrapper::Fume() {
  target->Dab();
  target->autoJuicer->Launch_Shake(0.2f, 0.2f, emoteDuration, AutoJuicer::EasingTypes::CUBIC_OUT);
  target->Act(expressionEnum::angry, emoteDuration, false);
  particles_emotion1->Play();
  GameManager::SoundSystem->PlayW_SFX(SFX_Sad, target->bodyTransform->position2());
}

void COOP_Emotions::EmotionsWrapper::Cheer() {
  constexpr auto easing = AutoJuicer::EasingTypes::QUAD_OUT;
  target->Dab();
  target->autoJuicer->Launch_Scale(Vec3(0.2f), emoteDuration, easing);
  // One full turn, in the direction given by the sign of velocityDirection.
  target->autoJuicer->Launch_Rotation({0, 0, 360 * Sign(target->velocityDirection)}, emoteDuration, easing);
  target->Act(expressionEnum::happy, emoteDuration, false);
  GameManager::SoundSystem->PlayW_SFX(SFX_Happy, target->bodyTransform->position2());
  particles_emotion2->Play();
}

void COOP_Emotions::EmotionsWrapper::KeepUpright() {
  // Sets the world rotation, which cancels what the wrapper inherits from the spinning body.
  if (particles_emotion1->isPlaying() || particles_emotion2->isPlaying()) wrapper->SetRotation(noRotation);
  if (!particles_arrow || !particles_arrow->isPlaying()) return;
  particles_arrow->transform().SetUp(WithZ(opposite->transform().position2() - target->transform().position2()));
}

void COOP_Emotions::Describe(Type<COOP_Emotions>& type) {
  type.Required("emotions_Bobo", &COOP_Emotions::emotions_Bobo)
      .Required("emotions_Lulu", &COOP_Emotions::emotions_Lulu);
}
ENGINE_COMPONENT(COOP_Emotions);

void COOP_Emotions::OnStart() {
  emotions_Bobo.Attach(LevelSpecific::S->Bobo, LevelSpecific::S->Lulu);
  emotions_Lulu.Attach(LevelSpecific::S->Lulu, LevelSpecific::S->Bobo);
}

void COOP_Emotions::OnUpdate() {
  // Presses made during a pause or a dialogue are dropped, not saved for later.
  if (GameManager::isPausing || GameManager::dialogueIsPlaying) return;
  emotions_Bobo.ReadButtons();
  emotions_Lulu.ReadButtons();
}

void COOP_Emotions::OnAfterFrame() {
  emotions_Bobo.KeepUpright();
  emotions_Lulu.KeepUpright();
}
