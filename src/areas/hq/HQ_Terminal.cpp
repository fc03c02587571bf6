/*
 * Runs two switches that the player flips by holding the action button. Each sleeps disabled until
 * its action module raises an activation; OnLoadStart then pins the player and enables the
 * component, and OnUpdate fills the bar frame by frame. Both ways out, a full bar or a released
 * button, go through OnLoadEnd, which flips the switch only in the first case, then frees the
 * player and disables the component. HoldPlayer and ReleasePlayer must therefore stay paired, or
 * the player is left held.
 */
#include "areas/hq/HQ_Terminal.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "services/input/InputWorld.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"

using namespace engine;

namespace {

bool ActionHeld() { return GameManager::players(0).GetButton(InputWorld::Action); }

/// Where a hack holds the player: still, eyes on the switch.
void HoldPlayer(const ActionModule& zone) {
  Bobo& player = *LevelSpecific::S->Bobo;
  player.BehaviorStart_StickTo(direction::none);
  player.LookIntenselyAt(Ref<Transform>(&zone.SelfTransform()));
}

void ReleasePlayer(const ActionModule& zone) {
  Bobo& player = *LevelSpecific::S->Bobo;
  player.LookStopIntense(Ref<Transform>(&zone.SelfTransform()));
  player.PlayerInput();
}

// Works on a copy of the scale, so the caller's field is never changed; its x is ignored and only
// y and z count.
void SetBarLength(Transform& bar, Vec3 scale, float length) {
  scale.x = length;
  bar.SetLocalScale(scale);
}

}  // namespace

void HQ_Terminal::Describe(Type<HQ_Terminal>& type) {
  using Self = HQ_Terminal;
  type.Base<BaseButton>()
      .Required("am", &Self::am)
      .Required("transform_loadBar", &Self::transform_loadBar)
      .Field("duration_hack", &Self::duration_hack)
      .Field("scale_loadBar", &Self::scale_loadBar)
      .Field("mat_iconTrue", &Self::mat_iconTrue)
      .Field("mat_iconFalse", &Self::mat_iconFalse)
      .Required("renderer_icon", &Self::renderer_icon)
      .Required("renderer_loadBar", &Self::renderer_loadBar)
      .Required("renderer_loadBar_bg", &Self::renderer_loadBar_bg)
      .Field("panelJuicer", &Self::panelJuicer)
      .Field("SFX_OnActivation", &Self::SFX_OnActivation)
      .Field("SFX_OnDeactivation", &Self::SFX_OnDeactivation)
      .Field("SFX_Rise", &Self::SFX_Rise)
      .Action("Reset", static_cast<void (Self::*)()>(&Self::Reset))
      .Action("ResetTo", static_cast<void (Self::*)(bool)>(&Self::Reset));
}
ENGINE_COMPONENT(HQ_Terminal);

void HQ_Terminal::OnStart() {
  BaseButton::OnStart();
  am->Event_Activation.Add(this, &HQ_Terminal::OnActionModuleActivation);
  SetBarLength(*transform_loadBar, scale_loadBar, 0);
  ShowBar(false);
  UpdateGraphics(true);
  // The handler added above still wakes it: OnLoadStart enables the component again.
  SetEnabled(false);
}

// Gives the spot the sounds play from: the juicer's animated transform, or the terminal's own when
// the juicer or its transform is unset.
Transform& HQ_Terminal::Panel() const {
  if (panelJuicer && panelJuicer->animatedTransform) return *panelJuicer->animatedTransform;
  return transform();
}

void HQ_Terminal::ShowBar(bool shown) {
  renderer_loadBar->SetEnabled(shown);
  renderer_loadBar_bg->SetEnabled(shown);
}

void HQ_Terminal::OnActionModuleActivation(NPC* /*npc*/, int /*param*/) { OnLoadStart(); }

void HQ_Terminal::OnLoadStart() {
  if (SFX_Rise) SP_Rise = GameManager::SoundSystem->PlayW_SFX(SFX_Rise, Panel().position2());
  HoldPlayer(*am);
  SetEnabled(true);
  // A hack let go early leaves its time behind, so each new one must start from zero.
  currentTime = 0;
  SetBarLength(*transform_loadBar, scale_loadBar, 0);
  ShowBar(true);
}

