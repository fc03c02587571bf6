/*
 * Has the worm hand over a cartridge when he is talked to, then switches him to an ordinary line.
 * OnStart picks between the two from the inventory, and _GiveCartridge makes the same switch
 * during play. The work hangs on the worm's dialogue hook, so EventsCoroutine has nothing to run.
 */
#include "events/mine/Mine_ComputerRoom.h"

#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "npcs/Worm.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Mine_ComputerRoom;

namespace {

EventLines lines;
const dialogueSegment dial_giveCartridge = lines.Add("computerRoom_videoGame");
const dialogueSegment dial_checkPlayed = lines.Add("computerRoom_Default");

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>().Required("worm", &Self::worm).Required("obj_cartridge", &Self::obj_cartridge);
}
ENGINE_COMPONENT(Mine_ComputerRoom);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

void Self::OnStart() {
  EventScript::OnStart();
  if (InventoryManager::S->Object_CheckForTypePossession(obj_cartridge, 1)) {
    OfferLine(*worm, dial_checkPlayed);
  } else {
    worm->dialogueModule->customSequenceDial = [this](NPC* listener) { return _GiveCartridge(listener); };
  }
  worm->SetCanTalk(true);
}

Sequence Self::EventsCoroutine() { co_return; }

Sequence Self::_GiveCartridge(NPC* listener) {
  const Ref<Bobo> bobo = LevelSpecific::S->Bobo;
  bobo->BehaviorStart_StickTo(direction::none);
  co_await worm->_WaitForDialogue(dial_giveCartridge, listener, DialMove::None);
  co_await InventoryManager::S->_AddObjectWithAnimation(obj_cartridge, cartridgeWorldName, false);
  // The hook can be cleared while this sequence runs because its lambda only forwards the call:
  // the coroutine keeps its own copies of this and listener.
  worm->dialogueModule->customSequenceDial = {};
  OfferLine(*worm, dial_checkPlayed);
  worm->SetCanTalk(true);
  // The save has to follow the gift in order to include it.
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime, true);
  bobo->PlayerInput();
}
