#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class KickModule;
class NPC;

/// A wall or floor that one kick breaks, but only from one side.
class DestroyableWall : public engine::Component {
 public:
  enum class KickDirection { FROM_LEFT, FROM_RIGHT, FROM_TOP, FROM_UNDER };

  static void Describe(engine::Type<DestroyableWall>& type);

  void OnKicked(NPC* npc, engine::Vec2 point, engine::Vec2 direction);
  void Explode();
  /// Shows it as broken long ago.
  void InstantSolve();
  void SetNewID();

  engine::Ref<KickModule> km;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  KickDirection kickDirection = KickDirection::FROM_LEFT;
  engine::Ref<engine::ParticleSystem> particles;
  bool isDestroyed = false;
  bool ShouldBeSaved = false;  ///< As the puzzle `PuzzleID`.
  engine::Signal<> callback, callback_instant;
  bool overrideKick = false;  ///< Only code breaks it.
  int PuzzleID = 0;

 private:
  void OnStart() override;
  bool IsOnWeakSide(engine::Vec2 position) const;
  void Vanish();
};
