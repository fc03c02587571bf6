/*
 * Turns a layer name and an order into sorting values once, at the start; later changes of the
 * fields aren't applied.
 */
#include "geometry/effects/SortingLayer.h"

#include "engine/canvas/Canvas.h"
#include "engine/content/Type.h"

using namespace engine;

void SortingLayer::Describe(Type<SortingLayer>& type) {
  type.Field("LayerName", &SortingLayer::LayerName)
      .Field("Order", &SortingLayer::Order)
      .Field("IsCanvas", &SortingLayer::IsCanvas)
      .Shorthand("LayerName");
}
ENGINE_COMPONENT(SortingLayer);

void SortingLayer::OnStart() {
  const int layer = static_cast<int>(LayerName);
  if (IsCanvas) {
    // Canvases have only an order, so each layer is a band of them.
    constexpr int ordersPerLayer = 1000;
    // Foreground with order 5 becomes 1005, Background with order 5 becomes -995. Orders from 0 to
    // 999 stay inside their band.
    object().Require<Canvas>().sortingOrder = layer * ordersPerLayer + Order;
  } else {
    auto& renderer = object().Require<Renderer>();
    renderer.sortingLayer = layer;
    renderer.sortingOrder = Order;
  }
}
