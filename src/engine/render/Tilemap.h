#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// One kind of cell of a tile map: a sprite drawn over the cell from its lower left corner, one world unit to a cell
/// before the map's own scale.
class Tile : public Asset {
 public:
  static void Describe(Type<Tile>& type);

  AssetPtr<Sprite> sprite;
  Color color;  ///< Every cell of this tile starts with it.
};

/// A grid of tiles drawn as one renderer. Cell (x, y) covers the local square from (x, y) to (x + 1, y + 1), so the
/// cell of a local point is its coordinates rounded down.
///
/// In content, `rows` are read top row first, and each character names the tile of that letter in `legend`; a space
/// or a dot leaves the cell empty. The bottom row lies at y = `origin.y` and each row starts at x = `origin.x`.
///
/// Each cell keeps its own colour and flags. A cell's colour can only be changed once its `LockColor` flag is off,
/// which every cell has when it is laid: so a whole map keeps its tiles' colours unless a script means otherwise.
class Tilemap : public Renderer {
 public:
  enum TileFlags : uint8_t { NoFlags = 0, LockColor = 1 };

  static void Describe(Type<Tilemap>& type);

  /// Null for an empty cell.
  const Tile* GetTile(Vec2i cell) const;
  bool HasTile(Vec2i cell) const { return GetTile(cell) != nullptr; }
  /// Lays `tile` there with its own colour and `LockColor`, or empties the cell for a null one.
  void SetTile(Vec2i cell, const AssetPtr<Tile>& tile);
  TileFlags GetTileFlags(Vec2i cell) const;
  void SetTileFlags(Vec2i cell, TileFlags flags);
  /// Transparent for an empty cell.
  Color GetColor(Vec2i cell) const;
  /// Ignored for an empty cell and for one whose colour is locked.
  void SetColor(Vec2i cell, Color color);
  /// The cell that holds a point of the map's own space.
  static Vec2i CellAt(Vec2 local);
  int tileCount() const { return static_cast<int>(cells_.size()); }

  Bounds localBounds() const override;
  void Draw(Painter& painter, const Mat4& toWorld) const override;

  std::map<std::string, AssetPtr<Tile>> legend;  ///< A one-letter name for each tile the rows use.
  std::vector<std::string> rows;
  Vec2i origin{0};

 private:
  struct Cell {
    AssetPtr<Tile> tile;
    Color color;
    TileFlags flags = LockColor;
  };
  /// By (y, x), so that drawing goes row by row from the bottom, the same on every machine.
  using Key = std::pair<int, int>;

  void OnCreate() override;
  void Validate(Problems& problems) const override;
  void Lay();

  std::map<Key, Cell> cells_;
};

}  // namespace engine
