#include "playthrough/SecondChapterSteps.h"

#include "app/StartPoint.h"
#include "areas/forest/ExplosivePineCone.h"
#include "areas/forest/Forest_BossRobot.h"
#include "characters/Bobo.h"
#include "characters/interaction/KickModule.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "progress/inventory/CoinsManager.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "support/DancePilot.h"
#include "support/Playthrough.h"
#include "ui/popups/RetryPanel.h"
#include "world/breakables/UnlockByKick.h"

using namespace engine;

void WaitForStory(Playthrough& play, int index, float seconds) {
  play.bobo.WatchUntil(
      fmt::format("story index {}", index), [index] { return MainStory_Manager::S->CurrentSegment() >= index; },
      seconds);
}

namespace {

/// The tree falls in front of him, the hermit in it talks, and the robot strides by at the back.
void WatchTheTreeFall(Playthrough& play) {
  play.bobo.WalkUntil(1, "the falling tree",
                      [] { return MainStory_Manager::S->CurrentSegment() > Story::reachForest; });
  WaitForStory(play, Story::freeFirst);
  play.bobo.WaitForControl();
}

/// Over the fallen trunk, up on the swinging plank, and a kick at the knot of the door.
void FreeTheScout(Playthrough& play) {
  play.bobo.WalkTo(50);
  play.bobo.WalkTo(70);
  play.bobo.WaitForControl();
  play.bobo.JumpTo("/Rescue/SwingingPlank/Plank");
  play.bobo.Kick("/Rescue/FirstTree/Slab/Knot");
  EXPECT_TRUE(play.world.Get<UnlockByKick>("/Rescue/FirstTree/Slab").activated);
  WaitForStory(play, Story::passBoulder);
}

/// The ranger's pine cone blows the boulder away.
void PassTheBoulder(Playthrough& play) {
  play.bobo.WalkTo(96);
  WaitForStory(play, Story::freeSecond);
  play.bobo.WaitForControl();
}

/// A step on the stump sets the clouds going; the lift carries him up to the second tree's knot.
void FreeTheLookout(Playthrough& play) {
  play.bobo.WalkTo(142);
  play.bobo.WaitForControl();
  play.bobo.JumpTo("/Rescue/CloudStep");
  play.bobo.JumpTo("/Rescue/LiftCloud/Platform");
  play.WaitUntil("the top of the lift", [&] { return play.bobo.position().y > 7.5f; });
  play.bobo.Kick("/Rescue/SecondTree/Slab/Knot");
  WaitForStory(play, Story::stopSaw);
  play.bobo.WaitForControl();
  // The high cloud's coins, from the top of the lift.
  play.bobo.JumpTo("/Rescue/LiftCloud/Platform");
  play.WaitUntil("the top of the lift", [&] { return play.bobo.position().y > 7.8f; });
  play.bobo.JumpTo("/Rescue/HighCloud/Platform");
  play.Wait(3);
  play.bobo.JumpTo({153, 0});
}

/// The cone comes down at his feet: he kicks it off three heads onto the robot's nose.
void StopTheSaw(Playthrough& play) {
  play.bobo.WalkTo(150);
  play.bobo.WalkUntil(1, "the edge of the village", [&] { return !play.bobo.hasControl(); });
  const Object& cone = play.world.Find("/Rescue/KickedCone");
  play.bobo.WatchUntil("the cone at his feet", [&] {
    return cone.active() && glm::distance(cone.transform().position2(), Vec2(162.7f, 0.6f)) < 0.1f;
  });
  play.bobo.Tap("Action");
  WaitForStory(play, Story::findClub, 180);
  play.bobo.WaitForControl();
}

/// The bouncer's scan, kept still for: he says what he makes of the visitor at the end.
void StandForTheScan(Playthrough& play) {
  play.bobo.TalkTo("/Bouncer", {0});
  play.bobo.WaitForControl(60);
}

/// Without glasses the scan finds him not cool; the kiosk sells a pair, and in them he is let in.
void GetPastTheBouncer(Playthrough& play) {
  play.bobo.WalkTo(199);
  StandForTheScan(play);
  WaitForStory(play, Story::buyGlasses);
  EXPECT_GE(CoinsManager::S->CurrentCredit, 10) << "enough for the sunglasses";
  play.bobo.Interact("/Sunglasses");
  play.bobo.ReadDialogue({0});
  WaitForStory(play, Story::enterClub);
  play.bobo.WaitForControl();
  play.bobo.Wear("hats/sunglasses");
  StandForTheScan(play);
  play.bobo.WaitForControl(60);
}

/// Inside, the resistance tell him of the king and the metro card.
void MeetTheResistance(Playthrough& play) {
  play.bobo.Interact("/Club/Door");
  play.WaitUntil("the club's room", [&] { return play.bobo.position().y < -90; });
  play.bobo.WaitForControl();
  play.bobo.WalkTo(210);
  WaitForStory(play, Story::dance, 180);
  play.bobo.WaitForControl();
}

/// The king's challenge, danced and won; back in the club the scout hands over the card.
void BeatTheKing(Playthrough& play) {
  play.bobo.TalkTo("/Club/Inside/King", {0});
  play.WaitForScene("03_DANCE");
  play.bobo.ReadDialogue();
  DanceTheSong(play, 1);
  play.WaitUntil("the winner's card", [&] { return play.world.Find("/WonPanel/Wrapper").active(); });
  play.Wait(1);
  play.bobo.Tap("UI_Submit");
  play.WaitForScene("03_FOREST");
  EXPECT_EQ(CurrentStoryIndex(), Story::afterDance);
  WaitForStory(play, Story::findBase, 60);
  play.bobo.WaitForControl();
  EXPECT_TRUE(play.world.Find("/Club/Inside/BrokenKing").active());
}

}  // namespace

