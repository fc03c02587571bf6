/*
 * Keeps the slot's side quests in two lists, InProgress and Completed, and finds them by name.
 * StartQuest adds to the first list, and MarkQuestAsComplete moves a quest to the second and
 * saves. On creation the manager registers itself with a persistent block, loads it, and then
 * follows the slot manager's load, save and delete signals, so that the lists keep in step with
 * the slot.
 */
#include "progress/story/QuestManager.h"

#include "core/Tiers.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"
#include "progress/dialogue/staticDialSO.h"

template <>
struct engine::Saver<std::shared_ptr<Bobolulu::Quest::Quest>> {
  using Quest = Bobolulu::Quest::Quest;

  // Writes the quest itself, not the pointer, so the lists must hold no null.
  static Value Save(const std::shared_ptr<Quest>& quest) { return Saver<Quest>::Save(*quest); }
  static bool Restore(std::shared_ptr<Quest>& quest, const Value& saved) {
    // Restoring makes a new object: a pointer that a script took before a load still leads to the
    // old quest.
    quest = std::make_shared<Quest>();
    return Saver<Quest>::Restore(*quest, saved);
  }
};

namespace Bobolulu::Quest {
namespace {

QuestManager::QuestPtr Find(const std::vector<QuestManager::QuestPtr>& quests, std::string_view name) {
  const auto found = std::ranges::find(quests, name, &Quest::Name);
  return found == quests.end() ? nullptr : *found;
}

}  // namespace

void QuestManager::Describe(engine::Type<QuestManager>& type) {
  type.Order(Tier::Managers)
      .Required("Localisation", &QuestManager::Localisation)
      .Saved("Completed", &QuestManager::Completed)
      .Saved("InProgress", &QuestManager::InProgress);
}
ENGINE_COMPONENT(QuestManager);

void QuestManager::OnCreate() {
  Block = SlotManager::S->InstantiatePersistentBlock(Slot::Global, "Quest", true);
  // Comes before Load, so that the block knows where the saved lists go.
  Block.Register(this);
  Load();
  S = this;

  SlotManager::Part& saves = SlotManager::S->sideQuests;
  saves.onLoad.Add(this, &QuestManager::Load);
  saves.onSave.Add(this, &QuestManager::Save);
  saves.onDelete.Add(this, &QuestManager::Delete);
}

QuestManager::QuestPtr QuestManager::Item(std::string_view name) const {
  const QuestPtr running = Find(InProgress, name);
  return running ? running : Find(Completed, name);
}

bool QuestManager::IsQuestInProgress(std::string_view name) const { return Find(InProgress, name) != nullptr; }

bool QuestManager::IsQuestComplete(std::string_view name) const { return Find(Completed, name) != nullptr; }

QuestManager::QuestState QuestManager::GetQuestState(std::string_view name) const {
  if (IsQuestInProgress(name)) return QuestState::IN_PROGRESS;
  return IsQuestComplete(name) ? QuestState::COMPLETED : QuestState::NOT_STARTED;
}

bool QuestManager::StartQuest(QuestPtr quest) {
  engine::Log::Info("Trying to start {}", quest->Name);
  // Completed quests are refused too, so a finished one can't be started again while it is listed.
  if (!IsQuestNew(quest->Name)) return false;
  InProgress.push_back(quest);
  engine::Log::Info("Successfully adding {}", quest->Name);
  engine::Log::Info("{}", InProgress.size());
  return true;
}

bool QuestManager::MarkQuestAsComplete(QuestPtr quest, bool forceCompletion) {
  if (IsQuestComplete(quest->Name) || (!forceCompletion && !IsQuestInProgress(quest->Name))) return false;
  engine::Log::Info("Removing {}", quest->Name);
  // Removes whatever runs under this name, which may be another object than the one passed in; the
  // latter goes to Completed. For a forced quest that isn't running, Find gives null and nothing
  // is erased.
  std::erase(InProgress, Find(InProgress, quest->Name));
  Completed.push_back(std::move(quest));
  engine::Log::Info("we complete it!");
  // Comes after both lists have changed, so the save doesn't show the quest as still running.
  Task::SaveIt();
  return true;
}

void QuestManager::Save() {
  Block.Save();
  engine::Log::Info("Saving side quests");
}

void QuestManager::Delete() {
  Completed.clear();
  InProgress.clear();
}

}  // namespace Bobolulu::Quest
