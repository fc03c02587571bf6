#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Body;
class MeshRenderer;
class ParticleSystem;
class TextBlock;
}  // namespace engine
class CamBounds;
class KickModule;
class NPC;
class RumbleAsset;
class SFX_Object;

/// What the two games of baskick share: the lifts that bring the sides in, the score, and the celebration.
class BasketCourt : public engine::Component {
 public:
  static constexpr int goalsToWin = 3;

  static void Describe(engine::Type<BasketCourt>& type);

  void LowerPlatforms();
  /// Stands the sides on the lowered platforms, facing each other, and turns the camera on the court.
  void LineUp(NPC& left, NPC& right);
  engine::Sequence _RaisePlatforms();
  /// Goals count from now on.
  void KickOff();
  /// Until a side has won, which stops the music and both sides.
  engine::Sequence _WaitForFinalWhistle();
  /// Confetti for the winner and a rain cloud for the loser.
  engine::Sequence _Celebrate();
  void EndCelebration();
  void ResetBall();

  /// 0 scores for the left side, anything else for the right.
  void Goal(int ID);
  void RefreshScore();
  void ResetScore();
  bool leftHasWon() const { return score.x >= goalsToWin; }
  bool isDecided() const { return leftHasWon() || score.y >= goalsToWin; }

  engine::Ref<KickModule> ballKm;
  engine::Ref<engine::Body> ballRb;
  engine::Ref<engine::Collider> ballCollider;
  engine::Ref<engine::Transform> ballDefaultPos;
  engine::Ref<engine::TextBlock> ScoreText_Left, ScoreText_Right;
  engine::Ref<engine::Body> PlatformL, PlatformR;
  engine::Ref<engine::Transform> PlatformL_HidePosition, PlatformR_HidePosition, PlatformL_ShowPosition,
      PlatformR_ShowPosition;
  engine::Ref<CamBounds> camBounds;
  engine::AssetPtr<SFX_Object> SFX_Goal, SFX_LongWhistle, SFX_ShortWhistle, SFX_Elevator;
  engine::Ref<engine::AudioSource> MusicAS;
  engine::AssetPtr<RumbleAsset> Rumble_OnPoint;
  float Rumble_OnPointDuration = 0;
  engine::Ref<engine::Transform> final_cloudWrapper, final_cloudTransform, final_confettiWrapper;
  engine::Ref<engine::MeshRenderer> final_cloudRenderer;
  engine::Ref<engine::ParticleSystem> final_cloudParticles, final_confettiParticles;

  engine::Vec2i score{0};  ///< The left side's goals, then the right side's.
  bool inPlay = false;

 private:
  std::array<engine::Ref<NPC>, 2> sides_;
};

/// The inside of a basket. A ball that comes up through it doesn't score, but still locks it for a moment.
class BasketTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<BasketTrigger>& type);

  engine::Ref<BasketCourt> court;
  int ID = 0;  ///< Who scores here, as for `BasketCourt::Goal`.
  engine::AssetPtr<SFX_Object> SFX_Hoop;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  float LastTime = 0;
};
