/*
 * Tests the champagne bottle in a small staged party, and the alert lights both as a plain formula
 * and as objects in a running world. For the bottle, a villager does the kicking and the test
 * follows the cork's effect through the victim's expression until the bottle reports that it is
 * done. For the lights, the material's alpha is sampled over time and must stop changing once the
 * black material is set.
 */
#include "areas/metro/Metro_ChampagneBottle.h"
#include "areas/metro/Metro_RedAlertLights.h"
#include "characters/Arena.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "engine/render/MeshRenderer.h"
#include "npcs/Villager.h"

using namespace engine;

namespace {

class MetroPropsTest : public Arena {
 protected:
  // The cork flies about 9.2 to the left, where the wise one stands at the party.
  void BuildTheParty() {
    // From the bottle at x 4, a flight of 9.2 to the left ends at -5.2, right by the wise one at
    // -5.3. Moving either of them alone makes the cork miss.
    Build(
        "- {name: Wise, prefab: npcs/villagers/elder, position: [-5.3, 1.4]}\n"
        "- {name: Goofy, prefab: npcs/villagers/child, position: [5.5, 1.4]}\n"
        "- {name: Champagne, prefab: metro/champagne, position: [4, 0], components: {Metro_ChampagneBottle: "
        "{villagerTarget: /Wise}}}\n");
    bottle = &world.Get<Metro_ChampagneBottle>("/Champagne");
    goofy = &world.Get<Villager>("/Goofy");
  }
  // Sends one kick and waits up to 3 s for the bottle's total count to equal the number given. The
  // count runs on from earlier kicks, so asking for 2 after a first success tests whether a second
  // kick still registers.
  [[nodiscard]] bool Kicked(int times) {
    goofy->Kick(bottle->km_bottle.get());
    return world.RunUntil([&] { return bottle->km_bottle->kickedCount == times; }, 3);
  }

  // Both pointers are null until BuildTheParty has run, so Kicked must not be called before it.
  Metro_ChampagneBottle* bottle = nullptr;
  Villager* goofy = nullptr;
};

TEST_F(MetroPropsTest, TheBottlePopsOnceAndIsDoneWhenItsVictimCalmsDown) {
  BuildTheParty();
  const auto& wise = world.Get<Villager>("/Wise");
  ASSERT_TRUE(Kicked(1));
  EXPECT_FALSE(bottle->km_bottle->enabled()) << "one kick only";
  ASSERT_TRUE(world.RunUntil([&] { return wise.CurrentExpression() == expressionEnum::passive; }, 3))
      << "the cork hits";
  EXPECT_FALSE(bottle->isDone);

  // The failing wait uses up its whole 3 s, and the bottle then has another 2.5 s to finish.
  EXPECT_FALSE(Kicked(2));
  EXPECT_TRUE(world.RunUntil([&] { return bottle->isDone; }, 2.5f));
  EXPECT_EQ(wise.CurrentExpression(), expressionEnum::none);
  EXPECT_FALSE(world.hasFaults());
}

TEST(MetroRedAlertLights, PulseBetweenTheirBoundsAndBack) {
  struct Case {
    float time, speed, alphaMin, alphaMax, alpha;
  };
  // The alpha climbs from its lower bound by speed times time and turns at each bound: at speed 1,
  // 0.3 s gives 0.2 + 0.3 = 0.5, 0.6 s reaches 0.8 and 1.2 s is back at 0.2. At speed 2, 0.3 s
  // already covers the whole 0.6. Equal bounds leave a range of zero, which must still give 0.5 at
  // whatever time.
  for (const Case& c :
       {Case{0, 1, 0.2f, 0.8f, 0.2f}, Case{0.3f, 1, 0.2f, 0.8f, 0.5f}, Case{0.6f, 1, 0.2f, 0.8f, 0.8f},
        Case{0.9f, 1, 0.2f, 0.8f, 0.5f}, Case{1.2f, 1, 0.2f, 0.8f, 0.2f}, Case{0.3f, 2, 0.2f, 0.8f, 0.8f},
        Case{0.37f, 1, 0.5f, 0.5f, 0.5f}, Case{1234.5f, 3, 0.5f, 0.5f, 0.5f}}) {
    EXPECT_NEAR(Metro_RedAlertLights::PulseAlpha(c.time, c.speed, c.alphaMin, c.alphaMax), c.alpha, 1e-4f)
        << "at " << c.time << " s, speed " << c.speed;
  }
}

TEST_F(MetroPropsTest, TheAlertLightsPulseTogetherThenGoDark) {
  Build(
      "- name: Alert\n"
      "  components: {Metro_RedAlertLights: {meshRenderers: [A/Glow, B/Glow], mat_black: {color: \"#000000\"}, "
      "redAlpha_min: 0.2, redAlpha_max: 0.6, speed: 2}}\n"
      "  children: [{name: A, prefab: metro/alarm_lamp, position: [-3, 6]}, {name: B, prefab: metro/alarm_lamp, "
      "position: [3, 6]}]\n");
  auto& lights = world.Get<Metro_RedAlertLights>("/Alert");
  const auto& a = world.Get<MeshRenderer>("/Alert/A/Glow");
  const auto& b = world.Get<MeshRenderer>("/Alert/B/Glow");
  EXPECT_FALSE(a.enabled());
  EXPECT_FALSE(b.enabled());

  lights.LaunchRedAlert();
  std::vector<float> alphas;
  // Between 0.2 and 0.6 at speed 2 the alpha needs 0.2 s each way, so twelve samples 0.1 s apart
  // span three full pulses.
  for (int i = 0; i < 12; ++i) {
    world.RunSeconds(0.1f);
    ASSERT_TRUE(a.enabled() && b.enabled());
    ASSERT_EQ(a.material.get(), b.material.get()) << "one material for every light";
    alphas.push_back(a.material->color.a);
  }
  EXPECT_NEAR(*std::ranges::min_element(alphas), 0.2f, 0.07f);
  EXPECT_NEAR(*std::ranges::max_element(alphas), 0.6f, 0.07f);

  lights.SetBlackMat();
  EXPECT_EQ(a.material->color, Color::black);
  // The lights must still share one material after the switch, or a later change would reach only
  // some of them.
  EXPECT_EQ(b.material.get(), a.material.get());
  world.RunSeconds(0.5f);
  EXPECT_EQ(a.material->color, Color::black) << "the pulse has stopped";
}

}  // namespace
