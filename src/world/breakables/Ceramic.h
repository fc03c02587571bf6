#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Body;
}

class KickModule;

/// A pot that a kick bursts into shards.
class Ceramic : public engine::Component {
 public:
  static void Describe(engine::Type<Ceramic>& type);

  void Explode();

  engine::Ref<KickModule> kickm;
  engine::Ref<engine::Object> fullCeramic;
  engine::Ref<engine::Collider> collido;
  std::vector<engine::Ref<engine::Object>> debris;
  std::vector<engine::Ref<engine::Body>> debrisRb;
  engine::Ref<engine::Transform> ExplosionOrigin;
  float ExplosionForce = 5;
  engine::Ref<engine::Body> ceramicRb;
  engine::Ref<engine::Transform> debrisWrapper;  ///< Lies a quarter turn about x.

 private:
  void OnStart() override;
};