void PlayTheForestToTheMetroCard(Playthrough& play) {
  WatchTheTreeFall(play);
  FreeTheScout(play);
  PassTheBoulder(play);
  FreeTheLookout(play);
  StopTheSaw(play);
  GetPastTheBouncer(play);
  MeetTheResistance(play);
  BeatTheKing(play);
}

Fighter::Fighter(Playthrough& play) : play_(play), robot_(play.world.First<Forest_BossRobot>()) {}

void Fighter::StandStillUntilSawn() {
  play_.bobo.mayDie = true;
  play_.bobo.WatchUntil("the question", [&] { return play_.world.First<RetryPanel>().isAsking(); }, 60);
}

void Fighter::Fight(float seconds) {
  play_.bobo.WaitForControl();
  for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
    if (play_.world.First<RetryPanel>().isAsking()) play_.Fail("the robot's saw caught the fighter");
    if (CurrentStoryIndex() == Story::forestReport) return;
    if (!play_.bobo.hasControl()) {
      play_.bobo.WaitForControl();
      continue;
    }
    PlayOneFrame();
  }
  play_.Fail("the fight went on and on");
}

ExplosivePineCone& Fighter::cone() const { return play_.world.First<ExplosivePineCone>(); }

bool Fighter::ConeIsFlying() const { return cone().rb->simulated() && cone().meshRendo->enabled(); }

void Fighter::PlayOneFrame() {
  const float x = play_.bobo.position().x;
  if (robot_.object().Find("Clues/Left")->active()) danger_ = -1;
  if (robot_.object().Find("Clues/Right")->active()) danger_ = 1;
  if (!robot_.isAttacking) danger_ = 0;
  float goal = danger_ == 0 ? x : -danger_ * 2.2f;
  if (danger_ == 0 && ConeIsFlying())
    goal = cone().rb->position().x - 0.9f * (cone().rb->velocity().x > 0 ? 1.f : -1.f);
  const float gap = goal - x;
  play_.bobo.Hold("Horizontal", std::abs(gap) < 0.3f ? 0.f : gap > 0 ? 1.f : -1.f);
  const bool kickable = ConeIsFlying() && play_.bobo.body().FindKickableObject() == cone().km.get();
  if (kickable && !play_.bobo.body().isKicking() && play_.frame() > lastKick_ + 10) {
    play_.bobo.Hold("Action", 1);
    lastKick_ = play_.frame();
  } else {
    play_.bobo.Hold("Action", 0);
  }
  play_.Step();
}

void GetSwallowed(Playthrough& play) {
  play.bobo.WaitForControl();
  play.WaitUntil("the question", [&] { return play.world.First<RetryPanel>().isAsking(); });
}

void RunTheChase(Playthrough& play) {
  play.bobo.WalkTo(91);
  play.bobo.RollTo(107);
  play.bobo.Unroll();
  play.bobo.WalkUntil(1, "the hill", [&] { return !play.bobo.hasControl(); });
}

void RideTheLift(Playthrough& play, const std::string& lift, std::string_view scene) {
  play.bobo.Interact(lift + "/Usable");
  play.WaitForScene(scene, 30);
}

void ClimbOutOfTheShaft(Playthrough& play) {
  play.bobo.Kick("/MetroCover/Slab");
  play.WaitUntil(
      "the slab to break", [&] { return !play.world.Get<engine::Collider>("/MetroCover/Slab").enabled(); }, 3);
  play.bobo.JumpTo("/MetroRung");
  play.bobo.JumpTo(engine::Vec2(79, 0));
  play.bobo.WaitToLand();
}

float BaseWallX(Playthrough& play) { return play.world.Find("/BaseWall").transform().position().x; }

void GoUpToTheVillageWithTheWaterHat(Playthrough& play) {
  play.bobo.WalkTo(69);
  WaitForStory(play, Story::backToMountain, 60);
  play.bobo.WaitForControl();
  play.bobo.Interact("/Door_InsideBase");
  play.WaitUntil("the hall", [&] { return play.bobo.position().x < BaseWallX(play); });
  play.bobo.WaitForControl();
  RideTheLift(play, "/ToVillage", "02_VILLAGE");
  ClimbOutOfTheShaft(play);
}
