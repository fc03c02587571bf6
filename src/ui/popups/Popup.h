#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

class SFX_Object;

/// A modal window that pops in and out in real time, so that it works during a pause.
class Popup : public engine::Component {
 public:
  static constexpr float appearDuration = 0.225f;

  static void Describe(engine::Type<Popup>& type);

  engine::Ref<engine::Transform> selfRect;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Canvas> selfCanvas;
  engine::AssetPtr<SFX_Object> SFX_OnOpen;

 protected:
  /// Nothing is selected or can be pressed until it has arrived.
  engine::Sequence _PopIn(engine::Ref<engine::Object> firstSelection);
  engine::Sequence _PopOut();
};
