#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class Bobo;
class CamBounds;
class ExplosivePineCone;
class Forest_BossRobot;
class NPC;
class RetryPanel;
class SceneSO;
class SFX_Object;
class Villager;

/// The fight with the forest's giant robot. It brings its saw down on one side or the other while the player dodges;
/// between its rounds a villager throws a pine cone, time slows as it flies near the player, and a kick sends it
/// into the robot. Three hits win; one touch of the saw loses, and the player may try again or leave.
class Forest_BossManager : public engine::Component {
 public:
  static constexpr int hitsToWin = 3;
  static constexpr float slowestTimeScale = 0.1875f;
  static constexpr const char* attemptsKey = "ForestBoss_Attempts";
  static constexpr const char* doneKey = "ForestBoss_Done";

  static void Describe(engine::Type<Forest_BossManager>& type);

  void LaunchBattle();
  void OnPineconeKicked(NPC* npc, engine::Vec2 impactPoint, engine::Vec2 direction);
  /// The time scale while a thrown cone is `distance` from the player.
  float SlowMotionScale(float distance) const;

  engine::Ref<Forest_BossRobot> GiantRobot;
  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> Villager_Left, Villager_Right;
  engine::Ref<CamBounds> camBounds_robot, camBounds_stage;
  engine::Ref<engine::Transform> RobotTarget;
  engine::Ref<ExplosivePineCone> pinecone;
  engine::Ref<engine::Transform> PineconeSpawn_Left, PineconeSpawn_Right;
  engine::LayerMask layersPinecone;
  engine::Vec2 minVelocityRange{12, 16}, maxVelocityRange{12, 16};
  float minRange = 3, maxRange = 10;
  int RobotHealth = 0;
  std::vector<engine::Ref<engine::MeshRenderer>> renderer_cracks;
  engine::AssetPtr<SceneSO> NextScene;  ///< Where a won or a left fight leads.
  engine::AssetPtr<SFX_Object> SFX_OnPineconeLaunch;
  engine::Ref<RetryPanel> retryPanel;
  bool pineconeKicked = false;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnDestroy() override;

  engine::Sequence _GameLoop();
  engine::Sequence _Introduce();
  /// One or two attacks; ends early once the saw has touched the player.
  engine::Sequence _RoundOfAttacks();
  engine::Sequence _Attack();
  void LaunchAttack(bool left, bool second);
  void TouchedBySaw();
  engine::Sequence _Throw(engine::Ref<Villager> thrower, bool firstThrow);
  /// Until the cone lands or is kicked, with time slowing as it nears the player.
  engine::Sequence _Flight();
  engine::Sequence _HitTheRobot();
  engine::Sequence _AfterTheBlast();
  engine::Sequence _Win();
  engine::Sequence _Lose();

  void SlowDownNear(engine::Vec2 cone);
  void RestoreTime();
  std::vector<engine::Ref<Villager>> villagers() const { return {Villager_Left, Villager_Right}; }

  bool touched_ = false;  ///< By the saw: the fight is lost.
  float normalStep_ = 0;  ///< The step's length before a flight slowed it.
  bool slowed_ = false;
};
