/*
 * Animates the shapes that cover and uncover the screen. `Open` and `Close` both go through
 * `Begin`, which sets the action, curve and clock, shows the shape and enables the component so
 * that `OnUpdate` runs. Each update hands a time from 0 to 1 to the subclass's `Pose`, until
 * `isDone` is set and `OnFinish` hides the shape and disables the component again. Whoever started
 * the effect watches `isDone` for the end.
 */
#include "core/TransitionFX.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {

/// How far from the screen's edges the circle's centre keeps, as a share of its size, when Bobo walks off it.
constexpr float focusMargin = 0.12f;

/// The first player's place on the screen in a scene for one, where the circle closes on him; else the middle.
Vec2 CircleFocus() {
  const Vec2 screen(Window::Get().size());
  const LevelSpecific* level = LevelSpecific::S.get();
  const Camera* camera =
      level && level->Bobo && !level->Lulu && level->BoboCam ? level->BoboCam->object().Get<Camera>() : nullptr;
  if (!camera) return screen / 2.f;
  const Vec2 place(camera->WorldToScreen(level->Bobo->bodyTransform->position()));
  // On a screen 1000 wide, x stays between 120 and 880.
  return glm::clamp(place, screen * focusMargin, screen * (1 - focusMargin));
}

}  // namespace

void TransitionFX::Describe(Type<TransitionFX>& type) {
  type.Order(Tier::Managers)
      .Field("DefaultOpenCurve", &TransitionFX::DefaultOpenCurve)
      .Field("DefaultCloseCurve", &TransitionFX::DefaultCloseCurve)
      .Field("DebugDuration", &TransitionFX::DebugDuration)
      .Action("DebugOpen", &TransitionFX::DebugOpen)
      .Action("DebugClose", &TransitionFX::DebugClose);
}
ENGINE_COMPONENT(TransitionFX);

void TransitionFX::Open(float duration, const std::optional<Curve>& curve) {
  Begin(TransitionAction::OPEN, duration, curve.value_or(DefaultOpenCurve));
}

void TransitionFX::Close(float duration, const std::optional<Curve>& curve) {
  Begin(TransitionAction::CLOSE, duration, curve.value_or(DefaultCloseCurve));
}

// A call during a running animation replaces it and starts again from time 0.
void TransitionFX::Begin(TransitionAction action, float duration, const Curve& curve) {
  CurrentAction = action;
  CurrentCurve = curve;
  CurrentTime = 0;
  CurrentDuration = duration;
  isDone = false;
  Show(true);
  // Posed at once, so that the shape does not appear as the last run left it. The action and curve
  // must be set by now, since `Pose` reads them.
  Pose(0);
  SetEnabled(true);
}

// `isDone` keeps its value, so a sequence that waits on it still sees the end once the shape is
// hidden.
void TransitionFX::OnFinish() {
  Show(false);
  SetEnabled(false);
}

void TransitionFX::OnUpdate() {
  // An effect that lingers gets here one update after its last pose, which gives its caller a
  // frame to react before the shape goes.
  if (isDone) return OnFinish();
  // Without a positive duration the effect is at its end on the first update.
  const float t = CurrentDuration > 0 ? CurrentTime / CurrentDuration : 1;
  isDone = Approximately(t, 1);
  // Moved on after `t` is read, and never past the end. With a duration of 1 and steps of 0.4 the
  // poses are 0, 0.4, 0.8 and 1, and the fourth update sets `isDone`.
  CurrentTime = MoveTowards(CurrentTime, CurrentDuration, Time::delta());
  Pose(t);
  if (isDone && !lingers()) OnFinish();
}

// On a linear curve, a `t` of 0.25 covers 0.25 when closing and 0.75 when opening. The result is
// not clamped, so a curve that overshoots leaves the range 0 to 1.
float TransitionFX::CoverAt(float t) const {
  const float value = CurrentCurve.Evaluate(t);
  return closing() ? value : 1 - value;
}

void TransitionFX_Circle::Describe(Type<TransitionFX_Circle>& type) {
  type.Base<TransitionFX>().Required("Panel_Img", &TransitionFX_Circle::Panel_Img);
}
ENGINE_COMPONENT(TransitionFX_Circle);

