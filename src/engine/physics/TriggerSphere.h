#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A ball in space that tells when another comes into it or leaves it, such as a bird's wariness of a kart.
/// Two meet when both are on active objects, their layers meet (the matrix of layers.yaml) and their centres are
/// nearer than the sum of their radii. After each physics step, both of a pair that has just met are told
/// `Event_Enter` with the other, in the order the balls were made; of a pair that has parted, and of one whose other
/// has gone or been deactivated, those still there are told `Event_Exit`. Being disabled changes nothing.
class TriggerSphere : public Component {
 public:
  static void Describe(Type<TriggerSphere>& type);

  Vec3 worldCenter() const { return transform().PointToWorld(center); }
  /// The radius times the object's largest scale.
  float worldRadius() const;
  bool IsTouching(const TriggerSphere& other) const;

  float radius = 0.5f;
  Vec3 center{0};  ///< In its object's axes.
  Signal<Ref<TriggerSphere>> Event_Enter, Event_Exit;

 private:
  void Validate(Problems& problems) const override;
  void OnCreate() override;
};

}  // namespace engine
