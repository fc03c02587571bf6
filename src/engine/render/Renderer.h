#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Smoothed.h"

namespace engine {

class Painter;
class Parallax;

/// Something that cameras draw while it is enabled: by sorting layer, then sorting order, then from far to near, then
/// in the order of creation. In a view that doesn't look straight ahead, such as a perspective camera's over a
/// landscape, what is solid comes before the rest within a sorting order: it hides by its depth whatever the order, and
/// far to near by the middle of their bounds would put a ground that reaches under everything after what stands on it.
/// A subclass gives its bounds and paints itself.
class Renderer : public Smoothed {
 public:
  static void Describe(Type<Renderer>& type);

  /// In the view of an enabled camera at the end of the latest frame, with or without a display.
  bool isVisible() const { return visible_; }
  /// In the world.
  Rect bounds() const { return worldBounds().rect(); }
  const Bounds& worldBounds() const;
  /// Swaps `material` for a copy that only this renderer has, the first time, and returns it.
  const AssetPtr<Material>& OwnMaterial();

  /// In the space that `Draw` paints in.
  virtual Bounds localBounds() const = 0;
  /// `toWorld` is the smoothed pose, or no more than parallax if `inWorldSpace`.
  virtual void Draw(Painter& painter, const Mat4& toWorld) const = 0;
  virtual bool inWorldSpace() const { return false; }
  /// Its `localBounds` don't leap. While it stands still far from every camera, it is then only looked at now and then.
  virtual bool hasSteadyBounds() const { return false; }
  /// It hides its own far side, and what is behind it, by its depth.
  virtual bool solid() const { return false; }

  AssetPtr<Material> material;  ///< Shared. Unset paints the colours as they are.
  Color color;                  ///< Multiplies the material's, for this renderer alone.
  int sortingLayer = 0;
  int sortingOrder = 0;

 protected:
  // An override calls these.
  void OnEnabled() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;

 private:
  friend class Stage;

  Ref<Parallax> parallax_;
  std::weak_ptr<Material> ownMaterial_;
  mutable Bounds measuredLocal_;
  mutable Bounds world_;
  mutable bool moved_ = true;
  bool onStage_ = false;
  bool nearby_ = false;
  bool visible_ = false;
};

}  // namespace engine
