/*
 * Ties a side event to its quest: `quest` is dereferenced unchecked in `Launched`, so `FindQuest`
 * must have returned true or `BeginQuest` have run first.
 */
#include "events/SideEvent.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "progress/story/QuestManager.h"

using namespace engine;

using Bobolulu::Quest::QuestManager;
using Bobolulu::Quest::Task;

void SideEvent::Describe(Type<SideEvent>& type) { type.Base<EventScript>().Required("bobo", &SideEvent::bobo); }

void QuestEvent::Describe(Type<QuestEvent>& type) {
  type.Base<SideEvent>().Required("questObject", &QuestEvent::questObject);
}

// Looks the quest up by the asset's name and leaves `quest` null when there is none.
bool QuestEvent::FindQuest() {
  quest = QuestManager::S->Item(questObject->name());
  return quest != nullptr;
}

void QuestEvent::BeginQuest() {
  quest = questObject->InstantiateQuest();
  QuestManager::S->StartQuest(quest);
}

Task& QuestEvent::Launched(const char* taskName) {
  Task& task = (*quest)[taskName];
  if (!task.Launched) task.Launch(true, true);
  return task;
}

void QuestEvent::FinishQuest() { QuestManager::S->MarkQuestAsComplete(quest, false); }
