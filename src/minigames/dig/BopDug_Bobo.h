#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// A loop of pixel-art frames, each shown for `refreshRate` seconds of game time.
struct BopDug_Animation {
  static void Describe(engine::Type<BopDug_Animation>& type);

  /// Shows the next frame once its time has come.
  void UpdateSprite(engine::SpriteRenderer& renderer);
  /// Starts again from the first frame, shown at once.
  void Reset(engine::SpriteRenderer& renderer);

  std::vector<engine::AssetPtr<engine::Sprite>> sprites;
  float refreshRate = 0.2f;
  int CurrentIndex = -1;
  float nextAnimationRefresh = 0;
};

/// The digger of the dig game: it stands still or walks, and its sprite faces the way it goes.
class BopDug_Bobo : public engine::Component {
 public:
  static void Describe(engine::Type<BopDug_Bobo>& type);

  void Walk();
  void Rest();
  /// For animation events.
  void Switch();
  /// Mirrors the sprite for -1, and turns it back for anything else.
  void Flip(int direction);
  void OnAnimationSwitch();

  engine::Ref<engine::Transform> selfTransform;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  BopDug_Animation animation_neutral, animation_walk;
  BopDug_Animation* currentAnimation = nullptr;
  bool isWalking = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

/// One of the little figures that watch the dig, bobbing through its frames while the game runs.
class BopDug_Villager : public engine::Component {
 public:
  static void Describe(engine::Type<BopDug_Villager>& type);

  void OnAnimationSwitch();

  BopDug_Animation animation_neutral;
  BopDug_Animation* currentAnimation = nullptr;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};
