/*
 * Points at targets out of view with capsules on an ellipse inside the canvas edge. A launch sets
 * the look and the target, and Begin starts _Follow, which moves, turns and scales the capsule
 * once a frame until Stop has been called and it has shrunk away. Two flags divide the work:
 * active says that a target is wanted, onScreen that a _Follow is still running. The manager hands
 * an NPC to the first capsule that isn't active.
 */
#include "ui/hud/PositionIndicator.h"

#include "characters/NPC.h"
#include "characters/camera/BoboCamera.h"
#include "core/LevelSpecific.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/Bobonometry.h"
#include "ui/CanvasSpace.h"

using namespace engine;

namespace {

constexpr float edgeInset = 100;

bool IsNearView(Vec2 viewport) {
  // The margin of 0.05 counts a point just past the edge as in view: an x of 1.03 passes, 1.06
  // doesn't.
  return viewport.x > -0.05f && viewport.x < 1.05f && viewport.y > -0.05f && viewport.y < 1.05f;
}

/// That of its material, or, for a body drawn in its own colours, that of its first sheet of paper.
Color BodyColor(const MeshRenderer& body) {
  if (body.material) return body.material->color;
  if (!body.mesh) return Color::white;
  // Takes the first vertex colour with an alpha of exactly 1; a mesh without one gives white.
  const auto sheet = std::ranges::find(body.mesh->colors, 1.f, &Color::a);
  return sheet == body.mesh->colors.end() ? Color::white : *sheet;
}

}  // namespace

void PositionIndicator_Capsule::Describe(Type<PositionIndicator_Capsule>& type) {
  type.Required("selfRectTran", &PositionIndicator_Capsule::selfRectTran)
      .Required("canvas", &PositionIndicator_Capsule::canvas)
      .Required("arrow", &PositionIndicator_Capsule::arrow)
      .Required("head", &PositionIndicator_Capsule::head)
      .Field("eyes", &PositionIndicator_Capsule::eyes);
}
ENGINE_COMPONENT(PositionIndicator_Capsule);

void PositionIndicator_Capsule::Launch(Ref<Transform> transformToTrack, AssetPtr<Sprite> image) {
  head->sprite = std::move(image);
  // Clears the tint that an earlier NPC launch may have left on the head.
  SetColor(Color::white);
  Begin(transformToTrack, false);
}

void PositionIndicator_Capsule::Launch(const NPC& npcToTrack) {
  head->sprite = nullptr;
  SetColor(BodyColor(*npcToTrack.bodyRenderer));
  Begin(npcToTrack.bodyTransform, true);
}

void PositionIndicator_Capsule::Begin(Ref<Transform> target, bool withEyes) {
  tracktarget = target;
  active = true;
  for (const Ref<Object> eye : eyes) eye->SetActive(withEyes);
  // A capsule relaunched while it still shrinks has its _Follow running, which picks up the new
  // target; a second one would move it twice a frame.
  if (!std::exchange(onScreen, true)) StartSequence(_Follow());
}

void PositionIndicator_Capsule::SetColor(Color color) { head->color = color; }

void PositionIndicator_Capsule::ScaleTowards(float scale) {
  Transform& capsule = selfRectTran->transform();
  capsule.SetLocalScale(Lerp(capsule.localScale(), Vec3(scale), 20 * Time::step()));
}

void PositionIndicator_Capsule::MoveToPosition(bool instant) {
  const LevelSpecific& level = *LevelSpecific::S;
  const Vec2 viewport = XY(level.BoboCam->camComp->WorldToViewport(tracktarget->position()));
  // A capsule also shrinks while its target is in view or IsBoboInHouse holds, yet it stays active
  // and can grow again.
  active && !IsNearView(viewport) && !level.IsBoboInHouse() ? Grow() : Shrink();

  Transform& capsule = selfRectTran->transform();
  const Vec2 target = ViewportToCanvas(viewport, *canvas);
  const Vec2 here = XY(capsule.localPosition());
  const Vec2 onEllipse = Bobolulu::Bobonometry::EllipseClamp(canvas->rect(), target, edgeInset);
  capsule.SetLocalPosition(WithZ(instant ? onEllipse : Lerp(here, onEllipse, 15 * Time::step())));
  arrow->SetLocalAngle(Heading(here - target) + 90);
}

Sequence PositionIndicator_Capsule::_Follow() {
  // Jumps to the first position, or the capsule would slide in from where its last target left it.
  MoveToPosition(true);
  // The target is read on each pass, also after Stop, so it must stay valid until the scale is
  // down to 0.05.
  while (active || selfRectTran->transform().localScale().x > 0.05f) {
    MoveToPosition(false);
    co_await NextFrame;
  }
  selfRectTran->transform().SetLocalScale(Vec3(0));
  onScreen = false;
}

void PositionIndicator_Manager::Describe(Type<PositionIndicator_Manager>& type) {
  type.Field("capsules", &PositionIndicator_Manager::capsules).Field("debugNPC", &PositionIndicator_Manager::debugNPC);
}
ENGINE_COMPONENT(PositionIndicator_Manager);

void PositionIndicator_Manager::OnStart() {
  if (debugNPC) Launch(*debugNPC);
}

PositionIndicator_Capsule* PositionIndicator_Manager::Launch(const NPC& npc) {
  for (const Ref<PositionIndicator_Capsule> capsule : capsules) {
    if (capsule->active) continue;
    capsule->Launch(npc);
    return capsule.get();
  }
  Log::Info("NO CAPSULE AVAILABLE!!! WHAT!!!");
  return nullptr;
}

void PositionIndicator_Manager::ForceStop() {
  // Stop just clears active, so the capsules shrink away over the next frames instead of
  // vanishing.
  for (const Ref<PositionIndicator_Capsule> capsule : capsules) capsule->Stop();
}
