#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "world/switches/BaseButton.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class ActionModule;
class AutoJuicer;
class NPC;
class SFX_Object;
class SoundSystem_SFXPlayer;

/// A hacking terminal: hold the action button at it while its bar fills, and it flips, driving whatever is wired to
/// it. Let go early and nothing happens.
class HQ_Terminal : public BaseButton {
 public:
  static void Describe(engine::Type<HQ_Terminal>& type);

  void OnActionModuleActivation(NPC* npc, int param);
  void OnLoadStart();
  void OnLoadEnd(bool isDone);
  void UpdateGraphics(bool instant);
  /// Back to the state at start, switching instantly.
  void Reset();
  /// Sets the state without telling anyone, and redraws the icon at once.
  void Reset(bool shouldBeOn);

  engine::Ref<ActionModule> am;
  engine::Ref<engine::Transform> transform_loadBar;  ///< Scaled along x from 0 to 1.
  float duration_hack = 0.2f;
  float currentTime = 0;
  engine::Vec3 scale_loadBar{0, 1, 1};
  engine::AssetPtr<engine::Material> mat_iconTrue, mat_iconFalse;
  engine::Ref<engine::MeshRenderer> renderer_icon;
  engine::Ref<engine::MeshRenderer> renderer_loadBar, renderer_loadBar_bg;  ///< Shown only during a hack.
  engine::Ref<AutoJuicer> panelJuicer;
  engine::AssetPtr<SFX_Object> SFX_OnActivation, SFX_OnDeactivation, SFX_Rise;
  engine::Ref<SoundSystem_SFXPlayer> SP_Rise;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowBar(bool shown);
  engine::Transform& Panel() const;
};

/// A plainer hacking switch: a bar shaped by a curve and a sign, no sound.
class HQ_ComputerUnit : public BaseButton {
 public:
  static void Describe(engine::Type<HQ_ComputerUnit>& type);

  void OnActionModuleActivation(NPC* npc, int param);
  void OnLoadStart();
  void OnLoadEnd(bool isDone);
  void UpdateGraphics();

  engine::Ref<ActionModule> am;
  engine::Ref<engine::Transform> transform_loadBar;
  float duration_hack = 0.5f;
  float currentTime = 0;
  engine::Vec3 scale_loadBar{0, 1, 1};
  engine::AssetPtr<engine::Material> mat_activatedSign, mat_deactivatedSign;
  engine::Ref<engine::MeshRenderer> renderer_activationSign;
  engine::Curve curve_hack = engine::Curve::Linear();

 private:
  void OnStart() override;
  void OnUpdate() override;
};
