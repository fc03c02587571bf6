/*
 * Shortens a line from its last point towards its first while a spark and a looping sound follow
 * the burning end. It works on its own copy of the points, taken at creation, and writes the
 * result back to the renderer each frame. Updates run only between Launch and End.
 */
#include "world/props/Fuse.h"

#include "core/GameManager.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/SoundSystem_SFXPlayer.h"

using namespace engine;

void Fuse::Describe(Type<Fuse>& type) {
  type.Required("lineRenderer", &Fuse::lineRenderer)
      .Required("transform_particles", &Fuse::transform_particles)
      .Required("particles", &Fuse::particles)
      .Field("minDistance", &Fuse::minDistance)
      .Field("speed", &Fuse::speed)
      .Field("SFX_FuseLoop", &Fuse::SFX_FuseLoop)
      .Action("Launch", &Fuse::Launch)
      .Action("InstantEnd", &Fuse::InstantEnd);
}
ENGINE_COMPONENT(Fuse);

void Fuse::Validate(Problems& problems) const {
  // UpdateFuse reads the last two unburnt points, so a single point would leave it no segment to
  // burn.
  if (lineRenderer && lineRenderer->points.size() < 2) problems.Add("a fuse needs at least two points");
}

void Fuse::OnCreate() {
  SetupArray();
  SetEnabled(false);
}

void Fuse::SetupArray() { points = lineRenderer->points; }

void Fuse::Launch() {
  currentLength = points.size();
  MoveSpark(points.at(currentLength - 1));
  particles->Play();
  SetEnabled(true);
  if (!SP) SP = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_FuseLoop, transform_particles, 1);
}

void Fuse::UpdateFuse() {
  const Vec3 next = points.at(currentLength - 2), before = points[currentLength - 1];
  const Vec3 burning = MoveTowards(before, next, Time::delta() * speed);
  // The burnt points are gathered at the burning end, so the array keeps its size. With points at
  // x 0, 1 and 2 and a move of 0.5, they become 0, 1 and 1.5.
  std::ranges::fill(std::span(points).subspan(currentLength - 1), burning);
  // Measured from the position before this frame's move and without z, so a point reached exactly
  // is dropped one frame later.
  if (glm::distance(XY(before), XY(next)) <= minDistance) --currentLength;
  if (currentLength <= 1) End();
  MoveSpark(burning);
  lineRenderer->points = points;
}

void Fuse::MoveSpark(Vec3 to) {
  transform_particles->SetLocalPosition(WithZ(XY(to), transform_particles->localPosition().z));
}

void Fuse::End() {
  lineRenderer->SetEnabled(false);
  particles->Stop();
  particles->Clear();
  isDone = true;
  SetEnabled(false);
  // Clearing SP lets a later Launch start a new loop.
  if (SP) std::exchange(SP, nullptr)->Stop();
}
