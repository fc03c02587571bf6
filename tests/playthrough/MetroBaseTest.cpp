/*
 * Plays the underground base through its part of the story: the guards and the tour, the waking
 * after a lost fight, the party after a won one, and loads at many indices in between. Talks are
 * read by polling: WatchUntil keeps calling a condition that taps Dialogue while a line is playing
 * and then reports whether the awaited moment has come. The conditions therefore act as well as
 * look, and some also take measurements on each call. Small helpers look objects up by path for
 * their position, their presence or whether they are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "events/metro/Event_Metro_FirstVisit.h"
#include "events/metro/Event_Metro_MissionForest.h"
#include "events/metro/Event_Metro_MissionMountain.h"
#include "npcs/MiniFrog.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "ui/popups/RetryPanel.h"
#include "world/doors/Door.h"

using namespace engine;

namespace {

StartPoint Base(int story) { return {.scene = "04_METRO", .story = story}; }

/// BOBOLULU_METRO_SHOTS=DIR saves a picture of each beat there.
TestWorld::Options Shots() { return {.drawing = std::getenv("BOBOLULU_METRO_SHOTS") != nullptr}; }

// Does nothing when the variable is unset, so the tests can call it at every beat. Each test that
// calls it also starts with Shots(), which is what turns drawing on.
void Shoot(Playthrough& play, const std::string& name) {
  if (const char* dir = std::getenv("BOBOLULU_METRO_SHOTS")) play.world.Shoot(std::string(dir) + "/" + name + ".png");
}

// Find gives null for a missing object, so this can ask about one that may have been removed from
// the scene.
bool Exists(Playthrough& /*play*/, std::string_view path) { return engine::Scenes::Find(path) != nullptr; }
float X(Playthrough& play, std::string_view path) { return play.world.Find(path).transform().position().x; }
// Asks the renderer and not the object, since a drawing can be in the scene with its renderer
// switched off.
bool Shown(Playthrough& play, std::string_view path) { return play.world.Get<MeshRenderer>(path).enabled(); }

/// Reads every line until the controls come back, as a player who keeps pressing on would.
void ReadUntilControl(Playthrough& play, float seconds = 240) {
  // Both conditions are needed: the controls can still be held back between two talks, when no
  // line is playing.
  play.bobo.WatchUntil(
      "the controls to come back",
      [&] {
        if (DialogueManager::S->isPlaying()) play.bobo.Tap("Dialogue");
        return play.bobo.hasControl() && !DialogueManager::S->isPlaying();
      },
      seconds);
}

