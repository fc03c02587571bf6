#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/render/Painter.h"

namespace engine {

class Mesh;
class Sprite;
class Texture;

/// A sprite fitted into its box; without one, a sheet of paper that fills the box, showing `texture` if there is one.
class Image : public Graphic {
 public:
  /// From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  static void Describe(Type<Image>& type);

  AssetPtr<Sprite> sprite;
  bool preserveAspect = true;
  AssetPtr<Texture> texture;
  float cornerRadius = 0;
  /// False for an image whose sprite code sets and may unset, such as a glyph: it then shows nothing without one.
  bool paper = true;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;

 private:
  /// The sheet of paper last drawn, kept because its round corners take many sines.
  struct Sheet {
    Rect area;
    float cornerRadius = -1;
    std::vector<Vertex> triangles;
  };

  void Draw(const Brush& brush) const override;
  Rect DrawnArea() const;
  const std::vector<Vertex>& SheetFor(const Rect& area) const;

  mutable Sheet sheet_;
};

/// A mesh of the world shown on a canvas, around its object's position.
class MeshImage : public Graphic {
 public:
  static void Describe(Type<MeshImage>& type);

  AssetPtr<Mesh> mesh;
  std::vector<AssetPtr<Material>> otherMaterials;
  float unitSize = 1;  ///< Canvas units to one of the mesh's.

 private:
  void Draw(const Brush& brush) const override;
};

}  // namespace engine
