#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Playthrough;

/// The electric room's three walls of pipes, and how a player solves each by kicking its buttons.
namespace PipeWalls {

struct Wall {
  const char* name;
  int room;
  float start;
  float gap;  ///< Between the step and the ledge over the pipes, where a player comes down again.
  std::vector<std::pair<const char*, int>> kicks;  ///< Button and how often, from the left.
};

const std::vector<Wall>& All();
std::string PathOf(const Wall& wall, std::string_view child = {});
/// The top row's buttons stand on the ledge over the pipes, up from the step beside the generator.
void KickButton(Playthrough& play, const Wall& wall, const char* button);
void SendTheFlow(Playthrough& play, const Wall& wall);
/// Every turn the wall needs, then the test; from anywhere in its room.
void Solve(Playthrough& play, const Wall& wall);

}  // namespace PipeWalls
