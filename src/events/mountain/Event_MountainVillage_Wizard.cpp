/*
 * Runs a quest in which the player trades an item for a hat. The event coroutine reads from the
 * quest how far the player has got, offers the matching line and ends if there is nothing to hand
 * over. Otherwise it hooks its own scene into the wizard's dialogue and waits for wizard_isDone,
 * which that scene raises, before it gives the reward and closes the quest.
 */
#include "events/mountain/Event_MountainVillage_Wizard.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "characters/face/NewFace.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "events/Beats.h"
#include "npcs/Villager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSegment.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_GiveObject.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/story/Quest.h"
#include "progress/story/QuestManager.h"
#include "services/platform/AchievementManager.h"
#include "services/util/AutoJuicer.h"

using namespace engine;
using namespace Bobolulu::Event;

namespace {

EventLines lines;
const dialogueSegment dial_wizard1 = lines.Add("wizard1");
const dialogueSegment dial_wizardReminder = lines.Add("wizardReminder");
const dialogueSegment dial_wizard2 = lines.Add("wizard2");
const dialogueSegment dial_wizard3 = lines.Add("wizard3");
const dialogueSegment dial_wizard4 = lines.Add("wizard4");
const dialogueSegment dial_wizard5 = lines.Add("wizard5");
const dialogueSegment dial_wizardDone = lines.Add("wizardDone");

}  // namespace

void Event_MountainVillage_Wizard::Describe(Type<Event_MountainVillage_Wizard>& type) {
  type.Base<QuestEvent>()
      .Required("wizard", &Event_MountainVillage_Wizard::wizard)
      .Required("obj_tooth", &Event_MountainVillage_Wizard::obj_tooth)
      .Required("hat_arms", &Event_MountainVillage_Wizard::hat_arms);
}
ENGINE_COMPONENT(Event_MountainVillage_Wizard);

void Event_MountainVillage_Wizard::Validate(Problems& problems) const { lines.Validate(object(), problems); }

Sequence Event_MountainVillage_Wizard::EventsCoroutine() {
  if (!FindQuest()) {
    OfferLine(*wizard, dial_wizard1);
    co_await WaitUntil([this] { return wizard->hasAlreadyTalked; });
    BeginQuest();
  }
  if (Bobolulu::Quest::QuestManager::S->IsQuestComplete(quest->Name)) co_return OfferLine(*wizard, dial_wizardDone);
  OfferLine(*wizard, dial_wizardReminder);
  // The tooth is looked for once per run, so one picked up later goes unnoticed until the event
  // runs again.
  if (!HasFoundTooth() || Launched("GiveTooth").IsComplete()) co_return;

  wizard->dialogueModule->customSequenceDial = [this](NPC*) { return _customDial_GiveTooth(); };
  co_await WaitUntil([this] { return wizard_isDone; });
  co_await _Reward();
}

// Answers from the task and not from the inventory, so it stays true after _customDial_GiveTooth
// has removed the tooth. A player who holds one before the task exists gets Launch(false, true)
// and Complete in the same call.
bool Event_MountainVillage_Wizard::HasFoundTooth() {
  const bool hasTooth = InventoryManager::S->Object_CheckForTypePossession(obj_tooth);
  auto& task = (*quest)["FindTooth"];
  if (!task.Launched) task.Launch(!hasTooth, true);
  if (hasTooth && !task.IsComplete()) task.Complete();
  return task.IsComplete();
}

Sequence Event_MountainVillage_Wizard::_customDial_GiveTooth() {
  bobo->BehaviorStart_StickToWithOrientation(wizard->bodyTransform);
  bobo->LookIntenselyAt(Ref<NPC>(wizard));
  wizard->LookIntenselyAt(Ref<NPC>(bobo));
  InventoryManager::S->Object_Remove(obj_tooth);
  co_await InventoryManager::S->GiveObject->_GiveObject(obj_tooth, bobo->bodyTransform->position2(),
                                                        wizard->Face()->wrapper->position2());
  co_await Say(wizard, dial_wizard2, bobo, DialMove::Listener);
  co_await _Conjure();
  bobo->LookStopIntense(Ref<NPC>(wizard));
  wizard->LookStopIntense(Ref<NPC>(bobo));
  // Set last, because it lets EventsCoroutine go on to _Reward and its next line. bobo is still
  // held at this point and is released there.
  wizard_isDone = true;
}

// The shakes aren't awaited; the pauses after the first two give them time before the scene goes
// on. The wizard looks away for those two and back at bobo for the third, which at 0.2 is twice as
// strong.
Sequence Event_MountainVillage_Wizard::_Conjure() {
  const auto shudder = [this](float size) {
    wizard->autoJuicer->Launch_Shake(size, size, 0.3f, AutoJuicer::EasingTypes::CUBIC_OUT);
  };
  wizard->LookStopIntense(Ref<NPC>(bobo));
  co_await WaitSeconds(1);
  shudder(0.1f);
  co_await WaitSeconds(0.5f);
  co_await Say(wizard, dial_wizard3, bobo, DialMove::NoneAndNoDirection);
  co_await WaitSeconds(1);
  shudder(0.1f);
  co_await WaitSeconds(0.5f);
  wizard->LookIntenselyAt(Ref<NPC>(bobo));
  shudder(0.2f);
  co_await Say(wizard, dial_wizard4, bobo, DialMove::Listener);
}

// GiveTooth is completed only after the hat and the last line, so a run broken off before that
// finds the task still open.
Sequence Event_MountainVillage_Wizard::_Reward() {
  co_await InventoryManager::S->_AddHatWithAnimation(hat_arms);
  co_await Say(wizard, dial_wizard5, bobo);
  Bobolulu::Achievements::AchievementManager::S->FoundArms(true);
  bobo->PlayerInput();
  OfferLine(*wizard, dial_wizardDone);
  (*quest)["GiveTooth"].Complete();
  FinishQuest();
}
