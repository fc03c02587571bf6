#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace Bobolulu::Terrain::Vertex3000 {

/// Builds the blocks below it, dented and bulged by the modifiers below it, at creation.
class Vertex3000 : public engine::Component {
 public:
  static void Describe(engine::Type<Vertex3000>& type);

  /// Without `createCollider` only the outlines are worked out, and meshes and colliders stay as they are.
  void Create(bool createCollider = true);

 private:
  void OnCreate() override { Create(); }
};

/// Pushes the outlines within its radius along their normals; a negative strength pulls.
class VertexModifier : public engine::Component {
 public:
  static void Describe(engine::Type<VertexModifier>& type);

  float Radius = 1;
  float Strength = 1;
};

/// An outline sampled at an even spacing, in the world.
class VertexBlock : public engine::Component {
 public:
  using Modifiers = std::span<VertexModifier* const>;

  static void Describe(engine::Type<VertexBlock>& type);
  static engine::Vec2 Force(engine::Vec2 vertex, engine::Vec2 normal, const VertexModifier& modifier);
  static engine::Vec2 TotalForce(engine::Vec2 vertex, engine::Vec2 normal, Modifiers modifiers);

  /// Fills `Vertices` and `Normals`.
  virtual void Create() = 0;
  void Modify(Modifiers modifiers);
  void CreateMesh();
  /// Shows the outline before and after the modifiers in debug lines.
  void DrawOutline() const;

  std::vector<engine::Vec2> Vertices;
  std::vector<engine::Vec2> Normals;
  std::vector<engine::Vec2> ModifiedVertices;
  engine::Ref<engine::Object> Object;  ///< Receives the mesh and collider, so it stands at the world's origin.
  bool FlipMesh = true;
  bool CreateCollider = true;
  bool DrawNormals = false;
  float Distance = 0.1f;  ///< Between samples.

 protected:
  void StartOutline();
  /// `samples` may have a fraction. The end of the edge is left to the next.
  void AddEdge(engine::Vec2 from, engine::Vec2 to, float samples, engine::Vec2 normal);
};

class VertexBlockBox : public VertexBlock {
 public:
  static void Describe(engine::Type<VertexBlockBox>& type);

  void Create() override;

  engine::Vec2 Size{0};
};

/// Its corners are its own object and that object's descendants. It is built again when one of them moves.
class VertexBlockPolygon : public VertexBlock {
 public:
  static void Describe(engine::Type<VertexBlockPolygon>& type);

  void Create() override;

  std::vector<engine::Ref<engine::Transform>> Points;
  bool FixedCorners = true;  ///< Modifiers leave the last sample of each edge alone.

 private:
  void OnUpdate() override;

  std::vector<engine::Vec2> builtCorners_;
};

}  // namespace Bobolulu::Terrain::Vertex3000