TEST(MetroBase, TheGuardsLetThePlayerInAndTheCrewShowsHimRound) {
  Playthrough play("metro_first_visit", Base(Story::findBase), Shots());
  play.Step(30);
  Shoot(play, "21_arrival");
  EXPECT_TRUE(Shown(play, "/Hall/Darkness"));
  play.bobo.WaitForControl(5);
  // Losing control is the sign that the guards have noticed him; the talk begins a little later
  // and is waited for separately.
  play.bobo.WalkUntil(1, "the guards to stop him", [&] { return !play.bobo.hasControl(); });
  play.WaitUntil("the first guard to speak", [&] { return DialogueManager::S->isPlaying(); }, 5);
  Shoot(play, "21_guards");
  play.bobo.WatchUntil("the close look at the third guard", [&] {
    if (DialogueManager::S->isPlaying()) play.bobo.Tap("Dialogue");
    // A smaller orthographic size means a closer view, so the zoom is complete once the size has
    // come down to zoomSize.
    return LevelSpecific::S->BoboCam->camComp->orthographicSize <= Event_Metro_FirstVisit::zoomSize;
  });
  play.Wait(0.5f);
  Shoot(play, "21_zoom");
  ReadUntilControl(play);
  EXPECT_EQ(CurrentStoryIndex(), Story::visitBase);
  // One step more lets the guards' removal take effect before they are looked up.
  play.Step();
  EXPECT_FALSE(Exists(play, "/Events/FirstVisit/Welcome_Villager1")) << "the guards have gone in";

  play.bobo.Interact("/Door_Hall");
  play.bobo.WaitForControl(5);
  play.bobo.WalkUntil(1, "the tour to begin", [&] { return DialogueManager::S->isPlaying(); }, 10);
  // The tour locks this door, and the wait further down takes its unlocking as the sign that the
  // group has reached the briefing room.
  EXPECT_FALSE(play.world.Get<ActionModule>("/Door_InsideBase/Usable").isEnabled) << "nobody leaves mid-tour";
  Shoot(play, "22_tour");
  // Whoever walks in the line keeps his feet on the floor: there is nothing in the rooms to hop over.
  float highestWalker = 0;
  // Keeps the greatest height reached by the player and the wise one, counting only the moments
  // when they are following. It is called from inside both waits, so the whole walk is sampled and
  // a short hop is not missed between two checks. The casts give the two different types one
  // common type for the list.
  const auto noteTheWalkers = [&] {
    for (const NPC* walker :
         {static_cast<const NPC*>(&play.bobo.body()), static_cast<const NPC*>(&play.world.Get<Villager>("/NPC_Wise"))})
      if (walker->behaviourState == NPC::behaviourEnum::Follow)
        highestWalker = std::max(highestWalker, walker->bodyRb->position().y);
  };
  play.bobo.WatchUntil("the group to reach the briefing room", [&] {
    if (DialogueManager::S->isPlaying()) play.bobo.Tap("Dialogue");
    noteTheWalkers();
    return play.world.Get<ActionModule>("/Door_InsideBase/Usable").isEnabled;
  });
  EXPECT_NEAR(play.bobo.position().x, X(play, "/Events/FirstVisit/Pos_BriefingRoom"), 6);
  // The group walks to the right, so the greatest x is the head of the line. From left to right
  // the order must be the wise one, the player, the leader and the goofy one.
  EXPECT_LT(X(play, "/NPC_Wise"), play.bobo.position().x) << "the wise one walks at the back";
  EXPECT_LT(play.bobo.position().x, X(play, "/NPC_Leader"));
  EXPECT_LT(X(play, "/NPC_Leader"), X(play, "/NPC_Goofy")) << "behind the goofy one, who leads";
  Shoot(play, "22_briefing_room");
  play.bobo.WatchUntil("the tour to end", [&] {
    if (DialogueManager::S->isPlaying()) play.bobo.Tap("Dialogue");
    noteTheWalkers();
    return play.bobo.hasControl() && !DialogueManager::S->isPlaying();
  });
  EXPECT_LT(highestWalker, 2.5f);

  // The tour's end moves the story on by itself, from visitBase, which the guards' talk had set,
  // to forestBoss.
  EXPECT_EQ(CurrentStoryIndex(), Story::forestBoss);
  EXPECT_TRUE(Shown(play, "/Briefing/ForestPlan"));
  EXPECT_TRUE(play.world.Find("/Wrapper_WorkshopForestBoss").active());
  EXPECT_NEAR(X(play, "/NPC_Leader"), X(play, "/Position_Whiteboard"), 1.5f);
  EXPECT_FALSE(play.world.Find("/MiniFrog").active()) << "no fight has been lost yet";
  play.Wait(1);
  Shoot(play, "23_briefed");
}

TEST(MetroBase, ALoadDuringTheTourSkipsTheGuardsAndWaitsInside) {
  // The story stands at visitBase once the guards have let him in and until the tour is over, so a
  // save made in between loads here.
  Playthrough play("metro_tour_load", Base(Story::visitBase));
  play.Step(2);
  EXPECT_FALSE(Exists(play, "/Events/FirstVisit/Welcome_Villager2"));
  play.Wait(3);
  EXPECT_TRUE(play.bobo.hasControl()) << "nothing happens until the player comes in";
  EXPECT_FALSE(DialogueManager::S->isPlaying());
}

TEST(MetroBase, LaterLoadsHandTheBaseOnWithoutATalk) {
  for (const int story : {Story::forestBoss, Story::seeWiseOne, Story::restorePower, Story::finale}) {
    Playthrough play("metro_load_" + std::to_string(story), Base(story));
    play.Step(2);
    EXPECT_FALSE(Exists(play, "/Events/FirstVisit/Welcome_Villager3")) << story;
    play.Wait(2);
    EXPECT_TRUE(play.bobo.hasControl()) << story;
    const auto& mountain = play.world.Get<Event_Metro_MissionMountain>("/Events/MissionMountain");
    // Comparing two bools checks both sides: the mountain mission must have begun after
    // forestReport, and must not have begun before it. The story index is printed so that a
    // failure tells which pass of the loop it came from.
    EXPECT_EQ(mountain.State != Bobolulu::Event::EventState::NONE, story > Story::forestReport) << story;
    // Handed over with its setup still to do, the mountain mission puts up its own drawing.
    if (story == Story::seeWiseOne) EXPECT_TRUE(Shown(play, "/Briefing/MountainPlan"));
    // The villager from the valley is asked for only between forestReport and reachLake; outside
    // that range the test makes no claim about him.
    if (story > Story::forestReport && story < Story::reachLake)
      EXPECT_TRUE(play.world.Find("/NPC_FromValley").active());
  }
}

