#pragma once

#include "characters/NPC.h"

/// A character that bobs in the air, fades in and out, and can only be talked to while it is wholly there.
class Ghost : public NPC {
 public:
  static void Describe(engine::Type<Ghost>& type);

  void StartUp() override;
  float CurrentAlpha() const { return _CurrentAlpha; }
  void SetCurrentAlpha(float alpha);
  /// A gradual fade takes a second from end to end.
  void Appear(bool instant);
  void Disappear(bool instant);
  /// Both put it `floatHeight` above the place.
  void Teleport(engine::Vec2 point, bool forceGround = true, bool setTargetPos = true) override;
  using NPC::Teleport;
  /// One physics step of a spring that holds it over the ground, for a script to call.
  void Hover();

  void OnBeingLookedAt(NPC* character, int id);
  /// It goes on staring.
  void OnBeingUnlookedAt(NPC*, int) {}
  bool CheckTalk(NPC*, int) const { return _CurrentAlpha >= 1; }

  engine::LayerMask groundLayer;
  float floatHeight = 0;
  float sinSpeed = 5;
  float sinAdd = 0.5f;
  bool StartHidden = false;
  engine::Ref<engine::MeshRenderer> SMR;  ///< Its two blend shapes lean for leftward and rightward motion.

  float floatProcessedHeight = 0;
  bool ShouldDisappear = false;
  bool isTransparent = false;  ///< A gradual fade-out has come to its end.
  bool isUpdatingTransparency = false;
  float SMR_Left = 0;
  float SMR_Right = 0;

 private:
  void OnUpdate() override;
  void Fade();
  void Lean();

  engine::AssetPtr<engine::Material> bodyMaterial;
  float _CurrentAlpha = 1;
};
