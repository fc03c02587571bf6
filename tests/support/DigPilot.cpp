#include "support/DigPilot.h"

#include <map>
#include <optional>
#include <queue>

#include "engine/render/Tilemap.h"
#include "minigames/dig/BopDug_Bobo.h"
#include "minigames/dig/BopDug_Manager.h"

using namespace engine;

namespace {

/// How far around the sand the way may go, in cells.
constexpr int margin = 2;
constexpr float secondsPerCell = 2;

struct Field {
  const BopDug_Manager& game;
  Vec2i min, max;

  bool Contains(Vec2i cell) const { return cell.x >= min.x && cell.y >= min.y && cell.x <= max.x && cell.y <= max.y; }
  bool Enterable(Vec2i cell) const {
    return Contains(cell) && !game.tilemap_colliders->HasTile(cell) &&
           game.tilemap_treasures->GetTile(cell) != game.tile_wall.get();
  }
  bool IsKey(Vec2i cell) const { return game.tilemap_treasures->GetTile(cell) == game.tile_key.get(); }
};

Field FieldOf(const BopDug_Manager& game) {
  const Tilemap& sand = *game.tilemap_sand;
  const int width = sand.rows.empty() ? 0 : static_cast<int>(sand.rows.front().size());
  const Vec2i first = sand.origin;
  const Vec2i last = sand.origin + Vec2i(width - 1, static_cast<int>(sand.rows.size()) - 1);
  return {game, first - Vec2i(margin), last + Vec2i(margin)};
}

/// The shortest way from the digger's cell to the key, breadth first in a fixed order of directions.
std::vector<Vec2i> WayToTheKey(const Field& field, Vec2i from) {
  const Vec2i directions[] = {BopDug_Manager::direction_DOWN, BopDug_Manager::direction_LEFT,
                              BopDug_Manager::direction_RIGHT, BopDug_Manager::direction_UP};
  const auto key = [](Vec2i cell) { return std::pair(cell.x, cell.y); };
  std::map<std::pair<int, int>, Vec2i> cameFrom{{key(from), from}};
  std::queue<Vec2i> open;
  open.push(from);
  std::optional<Vec2i> found;
  while (!open.empty() && !found) {
    const Vec2i cell = open.front();
    open.pop();
    for (const Vec2i step : directions) {
      const Vec2i next = cell + step;
      if (!field.Enterable(next) || !cameFrom.emplace(key(next), cell).second) continue;
      if (field.IsKey(next)) found = next;
      open.push(next);
    }
  }
  std::vector<Vec2i> way;
  for (Vec2i cell = found.value_or(from); cell != from; cell = cameFrom.at(key(cell))) way.insert(way.begin(), cell);
  return way;
}

}  // namespace

void DigToTheKey(Playthrough& play) {
  const BopDug_Manager& game = play.world.First<BopDug_Manager>();
  // The digger's cell is known once the title has grown on the field.
  const auto titleShown = [&] { return game.bobo->enabled() && game.transform_title->localScale().x >= 1; };
  play.WaitUntil("the dig's title", titleShown, 30);
  const Field field = FieldOf(game);
  const auto current = [&] { return Vec2i(game.BoboCurrentPos.x, game.BoboCurrentPos.y); };
  const std::vector<Vec2i> way = WayToTheKey(field, current());
  if (way.empty()) play.Fail("the dig's key can't be reached");

  // Each direction is held from the moment the step before it starts, so that the digger turns as that step ends.
  Vec2i from = current();
  float wait = 10;  // the first step waits for the title to go
  for (const Vec2i next : way) {
    const Vec2i step = next - from;
    play.bobo.Hold("Horizontal", static_cast<float>(step.x));
    play.bobo.Hold("Vertical", static_cast<float>(step.y));
    const auto started = [&] { return (game.isInCycle && game.cycleDestination == next) || current() == next; };
    play.WaitUntil("the digger's next step", started, wait);
    wait = secondsPerCell;
    from = next;
  }
  play.bobo.Hold("Horizontal", 0);
  play.bobo.Hold("Vertical", 0);
  play.WaitUntil("the key", [&] { return game.hasFoundKey; }, 5);
}