// Whoever is about the base has something to say, whatever the story has come to.
TEST(MetroBase, EveryoneAboutTheBaseHasALineAtEveryIndex) {
  const int indices[] = {Story::findBase,       Story::visitBase,    Story::forestBoss,   Story::seeWiseOne,
                         Story::backToMountain, Story::mountainBoss, Story::restorePower, Story::reachLake,
                         Story::finale,         Story::free};
  const char* crew[] = {"/NPC_Leader", "/NPC_Wise", "/NPC_Goofy", "/NPC_FromValley", "/NPC_Draughtsman"};
  for (const int story : indices) {
    // This value is static and outlives the Playthrough of the previous pass, so it is cleared for
    // each start to be like a first one.
    GameManager::LastRuntimePlayedScene.clear();
    Playthrough play("metro_lines_" + std::to_string(story), Base(story));
    play.bobo.WaitForControl(10);
    int present = 0;
    for (const char* who : crew) {
      const Villager& villager = play.world.Get<Villager>(who);
      // Those who are away at this index are passed over, and the count below makes sure that the
      // check was not passed merely by an empty base.
      if (!villager.object().active()) continue;
      ++present;
      EXPECT_TRUE(villager.dialogueModule->segment().has_value()) << who << " has nothing to say at " << story;
    }
    EXPECT_GE(present, 2) << story;
  }
}

TEST(MetroBase, TheLiftsOnTheLandingRiseToTheForestAndTheVillage) {
  const std::pair<const char*, const char*> lifts[] = {{"/ToForest", "03_FOREST"}, {"/ToVillage", "02_VILLAGE"}};
  for (const auto& [lift, scene] : lifts) {
    // Riding a lift leaves the base, so each lift gets a Playthrough of its own.
    Playthrough play(std::string("metro_lift_") + scene, Base(Story::forestBoss));
    play.bobo.WaitForControl(5);
    play.bobo.Interact(lift);
    play.WaitForScene(scene, 20);
    play.bobo.WaitForControl(20);
    // The lifts are only a way to travel; riding one must not move the story.
    EXPECT_EQ(CurrentStoryIndex(), Story::forestBoss);
  }
}

TEST(MetroBase, TheHallsAirWheelStartsAndStopsFromEitherButton) {
  Playthrough play("metro_air_wheel", {.scene = "04_METRO", .story = Story::forestBoss, .at = Vec2(20, 1.5f)});
  const Body& wheel = play.world.Get<Body>("/AirWheel/Wheel");
  // The sign of the velocity depends on the direction, hence the absolute value. A wheel turning
  // at 1 or slower counts as standing, so it need not come to a complete rest.
  const auto turning = [&] { return std::abs(wheel.angularVelocity()) > 1; };
  play.bobo.WaitForControl(5);
  EXPECT_FALSE(turning());
  play.bobo.Kick("/AirWheel/WestButton");
  play.WaitUntil("the wheel to turn", turning, 5);
  // The wheel was started from the other button, so stopping it here shows that the two share one
  // state.
  play.bobo.Kick("/AirWheel/EastButton");
  play.WaitUntil("the wheel to stop", [&] { return !turning(); }, 10);
}

// Guards who can't get out of sight must not keep the player waiting for ever.
TEST(MetroBase, GuardsWhoCannotLeaveStillGiveThePlayerHisHandsBack) {
  // Takes in the whole base scene and adds a wall in the guards' way. The box is 1 wide and 30
  // high and its offset lifts its centre by 15, so it stands from y 0 to 30 around x 27, too tall
  // to hop over.
  const std::string blocked = R"(
- include: 04_METRO
- {name: Jam, layer: Ground, position: [27, 0], components: {BoxCollider: {size: [1, 30], offset: [0, 15]}}}
)";
  // The extra file is handed over in memory under the path that the scene's name leads to:
  // workshop/metro_jam is read from scenes/workshop/metro_jam.yaml.
  Playthrough play("metro_guards_blocked", {.scene = "workshop/metro_jam", .story = Story::findBase},
                   {.files = {{"scenes/workshop/metro_jam.yaml", blocked}}});
  play.bobo.WaitForControl(5);
  play.bobo.WalkUntil(1, "the guards to stop him", [&] { return !play.bobo.hasControl(); });
  // The limit is the time the event itself allows the guards for leaving, plus a minute for the
  // talk.
  ReadUntilControl(play, 60 + Event_Metro_FirstVisit::leaveSeconds);
  EXPECT_EQ(CurrentStoryIndex(), Story::visitBase);
  EXPECT_TRUE(play.bobo.hasControl());
  EXPECT_TRUE(Exists(play, "/Events/FirstVisit/Welcome_Villager1")) << "nobody vanishes in view";
}

