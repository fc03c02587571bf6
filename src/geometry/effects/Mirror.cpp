/*
 * Points a camera at a texture, gives that texture and the camera's world bounds to a material,
 * and switches the camera as colliders enter and leave the trigger.
 */
#include "geometry/effects/Mirror.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace Bobolulu::Mirror {

void Mirror::Describe(Type<Mirror>& type) {
  type.Required("Camera", &Mirror::Camera)
      .Field("Material", &Mirror::Material)
      .Field("Size", &Mirror::Size)
      .Field("Mode", &Mirror::Mode)
      .Field("Mask", &Mirror::Mask);
}
ENGINE_COMPONENT(Mirror);

void Mirror::OnCreate() {
  if (!Material) Material = object().Require<Renderer>().OwnMaterial();
  const auto picture = std::make_shared<RenderTexture>(Size);
  picture->filter = Mode;
  Camera->fixedAspect = 1;
  Camera->target = picture;
  Material->SetTexture("_CameraTex", picture);

  const int wholeAspect = picture->size().x / picture->size().y;
  const Vec2 half = Vec2(wholeAspect, 1) * Camera->orthographicSize;
  const Vec2 centre = Camera->transform().position2();
  // Lower left corner, then upper right. A square picture with size 5 around (2,3) gives (-3,-2)
  // and (7,8). They are worked out once, so they only fit while the camera stays put.
  Material->SetVector("_CameraBounds", {centre - half, centre + half});
}

void Mirror::Switch(const Collider& other, bool on) {
  if (Mask.Has(other.object().layer())) Camera->SetEnabled(on);
}

}  // namespace Bobolulu::Mirror
