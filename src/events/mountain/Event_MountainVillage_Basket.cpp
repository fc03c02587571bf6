/*
 * Lets a villager offer a match and shows a trophy once one has been won. EventsCoroutine only
 * hooks _DialDemo to the villager's talk and finishes; from then on the event is driven by
 * conversations and by OnGameEnd. A stored flag links the visits: OnGameEnd writes it, and OnStart
 * reads it to bring the trophy back.
 */
#include "events/mountain/Event_MountainVillage_Basket.h"

#include "characters/NPC.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "minigames/basket/MountainVillage_BasketManager.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSegment.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

EventLines lines;
const dialogueSegment dial_demo = lines.Add("vilBasketDemo");
const dialogueSegment dial_posterBackOn = lines.Add("baskickPoster_backOn");

constexpr auto hasEverWon = "baskick_wonAtLeastOnce";

}  // namespace

void Event_MountainVillage_Basket::Describe(Type<Event_MountainVillage_Basket>& type) {
  type.Base<SideEvent>()
      .Required("villager", &Event_MountainVillage_Basket::villager)
      .Required("basketManager", &Event_MountainVillage_Basket::basketManager)
      .Required("posterDm", &Event_MountainVillage_Basket::posterDm)
      .Required("object_trophy", &Event_MountainVillage_Basket::object_trophy);
}
ENGINE_COMPONENT(Event_MountainVillage_Basket);

void Event_MountainVillage_Basket::Validate(Problems& problems) const { lines.Validate(object(), problems); }

void Event_MountainVillage_Basket::OnStart() {
  SideEvent::OnStart();
  wonAtLeastOnce = DataManager::Get(hasEverWon, false);
  if (wonAtLeastOnce) object_trophy->SetActive(true);
}

Sequence Event_MountainVillage_Basket::EventsCoroutine() {
  posterDm->SetDialogues({{dial_posterBackOn}});
  villager->dialogueModule->customSequenceDial = [this](NPC* listener) { return _DialDemo(listener); };
  villager->SetCanTalk(true);
  co_return;
}

Sequence Event_MountainVillage_Basket::_DialDemo(Ref<NPC> listener) {
  co_await Say(villager, dial_demo, listener, DialMove::Listener);
  // LastChoice sits on the shared manager, so it is read as soon as this line ends. Choice 0
  // starts the match; any other ends the talk.
  if (DialogueManager::S->LastChoice == 0) co_await basketManager->_StartMatch();
}

void Event_MountainVillage_Basket::OnGameEnd(bool hasWon) {
  // The field holds what OnStart read, so a win that follows one from an earlier visit writes and
  // saves nothing.
  if (!hasWon || wonAtLeastOnce) return;
  object_trophy->SetActive(true);
  DataManager::Set(hasEverWon, true);
  // The flag is set first so that this save carries it.
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime, true);
}
