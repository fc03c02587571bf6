/*
 * Loads small maps from YAML text into a test world and checks which cells get tiles, what colours
 * they hold and which cell a point falls in. Two of the tests share one map, whose origin shifts
 * the cells they ask for. A letter missing from the legend is reported as a fault that the world
 * collects, not as an exception.
 */
#include "engine/render/Tilemap.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Rows read top first; the bottom one lies at the origin's y, and a dot or a space is no tile.
constexpr auto mapOfTwoTiles = R"(
- name: Map
  components:
    Tilemap:
      origin: [-2, -1]
      legend: {a: {sprite: shapes/square, color: "#ff0000"}, b: {sprite: shapes/square}}
      rows: ["ab.", " .a"]
)";

TEST(Tilemap, LaysItsRowsFromTheTopDownToTheOrigin) {
  TestWorld world;
  world.LoadText(mapOfTwoTiles);
  const Tilemap& map = world.Get<Tilemap>("/Map");
  // "ab." lies at y = 0 and " .a" at y = -1, both from x = -2, so the letters land on (-2, 0),
  // (-1, 0) and (0, -1).
  EXPECT_EQ(map.tileCount(), 3);
  EXPECT_TRUE(map.HasTile({-2, 0}));
  EXPECT_TRUE(map.HasTile({-1, 0}));
  EXPECT_TRUE(map.HasTile({0, -1}));
  EXPECT_FALSE(map.HasTile({0, 0}));
  EXPECT_FALSE(map.HasTile({-2, -1}));
  EXPECT_EQ(map.GetTile({-2, 0}), map.GetTile({0, -1})) << "one letter, one tile";
  EXPECT_NE(map.GetTile({-2, 0}), map.GetTile({-1, 0}));
  EXPECT_EQ(map.GetColor({-2, 0}), Color(1, 0, 0, 1)) << "a cell starts with its tile's colour";
}

TEST(Tilemap, KeepsACellsColourUntilItsLockIsTakenOff) {
  TestWorld world;
  world.LoadText(mapOfTwoTiles);
  Tilemap& map = world.Get<Tilemap>("/Map");
  // The cell is still locked here, so this call changes nothing and the colour stays white.
  map.SetColor({-1, 0}, Color::clear);
  EXPECT_EQ(map.GetColor({-1, 0}), Color::white);
  map.SetTileFlags({-1, 0}, Tilemap::NoFlags);
  map.SetColor({-1, 0}, Color::clear);
  EXPECT_EQ(map.GetColor({-1, 0}), Color::clear);
  EXPECT_TRUE(map.HasTile({-1, 0})) << "a cleared cell keeps its tile";
  map.SetColor({5, 5}, Color::white);
  EXPECT_FALSE(map.HasTile({5, 5}));
}

TEST(Tilemap, FindsTheCellOfAPointByRoundingDown) {
  struct Case {
    Vec2 point;
    Vec2i cell;
  };
  // Negative points tell rounding down from cutting off the fraction: -0.01 must give -1, not 0,
  // and -1.5 must give -2.
  for (const Case c : {Case{{0.5f, 0.99f}, {0, 0}}, Case{{-0.01f, 2}, {-1, 2}}, Case{{-1, -1.5f}, {-1, -2}},
                       Case{{3.999f, -0.001f}, {3, -1}}}) {
    EXPECT_EQ(Tilemap::CellAt(c.point), c.cell) << c.point.x << ", " << c.point.y;
  }
}

TEST(Tilemap, NamesALetterThatTheLegendLacks) {
  TestWorld world;
  world.LoadText(R"(
- name: Map
  components: {Tilemap: {legend: {a: {sprite: shapes/square}}, rows: ["az"]}}
)");
  EXPECT_THAT(world.TakeFaults(), testing::Contains(testing::HasSubstr("no tile in the legend is called 'z'")));
}

}  // namespace
