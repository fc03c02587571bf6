#pragma once

#include "core/persistence/PersistentBlock.h"
#include "core/persistence/PersistentState.h"
#include "progress/story/Quest.h"

namespace Bobolulu::Quest {

/// The slot's running and completed side quests, by name.
class QuestManager : public PersistentComponent<> {
 public:
  enum class QuestState { NOT_STARTED, IN_PROGRESS, COMPLETED };
  using QuestPtr = std::shared_ptr<Quest>;

  static inline engine::Ref<QuestManager> S;
  static void Describe(engine::Type<QuestManager>& type);

  /// Running or complete; null if it is neither.
  QuestPtr Item(std::string_view name) const;
  bool IsQuestInProgress(std::string_view name) const;
  bool IsQuestComplete(std::string_view name) const;
  bool IsQuestNew(std::string_view name) const { return !Item(name); }
  QuestState GetQuestState(std::string_view name) const;

  /// False if a quest of that name is running or complete. It doesn't save.
  bool StartQuest(QuestPtr quest);
  /// Saves. False if it is complete already, or isn't running and isn't forced.
  bool MarkQuestAsComplete(QuestPtr quest, bool forceCompletion);

  void Save();
  void Load() { Block.Load(); }
  void Delete();

  PersistentBlock Block;
  engine::AssetPtr<staticDialSO> Localisation;
  std::vector<QuestPtr> Completed;
  std::vector<QuestPtr> InProgress;

 private:
  void OnCreate() override;
};

}  // namespace Bobolulu::Quest
