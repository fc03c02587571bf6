#include "progress/story/Quest.h"

#include "core/LevelSpecific.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"
#include "progress/dialogue/staticDialSO.h"
#include "progress/story/QuestManager.h"
#include "ui/hud/NotificationsManager.h"

namespace Bobolulu::Quest {
namespace {

const char* Spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void Task::Describe(engine::Type<Task>& type) {
  type.Required("Name", &Task::Name)
      .Field("ToDo", &Task::ToDo)
      .Field("Locked", &Task::Locked)
      .Field("CanBeSkipped", &Task::CanBeSkipped)
      .Field("TargetScene", &Task::TargetScene)
      .Shorthand("Name");
  // Saves add the progress, the quest's name and hasTargetScene, which authors don't write because
  // QuestObject::OnLoaded derives it.
  type.Saved("QuestName", &Task::QuestName)
      .Saved("Name", &Task::Name)
      .Saved("Done", &Task::Done)
      .Saved("ToDo", &Task::ToDo)
      .Saved("Locked", &Task::Locked)
      .Saved("CanBeSkipped", &Task::CanBeSkipped)
      .Saved("Launched", &Task::Launched)
      .Saved("hasTargetScene", &Task::hasTargetScene)
      .Saved("TargetScene", &Task::TargetScene);
}

const engine::AssetPtr<staticDialSO>& Task::GetDialogueSheet() { return QuestManager::S->Localisation; }

std::string Task::GetLocalisedName() const { return GetDialogueSheet()->GetString(GetLocalizationID()); }

std::string Task::GetLocalisedQuestName() const { return GetDialogueSheet()->GetString(QuestName); }

std::optional<std::string> Task::GetTargetScene() const {
  return hasTargetScene ? std::optional(TargetScene) : std::nullopt;
}

bool Task::IsLastTask() const {
  const std::shared_ptr<Quest> quest = QuestManager::S->Item(QuestName);
  // Compares addresses, so a copy with the same names isn't the last task, nor is a task whose
  // quest the manager doesn't hold.
  return quest && &quest->LastTaskInList() == this;
}

void Task::Launch(bool withSave, bool withNotification) {
  Launched = true;
  Done = 0;
  // With a target of 0 the task would be complete at once, as 0 >= 0, and GetCompletion would
  // divide by zero.
  if (ToDo == 0) ToDo = 1;
  if (withNotification) NotificationsManager::S->AddNotification(QuestName, GetLocalizationID(), GetDialogueSheet());
  if (withSave) SaveIt();
}

void Task::Complete() {
  if (IsComplete()) engine::Fail("Sorry, task {} has already been completed!", Name);
  TrueComplete();
}

bool Task::Advance() {
  // Marks the task as launched and tests the old value in one step. Unlike Launch, this keeps Done
  // as it is.
  if (!std::exchange(Launched, true)) {
    engine::Log::Info("oh so youre trying to advance when it is not started, ok we start the quest anyway lol!!");
  }
  if (!IsComplete()) ++Done;
  return IsComplete();
}

void Task::SaveIt() { SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime, true); }

// Done and Locked carry over; InstantiateQuest resets Done itself.
Task Task::Clone() const {
  Task clone = *this;
  clone.QuestName.clear();
  clone.Launched = false;
  return clone;
}

std::string Task::ToString() const {
  return fmt::format("[Task: '{}'] = > {{Done: {}|ToDo: {}|CanBeSkipped: {}|Launched: {}|Completed: {}}}", Name, Done,
                     ToDo, Spelled(CanBeSkipped), Spelled(Launched), Spelled(IsComplete()));
}

void Quest::Describe(engine::Type<Quest>& type) { type.Saved("Name", &Quest::Name).Saved("Tasks", &Quest::Tasks); }

// The reference points into Tasks, so it doesn't outlive a change to the vector's size.
Task& Quest::operator[](std::string_view taskName) {
  const auto found = std::ranges::find(Tasks, taskName, &Task::Name);
  if (found == Tasks.end()) engine::Fail("Task: '{}' in Quest: '{}' not found!", taskName, Name);
  return *found;
}

bool Quest::HasTask(std::string_view taskName) const { return std::ranges::count(Tasks, taskName, &Task::Name) > 0; }

Task& Quest::LastStartedTask() {
  // The position of the first unlaunched task is also the number launched before it. Launched,
  // launched, waiting, launched gives 2, so task 1 is returned; if all are launched, it is the
  // last one. On an empty quest, at throws.
  const auto launched = std::ranges::find(Tasks, false, &Task::Launched) - Tasks.begin();
  return Tasks.at(launched > 0 ? launched - 1 : 0);
}

bool Quest::IsComplete() const { return std::ranges::all_of(Tasks, &Task::IsComplete); }

// Weighs tasks by their targets, locked ones included: 1 of 1 and 0 of 3 give 0.25, not 0.5.
float Quest::GetCompletion() const {
  int done = 0;
  int target = 0;
  for (const Task& task : Tasks) {
    done += task.Done;
    target += task.ToDo;
  }
  return target == 0 ? 1 : static_cast<float>(done) / static_cast<float>(target);
}

// The pointers lead into Tasks and are valid only while the vector isn't resized.
std::vector<Task*> Quest::GetEnumerator(bool showDone) {
  std::vector<Task*> shown;
  for (Task& task : Tasks) {
    if (!task.Locked && (showDone || !task.IsComplete())) shown.push_back(&task);
  }
  return shown;
}

std::string Quest::GetLocalisedName() const { return Task::GetDialogueSheet()->GetString(Name); }

std::string Quest::ToString() const {
  std::string text = "[Quest: '" + Name + "'] => {";
  for (size_t i = 0; i < Tasks.size(); ++i) text += fmt::format("[Task #{}] => {{{}}} |", i, Tasks[i].ToString());
  return text + "}";
}

void QuestObject::Describe(engine::Type<QuestObject>& type) {
  type.Required("Tasks", &QuestObject::Tasks).Shorthand("Tasks");
}
ENGINE_ASSET(QuestObject);

void QuestObject::OnLoaded(engine::Problems& problems) {
  if (Tasks.empty()) problems.Add("a quest needs a task");
  for (Task& task : Tasks) task.hasTargetScene = !task.TargetScene.empty();
}

// For 'side/hat' this gives 'hat'. Without a slash rfind returns npos, and npos + 1 wraps to 0, so
// the whole name is kept.
std::string QuestObject::name() const { return assetName().substr(assetName().rfind('/') + 1); }

std::shared_ptr<Quest> QuestObject::InstantiateQuest() const {
  auto quest = std::make_shared<Quest>();
  quest->Name = name();
  for (const Task& authored : Tasks) {
    Task& task = quest->Tasks.emplace_back(authored.Clone());
    // Set after Clone, which clears it; without it the text key would lack the quest's part.
    task.QuestName = quest->Name;
    task.Done = 0;
    if (task.ToDo == 0) task.ToDo = 1;
  }
  return quest;
}

}  // namespace Bobolulu::Quest
