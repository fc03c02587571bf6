/*
 * Simulates particles in world space and draws them. Emitting enters a system in a shared busy
 * set, whose members are advanced by game time and dropped once they neither emit nor hold
 * particles. An advance emits, moves, counts trigger entries, removes the dead and measures the
 * bounds, and only then raises its signals, so that handlers never run inside a loop over the
 * particles. Drawing changes nothing: it steps each particle back along its velocity to suit the
 * blend.
 */
#include "engine/render/ParticleSystem.h"

#include <set>

#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/scene/Engine.h"

namespace engine {

/// Advances the particle systems that have something to do.
class Particles : public System {
 public:
  std::set<Ref<ParticleSystem>> busy;
  /// Apart from the game's, so that a new effect doesn't change what else happens.
  Rng random{Engine::current().options().seed};

 private:
  void Settle() override {
    if (Time::delta() == 0) return;
    // Walks a copy, because the erase below and any Emit called by a handler change the set
    // itself.
    for (const Ref<ParticleSystem> system : std::vector(busy.begin(), busy.end())) {
      if (system) Guarded(system.id(), [&] { system->Advance(Time::delta()); });
      // Looks at the link again, since handlers that ran within Advance may have destroyed the
      // system. A paused system that still emits or holds particles stays in the set.
      if (!system || !system->isPlaying()) busy.erase(system);
    }
  }
};
ENGINE_SYSTEM(Particles);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using P = ParticleSystem;
  type.Base<Renderer>().Field("meshes", &P::meshes).Field("colors", &P::colors);
  type.Field("autoPlay", &P::autoPlay).Field("prewarm", &P::prewarm).Field("duration", &P::duration);
  type.Field("rate", &P::rate).Field("burst", &P::burst).Field("maxParticles", &P::maxParticles);
  type.Field("area", &P::area).Field("radius", &P::radius).Field("spread", &P::spread);
  type.Field("lifetime", &P::lifetime).Field("speed", &P::speed).Field("size", &P::size);
  type.Field("rotation", &P::rotation).Field("spin", &P::spin).Field("alignToVelocity", &P::alignToVelocity);
  type.Field("acceleration", &P::acceleration).Field("drag", &P::drag).Field("flutter", &P::flutter);
  type.Field("sizeOverLife", &P::sizeOverLife).Field("colorOverLife", &P::colorOverLife);
  type.Field("collidesWith", &P::collidesWith).Field("bounce", &P::bounce).Field("onCollision", &P::onCollision);
  type.Field("triggerVolume", &P::triggerVolume).Field("onTrigger", &P::onTrigger);
  type.Action("Play", &P::Play).Action("Stop", &P::Stop).Action("Clear", &P::Clear);
}
ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (autoPlay) Begin();
}

// Leaves the busy set alone: the next Settle finds nothing playing here and erases the entry.
void ParticleSystem::OnDisabled() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Pause() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->paused_ = true;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Begin() {
  paused_ = false;
  // A system that is already emitting is only released from its pause; it gets no second burst and
  // its duration doesn't start over.
  if (emitting_ || !activeAndEnabled()) return;
  // A burst without a rate is over at once, so such a system plays only for as long as its
  // particles live.
  emitting_ = rate > 0 || burst == 0;
  emittedFor_ = owed_ = 0;
  // Needed even when burst is 0, since Emit is what enters the system in the busy set.
  Emit(burst);
  constexpr float warmingStep = 0.1f;
  // Covers the longest lifetime: a lifetime.y of 2.05 takes 21 steps of 0.1. It relies on paused_
  // being cleared above, or Advance would return at once.
  for (int step = 0; prewarm && step < CeilToInt(lifetime.y / warmingStep); ++step) Advance(warmingStep);
}

void ParticleSystem::Emit(int count, const Emission& emission) {
  if (!activeAndEnabled()) return;
  Particles& all = System::Get<Particles>();
  all.busy.insert(this);
  Rng& random = all.random;
  const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const auto pickIndex = [&](size_t choices) { return random.Range(0, static_cast<int>(choices)); };
  const float turn = emission.direction.value_or(SignedAngle(up2, XY(transform().up())));

  // The cap counts the living: with 290 of 300 alive, a call for 25 adds 10, and at the cap the
  // loop doesn't run.
  for (count = std::min(count, maxParticles - particleCount()); count > 0; --count) {
    Vec2 offset = Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})} * area;
    offset += random.InsideUnitCircle() * radius;
    // The spread is the whole fan, so 30 lets headings stray up to 15 degrees to either side.
    const Vec2 heading = Rotated(up2, turn + pick({-0.5f, 0.5f}) * spread);
    // Age and inTrigger aren't named and so start at zero and false; a particle born inside the
    // trigger volume thus counts as an entry. The picks for size and rotation are made even when
    // the emission overrides them.
    particles_.push_back({
        .position = emission.position.value_or(transform().position()) + WithZ(Rotated(offset, turn)),
        .velocity = heading * pick(speed),
        .lifetime = pick(lifetime),
        .size = emission.size.value_or(pick(size)),
        .rotation = emission.rotation.value_or(pick(rotation)),
        .spin = pick(spin),
        .phase = pick({0, 2 * pi}),
        .color = emission.color.value_or(colors.empty() ? Color::white : colors[pickIndex(colors.size())]),
        .mesh = pickIndex(meshes.size()),
    });
  }
}

