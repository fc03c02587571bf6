/*
 * Checks the forest's props and the sums behind two of its events. The scan ray and the boulder
 * are built in an arena and looked at after set times, between which their scale or colour must
 * have moved on. The music house's timing and the pine cone's jump are called directly with
 * numbers, with no world around them.
 */
#include "areas/forest/Forest_Props.h"
#include "characters/Arena.h"
#include "engine/render/MeshRenderer.h"
#include "events/forest/Event_Forest_MusicHouse.h"
#include "events/forest/Event_Forest_StuckInTrees.h"

using namespace engine;

namespace {

class ForestPropsTest : public Arena {};

const std::string ray = R"(- name: Ray
  components:
    MeshRenderer: forest/scan_ray
    Forest_RobotCheckRay: {meshRendo: ., selfTransform: ., FullScale: [1.3, 1, 1]}
)";

TEST_F(ForestPropsTest, TheScanRayOpensToEitherSideAndShrinksBackFromWhereItGot) {
  Build(ray);
  Forest_RobotCheckRay& scan = world.Get<Forest_RobotCheckRay>("/Ray");
  const Transform& fan = world.Find("/Ray").transform();
  EXPECT_FALSE(scan.meshRendo->enabled());

  // Only a negative side mirrors the ray, so 0 opens it like 1. It isn't closed in between: each
  // opening starts from the one before.
  for (const auto& [side, wantedX] : {std::pair{-1, -1.3f}, {0, 1.3f}, {1, 1.3f}}) {
    scan.Open(side);
    world.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(fan.localScale().x, wantedX) << "opened towards " << side;
    EXPECT_TRUE(scan.meshRendo->enabled());
  }

  scan.Close();
  // Three frames are enough to catch the ray partly closed.
  world.Run(3);
  const float partway = fan.localScale().y;
  EXPECT_GT(partway, 0);
  EXPECT_LT(partway, 1);
  world.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(fan.localScale().y, 0);
  EXPECT_FALSE(scan.meshRendo->enabled()) << "a closed ray is hidden";
}

TEST_F(ForestPropsTest, TheBouldersPiecesStayOneSecondAndFadeWithinTheNext) {
  Build(R"(- name: Boulder
  position: [8, 0]
  components: {Forest_BigStone: {BigRockTransform: Rock, DebrisRB: [Piece], DebrisRenderer: [Piece/Mesh], particles: Dust}}
  children:
    - {name: Rock, layer: Ground, position: [0, 2], components: {CircleCollider: 2}}
    - {name: Piece, position: [0, 2], layer: RigidbodyNoCollision, components: {Body: {}, CircleCollider: 0.4},
       children: [{name: Mesh, components: {MeshRenderer: swamp/round_boulder}}]}
    - {name: Dust, components: {ParticleSystem: {meshes: shapes/circle, burst: 5}}}
)");
  Forest_BigStone& stone = world.First<Forest_BigStone>();
  const MeshRenderer& piece = world.Get<MeshRenderer>("/Boulder/Piece/Mesh");
  EXPECT_FALSE(piece.enabled()) << "the pieces wait hidden";
  stone.Explode();
  // The looks come 0.9, 1.5 and 2.2 seconds after the explosion: before the fade, in the middle of
  // it, and after the whole boulder has gone.
  world.RunSeconds(0.9f);
  EXPECT_FALSE(Scenes::Find("/Boulder/Rock"));
  EXPECT_TRUE(piece.enabled());
  EXPECT_FLOAT_EQ(piece.color.a, 1);
  world.RunSeconds(0.6f);
  EXPECT_GT(piece.color.a, 0);
  EXPECT_LT(piece.color.a, 1);
  world.RunSeconds(0.7f);
  EXPECT_FALSE(Scenes::Find("/Boulder")) << "gone once faded";
}

TEST(MusicHouse, AKickIsGoodOnlyWithTheDotInTheBandItsEdgesIncluded) {
  using House = Event_Forest_MusicHouse;
  struct Case {
    float dot, band;
    bool good;
  };
  // A kick is good up to 0.6 from the band on either side: with the band at 1, both 0.4 and 1.6
  // pass and 1.61 doesn't.
  for (const Case& c : {Case{-House::bar_minMaxPos, House::bar_minMaxPos, false}, Case{1, 1, true}, Case{1.6f, 1, true},
                        Case{0.4f, 1, true}, Case{1.61f, 1, false}, Case{-3, -2.5f, true}})
    EXPECT_EQ(House::IsGoodKick(c.dot, c.band), c.good) << c.dot << " against " << c.band;
  // The value climbs from 0 to 1 and comes back to 0 at 2, so 1.5 gives 0.5.
  EXPECT_FLOAT_EQ(House::PingPong(0), 0);
  EXPECT_FLOAT_EQ(House::PingPong(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(House::PingPong(1.5f), 0.5f);
  EXPECT_FLOAT_EQ(House::PingPong(2), 0);
}

TEST(ForestRescue, APineConesJumpPeaksHalfwayRaisedByItsLength) {
  const Event_Forest_StuckInTrees::BezierJump jump({0, 0}, {4, 0});
  // The middle point lies halfway along and is raised by the jump's length of 4. The curve only
  // leans towards it, so at 0.5 its height is half of that, 2.
  EXPECT_EQ(jump.midPoint, Vec2(2, 4));
  EXPECT_EQ(jump.GetPoint(0), Vec2(0, 0));
  EXPECT_EQ(jump.GetPoint(1.5f), Vec2(4, 0)) << "past its end it stays there";
  EXPECT_FLOAT_EQ(jump.GetPoint(0.5f).y, 2);
}

}  // namespace
