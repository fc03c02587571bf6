/*
 * Draws a hanging lamp and makes it swing when a player enters its trigger. The player's speed
 * sets the strength and their side the direction; OnUpdate then plays a fading sine wave and
 * rebuilds the stem from it. The component is disabled at rest, and being enabled marks a swing in
 * progress, during which further entries are ignored.
 */
#include "world/props/Lamp.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

// The cast picks the Turn that takes one argument, which plays the particles.
void Lamp::Describe(Type<Lamp>& type) {
  type.Required("lineRenderer", &Lamp::lineRenderer)
      .Required("topObject", &Lamp::topObject)
      .Required("meshFilter", &Lamp::meshFilter)
      .Field("mesh_ON", &Lamp::mesh_ON)
      .Field("mesh_OFF", &Lamp::mesh_OFF)
      .Field("isON", &Lamp::isON)
      .Required("particles", &Lamp::particles)
      .Field("SFX_OnBend", &Lamp::SFX_OnBend)
      .Field("height", &Lamp::height)
      .Field("bendHeight", &Lamp::bendHeight)
      .Field("lineResolution", &Lamp::lineResolution)
      .Field("waveCount", &Lamp::waveCount)
      .Field("duration", &Lamp::duration)
      .Field("maxAngle", &Lamp::maxAngle)
      .Action("Turn", static_cast<void (Lamp::*)(bool)>(&Lamp::Turn));
}
ENGINE_COMPONENT(Lamp);

void Lamp::OnStart() {
  // At least two points are needed, because UpdateCable divides by their number less one. The
  // first stays at the origin.
  lineRenderer->points.assign(std::max(lineResolution, 2), Vec3(0));
  UpdateCable();
  Turn(isON, false);
  SetEnabled(false);
}

void Lamp::Turn(bool ON, bool withParticles) {
  isON = ON;
  meshFilter->mesh = ON ? mesh_ON : mesh_OFF;
  if (withParticles) particles->Play();
}

void Lamp::OnTriggerEnter(Collider& other) {
  const Bobo* player = TouchingPlayer(other);
  if (!player || enabled()) return;
  velocityMultiplier = Clamp01(std::abs(player->bodyRb->velocity().x) / player->maxSpeed);
  // A player on the left gives 1, which makes the first swing go right, away from them.
  Launch(other.bounds().center().x < transform().position().x ? 1 : -1);
}

void Lamp::Launch(int side) {
  currentTime = 0;
  // waveCount counts half waves: 5 gives two and a half swings to and fro, ending on a zero of the
  // sine.
  piValue = static_cast<float>(side * waveCount) * pi;
  if (SFX_OnBend) GameManager::SoundSystem->PlayW_SFX(SFX_OnBend, transform().position2(), 1);
  SetEnabled(true);
}

void Lamp::OnUpdate() {
  const float progress = InverseLerp(0, duration, currentTime);
  // Tested before the time advances, so the frame that finds the duration used up still redraws
  // the cable.
  SetEnabled(currentTime < duration);
  currentTime += Time::delta();
  bendValue = (1 - Ease::OutSine(progress)) * std::sin(progress * piValue);
  UpdateCable();
}

void Lamp::UpdateCable() {
  const float angle = bendValue * maxAngle * velocityMultiplier * degToRad, radius = height * (1 - bendHeight);
  const Vec2 middle(0, -height * bendHeight);
  // The end moves on a circle around the middle, so the lower part keeps its length. With height 3
  // and bendHeight 0.5, it lies at (0, -3) at rest and near (0.51, -2.91) at 20 degrees.
  const Vec2 end(radius * std::sin(angle), -height + radius - radius * std::cos(angle));
  std::vector<Vec3>& points = lineRenderer->points;
  for (size_t i = 1; i < points.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    // A quadratic Bezier curve from the origin to the end, with the middle as its control point,
    // so the stem leaves its root straight down and bends smoothly.
    points[i] = WithZ(Lerp(middle * t, Lerp(middle, end, t), t));
  }
  topObject->SetLocalPosition(points.back());
  // Turns the head along the lower part of the stem; at rest that direction is up, so it is not
  // rotated.
  topObject->SetLocalRotation(FromToRotation(up, WithZ(middle - end)));
}
