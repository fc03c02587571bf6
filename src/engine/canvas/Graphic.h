#pragma once

#include "engine/canvas/Widget.h"
#include "engine/content/Asset.h"

namespace engine {

struct Brush;
class Material;

/// Something that a canvas draws while it is enabled. Several on one object are drawn in the order they are written.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type);

  /// Swaps `material` for a copy that only this graphic has, the first time, and returns it.
  const AssetPtr<Material>& OwnMaterial();
  /// With the shadow and outline of its object.
  void Paint(Brush brush) const;

  Color color;
  Color stateTint;  ///< A button's, on top of `color`.
  AssetPtr<Material> material;

 protected:
  /// Paints in the object's own units, and applies `color` itself.
  virtual void Draw(const Brush& brush) const = 0;

 private:
  std::weak_ptr<Material> ownMaterial_;
};

/// The paper shadow under the graphics of its object.
class Shadow : public Component {
 public:
  static void Describe(Type<Shadow>& type);

  Vec2 offset{4, -5};
  Color color{0.17f, 0.12f, 0.22f, 0.2f};
};

/// A rim around the graphics of its object.
class Outline : public Component {
 public:
  static void Describe(Type<Outline>& type);

  Vec2 offset{2, 2};
  Color color = Color::white;
};

}  // namespace engine
