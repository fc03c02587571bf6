/*
 * Animates a grab point's marker and counts the players who select it or hang from it. At start it
 * puts itself in the level's `hookInScene` under its collider, through which `HookDetector` finds
 * it. A new selection count wakes the component; its update then grows or shrinks the marker and
 * switches the component off once neither the marker nor a subclass needs frames.
 */
#include "characters/interaction/Hook.h"

#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SFX.h"
#include "services/util/Ease.h"
#include "services/util/SimpleMotion.h"

using namespace engine;

void Hook::Describe(Type<Hook>& type) {
  type.Required("selfT", &Hook::selfT)
      .Required("FirstSpringJoint", &Hook::FirstSpringJoint)
      .Required("SecondSpringJoint", &Hook::SecondSpringJoint)
      .Required("collido", &Hook::collido)
      .Required("meshRenderer_circle", &Hook::meshRenderer_circle)
      .Field("ctr", &Hook::ctr)
      .Field("SFX_CacthingHook", &Hook::SFX_CacthingHook)
      .Field("boboRadius", &Hook::boboRadius)
      .Field("main_duration", &Hook::main_duration);
}
ENGINE_COMPONENT(Hook);

void Hook::OnStart() {
  FirstSpringJoint->SetEnabled(false);
  SecondSpringJoint->SetEnabled(false);
  LevelSpecific::S->hookInScene[collido] = this;
}

// Showing is immediate, but hiding waits for `AnimateMarker` to finish shrinking.
void Hook::SetSelected(int count) {
  _isSelected = std::max(count, 0);
  if (_isSelected > 0) ShowMarker(true);
  ShouldUpdate_Main = true;
  SetEnabled(true);
}

// The count changes first, so a subclass's `HookOnActivation` already sees the newcomer.
void Hook::HookAdd() {
  ++OnHook;
  HookOnActivation();
}

void Hook::HookRemove() {
  --OnHook;
  HookOnDeactivation();
}

SpringJoint* Hook::GetBestJoint(const Bobo* bobo) const {
  const bool first = LevelSpecific::S->SceneType == PlayMode::SINGLE || bobo == LevelSpecific::S->Bobo.get();
  return &*(first ? FirstSpringJoint : SecondSpringJoint);
}

void Hook::OnUpdate() {
  if (!ShouldUpdate_Main && !ShouldUpdate_Custom) return SetEnabled(false);
  if (ShouldUpdate_Custom) CustomUpdate();
  if (ShouldUpdate_Main) AnimateMarker();
}

void Hook::AnimateMarker() {
  const bool growing = _isSelected > 0;
  const float progress = Clamp01(main_currentTime / main_duration);
  // Exact comparison works because the clamp yields exactly 0 or 1: 0.21 s of 0.2 s gives 1, which
  // ends the growth.
  ShouldUpdate_Main = progress != (growing ? 1 : 0);
  if (ShouldUpdate_Main) {
    main_currentTime += growing ? Time::delta() : -Time::delta();
  } else if (!growing) {
    ShowMarker(false);
  }
  meshRenderer_circle->transform().SetLocalScale(Vec3(1.75f * Ease::OutBack(progress)));
}

void Hook::ShowMarker(bool shown) {
  meshRenderer_circle->SetEnabled(shown);
  if (ctr) ctr->SetEnabled(shown);
}