TEST(MetroBase, AfterALostFightThePlayerWakesAtTheBedsAndTheFrogOffersTheForest) {
  Playthrough play("metro_forest_lost", {.scene = "03_BOSS", .story = Story::forestBoss}, Shots());
  // This test needs the player to lose, so dying has to be allowed before the saw reaches him. No
  // key is pressed until the retry panel asks.
  play.bobo.mayDie = true;
  play.bobo.WatchUntil("the saw to catch him", [&] { return play.world.First<RetryPanel>().isAsking(); }, 60);
  play.bobo.Tap("Dialogue");
  play.WaitForScene("04_METRO");
  play.WaitUntil("the goofy one to speak", [&] { return DialogueManager::S->isPlaying(); }, 6);
  EXPECT_FALSE(play.bobo.hasControl());
  EXPECT_NEAR(play.bobo.position().x, X(play, "/Arrivals/Pos_BossRespawn"), 1.5f);
  // Compares addresses, so the camera must be held by this very object and not merely by bounds of
  // the same size.
  EXPECT_EQ(LevelSpecific::S->BoboCam->GetCurrentCamBounds(), &play.world.Get<CamBounds>("/camBounds_Beds"));
  Shoot(play, "23_beds");
  ReadUntilControl(play, 30);
  // A lost fight leaves the story where it was, so the forest can be tried again.
  EXPECT_EQ(CurrentStoryIndex(), Story::forestBoss);
  EXPECT_TRUE(play.world.Find("/MiniFrog").active());
  EXPECT_EQ(play.world.Get<MiniFrog>("/MiniFrog").Scene_ToTeleport->SceneName, "03_FOREST");
}

TEST(MetroBase, AWonFightIsCelebratedAndTheBaseTurnsToTheMountain) {
  Playthrough play("metro_forest_party", Base(Story::forestReport), Shots());
  play.WaitUntil("the party to start", [&] { return DialogueManager::S->isPlaying(); }, 6);
  Shoot(play, "24_party");
  play.bobo.WatchUntil("the newcomer to speak", [&] {
    if (DialogueManager::S->isPlaying()) play.bobo.Tap("Dialogue");
    return play.world.Get<Villager>("/NPC_FromValley").isTalking;
  });
  Shoot(play, "24_newcomer");
  // Whoever he talks to sees him: he never stands inside the wise one.
  float closest = 100;
  play.bobo.WatchUntil("the party to end", [&] {
    if (DialogueManager::S->isPlaying()) play.bobo.Tap("Dialogue");
    // Only the moments when the newcomer is talking count, as he may pass close by the others on
    // his way. The wait before this one ended with him talking, so there is something to measure.
    if (play.world.Get<Villager>("/NPC_FromValley").isTalking)
      closest = std::min(closest, std::abs(X(play, "/NPC_FromValley") - X(play, "/NPC_Wise")));
    return play.bobo.hasControl() && !DialogueManager::S->isPlaying();
  });
  EXPECT_GT(closest, 1.5f);
  EXPECT_EQ(CurrentStoryIndex(), Story::seeWiseOne);
  EXPECT_TRUE(Shown(play, "/Briefing/MountainPlan"));
  EXPECT_TRUE(play.world.Find("/Wrapper_WorkshopMountainBoss").active());
  // By the end of the party he has to have reached his own place for the mountain chapter.
  EXPECT_NEAR(X(play, "/NPC_FromValley"), X(play, "/Pos_MountainVillagerCompRoom"), 2);
  const auto& mountain = play.world.Get<Event_Metro_MissionMountain>("/Events/MissionMountain");
  // Here the party does the setup before handing over, unlike a load at this index, where the
  // mission has to do it itself.
  EXPECT_TRUE(mountain.hasBeenSetup) << "the party placed the crew for the mountain";
  play.Wait(1);
  Shoot(play, "25_mountain");
}

}  // namespace
