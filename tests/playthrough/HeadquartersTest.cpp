#include "app/StartPoint.h"
#include "playthrough/HQSteps.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"

namespace {

// The whole headquarters by input alone, from the cell that the lake's fight ends in to the lift up to the roof.
TEST(Headquarters, FromTheCellToTheLiftUpToTheRoof) {
  Playthrough play("headquarters", {.scene = "06_HQ", .story = Story::escapeCell});
  EscapeTheHeadquarters(play);
  EXPECT_EQ(CurrentStoryIndex(), Story::finale);
}

}  // namespace
