#pragma once

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
namespace Bobolulu::Event {
class EventTrigger;
}

class Bobo;
class CamBounds;
class KickModule;
class LoopingAudioSource;
class RetryPanel;
class RumbleAsset;
class SceneSO;
class SFX_Object;
class Villager;
class WeatherManager;

/// The mountain's boss. The flying harvester chases the player through a storm, and swallows them if it catches up; at
/// the far end the villagers shoot it down with a bolt of lightning.
class RunnerManager : public Bobolulu::Event::EventScript {
 public:
  enum class FollowerState { FOLLOWING, HAS_KILLED };

  static void Describe(engine::Type<RunnerManager>& type);

  /// For a hazard of the course: kills the player, who starts again from `target_startPosition`.
  void CatchTarget();

  float speed = 0;
  float maxDistance = 0;         ///< The pursuer never lags further behind.
  engine::Vec2 targetOffset{0};  ///< Its x is how far ahead of the pursuer a player is caught.
  float startPan_Duration = 5;

  engine::Ref<Bobo> bobo;
  engine::Ref<engine::Transform> follower, MouthTarget, target_startPosition;
  engine::Ref<Villager> villager1, villager2, villager3;  ///< The first talks, and kicks the button.
  engine::Ref<WeatherManager> weatherManager;
  engine::Ref<RetryPanel> retryPanel;
  engine::AssetPtr<SceneSO> Scene_Bunker;  ///< Where winning and giving up both lead.

  engine::Ref<Bobolulu::Event::EventTrigger> trigger_end;
  engine::Ref<engine::Transform> Pos_EndPosition, Pos_RobotEndPosition, transform_zapperPole;
  engine::Ref<CamBounds> CamBounds_Ending;
  engine::Ref<KickModule> km_button;
  engine::Ref<engine::MeshRenderer> renderer_zapperPanel, renderer_firstBolt, renderer_secondBolt;
  engine::AssetPtr<engine::Material> material_OK;
  engine::Color color_thunderBolt;
  engine::Ref<engine::Object> wrapper_giantRobot, wrapper_destroyedRobot;
  engine::Ref<engine::ParticleSystem> particles_explosion;

  engine::Ref<LoopingAudioSource> as_loopRobot, as_loopFlying;
  engine::AssetPtr<SFX_Object> SFX_Explosion, SFX_SuckUpBobo, SFX_LaserLoad, SFX_LaserShoot;
  engine::AssetPtr<RumbleAsset> rumble_explosion, rumble_suckedUp;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  void SetTheStage();
  engine::Sequence _ShowTheGoal();
  engine::Sequence _NoticeThePursuer();
  /// One physics step of the chase. True if it catches the player.
  bool Pursue();
  void PlaceFollower(float x);
  float playerX() const;

  engine::Sequence _Swallow();
  engine::Sequence _OfferAnotherTry();

  engine::Sequence _RollToSafety();
  engine::Sequence _ChargeThePole();
  engine::Sequence _KickTheButton();
  engine::Sequence _Shoot();
  engine::Sequence _Celebrate();
  /// Shows the bolt and lets it fade.
  engine::Sequence _Flash(engine::Ref<engine::MeshRenderer> bolt, float seconds);

  FollowerState CurrentState = FollowerState::FOLLOWING;
};
