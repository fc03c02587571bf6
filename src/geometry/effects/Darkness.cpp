/*
 * Packs the listed lights into a fixed array of vectors and sends it to a material after each
 * frame, with the number of slots in use.
 */
#include "geometry/effects/Darkness.h"

#include "engine/content/Type.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace Bobolulu {

void Light::Describe(Type<Light>& type) {
  type.Field("Radius", &Light::Radius).Field("Intensity", &Light::Intensity).Shorthand("Radius");
}
ENGINE_COMPONENT(Light);

void Darkness::Describe(Type<Darkness>& type) {
  type.Field("material", &Darkness::material)
      .Field("maxLights", &Darkness::maxLights)
      .Field("Lights", &Darkness::Lights)
      .Shorthand("Lights");
}
ENGINE_COMPONENT(Darkness);

void Darkness::OnCreate() {
  if (!material) material = object().Require<Renderer>().OwnMaterial();
  // The length is settled here, so a later change of maxLights has no effect.
  _lights.assign(std::max(maxLights, 0), Vec4(0));
  material->SetVectors("_Lights", _lights);
}

void Darkness::OnAfterFrame() {
  // The flag is only set once there are too many lights, so the warning comes once.
  if (Lights.size() > _lights.size() && !std::exchange(overflowReported_, true)) {
    Log::Warning("{} has {} lights, and drops those beyond {}", object().path(), Lights.size(), _lights.size());
  }
  const size_t count = std::min(Lights.size(), _lights.size());
  // A missing light keeps its slot as zeros; slots beyond the count may hold old values.
  for (size_t i = 0; i < count; ++i) _lights[i] = Lights[i] ? Lights[i]->packed() : Vec4(0);
  material->SetFloat("_LightsLength", static_cast<float>(count));
  material->SetVectors("_Lights", _lights);
}

}  // namespace Bobolulu
