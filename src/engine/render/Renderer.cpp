/*
 * Keeps a renderer's bounds, material copy and parallax link current and reports its changes to
 * the Stage. Moving only sets a flag; the bounds are worked out again when next asked for.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Type.h"
#include "engine/render/Parallax.h"
#include "engine/render/Stage.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  type.Order(Order::Engine)
      .Field("material", &Renderer::material)
      .Field("color", &Renderer::color)
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

const Bounds& Renderer::worldBounds() const {
  const Bounds local = localBounds();
  // Local bounds can change without the transform moving, so both are checked.
  if (std::exchange(moved_, false) || local != measuredLocal_) {
    measuredLocal_ = local;
    world_ = inWorldSpace() ? local : local.Transformed(transform().localToWorld());
  }
  return world_;
}

const AssetPtr<Material>& Renderer::OwnMaterial() {
  // The weak link recognises the copy without keeping it alive. Once another material is assigned,
  // the next call copies that one.
  if (!material || material != ownMaterial_.lock()) {
    ownMaterial_ = material = material ? material->Copy() : std::make_shared<Material>();
  }
  return material;
}

void Renderer::OnEnabled() {
  Smoothed::OnEnabled();
  OnParentChanged();
  moved_ = true;
  System::Get<Stage>().Add(*this);
}

void Renderer::OnTransformChanged() {
  Smoothed::OnTransformChanged();
  moved_ = true;
  if (onStage_) System::Get<Stage>().Watch(*this);
}

void Renderer::OnParentChanged() {
  parallax_ = object().GetInParent<Parallax>();
  if (onStage_) System::Get<Stage>().Watch(*this);
}

}  // namespace engine
