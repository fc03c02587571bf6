#include "geometry/scenery/PaperLayers.h"

#include "engine/render/MeshRenderer.h"

using namespace engine;

Mesh& PaperLayers::MeshAt(Vec2 point, float z) {
  return meshes_[{z, FloorToInt(point.x / tileSize), FloorToInt(point.y / tileSize)}];
}

void PaperLayers::AddConvex(std::span<const Vec2> corners, float z, Color color) {
  if (corners.size() < 3) return;
  Mesh& mesh = MeshAt((corners[0] + corners[corners.size() / 2]) / 2.f, z);
  const int first = mesh.AddVertex(WithZ(corners[0]), color);
  for (int i = 1; i < std::ssize(corners); ++i) {
    mesh.AddVertex(WithZ(corners[i]), color);
    if (i > 1) mesh.AddTriangle(first, first + i - 1, first + i);
  }
}

void PaperLayers::AttachTo(Object& owner) {
  const MeshRenderer* model = owner.Get<MeshRenderer>();
  for (auto& [place, mesh] : std::exchange(meshes_, {})) {
    mesh.RecalculateBounds();
    Object& piece = Object::Create("Paper", &owner.transform());
    piece.SetLayer(owner.layer());
    piece.transform().SetLocalPosition(forward * std::get<0>(place));
    piece.Add<MeshRenderer>([&](MeshRenderer& renderer) {
      renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
      if (!model) return;
      renderer.material = model->material;
      renderer.color = model->color;
      renderer.sortingLayer = model->sortingLayer;
      renderer.sortingOrder = model->sortingOrder;
    });
  }
}
