#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Text;
}  // namespace engine

class ChoiceBubble;
class dialogueModule;

/// A bubble that follows a talker, stays on screen and points its tail at the talker's face. It is enabled from
/// `Launch` until it has shrunk away. Its position is measured from the canvas's centre.
class SpeechBubble : public engine::Component {
 public:
  static void Describe(engine::Type<SpeechBubble>& type);

  void Launch(engine::Ref<dialogueModule> worldTarget);
  void Close() { target = nullptr; }
  void SetDesiredSize(engine::Vec2 newSize);
  void SetInstantSize(engine::Vec2 newSize);
  void ShakeIt();

  void Move(engine::Vec3 worldPosition, bool instant);
  void Grow();
  /// True once it is gone.
  bool Shrink();
  void Resize();
  void SetClamp();
  void ShakeUpdate(engine::Vec2& pos);

  engine::Ref<engine::Box> rectTran, canvasRect, backgroundRect;
  engine::Ref<engine::Transform> phyla;  ///< The tail; it points up when it isn't turned.
  engine::Ref<engine::Text> text;
  engine::Ref<::ChoiceBubble> ChoiceBubble;
  engine::Vec2 canvasOffset{0};
  float Lerp_Move = 25;
  float Lerp_Resize = 10;
  float Lerp_Scale = 30;
  float Shake_Duration = 0.5f;

  engine::Ref<dialogueModule> target;
  bool addChoice = false;  ///< Keeps it above the choice bubble.
  bool isShaking = false;

 private:
  void OnAfterFrame() override;
  void TurnTail(engine::Vec2 bubbleOrigin);
  engine::Vec2 MakeWayForChoice(engine::Vec2 talker, float tailReach) const;

  engine::Vec2 screenClampMin{0}, screenClampMax{0};
  engine::Vec2 CurrentPosition{0};
  engine::Vec2 prevSize{0}, desiredSize{0};
  float resizeLerp = 0;
  float Shake_CurrentTime = 0;
};

/// The bubble over the listener that shows one answer at a time.
class ChoiceBubble : public SpeechBubble {
 public:
  static void Describe(engine::Type<::ChoiceBubble>& type);
};
