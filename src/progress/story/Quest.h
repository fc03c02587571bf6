#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

class staticDialSO;

namespace Bobolulu::Quest {

/// One step of a side quest, with a counter.
struct Task {
  static void Describe(engine::Type<Task>& type);

  bool IsComplete() const { return Done >= ToDo; }
  float GetCompletion() const { return static_cast<float>(Done) / static_cast<float>(ToDo); }
  explicit operator bool() const { return IsComplete(); }
  explicit operator float() const { return GetCompletion(); }
  explicit operator std::string() const { return GetLocalizationID(); }

  std::string GetLocalizationID() const { return QuestName + "/" + Name; }
  std::string GetLocalisedName() const;
  std::string GetLocalisedQuestName() const;
  static const engine::AssetPtr<staticDialSO>& GetDialogueSheet();
  std::optional<std::string> GetTargetScene() const;
  /// This very object is the last task of the manager's quest.
  bool IsLastTask() const;

  /// Starts it from zero, whatever was done before.
  void Launch(bool withSave, bool withNotification);
  /// Throws if it is complete already; `TrueComplete` doesn't.
  void Complete();
  void TrueComplete() { Done = ToDo; }
  /// Counts one, and returns whether the task is then complete.
  bool Advance();
  void Unlock() { Locked = false; }
  static void SaveIt();
  /// A copy that belongs to no quest and isn't launched.
  Task Clone() const;
  std::string ToString() const;

  std::string QuestName;
  std::string Name;
  int Done = 0;  ///< How many times the task has been done.
  int ToDo = 1;  ///< The target count, which `Done` reaches when the task is complete; saves keep this name.
  bool Locked = true;
  bool CanBeSkipped = false;
  bool Launched = false;
  bool hasTargetScene = false;
  std::string TargetScene;  ///< Where the map's flag goes.
};

/// A side quest's tasks in order. Scripts and the manager share one as a `std::shared_ptr`.
struct Quest {
  static void Describe(engine::Type<Quest>& type);

  /// Throws if there is no such task.
  Task& operator[](std::string_view taskName);
  bool HasTask(std::string_view taskName) const;
  /// The one before the first that isn't launched, or else the first.
  Task& LastStartedTask();
  Task& LastTaskInList() { return Tasks.at(Tasks.size() - 1); }
  bool IsComplete() const;
  float GetCompletion() const;
  /// The unlocked tasks.
  std::vector<Task*> GetEnumerator(bool showDone);

  const std::string& GetLocalizationID() const { return Name; }
  explicit operator std::string() const { return Name; }
  std::string GetLocalisedName() const;
  std::string ToString() const;
  friend bool operator==(const Quest& a, const Quest& b) { return a.Name == b.Name; }

  std::string Name;
  std::vector<Task> Tasks;
};

/// A quest as authored, in data/quests.yaml. Its name, without the folder, is the quest's key.
class QuestObject : public engine::Asset {
 public:
  static void Describe(engine::Type<QuestObject>& type);

  std::string name() const;
  std::shared_ptr<Quest> InstantiateQuest() const;

  std::vector<Task> Tasks;

 private:
  void OnLoaded(engine::Problems& problems) override;
};

}  // namespace Bobolulu::Quest
