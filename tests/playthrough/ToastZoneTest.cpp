/*
 * Plays the toaster's quest: into the toast zone by way of the giant toast, through the zone to
 * its plug, and back to the forest where the cook closes the quest. IntoTheToaster and
 * EscapeTheZone hold the two halves, and the task helpers read the quest's progress between them.
 * The first test plays it in one go, with a refusal at the toast. The second shares one save
 * folder among three games, so each finds what the last one left.
 */
#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "progress/story/QuestManager.h"
#include "support/Playthrough.h"

using namespace engine;
using Bobolulu::Quest::QuestManager;

namespace {

StartPoint ByTheToaster() { return {.scene = "03_FOREST", .story = 21, .at = Vec2(292, 1.5f)}; }

bool TaskLaunched(const char* task) {
  // The item can be missing, which counts as not launched, so this can be polled from the start.
  const auto quest = QuestManager::S->Item("Toastopia");
  return quest && (*quest)[task].Launched;
}

bool TaskDone(const char* task) {
  const auto quest = QuestManager::S->Item("Toastopia");
  // A missing quest gives false here too, so a failed check does not tell an unfinished task from
  // a quest that was not found.
  return quest && (*quest)[task].IsComplete();
}

/// From the toast's first stop to the plug, which ends the zone.
void EscapeTheZone(Playthrough& play) {
  Pilot& bobo = play.bobo;
  bobo.WaitForControl();
  bobo.WalkTo(26);
  bobo.JumpTo("/Zone/JamPit/FirstLoaf");
  bobo.JumpTo("/Zone/JamPit/SecondLoaf");
  bobo.JumpTo({47, 0});
  bobo.WalkTo(62);
  bobo.WaitForControl();
  // The spring throws him up, and he steers onto the crust wall on the way.
  bobo.WalkUntil(1, "he is on the crust", [&] { return bobo.position().x > 78 && bobo.position().y > 8; });
  bobo.WalkTo(114);
  bobo.WaitForControl();
  // This is never set back, so it holds for the rest of the game that was passed in and not just
  // for the walk to 174.
  bobo.mayDie = true;
  bobo.WalkTo(174, 180);
  bobo.WaitForControl();
  bobo.Kick("/Zone/Plug/Kickable");
  bobo.WatchUntil("the zone lets him go", [] { return TransitionModule::S->isPlaying; });
  // Checked while the transition is still playing, so the task has to be completed by the zone's
  // ending and not by the forest's loading.
  EXPECT_TRUE(TaskDone("OutOfToastopia"));
  play.WaitForScene("03_FOREST");
}

void IntoTheToaster(Playthrough& play) {
  play.bobo.Kick("/Toaster/Machine/Kickable");
  play.bobo.WatchUntil("the giant toast offers the way in", [] { return TaskLaunched("Enter"); });
  play.bobo.TalkTo("/Toaster/GiantToast", {0});
  play.WaitForScene("03_TOAST");
}

}  // namespace

TEST(ToastZone, TheToasterLeadsToToastopiaAndThePlugOutOfIt) {
  Playthrough play("toast_zone", ByTheToaster());
  play.bobo.TalkTo("/Toaster/Cook");
  play.bobo.Kick("/Toaster/Machine/Kickable");
  play.bobo.WatchUntil("the giant toast offers the way in", [] { return TaskLaunched("Enter"); });
  // The answers are given by index: 1 turns the toast down and must leave the task open, and 0
  // goes in.
  play.bobo.TalkTo("/Toaster/GiantToast", {1});
  EXPECT_FALSE(TaskDone("Enter"));
  play.bobo.TalkTo("/Toaster/GiantToast", {0});
  play.WaitForScene("03_TOAST");
  EscapeTheZone(play);
  play.bobo.WatchUntil("the cook closes the quest", [] { return QuestManager::S->IsQuestComplete("Toastopia"); });
  EXPECT_TRUE(play.world.Find("/Toaster/Trophy").active());
  EXPECT_TRUE(play.world.Find("/Toaster/Socket/Out").active());
}

TEST(ToastZone, AQuestLeftInsideWaitsAtTheToastAndAZonePlayedAgainEndsCleanly) {
  const TemporaryFolder saves;
  {
    Playthrough play("toast_zone_left", ByTheToaster(), {.saveDir = saves.path()});
    IntoTheToaster(play);
    play.bobo.WaitForControl();
    // The game is dropped right here, with the way in done and the way out still to do.
    EXPECT_TRUE(TaskDone("Enter"));
  }
  {
    Playthrough play("toast_zone_resumed", ByTheToaster(), {.saveDir = saves.path()});
    play.bobo.WaitForControl();
    // This game starts by the toaster although the last one ended in the zone, so the toast must
    // be standing there again without another kick at the machine.
    EXPECT_TRUE(play.world.Find("/Toaster/GiantToast").active());
    play.bobo.TalkTo("/Toaster/GiantToast", {0});
    play.WaitForScene("03_TOAST");
    EscapeTheZone(play);
    play.bobo.WatchUntil("the cook closes the quest", [] { return QuestManager::S->IsQuestComplete("Toastopia"); });
  }
  // A zone loaded again after its end finds every task done, and still lets the player out.
  Playthrough play("toast_zone_again", {.scene = "03_TOAST", .story = 21}, {.saveDir = saves.path()});
  EscapeTheZone(play);
  EXPECT_TRUE(QuestManager::S->IsQuestComplete("Toastopia"));
}
