#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/input/Controller.h"
#include "engine/scene/Component.h"
#include "services/input/InputWorld.h"
#include "services/util/Timer.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine
namespace Bobolulu::Drawing {
class DrawingArea;
}

class SFX_Object;

/// The overlay in which the first player paints on a drawing area, by steering a brush over its pixels.
class BoboPaint : public engine::Component {
 public:
  using DrawingArea = Bobolulu::Drawing::DrawingArea;

  struct DrawingInputs {
    static void Describe(engine::Type<DrawingInputs>& type);

    InputWorld MoveHorizontal = InputWorld::Horizontal;
    InputWorld MoveVertical = InputWorld::Vertical;
    InputWorld Draw = InputWorld::Dialogue;
    InputWorld SwitchColor = InputWorld::Jump;
    InputWorld Reset = InputWorld::Roll;
    InputWorld Confirm = InputWorld::Dialogue;
  };

  static inline engine::Ref<BoboPaint> S;
  static void Describe(engine::Type<BoboPaint>& type);

  bool isOpen() const { return wrapperObject->activeSelf(); }
  void Launch(DrawingArea* drawingArea);
  /// Stores the picture, unless the area is gone, and gives the player their body back.
  void CloseIt();
  void SwitchColor();
  void EraseAll();
  /// In pixels from the bottom left, like the cursor.
  void DrawThere(engine::Vec2 position);
  void MoveCursorInstantly(engine::Vec2 newPosition);
  void SetInstructions(int PlayerID);
  const DrawingInputs& GetInputForController(engine::ControllerType type) const;
  void OnControllerChanged(int PlayerID);

  engine::Ref<engine::Object> wrapperObject, SwitchColorWrapper;
  engine::Ref<engine::Image> DrawingCanvas_Img, Cursor_Img, Icon_SwitchColor;
  engine::Ref<engine::Image> Key_Draw, Key_Erase, Key_SwitchColor, Key_Back;
  engine::Ref<engine::AudioSource> as_drawLoop;
  engine::AssetPtr<SFX_Object> SFX_Erase, SFX_ColorChange;
  int frameDelay = 3;    ///< Frames between two steps of the cursor.
  float axisMin = 0.2f;  ///< The stick's dead zone.
  engine::Curve axisSmoothing = engine::Curve::Linear();
  float SmoothTime = 1;
  DrawingInputs JoystickInputs, KeyboardInputs;

  engine::Vec2 cursorPosition{0};

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void SteerCursor(engine::Vec2 stick);
  void ShowColor();
  void SetDrawingSound(bool drawing);

  engine::Ref<DrawingArea> CurrentDrawingArea;
  engine::ControllerType CurrentController = engine::ControllerType::Joystick;
  int currentFrameDelay = 0;
  engine::Vec2 CursorVelocity{0};
  engine::Vec2 precPosition{0};  ///< Where the brush last painted.
  Timer LaunchCooldown{-100, 0.5f};
  bool wasDrawing = false;
};
