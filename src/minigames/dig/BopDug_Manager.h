#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Tile;
class Tilemap;
}  // namespace engine
class Bobo;
class BopDug_Bobo;
class BopDug_Villager;
class CamBounds;
class Inventory_Object;
class SFX_Object;
class SimpleAudioSource;

/// The little dig game by the lake. The screen closes on the player, opens on a pixel-art field of sand, and the
/// player moves a small digger cell by cell, clearing the sand it passes through, until it reaches the buried key.
/// The key goes into the inventory and the camera returns to the player behind a closed screen.
/// Everything on the field moves, grows and fades in steps of a sixteenth, as on an old console.
class BopDug_Manager : public engine::Component {
 public:
  static constexpr float pixel = 1.f / 16;
  static constexpr auto keyWorldName = "LAKE_CabinKey";
  static constexpr engine::Vec2i direction_UP{0, 1}, direction_DOWN{0, -1}, direction_RIGHT{1, 0},
      direction_LEFT{-1, 0}, direction_NONE{0, 0};

  static void Describe(engine::Type<BopDug_Manager>& type);

  /// Rounds to the nearest sixteenth, halves to even.
  static float Snap(float value);

  /// The whole game, from closing the screen to giving the camera back. It ends with the screen still closed: the
  /// caller opens it and brings back the world's music.
  engine::Sequence _Launch(engine::Ref<Bobo> realBobo);
  /// For a scene to start it on its own, as the workshop's sign does: plays it, then uncovers the screen and gives the
  /// player back the body and the world's music, as a story event would.
  void Launch();
  /// One frame of play: a running step goes on, or the stick may start one; then the camera follows.
  void ManualUpdate();
  /// The direction the first player's stick asks for: horizontal wins, and turns the digger to face it.
  engine::Vec2i GetInputs();
  void LaunchCycle(engine::Vec2i direction);
  void UpdateCycle();
  void OnCycleEnd(engine::Vec2i cell);
  void UpdateCamera();

  engine::Ref<BopDug_Bobo> bobo;
  float refreshRate = 0.25f;  ///< Seconds a step from one cell to the next takes.
  float currentCycle = 0;
  bool isInCycle = false;
  engine::Ref<engine::Tilemap> tilemap_sand, tilemap_colliders, tilemap_treasures;
  engine::AssetPtr<engine::Tile> tile_wall, tile_key;
  glm::ivec3 BoboCurrentPos{0};
  engine::Vec2i cycleDestination{0};
  float axisMin = 0.2f;
  engine::Ref<engine::Transform> transform_Camera;
  engine::Ref<engine::Camera> cam;
  engine::Vec3 camPosition{0};
  engine::AssetPtr<Inventory_Object> obj_key;
  engine::Ref<engine::SpriteRenderer> sprite_title;
  engine::Ref<engine::Transform> transform_title;
  engine::Color color_title = engine::Color::white;
  engine::Ref<CamBounds> camBounds_title;
  engine::Ref<SimpleAudioSource> music;
  engine::AssetPtr<SFX_Object> SFX_Dig;
  bool hasFoundKey = false;
  std::vector<engine::Ref<BopDug_Villager>> villagers;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence _PlayAndComeBack();
  engine::Sequence _ShowTitle();
  engine::Sequence _PanToTheDigger();
  engine::Sequence _GiveTheKey();
  engine::Sequence _ReturnToThePlayer(engine::Ref<Bobo> realBobo);
  engine::Vec2i currentCell() const { return {BoboCurrentPos.x, BoboCurrentPos.y}; }
  void SetTitleAlpha(float alpha);
  void SetVillagersEnabled(bool enabled);
};
