/*
 * Enters the intro cave at a given point of the story and watches its drops fall, comparing where
 * they land with where they hang and listening for their sound. Callbacks fill one list of
 * landings per drop, and the test then visits the drops one after another.
 */
#include "app/StartPoint.h"
#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "progress/story/Story.h"
#include "services/sound/SoundSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A sound may be played from the main or the fallback players, so both are searched.
bool DripIsSounding() {
  const auto isDrip = [](const SoundSystem::Player& player) {
    return player->isPlaying() && player->audioSource->clip && player->audioSource->clip->assetName() == "world/drip";
  };
  return std::ranges::any_of(GameManager::SoundSystem->SFXPlayers_World, isDrip) ||
         std::ranges::any_of(GameManager::SoundSystem->SFXPlayers_World_Fallback, isDrip);
}

// Each drop hangs under the rock, falls clear of it and plinks where it lands on the floor.
TEST(IntroCaveDrops, FallFromTheRoofAndPlinkWhereTheyLand) {
  TestWorld world;
  StartPoint{.scene = "01_INTRO", .story = Story::leaveCave}.Enter(world.engine());
  world.RunSeconds(1);
  const std::vector<ParticleSystem*> drops = world.Find("/Drops").GetAllInChildren<ParticleSystem>();
  ASSERT_GE(drops.size(), 3u);
  std::vector<std::vector<Vec2>> landings(drops.size());
  // The list was sized beforehand, so the reference stays valid; the index is copied because it
  // changes with the loop.
  for (size_t i = 0; i < drops.size(); ++i)
    drops[i]->onCollision.Add([&landings, i](Vec2 point) { landings[i].push_back(point); });

  for (size_t i = 0; i < drops.size(); ++i) {
    const std::string& name = drops[i]->object().name();
    const Vec2 roof = drops[i]->transform().position2();
    LevelSpecific::S->Bobo->Teleport(roof - up2 * 3.0f, false);
    // Drops kept falling during earlier visits, so old landings are thrown away.
    landings[i].clear();
    bool heard = false;
    // The sound counts from the first landing on.
    ASSERT_TRUE(world.RunUntil([&] { return !landings[i].empty() && (heard = heard || DripIsSounding()); }, 10))
        << name << " landed " << landings[i].size() << " times";
    EXPECT_NEAR(landings[i].front().x, roof.x, 0.3f) << name;
    EXPECT_LT(landings[i].front().y, roof.y - 3) << name << " falls clear of the rock";
  }
  EXPECT_FALSE(world.hasFaults());
}

}  // namespace