void ParticleSystem::Advance(float dt) {
  if (paused_) return;
  if (emitting_) {
    // Carries fractions over: a rate of 30 and a dt of 0.05 owe 1.5, of which one is emitted now
    // and 0.5 waits. Whole particles refused by the cap are dropped, not owed.
    owed_ += rate * dt;
    Emit(TruncateToInt(owed_));
    owed_ -= std::trunc(owed_);
    emittedFor_ += dt;
    emitting_ = duration <= 0 || emittedFor_ < duration;
  }
  // Gathered for later, because a handler that emits or clears would change particles_ under the
  // loop.
  std::vector<Vec2> collisions;
  for (Particle& particle : particles_) Move(particle, dt, collisions);
  // Comes before the removal, so that a particle entering the volume in its last step still
  // counts.
  const int entries = CountEntries();
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  Measure();
  for (const Vec2 point : collisions) onCollision.Raise(point);
  if (entries > 0) onTrigger.Raise(entries);
}

void ParticleSystem::Move(Particle& particle, float dt, std::vector<Vec2>& collisions) const {
  particle.age += dt;
  particle.rotation += particle.spin * dt;
  // Dividing keeps strong drag from turning the velocity round: drag 10 with a dt of 0.1 halves
  // it.
  particle.velocity = (particle.velocity + acceleration * dt) / (1 + drag * dt);
  // Sways the position only; the stored velocity, and with it the alignment, doesn't waver.
  const Vec2 sway = flutter == 0 ? Vec2(0) : right2 * flutter * std::sin(3 * particle.age + particle.phase);
  Vec2 next = XY(particle.position) + (particle.velocity + sway) * dt;
  // Casts along the whole way of this step, so that a fast particle can't skip over a thin
  // collider.
  const RayHit hit = collidesWith == 0 ? RayHit{} : Physics::Linecast(XY(particle.position), next, collidesWith);
  if (hit) {
    collisions.push_back(hit.point);
    // Rests slightly off the surface, so that the next cast doesn't begin on it.
    next = hit.point + hit.normal * 0.01f;
    particle.velocity = glm::reflect(particle.velocity, hit.normal) * bounce;
    // Reaching its lifetime is enough: Advance removes the particle after this pass, and the
    // collision is still raised.
    if (bounce < 0) particle.age = particle.lifetime;
  }
  particle.position = WithZ(next, particle.position.z);
}

int ParticleSystem::CountEntries() {
  if (!triggerVolume) return 0;
  int entries = 0;
  for (Particle& particle : particles_) {
    const bool inside = triggerVolume->Contains(XY(particle.position));
    // The exchange stores the new state and yields the old one. Staying inside counts once;
    // leaving and coming back counts again.
    if (!std::exchange(particle.inTrigger, inside) && inside) ++entries;
  }
  return entries;
}

void ParticleSystem::Measure() {
  Bounds bounds;
  float largest = 0;
  for (const Particle& particle : particles_) {
    bounds.Include(particle.position);
    largest = std::max(largest, particle.size);
  }
  // Only centres were included, so the margin makes room for the meshes around them.
  bounds_ = bounds.Grown(2 * largest);
}

void ParticleSystem::Draw(Painter& painter, const Mat4& toWorld) const {
  // At a blend of 0.25 and a delta of 0.02, particles are drawn 0.015 seconds back; at 1 they are
  // drawn where they are.
  const float rewind = (1 - Graphics::blend()) * Time::delta();
  for (const Particle& particle : particles_) {
    // The index was picked at emission, and the list may have been empty then or become shorter
    // since.
    if (std::cmp_greater_equal(particle.mesh, meshes.size()) || !meshes[particle.mesh]) continue;
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float angle = particle.rotation + (alignToVelocity ? SignedAngle(up2, particle.velocity) : 0);
    Mat4 pose = glm::mat4_cast(AboutZ(angle)) * (particle.size * sizeOverLife.Evaluate(life));
    // Replaces the whole column, since the scaling above also multiplied its w, which has to be 1.
    pose[3] = Vec4(particle.position - WithZ(particle.velocity) * rewind, 1);
    const Color tint = color * particle.color * colorOverLife.Evaluate(life);
    painter.DrawMesh(*meshes[particle.mesh], toWorld * pose, {.tint = tint, .material = material.get()});
  }
}

}  // namespace engine
