/*
 * Carries the shirt story through two saved flags: one once something has been painted, one once
 * the talk about the shirt is over. A run starts at whichever stage the flags give: waiting for a
 * painting, putting the shirt on, or the finished state. The talk runs as the villager's custom
 * dialogue and reports back through `hasPaid`, which the main sequence waits for before it saves
 * the end.
 */
#include "events/forest/Event_Forest_CustomShirt.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "events/Beats.h"
#include "geometry/DrawingArea.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/inventory/InventoryManager.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Forest_CustomShirt;

namespace {

EventLines lines;
const dialogueSegment dial_BeforeDrawing = lines.Add("villager_customShirt1");
const dialogueSegment dial_JustAfterDrawing = lines.Add("villager_customShirt2");
const dialogueSegment dial_AfterDrawing = lines.Add("villager_customShirt3");
const dialogueSegment dial_WithShirtOn = lines.Add("villager_customShirt4");
const dialogueSegment dial_Done = lines.Add("villager_customShirtDone");

// These strings are the names in the save data; with other names an old save would read as false
// and the story would start over.
constexpr auto key_HasDrawn = "Forest_HasDrewTreeHead";
constexpr auto key_Done = "Forest_TreeHeadDone";

constexpr int shirtPrice = 5;
constexpr int choicePay = 1;

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("villager", &Self::villager)
      .Required("bobo", &Self::bobo)
      .Required("drawingArea", &Self::drawingArea)
      .Required("am", &Self::am)
      .Required("CustomShirt", &Self::CustomShirt)
      .Field("SaveParameters_AfterDrawing", &Self::SaveParameters_AfterDrawing)
      .Field("SaveParameters_AfterPaid", &Self::SaveParameters_AfterPaid)
      .Field("commentDistance", &Self::commentDistance)
      .Field("secondsToPrint", &Self::secondsToPrint);
}
ENGINE_COMPONENT(Event_Forest_CustomShirt);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Self::EventsCoroutine() {
  if (DataManager::Get<bool>(key_Done, false)) {
    CustomShirt->SetActive(true);
    am->Disable();
    OfferLine(*villager, dial_Done);
    co_return;
  }
  OfferLine(*villager, dial_BeforeDrawing);
  // With a saved painting the printing delay is skipped as well, since it is part of
  // `_WaitForADrawing`.
  if (DataManager::Get<bool>(key_HasDrawn, false))
    am->Disable();
  else
    co_await _WaitForADrawing();
  co_await _PutTheShirtOn();

  co_await WaitUntil([this] { return hasPaid; });
  // The shirt talk is taken off first, so that it can't be started again and pay a second time.
  villager->dialogueModule->customSequenceDial = nullptr;
  // The flag must be set before the save, or the save would not contain it.
  DataManager::Set(key_Done, true);
  SlotManager::S->Save(SaveParameters_AfterPaid);
  OfferLine(*villager, dial_Done);
}

// Polled by the wait, and not a pure test: it clears the opened flag of an empty canvas, so the
// next opening is needed before it looks again.
bool Self::CanvasIsPainted() {
  if (!drawingArea->hasBeenOpenedOnce) return false;
  // An empty canvas doesn't count: it may be opened again.
  if (drawingArea->IsEmpty()) {
    drawingArea->hasBeenOpenedOnce = false;
    return false;
  }
  return true;
}

Sequence Self::_WaitForADrawing() {
  co_await WaitUntil([this] { return CanvasIsPainted(); });
  co_await NextFrame;
  am->Disable();
  const float distance = glm::distance(bobo->bodyTransform->position2(), villager->bodyTransform->position2());
  // With the default of 9, a player 8 units away hears the remark, while one at exactly 9 doesn't;
  // the story goes on either way.
  if (distance < commentDistance) co_await Say(villager, dial_JustAfterDrawing, bobo, DialMove::Talker);
  OfferLine(*villager, dial_AfterDrawing);
  DataManager::Set(key_HasDrawn, true);
  SlotManager::S->Save(SaveParameters_AfterDrawing);
  // The deadline is not saved, so it counts only within this run.
  const float timeDone = Time::now() + secondsToPrint;
  co_await WaitUntil([timeDone] { return Time::now() >= timeDone; });
}

// Looks at once and then every two seconds until the villager is out of view. Nothing suspends
// between the last look and the shirt's activation, so the change isn't seen happening.
Sequence Self::_PutTheShirtOn() {
  while (villager->bodyRenderer->isVisible()) co_await WaitSeconds(2);
  CustomShirt->SetActive(true);
  villager->dialogueModule->customSequenceDial = [this](NPC* listener) { return _VillagerCustomDial(listener); };
  villager->SetCanTalk(true);
}

Sequence Self::_VillagerCustomDial(NPC* listener) {
  co_await Say(villager, dial_WithShirtOn, listener, DialMove::Listener);
  if (DialogueManager::S->LastChoice == choicePay) InventoryManager::S->Coins->AddCredit(shirtPrice, false);
  // Set whatever the player chose, so it means that the talk is over and not that coins were
  // given.
  hasPaid = true;
}
