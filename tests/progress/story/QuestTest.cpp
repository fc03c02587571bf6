/*
 * Plays quests through QuestManager::S in one world, then builds a second world on the same save
 * folder and checks what it remembers. The inner block matters: the first world must be gone
 * before the second one opens the folder.
 */
#include "progress/story/QuestManager.h"
#include "support/TestWorld.h"

namespace {

using namespace Bobolulu::Quest;

std::shared_ptr<Quest> NewQuest(const std::string& name) {
  return engine::LoadAsset<QuestObject>("quests/" + name)->InstantiateQuest();
}

TEST(QuestTest, ProgressAndCompletionSurviveARestart) {
  const TemporaryFolder saves;
  {
    TestWorld world({.saveDir = saves.path()});
    world.Load("workshop/rewards");
    world.Run();
    const auto birds = NewQuest("GiantBird");
    EXPECT_TRUE(QuestManager::S->StartQuest(birds));
    // This is a different object for the same quest, so the refusal goes by the quest and not by
    // the instance.
    EXPECT_FALSE(QuestManager::S->StartQuest(NewQuest("GiantBird")));
    EXPECT_EQ(birds->LastStartedTask().Name, "FindBird1");
    EXPECT_TRUE((*birds)["FindBird1"].Advance());
    EXPECT_THROW((*birds)["FindBird1"].Complete(), engine::GameError);
    EXPECT_THROW((*birds)["FindDragon"], engine::GameError);
    (*birds)["FindBird2"].Launch(false, true);

    // Wizard was never started: the flag decides whether such a quest may be completed all the
    // same.
    EXPECT_FALSE(QuestManager::S->MarkQuestAsComplete(NewQuest("Wizard"), false));
    EXPECT_TRUE(QuestManager::S->MarkQuestAsComplete(NewQuest("Wizard"), true));
  }
  TestWorld world({.saveDir = saves.path()});
  world.Load("workshop/rewards");
  world.Run();
  EXPECT_TRUE(QuestManager::S->IsQuestComplete("Wizard"));
  EXPECT_TRUE(QuestManager::S->IsQuestNew("PlayRock"));
  ASSERT_TRUE(QuestManager::S->IsQuestInProgress("GiantBird"));
  Quest& birds = *QuestManager::S->Item("GiantBird");
  // The third is FindBird1 alone; FindBird2 was launched but not advanced, so it adds nothing.
  EXPECT_FLOAT_EQ(birds.GetCompletion(), 1.f / 3);
  EXPECT_EQ(birds.LastStartedTask().GetLocalizationID(), "GiantBird/FindBird2");
  EXPECT_EQ(birds.LastStartedTask().GetTargetScene(), "02_VILLAGE");
  EXPECT_TRUE(birds["GoBack"].IsLastTask());
}

}  // namespace
