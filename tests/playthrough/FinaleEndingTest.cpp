#include "app/StartPoint.h"
#include "areas/hq/finale/Ending_BigFace.h"
#include "areas/hq/finale/HQ_BossManager.h"
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/persistence/Slot.h"
#include "core/persistence/SlotManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "npcs/Ghost.h"
#include "npcs/Villager.h"
#include "playthrough/FinaleSteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "support/Programs.h"
#include "world/carriers/AerialBucket.h"

using namespace engine;

namespace {

StartPoint AtPhase(int phase) {
  return {.scene = "06_FINALE", .story = Story::finale, .settings = {{HQ_BossManager::phaseSetting, phase}}};
}

bool CreditsRoll() { return Scenes::active().name() == "08_CREDITS_ROLL"; }

void ExpectTheStoryOverInTheCave(const Slot& slot) {
  EXPECT_EQ(slot.MainStoryIndex, Story::free);
  EXPECT_EQ(slot.LastScene, "01_INTRO");
  EXPECT_NEAR(slot.BoboPosition.x, 636.9f, 0.001f);
  EXPECT_NEAR(slot.BoboPosition.y, 642.27f, 0.001f);
}

// From the boulder in space: the hole, the room behind the volcano's face, the fall back to the volcano's foot, the
// rebels' farewell and the bucket, by reading on alone.
TEST(FinaleEnding, FromTheBoulderInSpaceToTheCredits) {
  Playthrough play("finale_ending", AtPhase(9));
  HQ_BossManager& finale = play.world.First<HQ_BossManager>();
  play.bobo.WatchUntil("the ending room", [&] { return finale.boboFell; }, 10);
  Ghost& ghost = *finale.ghost;
  Ending_BigFace& face = *finale.bigFace;
  play.bobo.WatchUntil("the ghost's goodbye", [&] { return ghost.CurrentAlpha() == 0; }, 60);
  EXPECT_LT(glm::distance(ghost.bodyRb->position(), face.transform_eyesParent->position2()), 0.5f)
      << "it vanished between the face's eyes";
  play.bobo.WatchUntil("the farewell", [&] { return finale.currentPhase == 10; }, 90);
  EXPECT_TRUE(face.isOpen) << "the face keeps its eyes open after its last word";
  EXPECT_FALSE(finale.collider_groundEndingRoom->enabled()) << "the room's floor let him through";
  EXPECT_EQ(finale.transform_hole3->localScale(), Vec3(0)) << "and shut again behind him";

  play.bobo.WatchUntil("the rebels", [&] { return finale.Rebel_Green->object().active(); }, 10);
  AerialBucket& bucket = *finale.aerialBucket;
  play.bobo.WatchUntil("the ride in the bucket", [&] { return bucket.enabled(); }, 90);
  play.bobo.WatchUntil("the bucket at the top", [&] { return !bucket.enabled(); }, 10);
  EXPECT_TRUE(bucket.isUp);
  EXPECT_GT(play.bobo.position().y, 3) << "with Bobo in it";
  WatchTheEnding(play);
  ExpectTheStoryOverInTheCave(GameManager::CurrentSlot());
}

// The last save is the game's own, before the credits: quit while they roll, and Continue wakes Bobo in the cave.
// It keeps the settings and the global data and writes no part of the game that the story had saved before.
TEST(FinaleEnding, TheLastSaveEndsTheStoryInTheCaveAndWritesNothingElse) {
  const Programs programs;
  const std::string saves = programs.PathOf("saves");
  {
    Playthrough play("finale_last_save", AtPhase(10), {.saveDir = saves});
    int partsSaved = 0;
    SlotManager& slots = *SlotManager::S;
    for (SlotManager::Part* part : {&slots.mainStory, &slots.sideQuests, &slots.inventory}) {
      part->onSave.Add([&] { ++partsSaved; });
    }
    play.bobo.WatchUntil("the credits", CreditsRoll, 120);
    EXPECT_EQ(partsSaved, 0) << "neither the story's quests, the side quests nor the inventory";
    ExpectTheStoryOverInTheCave(GameManager::CurrentSlot());
  }
  ExpectContinueToWakeInTheCave(programs);
}

}  // namespace
