/*
 * Holds the three walls as data and plays them through the first player's pilot: Solve kicks each
 * button as often as its entry says, comes down from the ledge if need be, and kicks the test
 * button. Paths are built from the room number, so room 2 lies under "/PuzzleManager2".
 */
#include "support/PipeWalls.h"

#include "support/Playthrough.h"

namespace PipeWalls {

const std::vector<Wall>& All() {
  static const std::vector<Wall> walls{
      {"first", 1, 103.f, 103.f, {{"B2Button", 1}, {"B3Button", 1}}},
      {"second", 2, 127.f, 130.8f, {{"B2Button", 3}, {"T2Button", 2}, {"T3Button", 1}}},
      {"third",
       3,
       151.f,
       152.8f,
       {{"B2Button", 2}, {"B3Button", 1}, {"B4Button", 3}, {"T2Button", 3}, {"T3Button", 2}}},
  };
  return walls;
}

std::string PathOf(const Wall& wall, std::string_view child) {
  std::string path = "/PuzzleManager" + std::to_string(wall.room);
  return child.empty() ? path : path + "/" + std::string(child);
}

void KickButton(Playthrough& play, const Wall& wall, const char* button) {
  const std::string path = PathOf(wall, button);
  const bool onTop = button[0] == 'T';
  // Below 8 the player isn't on the ledge yet; once up, further top-row kicks skip the climb.
  if (onTop && play.bobo.position().y < 8) {
    play.bobo.JumpTo(PathOf(wall, "StepLedge"));
    play.bobo.JumpTo(PathOf(wall, "TopLedge"));
  }
  play.bobo.Kick(path);
  play.bobo.WaitForControl(5);
}

void SendTheFlow(Playthrough& play, const Wall& wall) {
  play.bobo.Kick(PathOf(wall, "TestButton"));
  play.bobo.WaitForControl(20);
}

void Solve(Playthrough& play, const Wall& wall) {
  for (const auto& [button, times] : wall.kicks) {
    for (int i = 0; i < times; ++i) KickButton(play, wall, button);
  }
  // After a top button the player is still up there, and walking to the gap brings him down.
  if (play.bobo.position().y > 5) play.bobo.WalkTo(wall.gap);
  play.bobo.WaitToLand();
  SendTheFlow(play, wall);
}

}  // namespace PipeWalls
