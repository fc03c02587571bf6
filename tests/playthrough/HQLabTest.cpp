/*
 * Plays the laboratory and the warehouse by input, and checks the world after each step. Two tests
 * follow the story, one pins a robot in place to show that the scene still ends, and one loads the
 * headquarters at five story indices without playing. The events' own objects tell the outcome:
 * who is active, whether the lift is enabled, which way the crate's panel lies.
 */
#include <fmt/format.h>

#include <cmath>
#include "app/StartPoint.h"

#include "areas/hq/HQ_Elevator.h"
#include "areas/hq/HQ_Laser.h"
#include "areas/hq/HQ_Props.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Body.h"
#include "events/EventTrigger.h"
#include "events/hq/Event_HQ_Escape3.h"
#include "events/hq/Event_HQ_Warehouse.h"
#include "geometry/ropes/PhysicLine.h"
#include "npcs/MayorRobot.h"
#include "npcs/Villager.h"
#include "npcs/Worm.h"
#include "playthrough/HQSteps.h"
#include "progress/story/Story.h"
#include "support/Pilot.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

constexpr const char* hq = "06_HQ";

/// Its front panel lies flat, turned a quarter towards the player.
bool CrateIsOpen(const Event_HQ_Warehouse& warehouse) {
  // Folds the angle into half a turn either way before comparing, so -90 and 270 both count as
  // open: 270 + 90 is 360, which leaves 0. An upright panel at 0 leaves 90 and counts as closed.
  return std::abs(std::remainder(warehouse.crate_frontPanel->localEuler().x + 90, 360.f)) < 0.5f;
}

TEST(HQLab, TheMayorOverheardTheCagesCutDownAndTheLiftToTheWarehouse) {
  Playthrough play("hq_lab", {.scene = hq, .story = Story::findLab, .at = BeforeTheLaboratory()});
  Event_HQ_Escape3& lab = EscapeThree(play);
  OverhearTheMayor(play);
  EXPECT_FALSE(lab.mayor->object().active()) << "he has gone with his robots";
  // He crouches behind the crates during the talk; a body still at its lower height would show
  // that the scene did not undo this.
  EXPECT_EQ(play.bobo.body().height, play.bobo.body().Get_DefaultBodyHeight()) << "up from his crouch";

  MeetTheCagedFriends(play);
  EXPECT_EQ(CurrentStoryIndex(), Story::freeFriends);
  EXPECT_FALSE(lab.hq_elevator->am->isEnabled) << "the lift waits for the friends";

  // The lift is no way out while they hang there: the worm sends him back every time.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Entering the trigger starts the worm's objection, and control returns only after he has been
    // walked back.
    play.bobo.WalkUntil(1, "the lift",
                        [&] { return lab.trigger_beforeElevator->IsInside(Ref<NPC>(&play.bobo.body())); });
    play.bobo.WaitForControl(20);
    // If the trigger's left edge were at 100, he would have to stand left of 98. That puts him
    // clear of it, so the next attempt enters it afresh.
    EXPECT_LT(play.bobo.position().x, lab.trigger_beforeElevator->area().min.x - 2) << "walked back, try " << attempt;
  }
  EXPECT_FALSE(lab.hq_elevator->am->isEnabled);

  // Cutting the cages down is what enables the lift, checked as disabled just above.
  CutTheCagesDown(play);
  EXPECT_EQ(CurrentStoryIndex(), Story::warehouse);
  EXPECT_FALSE(lab.cage1->object().active());
  EXPECT_FALSE(lab.cage2->object().active());
  EXPECT_TRUE(lab.hybridCapsule->isOpen);
  EXPECT_TRUE(lab.hq_elevator->am->isEnabled);
  EXPECT_FALSE(LevelSpecific::S->BoboCam->isManual()) << "the formulas' shot hands the camera back";

  RideDownToTheWarehouse(play);
}

// A robot that cannot walk off screen must not leave the player crouched with his hands tied.
TEST(HQLab, ARobotStuckInViewStillHandsThePlayerBack) {
  Playthrough play("hq_lab_stuck", {.scene = hq, .story = Story::findLab, .at = BeforeTheLaboratory()});
  const Event_HQ_Escape3& lab = EscapeThree(play);
  // A static body is not moved by its velocity, so this robot can never walk out of view.
  lab.robot_L->bodyRb->SetType(BodyType::Static);
  OverhearTheMayor(play);
  // The scene has to switch the robot off although it never left the screen.
  EXPECT_FALSE(lab.robot_L->object().active());
  EXPECT_TRUE(play.bobo.hasControl());
}

