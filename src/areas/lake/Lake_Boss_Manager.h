#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Collider;
class Image;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace engine
class Bobo;
class CamBounds;
class dialogueModule;
class Lake_Boss_GiantRobot;
class Lake_Boss_Straw;
class Lake_Boss_Waterball;
class Lake_Boss_WaterLevel;
class Lake_Boss_Worms;
class LoopingAudioSource;
class MountainVillage_GiantRobotHelix;
class RetryPanel;
class RumbleAsset;
class SceneSO;
class SFX_Object;
class SoundSystem_SFXPlayer;
class Villager;

/// The fight with the lake's giant robot. The player stands on platforms that worms hold up out of the water; the
/// robot aims a dashed line that hops from platform to platform, settles on one and hoses it with a jet or a volley of
/// balls, and each attack drinks the lake lower. Dry, the robot flies off to drink through its long straw, the
/// platforms line up as a staircase to the straw's mouth, and the player, sucked in, blows it up from inside: a crack.
/// Each round has one attack more and is a tenth quicker. Three cracks win, and the mayor carries the player off in
/// his flying robot's claw. One hit loses: the player may try again, from the start, or leave.
class Lake_Boss_Manager : public engine::Component {
 public:
  static constexpr int hitsToWin = 3;
  static constexpr float aimLength = 50;
  static constexpr float quickening = 0.9f;

  static void Describe(engine::Type<Lake_Boss_Manager>& type);

  void Launch();
  void CollisionWithWaterball(Lake_Boss_Waterball& ball);
  /// Another platform than `previous`, each as likely.
  int GetNextTarget(int previous) const;
  /// The turn about the view axis that points up from `origin` at `target`.
  static engine::Quat GetAngle(const engine::Transform& origin, const engine::Transform& target);
  void Worm1_StartSpeaking();
  void Worm1_StopSpeaking();
  void Worm2_StartSpeaking();
  void Worm2_StopSpeaking();

  // Fight state and tuning.
  int bossProgression = 0;
  int targetAttempts = 5;
  float targetAttempt_Duration = 0.25f;
  float waterStay_duration = 5;
  float projectilesVelocity = 15;
  bool isDead = false;
  float clawOffset = 6;
  float clawAngle_open = 30, clawAngle_closed = -30.75f;

  // The scene.
  engine::Ref<Bobo> bobo;
  std::vector<engine::Ref<Lake_Boss_Worms>> worms;
  engine::Ref<Lake_Boss_GiantRobot> robot;
  engine::Ref<Lake_Boss_Straw> straw;
  engine::Ref<engine::ParticleSystem> particles_straw;
  engine::Ref<Lake_Boss_WaterLevel> waterLevel;
  std::vector<engine::Ref<Lake_Boss_Waterball>> waterballs;
  engine::Ref<engine::LineRenderer> lr_dashed;
  engine::Ref<engine::Transform> transform_dashedLine;
  engine::Ref<engine::LineRenderer> lr_water;
  engine::Ref<engine::Transform> transform_waterLine;
  engine::Ref<engine::ParticleSystem> particles_waterdrops;
  engine::Ref<engine::Collider> waterSpray_collider;
  engine::Ref<engine::Transform> robot_cover;
  engine::Ref<engine::MeshRenderer> meshRenderer_redPanel;
  engine::Color color_redPanel{1, 0, 0, 0};
  engine::Ref<engine::ParticleSystem> particles_explosion, particles_robotPieces;
  std::vector<engine::Ref<engine::Renderer>> cracks;
  engine::Ref<dialogueModule> dm_worm1, dm_worm2;
  engine::Ref<MountainVillage_GiantRobotHelix> helix;
  engine::Ref<engine::Transform> pos_straw_suckPoint, pos_strawNorm, pos_robotNorm, pos_inLake;
  std::vector<engine::Ref<engine::Transform>> pos_wormsNormal, pos_wormsStairs;
  engine::Ref<CamBounds> camBounds_robotShoot, camBounds_robot, camBounds_final;
  engine::Ref<Villager> mayor;
  engine::Ref<engine::Body> rb_mayorRobot;
  engine::Ref<LoopingAudioSource> las_endRobot;
  engine::Ref<engine::Transform> pos_mayorRobot_Start, pos_mayorRobot_Onlake, pos_mayorRobot_Onlake2,
      pos_mayorRobot_end;
  engine::Ref<engine::Transform> claw, claw_posUp, claw_left, claw_right;
  engine::Ref<RetryPanel> retryPanel;  ///< The game-over card that every boss shares.
  engine::AssetPtr<SceneSO> scene_success, scene_gameover;
  engine::AssetPtr<SFX_Object> SFX_SingleShot, SFX_WaterJet, SFX_Straw, SFX_SuckUpBobo, SFX_Explosion,
      SFX_FinalExplosion, SFX_OnPickup;
  engine::AssetPtr<RumbleAsset> rumble_oneShot, rumble_longShot, rumble_smallExplosion, rumble_bigExplosion;

  // Where the fight stands, for whoever watches it.
  bool isDone = false;
  bool refillDialogue = false;
  int attackCount = 0;
  int attacks = 0;
  int lastTarget = 0;
  float water_beforeAttack = 1, water_afterAttack = 1;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence _Launch();
  engine::Sequence _Introduce();
  engine::Sequence _Round();
  engine::Sequence _Aim();
  engine::Sequence _GrowAim(float duration);
  engine::Sequence _TurnAimTo(int target, float duration);
  engine::Sequence _ShrinkAim(float duration);
  engine::Sequence _WaterJet();
  engine::Sequence _SprayUntilDoneOrHit(Lake_Boss_Worms& target);
  engine::Sequence _ThrowAlongTheJet();
  engine::Sequence _WaterVolley();
  engine::Sequence _ClearTheBalls();
  engine::Sequence _Refill();
  engine::Sequence _FlyOffToDrink();
  engine::Sequence _RaiseTheStairs();
  engine::Sequence _SuckUp();
  engine::Sequence _Swell();
  void Crack();
  engine::Sequence _BackToTheFight();
  engine::Sequence _Win();
  engine::Sequence _BlowUp();
  engine::Sequence _MayorFliesIn();
  engine::Sequence _CatchThePlayer();
  engine::Sequence _CarryOff();
  engine::Sequence _GameOver();

  void PointAimAt(int target);
  void HitBy(engine::Vec2 velocity);
  void HideAim();
  void StopSlurping();
  void SetRedPanelAlpha(float alpha);
  void PlaceClaw(float progress, engine::Vec3 from);
  void SetJaws(float degrees);
  engine::Sequence _MovePlatforms(const std::vector<engine::Ref<engine::Transform>>& from,
                                  const std::vector<engine::Ref<engine::Transform>>& to, float duration,
                                  float (*easing)(float));
  engine::Sequence _MoveBody(engine::Ref<engine::Body> body, engine::Ref<engine::Transform> from,
                             engine::Ref<engine::Transform> to, float duration, float (*easing)(float),
                             float tiltTo = 0);
  engine::Vec2 aimDirection() const;
  Lake_Boss_Worms& target() const { return *worms[lastTarget]; }

  engine::AssetPtr<engine::Material> mat_red;
  engine::Ref<SoundSystem_SFXPlayer> slurp_;  ///< The straw's loop, from the staircase to the suction.
};