void HQ_Terminal::OnUpdate() {
  // Tested before the progress, so letting go on the very frame the bar would be full still
  // cancels.
  if (!ActionHeld()) return OnLoadEnd(false);
  const float r = currentTime / duration_hack;
  if (r >= 1) return OnLoadEnd(true);
  SetBarLength(*transform_loadBar, scale_loadBar, r);
  // Added after the test, so the first update shows an empty bar: with a duration of 0.2 and
  // frames of 0.1 the ratio goes 0, 0.5, 1, and the third update ends the hack.
  currentTime += Time::delta();
}

void HQ_Terminal::OnLoadEnd(bool isDone) {
  if (isDone) {
    // Kept from before the flip, so that the sound is picked by the state the terminal was in.
    const bool wasOn = isOn;
    wasOn ? TurnIt_OFF(false) : TurnIt_ON(false);
    const AssetPtr<SFX_Object>& sound = wasOn ? SFX_OnDeactivation : SFX_OnActivation;
    if (sound) GameManager::SoundSystem->PlayW_SFX(sound, Panel().position2());
    UpdateGraphics(false);
  }
  if (SP_Rise) SP_Rise->Stop();
  SP_Rise = nullptr;
  SetBarLength(*transform_loadBar, scale_loadBar, 0);
  ShowBar(false);
  ReleasePlayer(*am);
  SetEnabled(false);
}

// Only the spring on the panel depends on instant; the icon changes at once either way.
void HQ_Terminal::UpdateGraphics(bool instant) {
  if (!instant && panelJuicer) panelJuicer->Launch_Scale(Vec3(-0.2f), 0.2f, AutoJuicer::EasingTypes::SPRING);
  renderer_icon->material = isOn ? mat_iconTrue : mat_iconFalse;
}

void HQ_Terminal::Reset() {
  BaseButton::Reset();
  UpdateGraphics(true);
}

void HQ_Terminal::Reset(bool shouldBeOn) {
  isOn = shouldBeOn;
  UpdateGraphics(true);
}

void HQ_ComputerUnit::Describe(Type<HQ_ComputerUnit>& type) {
  using Self = HQ_ComputerUnit;
  type.Base<BaseButton>()
      .Required("am", &Self::am)
      .Required("transform_loadBar", &Self::transform_loadBar)
      .Field("duration_hack", &Self::duration_hack)
      .Field("scale_loadBar", &Self::scale_loadBar)
      .Field("mat_activatedSign", &Self::mat_activatedSign)
      .Field("mat_deactivatedSign", &Self::mat_deactivatedSign)
      .Required("renderer_activationSign", &Self::renderer_activationSign)
      .Field("curve_hack", &Self::curve_hack);
}
ENGINE_COMPONENT(HQ_ComputerUnit);

void HQ_ComputerUnit::OnStart() {
  // Unlike a terminal, it keeps no start state of its own to go back to.
  am->Event_Activation.Add(this, &HQ_ComputerUnit::OnActionModuleActivation);
  SetBarLength(*transform_loadBar, scale_loadBar, 0);
  UpdateGraphics();
  SetEnabled(false);
}

void HQ_ComputerUnit::OnActionModuleActivation(NPC* npc, int /*param*/) {
  // Any other character's activation is ignored here, whereas the terminal accepts one from
  // whoever raises it.
  if (npc == LevelSpecific::S->Bobo.get()) OnLoadStart();
}

void HQ_ComputerUnit::OnLoadStart() {
  HoldPlayer(*am);
  SetEnabled(true);
  currentTime = 0;
}

void HQ_ComputerUnit::OnUpdate() {
  if (!ActionHeld()) return OnLoadEnd(false);
  const float r = currentTime / duration_hack;
  if (r >= 1) return OnLoadEnd(true);
  // The curve multiplies the ratio instead of replacing it: where it gives 0.5 at half time, the
  // bar stands at 0.25. It shapes only the drawing, since the end is decided by r alone.
  SetBarLength(*transform_loadBar, scale_loadBar, r * curve_hack.Evaluate(r));
  currentTime += Time::delta();
}

void HQ_ComputerUnit::OnLoadEnd(bool isDone) {
  if (isDone) {
    isOn ? TurnIt_OFF(false) : TurnIt_ON(false);
    UpdateGraphics();
  }
  SetBarLength(*transform_loadBar, scale_loadBar, 0);
  ReleasePlayer(*am);
  SetEnabled(false);
}

void HQ_ComputerUnit::UpdateGraphics() {
  renderer_activationSign->material = isOn ? mat_activatedSign : mat_deactivatedSign;
}