TEST(HQWarehouse, TheResistanceTheCrateTheRobotsAndTheWormThatWontLetHimBack) {
  Playthrough play("hq_warehouse", {.scene = hq, .story = Story::warehouse, .at = InTheWarehouse()});
  Event_HQ_Warehouse& warehouse = TheWarehouse(play);
  EXPECT_FALSE(warehouse.robot->object().active()) << "the robots come later";
  MeetTheResistance(play);
  EXPECT_TRUE(warehouse.robot->object().active());
  // The flag is looked at after the meeting, when the robot may doze again.
  EXPECT_TRUE(warehouse.robot->canSleep) << "awake for the talk, free to nod off after it";
  EXPECT_TRUE(CrateIsOpen(warehouse)) << "the crate stays open";

  // Back towards the worm: he turns the player round, every time.
  const float reach = warehouse.worm->bodyRb->position().x + Event_HQ_Warehouse::guardReach;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Control being taken away is the sign that the worm has stepped in.
    play.bobo.WalkUntil(-1, "the worm", [&] { return !play.bobo.hasControl(); });
    // He must not be stopped early: with the worm at 20 and a reach of 3, control may go at 23.5
    // or further left, but not at 25.
    EXPECT_LE(play.bobo.position().x, reach + 0.5f);
    play.bobo.WaitForControl(20);
    // Being set down at the same mark each time lets the second attempt start like the first.
    EXPECT_NEAR(play.bobo.position().x, warehouse.pos_boboReadyElevator->position().x, 1) << "try " << attempt;
  }
  EXPECT_EQ(CurrentStoryIndex(), Story::finale);
  UpToTheRoof(play);
}

/// Each index of the laboratory and the warehouse, loaded cold: the right people in the right places, and no fault.
TEST(HQLab, EachIndexLoadsItsOwnLaboratoryAndWarehouse) {
  // One row holds a story index and what the world must show when loaded at it.
  struct Case {
    int story;
    bool mayorThere, cagesHang, hybridOut, liftOpen, robotsThere, crateOpen;
  };
  // The rows do not build on one another. The cages are gone at warehouse yet hang again at finale
  // and free, and the robots and the open crate belong to finale alone, while the lift stays
  // enabled from warehouse on.
  const Case cases[] = {
      {Story::findLab, true, true, false, false, false, false},
      {Story::freeFriends, false, true, false, false, false, false},
      {Story::warehouse, false, false, true, true, false, false},
      {Story::finale, false, true, false, true, true, true},
      {Story::free, false, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    // A new playthrough for each row, so nothing carries over from the previous index. The player
    // stands before the laboratory even in the warehouse rows, since only the setup is examined.
    Playthrough play(fmt::format("hq_load_{}", c.story), {.scene = hq, .story = c.story, .at = BeforeTheLaboratory()});
    // Gives the events time to set the scene up before it is inspected.
    play.Wait(1.5f);
    const Event_HQ_Escape3& lab = EscapeThree(play);
    const Event_HQ_Warehouse& warehouse = TheWarehouse(play);
    EXPECT_EQ(lab.mayor->object().active(), c.mayorThere);
    EXPECT_EQ(lab.cage1->object().active(), c.cagesHang);
    // The ropes matter only where the cages have fallen: both must be snapped there.
    if (c.story == Story::warehouse)
      EXPECT_TRUE(lab.line1->isSnapped && lab.line2->isSnapped) << "no whole ropes hang empty";
    EXPECT_EQ(lab.hybrid->object().active(), c.hybridOut);
    EXPECT_EQ(lab.hq_elevator->am->isEnabled, c.liftOpen);
    EXPECT_EQ(warehouse.robot->object().active(), c.robotsThere);
    EXPECT_EQ(CrateIsOpen(warehouse), c.crateOpen);
    if (c.story == Story::warehouse) EXPECT_TRUE(lab.villager_eli->canTalk()) << "the freed friends have their lines";
    // Loading and waiting must not advance the story by themselves.
    EXPECT_EQ(CurrentStoryIndex(), c.story);
  }
}

}  // namespace
