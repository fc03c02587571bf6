/*
 * Runs a game of hide and seek with a rock, after an introduction in which its table breaks. The
 * quest records progress: its existence means the introduction is over, and one task per round
 * tells which hiding places are done. Each round moves the rock, waits for a kick and plays a
 * line. playerIsNear carries over between rounds and tells a rock that vanishes in front of the
 * player from one placed after a load.
 */
#include "events/mountain/MountainVillage_PlayRock.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/Players.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/ActionModule.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "geometry/ScreenEffects.h"
#include "npcs/Talkers.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "world/breakables/BreakableRock.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

EventLines lines;
const dialogueSegment dial_firstEncounter = lines.Add("playRock_firstEncounter");
const dialogueSegment dial_FirstFound = lines.Add("playRock_Found1");
const dialogueSegment dial_SecondFound = lines.Add("playRock_Found2");
const dialogueSegment dial_ThirdFound = lines.Add("playRock_Found3");
const dialogueSegment dial_isDone = lines.Add("playRock_isDone");

}  // namespace

void MountainVillage_PlayRock::Describe(Type<MountainVillage_PlayRock>& type) {
  // The two sounds and the rumble are plain Field entries: this code only passes them on to
  // PlayW_SFX and Vibrate and never dereferences them.
  type.Base<QuestEvent>()
      .Required("breakRock", &MountainVillage_PlayRock::breakRock)
      .Required("door", &MountainVillage_PlayRock::door)
      .Required("talkingRock", &MountainVillage_PlayRock::talkingRock)
      .Required("tablePlatform", &MountainVillage_PlayRock::tablePlatform)
      .Required("GoodTable", &MountainVillage_PlayRock::GoodTable)
      .Required("BrokenTable", &MountainVillage_PlayRock::BrokenTable)
      .Required("tableParticles", &MountainVillage_PlayRock::tableParticles)
      .Required("HidePosition1", &MountainVillage_PlayRock::HidePosition1)
      .Required("HidePosition2", &MountainVillage_PlayRock::HidePosition2)
      .Required("HidePosition3", &MountainVillage_PlayRock::HidePosition3)
      .Required("Apple", &MountainVillage_PlayRock::Apple)
      .Field("sfx_tableBreak", &MountainVillage_PlayRock::sfx_tableBreak)
      .Field("SFX_RockDisappear", &MountainVillage_PlayRock::SFX_RockDisappear)
      .Field("rumble_OnTableDestroyed", &MountainVillage_PlayRock::rumble_OnTableDestroyed)
      .Required("object_trophy", &MountainVillage_PlayRock::object_trophy);
}
ENGINE_COMPONENT(MountainVillage_PlayRock);

void MountainVillage_PlayRock::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence MountainVillage_PlayRock::EventsCoroutine() {
  if (FindQuest()) {
    ShowBrokenTable();
    breakRock->DisableObject();
  } else {
    co_await _BreakIn();
    co_await _MeetTheRock();
    BeginQuest();
  }
  // Both tuples need the same element types, as std::array deduces its own from them. The third
  // round stays outside the loop because it ends with the Apple and the end of the quest, and
  // without a puff.
  const std::array firstRounds{std::tuple("FindRock1", HidePosition1, dial_FirstFound),
                               std::tuple("FindRock2", HidePosition2, dial_SecondFound)};
  for (const auto& [taskName, place, foundLine] : firstRounds) {
    // Resumes a game in progress: with FindRock1 complete after a load, the loop goes straight to
    // HidePosition2, and playerIsNear is still false, so no sound is played.
    if (Launched(taskName).IsComplete()) continue;
    if (playerIsNear) PlayVanishSound();
    co_await _HideAndSeek(place, foundLine);
    // Appears where the rock was found, since only the next _HideAndSeek moves it.
    Puff();
    (*quest)[taskName].Complete();
  }
  if (!Launched("FindRock3").IsComplete()) {
    co_await _HideAndSeek(HidePosition3, dial_ThirdFound);
    co_await InventoryManager::S->_AddObjectWithAnimation(Apple, "playRock_Apple");
    (*quest)["FindRock3"].Complete();
    FinishQuest();
  }
  OfferLine(*talkingRock, dial_isDone);
  object_trophy->SetActive(true);
}

// The door can't be used until the rock in front of it is destroyed. The eyes are hidden so that
// the talking rock passes for an ordinary one until _MeetTheRock.
Sequence MountainVillage_PlayRock::_BreakIn() {
  door->SetEnabled(false);
  talkingRock->Face()->eyes->Disappear();
  co_await WaitUntil([this] { return breakRock->isDestroyed; });
  door->SetEnabled(true);
  co_await WaitUntil([this] { return tablePlatform->hasNPCOnIt(); });
}

Sequence MountainVillage_PlayRock::_MeetTheRock() {
  bobo->BehaviorStart_StickTo(direction::right);
  GameManager::SoundSystem->PlayW_SFX(sfx_tableBreak, tablePlatform->transform().position2(), 1);
  Vibrate(*bobo, rumble_OnTableDestroyed, 0.25f);
  tableParticles->Play();
  ShowBrokenTable();
  talkingRock->Face()->eyes->Appear();
  co_await WaitSeconds(1);
  co_await Say(talkingRock, dial_firstEncounter, bobo);
  bobo->PlayerInput();
  Puff();
  PlayVanishSound();
  // Tells the first _HideAndSeek that bobo may be standing on the rock.
  playerIsNear = true;
}

Sequence MountainVillage_PlayRock::_HideAndSeek(Ref<Transform> place, dialogueSegment foundLine) {
  // A foot that stands on the rock mustn't go with it.
  if (std::exchange(playerIsNear, true)) {
    bobo->legSystem->KillWalk();
    bobo->legSystem->Regroup();
  }
  talkingRock->bodyTransform->SetPosition2(place->position2());
  // A physics body at rest may be asleep and left out of the simulation, so it is woken to react
  // to its new place.
  talkingRock->bodyRb->WakeUp();
  talkingRock->Face()->eyes->Disappear();
  // Cleared before listening starts; a kick left over from the round before would otherwise end
  // the wait at once.
  hasBeenKicked = false;
  const Subscription listening =
      talkingRock->kickModule->Event_Kicked.Add(this, &MountainVillage_PlayRock::HasBeenKicked);
  co_await WaitUntil([this] { return hasBeenKicked; });
  // Kicks during the line that follows are no longer heard. Each round adds its own subscription,
  // so without this they would pile up.
  talkingRock->kickModule->Event_Kicked.Remove(listening);
  talkingRock->Face()->eyes->Appear();
  co_await Say(talkingRock, foundLine, bobo);
}

void MountainVillage_PlayRock::ShowBrokenTable() {
  GoodTable->SetActive(false);
  BrokenTable->SetActive(true);
}

// Uses the rock's current position, so it has to be called before the rock is moved.
void MountainVillage_PlayRock::Puff() const {
  ScreenEffects::S->LaunchPuffParticle(talkingRock->bodyTransform->position());
}

void MountainVillage_PlayRock::PlayVanishSound() const {
  GameManager::SoundSystem->PlayW_SFX(SFX_RockDisappear, talkingRock->bodyTransform->position2(), 1);
}
