#pragma once

#include "characters/interaction/IUITrackable.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class Camera;
class Image;
class MeshImage;
class Text;
}  // namespace engine

class ActionModule;
class Bobo;

/// The bubble over a player's target that shows the button to press, and what it costs or needs.
class NewUIKeyAction : public engine::Component {
 public:
  static void Describe(engine::Type<NewUIKeyAction>& type);

  /// A bubble that is showing glides over to the new target.
  void Track(ActionModule* actionModule, int PlayerID);
  /// True when there is no glyph for it.
  bool SetIcon(int inputID, int PlayerID);
  bool SetIcon(ActionTypeEnum actionType, int PlayerID);
  void SetupForDefault(const ActionModule& module);
  void SetupForPrice(const ActionModule& module);
  void SetupForObject(const ActionModule& module);
  void Arrow_Activate();
  void Arrow_Deactivate();
  void MoveToPosition(bool instant, bool withOrientation);
  void Grow();
  /// True once it is gone.
  bool Shrink();

  engine::Vec2 NormalOffset{50, 50}, WithObjectOffset{70, 70};
  engine::Vec2 Pos_IconNormal{0, 0}, Pos_IconWithObject{40, 40};
  engine::Vec2 Size_IconForKeyboard{40, 40}, Size_IconForGamepad{50, 50};
  float speed = 25;
  engine::Color GreyColor{0.35f, 0.33f, 0.4f, 0.5f};  ///< Of an object that the player lacks.

  engine::Ref<engine::Box> selfRect, canvas, RectTransform_Icon;
  engine::Ref<engine::Image> Img_Icon, arrowImg;
  engine::Ref<engine::MeshImage> ObjectRenderer;
  engine::Ref<engine::Transform> arrowRect, PriceObject, ObjectWrapper;
  engine::Ref<engine::Text> PriceTag;

  engine::Ref<Bobo> BoboTarget;  ///< Unset while it is free.
  engine::Ref<ActionModule> CurrentTarget;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAfterFrame() override;
  void OnControllerChanged(int PlayerID);
  void Lay(bool withPrice, bool withItem);
  void ChooseSide(engine::Vec2 trackPoint);
  const engine::Camera& TrackingCamera() const;
  bool isTargeted() const;

  bool hasItem = false;
  int LastPlayerID = 0;
  int LastInput = 0;
  engine::Vec2 offset{0};
};
