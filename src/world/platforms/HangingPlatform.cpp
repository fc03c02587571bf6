/*
 * Keeps rope lines joined to their points while a body moves, and plays a creak when the special
 * platform is activated, with a short pause between creaks.
 */
#include "world/platforms/HangingPlatform.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"
#include "services/sound/SoundSystem.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;

void HangingPlatform::Line::Describe(Type<Line>& type) {
  type.Required("lineRenderer", &Line::lineRenderer).Required("points", &Line::points).Field("zIndex", &Line::zIndex);
}

void HangingPlatform::Line::Draw() const {
  // This is the renderer's own list, emptied first so that each draw replaces the points instead
  // of adding to them.
  std::vector<Vec3>& drawn = lineRenderer->points;
  drawn.clear();
  for (const Ref<Transform>& point : points) drawn.push_back(WithZ(point->position2(), zIndex));
}

void HangingPlatform::Describe(Type<HangingPlatform>& type) {
  type.Required("rb", &HangingPlatform::rb)
      .Field("lines", &HangingPlatform::lines)
      .Field("withSound", &HangingPlatform::withSound)
      .Field("sp", &HangingPlatform::sp)
      .Field("SFX_Screach", &HangingPlatform::SFX_Screach);
}
ENGINE_COMPONENT(HangingPlatform);

void HangingPlatform::OnStart() {
  for (const Line& line : lines) line.Draw();
  // Describe does not require sp, yet it has to be set whenever withSound is.
  if (withSound) sp->ActivationEvent.Add(this, &HangingPlatform::Creak);
}

void HangingPlatform::OnUpdate() {
  // The ropes of a sleeping body keep their last shape; OnStart has drawn them once in case it
  // sleeps from the beginning.
  if (rb->sleeping()) return;
  for (const Line& line : lines) line.Draw();
}

void HangingPlatform::Creak() {
  if (Time::now() <= cooldown) return;
  GameManager::SoundSystem->PlayW_SFX(SFX_Screach, rb->position());
  cooldown = Time::now() + 0.2f;
}
