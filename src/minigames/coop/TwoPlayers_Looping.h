#pragma once

#include <vector>

#include "world/vehicles/NewBoboCar.h"

class Looping_Collision;

/// A loop-the-loop whose halves are solid for a car only while that car is going round them.
class TwoPlayers_Looping : public engine::Component {
 public:
  using TriggerPosition = LoopPosition;

  static void Describe(engine::Type<TwoPlayers_Looping>& type);
  static void IgnoreCollision(const NewBoboCar& car, const engine::Collider& collider, bool ShouldCollide);

  /// The car whose chassis this is; null if it is none of the loop's.
  NewBoboCar* GetCar(const engine::Collider& collider) const;
  void HasCollided(const engine::Collider& hit, const Looping_Collision& trigger);

  std::vector<engine::Ref<NewBoboCar>> AllowedVehicle;
  engine::Ref<engine::Collider> LeftPart, RightPart;

 private:
  void OnStart() override;
  void SetSolid(const NewBoboCar& car, bool left, bool right) const;
};

/// One of the four triggers round a loop.
class Looping_Collision : public engine::Component {
 public:
  static void Describe(engine::Type<Looping_Collision>& type);

  TwoPlayers_Looping::TriggerPosition position = TwoPlayers_Looping::TriggerPosition::UP;
  engine::Ref<TwoPlayers_Looping> looping;

 private:
  void OnTriggerEnter(engine::Collider& other) override { looping->HasCollided(other, *this); }
};
