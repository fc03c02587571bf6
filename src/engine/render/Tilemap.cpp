/*
 * Turns rows of letters into a sparse grid of cells and draws one sprite for each visible cell.
 * `OnCreate` lays the rows once, looking letters up in the legend and going through `SetTile` as a
 * script would. From then on `cells_` is what the queries, the bounds and the drawing read, so a
 * later change to `rows`, `legend` or `origin` has no effect on a map already laid.
 */
#include "engine/render/Tilemap.h"

#include <cmath>

#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {

// `Validate` refuses these two as names in the legend, so they stay free to mean an empty cell.
bool IsEmpty(char letter) { return letter == ' ' || letter == '.'; }

}  // namespace

void Tile::Describe(Type<Tile>& type) {
  type.Required("sprite", &Tile::sprite).Field("color", &Tile::color).Shorthand("sprite");
}
ENGINE_ASSET(Tile);

void Tilemap::Describe(Type<Tilemap>& type) {
  type.Base<Renderer>()
      .Field("legend", &Tilemap::legend)
      .Field("rows", &Tilemap::rows)
      .Field("origin", &Tilemap::origin);
}
ENGINE_COMPONENT(Tilemap);

void Tilemap::Validate(Problems& problems) const {
  for (const auto& [letter, tile] : legend) {
    if (letter.size() != 1 || IsEmpty(letter[0])) problems.Add("a tile's name is one letter, not '{}'", letter);
    if (!tile) problems.Add("the tile '{}' is unset", letter);
  }
  for (const std::string& row : rows) {
    for (const char letter : row) {
      if (!IsEmpty(letter) && !legend.contains(std::string(1, letter))) {
        problems.Add("no tile in the legend is called '{}'", letter);
        // One unknown letter ends the check, so a missing tile used across a large map gives one
        // message.
        return;
      }
    }
  }
}

void Tilemap::OnCreate() { Lay(); }

// Rows come top first while y goes up, so row 0 of three lands at `origin.y` + 2 and row 2 at
// `origin.y`. Rows may differ in length, and a letter missing from the legend leaves its cell
// empty.
void Tilemap::Lay() {
  cells_.clear();
  const int height = static_cast<int>(rows.size());
  for (int row = 0; row < height; ++row) {
    const std::string& letters = rows[row];
    for (int column = 0; column < static_cast<int>(letters.size()); ++column) {
      const auto tile = legend.find(std::string(1, letters[column]));
      if (tile != legend.end()) SetTile(origin + Vec2i(column, height - 1 - row), tile->second);
    }
  }
}

const Tile* Tilemap::GetTile(Vec2i cell) const {
  const auto found = cells_.find({cell.y, cell.x});
  return found == cells_.end() ? nullptr : found->second.tile.get();
}

// Replaces the whole cell: a colour or flags set earlier are lost. The tile's colour is copied, so
// changing it on the tile later leaves laid cells as they are.
void Tilemap::SetTile(Vec2i cell, const AssetPtr<Tile>& tile) {
  if (!tile) {
    cells_.erase({cell.y, cell.x});
    return;
  }
  cells_[{cell.y, cell.x}] = Cell{tile, tile->color, LockColor};
}

Tilemap::TileFlags Tilemap::GetTileFlags(Vec2i cell) const {
  const auto found = cells_.find({cell.y, cell.x});
  return found == cells_.end() ? NoFlags : found->second.flags;
}

// Replaces the flags rather than adding to them. To tint a cell, lay it, set `NoFlags`, then set
// the colour; laying it again locks it.
void Tilemap::SetTileFlags(Vec2i cell, TileFlags flags) {
  const auto found = cells_.find({cell.y, cell.x});
  if (found != cells_.end()) found->second.flags = flags;
}

Color Tilemap::GetColor(Vec2i cell) const {
  const auto found = cells_.find({cell.y, cell.x});
  return found == cells_.end() ? Color::clear : found->second.color;
}

void Tilemap::SetColor(Vec2i cell, Color color) {
  const auto found = cells_.find({cell.y, cell.x});
  if (found != cells_.end() && !(found->second.flags & LockColor)) found->second.color = color;
}

Vec2i Tilemap::CellAt(Vec2 local) {
  // A bare cast would round towards zero and put x = -0.5 in cell 0 instead of -1.
  return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

Bounds Tilemap::localBounds() const {
  Bounds bounds;
  for (const auto& [key, cell] : cells_) {
    // Keys are (y, x), so `second` is the x. The cell at x = 2, y = -1 spans (2, -1) to (3, 0).
    bounds.Include(Vec3(key.second, key.first, 0));
    bounds.Include(Vec3(key.second + 1, key.first + 1, 0));
  }
  return bounds;
}

void Tilemap::Draw(Painter& painter, const Mat4& toWorld) const {
  for (const auto& [key, cell] : cells_) {
    // Judged by the cell's own alpha, before the map's colour is multiplied in.
    if (cell.color.a <= 0) continue;
    const Mat4 place = glm::translate(toWorld, Vec3(key.second, key.first, 0));
    painter.DrawMesh(*cell.tile->sprite, place, {color * cell.color, material.get()});
  }
}

}  // namespace engine
