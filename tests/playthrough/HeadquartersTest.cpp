#include "app/StartPoint.h"
#include "playthrough/HQSteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"

namespace {

// The whole headquarters by input alone, from the cell that the lake's fight ends in to the lift up to the roof.
TEST(Headquarters, FromTheCellToTheLiftUpToTheRoof) {
  Playthrough play("headquarters", {.scene = "06_HQ", .story = Story::escapeCell});
  OutOfTheCell(play);
  PassTheWatchingRoom(play);
  ThroughTheArchitectureDepartment(play);
  PassTheDoorsRoom(play);
  PastTheMockup(play);
  DownToProduction(play);
  PassTheLasersRoom(play);
  PassTheVentsRoom(play);
  OverhearTheMayor(play);
  MeetTheCagedFriends(play);
  CutTheCagesDown(play);
  RideDownToTheWarehouse(play);
  MeetTheResistance(play);
  EXPECT_EQ(CurrentStoryIndex(), Story::finale);
  UpToTheRoof(play);
}

}  // namespace
