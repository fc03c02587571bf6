#pragma once

#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

class Rng;

/// What one `Emit` does differently from the authored emission.
struct Emission {
  std::optional<Vec3> position;    ///< Takes the place of the object's; the area is still spread around it.
  std::optional<float> direction;  ///< Degrees anticlockwise from up; takes the place of the object's turn.
  std::optional<float> rotation;   ///< Of each particle.
  std::optional<Color> color;
  std::optional<float> size;
};

/// Paper scraps that fly in world space and in game time. A `Vec2` that is called a range holds the least and the most.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Starts the authored emission, here and in the descendants.
  void Play();
  /// Ends it; the particles live on.
  void Stop();
  /// Holds the particles where they are, and the emission, here and in the descendants, until the next `Play`.
  void Pause();
  bool paused() const { return paused_; }
  void Clear();
  /// Adds particles at once, playing or not.
  void Emit(int count, const Emission& emission = {});

  bool emitting() const { return emitting_; }
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  Bounds localBounds() const override { return bounds_; }
  void Draw(Painter& painter, const Mat4& toWorld) const override;
  bool inWorldSpace() const override { return true; }

  std::vector<AssetPtr<Mesh>> meshes;  ///< One is picked for each particle.
  std::vector<Color> colors;           ///< Likewise.

  bool autoPlay = false;  ///< Plays whenever it is switched on.
  bool prewarm = false;   ///< Begins as if it had been playing for a lifetime.
  float duration = 0;     ///< Of the emission; 0 goes on until `Stop`.
  float rate = 0;         ///< Particles a second.
  int burst = 0;          ///< Particles at `Play`.
  int maxParticles = 300;

  Vec2 area{0};        ///< The box in which particles appear.
  float radius = 0;    ///< And the circle around that.
  float spread = 360;  ///< The fan, around the object's up, along which they leave.
  Vec2 lifetime{1};    ///< A range, like the next four.
  Vec2 speed{0};
  Vec2 size{0.3f};
  Vec2 rotation{0};
  Vec2 spin{0};
  bool alignToVelocity = false;

  Vec2 acceleration{0};
  float drag = 0;
  float flutter = 0;  ///< How fast they sway sideways.
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;

  LayerMask collidesWith;
  float bounce = -1;  ///< The share of speed kept in a collision; if negative, the particle dies.
  Signal<Vec2> onCollision;
  Ref<Collider> triggerVolume;
  /// With how many particles have entered `triggerVolume` in this frame.
  Signal<int> onTrigger;

 private:
  friend class Particles;

  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age, lifetime, size, rotation, spin, phase;
    Color color;
    int mesh;
    bool inTrigger;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  void Begin();
  void Advance(float dt);
  void Move(Particle& particle, float dt, std::vector<Vec2>& collisions) const;
  int CountEntries();
  void Measure();

  std::vector<Particle> particles_;
  Bounds bounds_;
  bool emitting_ = false;
  bool paused_ = false;
  float emittedFor_ = 0;
  float owed_ = 0;
};

}  // namespace engine