void TransitionFX_Circle::Show(bool shown) { Panel_Img->SetEnabled(shown); }

void TransitionFX_Circle::Pose(float t) {
  const AssetPtr<Material>& material = Panel_Img->OwnMaterial();
  material->SetFloat("_Scale", 1 - CoverAt(t));
  // Worked out again at each pose, so that the hole follows Bobo while he or the camera moves.
  material->SetVector("_Focus", Vec4(CircleFocus(), 0, 0));
}

void TransitionFX_HorizontalDoors::Describe(Type<TransitionFX_HorizontalDoors>& type) {
  type.Base<TransitionFX>()
      .Required("LeftPanel", &TransitionFX_HorizontalDoors::LeftPanel)
      .Required("RightPanel", &TransitionFX_HorizontalDoors::RightPanel);
}
ENGINE_COMPONENT(TransitionFX_HorizontalDoors);

void TransitionFX_HorizontalDoors::Show(bool shown) {
  for (const Ref<Image> door : {LeftPanel, RightPanel}) door->SetEnabled(shown);
}

void TransitionFX_HorizontalDoors::Pose(float t) {
  for (const Ref<Image> door : {LeftPanel, RightPanel}) door->transform().SetLocalScale({CoverAt(t), 1, 1});
}

void TransitionFX_Panel::Describe(Type<TransitionFX_Panel>& type) {
  type.Base<TransitionFX>().Required("Panel", &TransitionFX_Panel::Panel);
}
ENGINE_COMPONENT(TransitionFX_Panel);

void TransitionFX_Panel::Show(bool shown) { Panel->SetEnabled(shown); }

void TransitionFX_Panel::Pose(float t) {
  // The up and down panels have a pivot x of exactly 0.5 and scale in height; the left and right
  // ones have 0 or 1 and scale in width.
  const bool vertical = closingPivot_.x == 0.5f;
  Vec3 scale(1);
  scale[vertical ? 1 : 0] = Clamp01(CoverAt(t));
  // The left and right panels swap pivots, so they shrink towards the side opposite the one they
  // grew from. The up and down ones use one pivot for both and go back where they came from.
  Panel->box().SetPivot(closing() ? closingPivot_ : openingPivot_);
  Panel->transform().SetLocalScale(scale);
}

void TransitionFX_LeftPanel::Describe(Type<TransitionFX_LeftPanel>& type) { type.Base<TransitionFX_Panel>(); }
ENGINE_COMPONENT(TransitionFX_LeftPanel);

void TransitionFX_RightPanel::Describe(Type<TransitionFX_RightPanel>& type) { type.Base<TransitionFX_Panel>(); }
ENGINE_COMPONENT(TransitionFX_RightPanel);

void TransitionFX_UpPanel::Describe(Type<TransitionFX_UpPanel>& type) { type.Base<TransitionFX_Panel>(); }
ENGINE_COMPONENT(TransitionFX_UpPanel);

void TransitionFX_DownPanel::Describe(Type<TransitionFX_DownPanel>& type) { type.Base<TransitionFX_Panel>(); }
ENGINE_COMPONENT(TransitionFX_DownPanel);

void TransitionFX_PrettyLittleCircles::Describe(Type<TransitionFX_PrettyLittleCircles>& type) {
  type.Base<TransitionFX>().Required("img", &TransitionFX_PrettyLittleCircles::img);
}
ENGINE_COMPONENT(TransitionFX_PrettyLittleCircles);

void TransitionFX_PrettyLittleCircles::Close(float duration, const std::optional<Curve>& curve) {
  TransitionFX::Close(duration, curve.value_or(DefaultOpenCurve));
}

void TransitionFX_PrettyLittleCircles::Show(bool shown) { img->SetEnabled(shown); }

void TransitionFX_PrettyLittleCircles::Pose(float t) {
  img->transform().SetLocalAngle(closing() ? 0 : 180);
  // Closing reads the curve from its end: at a `t` of 0.25 it takes the value at 0.75, so on a
  // linear curve the progress falls from 1 to 0.
  img->OwnMaterial()->SetFloat("_Progress", Clamp01(CurrentCurve.Evaluate(closing() ? 1 - t : t)));
}
