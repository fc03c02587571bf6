#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Body;
class MeshRenderer;
class WorldText;
}  // namespace engine
namespace Bobolulu::Rumble {
class RumbleInstance;
}
class AutoJuicer;
class RhythmGameManager;
class RumbleAsset;
class SceneSO;
class SFX_Object;
class dialogueModule;

/// The forest club's dance battle against the robot king: a frog host explains, the song is danced, both scores count
/// up, and the player goes back to the forest having won, or tries again. The king tires from the third try on.
class Forest_DanceBattleManager : public engine::Component {
 public:
  static constexpr int easierFromRetry = 2;
  static constexpr int robotScore = 64, tiredRobotScore = 59;

  static void Describe(engine::Type<Forest_DanceBattleManager>& type);

  /// The robot's share of hits after so many losses, in single precision.
  static float OpponentAccuracy(int retries);
  /// What the robot's count shows: 64, or 58 once tired, since 0.59 in single precision is just under it.
  static int OpponentScore(float accuracy);
  /// A tie goes to the king.
  static bool PlayerWins(int playerScore, int opponentScore) { return opponentScore < playerScore; }

  void Launch();
  /// The fail window's buttons, for a pointer or a touch.
  void ChooseRetry() { choice_ = Choice::Retry; }
  void ChooseQuit() { choice_ = Choice::Quit; }

  engine::Ref<RhythmGameManager> rhythmGameManager;
  engine::Ref<engine::Object> Window_Success, Window_Fail;
  engine::Ref<engine::Body> frog_rb;
  engine::Ref<dialogueModule> frog_dm;
  engine::Ref<engine::Transform> pos_frog_hidden, pos_frog_show, transform_hole;
  engine::AssetPtr<SceneSO> Scene_Forest;
  engine::Ref<engine::Transform> scoreWrapper, pos_scoreShow;
  engine::Ref<engine::WorldText> score_opponent, score_player;
  engine::Ref<AutoJuicer> autoJuicer_scorePlayer, autoJuicer_scoreOpponent;
  engine::Ref<engine::MeshRenderer> meshRenderer_lights_Bobo, meshRenderer_lights_Robot;
  engine::AssetPtr<RumbleAsset> rumble_scoreCalculation;
  engine::AssetPtr<SFX_Object> SFX_Orch1, SFX_Orch2, SFX_Orch3, SFX_OnSuccess;
  engine::Ref<engine::AudioSource> as_tick;
  int retries = 0;
  bool isDone = false;

 private:
  enum class Choice { None, Retry, Quit };

  void Validate(engine::Problems& problems) const override;
  engine::Sequence _LaunchEvent();
  engine::Sequence _FrogExplains();
  engine::Sequence _ScaleHole(float from, float to);
  engine::Sequence _MoveFrog(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to);
  engine::Sequence _ShowScores(int opponentScore, int playerScore);
  engine::Sequence _CountUp(engine::Ref<engine::WorldText> text, int score);
  void ShowScore(engine::WorldText& text, AutoJuicer& juicer, engine::AssetPtr<SFX_Object> sound, int score);
  engine::Sequence _Verdict(bool won);
  engine::Sequence _Celebrate(int playerScore);
  engine::Sequence _AskRetry();
  engine::Sequence _ResetForRetry();
  void StopCountRumble();

  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> countRumble_;
  Choice choice_ = Choice::None;
};
