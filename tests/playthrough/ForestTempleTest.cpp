/*
 * Fetches the frog's tooth in the temple and checks what a later playthrough finds of it. Both
 * tests run two playthroughs over one temporary save folder: the first takes the tooth and leaves
 * by the door, the second loads what was saved. TakeTheTooth is their shared first half and ends
 * once the room is marked done.
 */
#include "areas/forest/Forest_Temple_FrogRoom.h"
#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "core/persistence/DataManager.h"
#include "engine/physics/Body.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/inventory/ObjectCatch.h"
#include "progress/story/QuestManager.h"
#include "support/Playthrough.h"
#include "world/doors/Door.h"

using namespace engine;
using Bobolulu::Quest::QuestManager;

namespace {

constexpr auto templeDone = Forest_Temple_FrogRoom::doneKey;

bool OwnsTheTooth() {
  return InventoryManager::S->Object_CheckForTypePossession(LoadAsset<Inventory_Object>("objects/tooth"));
}

// Looked up anew on each call, since every playthrough has a world of its own.
const ActionModule& WayOut(Playthrough& play) { return *play.world.Get<Door>("/FrogRoom/Way/Door").actionModule; }

/// Across the hanging planks and up to the frog, who spits out his tooth.
void TakeTheTooth(Playthrough& play) {
  play.bobo.WalkTo(30);
  play.bobo.JumpTo("/Pit/WestPlank/Plank");
  play.bobo.JumpTo("/Pit/EastPlank/Plank");
  play.bobo.JumpTo({52, 0});
  // Checked before the frog is reached, so that the later check proves the door was opened by what
  // happened here.
  EXPECT_FALSE(WayOut(play).enabled());
  play.bobo.WalkTo(72);
  play.bobo.WaitForControl();
  play.bobo.WalkTo("/FrogRoom/Tooth/Pickup");
  play.bobo.WatchUntil("the tooth is in the bag", OwnsTheTooth);
  // The saved flag is what a later visit reads, so the step ends on it and not on the door's
  // movement.
  play.bobo.WatchUntil("the stone door is open", [] { return DataManager::Get(templeDone, false); });
}

}  // namespace

TEST(ForestTemple, TheFrogsToothFinishesTheWizardsQuest) {
  // Declared outside the inner block so that the folder outlives both playthroughs. The block
  // closes the first one before the second opens the same saves.
  const TemporaryFolder saves;
  {
    Playthrough play("frog_tooth", {.scene = "03_TEMPLE", .story = 21}, {.saveDir = saves.path()});
    TakeTheTooth(play);
    EXPECT_TRUE(WayOut(play).enabled());
    play.bobo.Interact("/FrogRoom/Way/Door");
    play.WaitForScene("03_FOREST");
  }
  // Scene, story index and place are given outright; the tooth in the bag has to come from the
  // saves.
  Playthrough play("frog_tooth_to_the_wizard", {.scene = "02_VILLAGE", .story = 21, .at = Vec2(486, 1.5f)},
                   {.saveDir = saves.path()});
  play.bobo.WaitForControl();
  play.bobo.TalkTo("/WizardsPitch/Wizard");
  play.bobo.TalkTo("/WizardsPitch/Wizard");
  play.bobo.WatchUntil("the quest is over", [] { return QuestManager::S->IsQuestComplete("Wizard"); });
  // Finishing the quest takes the tooth out of the bag again.
  EXPECT_FALSE(OwnsTheTooth());
  play.bobo.Wear("hats/arms");
}

TEST(ForestTemple, ADoneRoomStandsOpenAndATakenToothStaysTaken) {
  const TemporaryFolder saves;
  {
    Playthrough play("frog_room_done", {.scene = "03_TEMPLE", .story = 21}, {.saveDir = saves.path()});
    TakeTheTooth(play);
    play.bobo.Interact("/FrogRoom/Way/Door");
    play.WaitForScene("03_FOREST");
  }
  Playthrough play("frog_room_again", {.scene = "03_TEMPLE", .story = 21, .at = Vec2(60, 1.5f)},
                   {.saveDir = saves.path()});
  play.Wait(1);
  EXPECT_TRUE(WayOut(play).enabled());
  // An exact match after one second: the stone door has to stand at its open mark, not be on its
  // way there.
  EXPECT_EQ(play.world.Get<Body>("/FrogRoom/StoneDoor").position(),
            play.world.Find("/FrogRoom/DoorOpen").transform().position2());
  // Goes past 72, where the first visit had to wait for control. Keeping control here shows that
  // the frog's scene does not play again.
  play.bobo.WalkTo(76);
  EXPECT_TRUE(play.bobo.hasControl());
  EXPECT_FALSE(play.world.Find("/FrogRoom/Tooth/Pickup").active());
}
