/*
 * Builds one mesh of level rows, a row for each colour stop between two far ones, and gives it to
 * the object's renderer.
 */
#include "geometry/scenery/Sky.h"

#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "services/util/Extensions.h"

using namespace engine;

void Sky::Describe(Type<Sky>& type) {
  type.Required("colors", &Sky::colors).Field("height", &Sky::height).Shorthand("colors");
}
ENGINE_COMPONENT(Sky);

void Sky::OnCreate() {
  constexpr float reach = 200;
  auto mesh = std::make_shared<Mesh>();
  const auto addRow = [&](float y, Color color) {
    const int left = mesh->AddVertex({-reach, y, 0}, color);
    mesh->AddVertex({reach, y, 0}, color);
    // A row adds two vertices, so the second has `left` 2 and is joined to the first as 0, 1, 3,
    // 2.
    if (left > 0) mesh->AddQuad(left - 2, left - 1, left + 1, left);
  };
  addRow(-reach, colors.Evaluate(0));
  // Centred on the object: with a height of 18, time 0 lies at -9 and time 1 at 9.
  for (const Gradient::Stop& stop : colors.stops) addRow((stop.time - 0.5f) * height, stop.color);
  addRow(reach, colors.Evaluate(1));
  mesh->RecalculateBounds();
  MethodExtensionForTransform::GetOrAddComponent<MeshRenderer>(object()).mesh = mesh;
}
