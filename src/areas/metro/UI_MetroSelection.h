#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Box;
}  // namespace engine
class ActionModule;
class AutoText_UI;
class CamBounds;
class NPC;
class SceneSO;
class SFX_Object;
class UI_MetroPoint;

/// A station's train and its line map: pick a station, and the train takes the player there.
class UI_MetroSelection : public engine::Component {
 public:
  struct MetroPoints {
    static void Describe(engine::Type<MetroPoints>& type);

    engine::Ref<UI_MetroPoint> point;
    engine::AssetPtr<SceneSO> sceneAsset;
    std::string textID;  ///< The station's name in the interface sheet.
  };

  static constexpr float trainSpeed = 20;

  static void Describe(engine::Type<UI_MetroSelection>& type);

  void Launch(NPC* npc, int param);
  /// Highlights this station, or the first one if it isn't on the line.
  void SetFirstSelected();
  void ForceSelect(int pointIndex);
  /// Moves along the line, round from one end to the other.
  void Scroll(int add);
  void UpdateScroll();
  /// 0 to go, 1 to back out, -1 while undecided. Going wins over backing out in the same frame.
  int UpdateConfirm() const;

  std::vector<MetroPoints> points;
  int CurrentlySelected = -1;
  int CurrentSceneIndex = 0;
  engine::AssetPtr<SceneSO> CurrentScene;  ///< Unset: the running scene.
  engine::Ref<AutoText_UI> autoText;
  bool canBeConfirmed = false;
  engine::Ref<engine::Object> wrapper_confirmButton;
  engine::Vec2 Position_OnScreen{0}, Position_OffScreen{0};
  float duration_Slide = 0.3f;
  engine::Ref<engine::Box> fullWindow;
  engine::Ref<ActionModule> am;
  engine::Ref<engine::Transform> Door_NormalPosition, Door_OpenPosition, Door;
  engine::Ref<engine::Body> FullTrain;
  engine::Ref<CamBounds> camBounds_PowerOn;
  engine::AssetPtr<SFX_Object> SFX_DoorOpen, SFX_DoorClose, SFX_Depart, SFX_UI_Open, SFX_UI_Select, SFX_UI_Close;
  float axisCooldown = 0.25f;
  float axisSensitivity = 0.2f;
  float nextCooldownEnd = 0;

 private:
  void OnStart() override;
  void Validate(engine::Problems& problems) const override;
  engine::Sequence _Launch();
  engine::Sequence _Slide(engine::Vec2 from, engine::Vec2 to);
  engine::Sequence _MoveDoor(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to);
  engine::Sequence _Depart();
  bool IsThisStation(int pointIndex) const;
  /// The scene's own name unless `CurrentScene` is set.
  std::string ThisStation() const;
};
