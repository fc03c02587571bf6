#pragma once

#include <memory>

#include "core/TransitionType.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine

namespace Bobolulu::Rumble {
class RumbleInstance;
}

class ActionModule;
class AutoJuicer;
class Bobo;
class NPC;
class RumbleAsset;
class SFX_Object;

/// One of two linked mine wagons. The player climbs in, the wagon rolls off into the dark, and behind a closing and
/// opening screen he rolls in on the other one.
class Mine_Wagon : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_Wagon>& type);

  /// The first player alone rides.
  void Launch(NPC* npc, int param);

  engine::Ref<Mine_Wagon> linkedWagon;
  engine::Ref<engine::Body> rb_wagon;
  engine::Ref<engine::Transform> pos_wagon_normal, pos_wagon_enRoute;
  engine::Ref<engine::Transform> transform_door1, transform_door2;
  engine::Vec3 angle_door1_norm{0}, angle_door2_norm{0}, angle_door1_open{0}, angle_door2_open{0};
  engine::Ref<engine::Transform> transform_boboSeat;
  float duration_travel = 1.5f;
  ::TransitionType transitionFX_OnEnter = ::TransitionType::SWIPE_RIGHT;
  ::TransitionType transitionFX_OnExit = ::TransitionType::SWIPE_RIGHT;
  engine::Ref<ActionModule> am;
  engine::Ref<AutoJuicer> wagon_autoJuicer;
  engine::Ref<engine::ParticleSystem> particles;
  engine::AssetPtr<SFX_Object> SFX_OnEnter, SFX_Travel;
  engine::AssetPtr<RumbleAsset> rumble_OnEnter;

  bool isRiding = false;

 private:
  void OnStart() override;
  engine::Sequence _Launch(engine::Ref<Bobo> bobo);
  engine::Sequence _ClimbIn(engine::Ref<Bobo> bobo);
  engine::Sequence _RollOut(engine::Ref<Bobo> bobo);
  engine::Sequence _RollIn(engine::Ref<Bobo> bobo, std::shared_ptr<Bobolulu::Rumble::RumbleInstance> rumble);
  void SetDoors(float open);
  void SitOn(Bobo& bobo);

  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> ride;  ///< The ride's rumble, out and in.
};
