/*
 * Gives character tests a ready world: Build loads a kit, a floor and the test's own objects,
 * waits until the scene is uncovered and lets Bobo settle. The accessors then read his body, feet
 * and state from that scene, so Build, or another way of setting bobo, has to come first.
 */
#pragma once

#include <string>

#include "characters/Bobo.h"
#include "characters/Leg.h"
#include "characters/LegSystem.h"
#include "core/PlayerManager.h"
#include "core/TransitionModule.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"

/// The real Bobo, standing at x = 0 on a floor whose top is y = 0, with the scene uncovered.
class Arena : public testing::Test {
 protected:
  using State = NPC::movementEnum;

  // Turns edges into the centre and size that the scene text wants: left 8, bottom 0, right 12 and
  // top 1.5 become position (10, 0.75) and size (4, 1.5).
  static std::string Block(std::string_view name, float left, float bottom, float right, float top,
                           std::string_view layer = "Ground") {
    return fmt::format("- {{name: {}, layer: {}, position: [{}, {}], components: {{BoxCollider: [{}, {}]}}}}\n", name,
                       layer, (left + right) / 2, (bottom + top) / 2, right - left, top - bottom);
  }

  void Build(const std::string& objects = "", float floorEnd = 100, std::string_view kit = "kit/adventure") {
    world.LoadText(fmt::format("- include: {}\n  overrides: {{Bobo: {{position: [0, 1.5]}}}}\n", kit) +
                   Block("Floor", -100, -30, floorEnd, 0) + objects);
    PlayerManager::S->AllowCoopForOne = true;
    // Fetched again on each Build, because every load brings a new Bobo.
    bobo = &world.Get<Bobo>("/Bobo");
    ASSERT_TRUE(world.RunUntil([] { return !TransitionModule::S->isPlaying; }));
    world.RunSeconds(1);
  }

  engine::Vec2 position() const { return bobo->bodyRb->position(); }
  engine::Vec2 velocity() const { return bobo->bodyRb->velocity(); }
  State state() const { return bobo->currentMovementState; }
  engine::Vec2 foot(int index) const { return bobo->legSystem->legs[index]->footTransform->position2(); }
  // Returns true as soon as the state is seen, even if it lasts only a moment, and false when the
  // time runs out.
  [[nodiscard]] bool Reaches(State wanted, float seconds = 5) {
    return world.RunUntil([&] { return state() == wanted; }, seconds);
  }

  TestWorld world;
  engine::Ref<Bobo> bobo;
};
