#pragma once

#include <vector>

#include "core/persistence/DataManager.h"
#include "core/persistence/SavingParameters.h"
#include "engine/content/Asset.h"
#include "services/input/InputStruct.h"

namespace engine {
class Box;
class Camera;
class Canvas;
class Image;
class Mesh;
class MeshRenderer;
class Text;
}  // namespace engine

class AutoJuicer;
class AutoText_UI;
class SFX_Object;
class SimpleAudioSource;
class Trophy;
class Trophy_List;

/// One numbered place in the trophy room's strip. It grows while it is selected.
class TrophyViewer_Cell : public engine::Component {
 public:
  static void Describe(engine::Type<TrophyViewer_Cell>& type);

  void Setup(int index, TrophyState state);
  void Select();
  void Unselect();

  engine::Ref<engine::Image> img_notViewed, img_notDiscovered;
  engine::Ref<engine::Box> selfTransform;
  engine::Ref<engine::Text> text_index;
  bool isSelected = false;

 private:
  void OnUpdate() override;

  float scaleCurrentTime_ = 0;
};

/// The strip of cells, which slides the selected one to the middle.
class TrophyViewer_ScrollingBar : public engine::Component {
 public:
  static void Describe(engine::Type<TrophyViewer_ScrollingBar>& type);

  void ScrollToCell(int index);

  engine::Ref<engine::Box> selfRect;
  std::vector<engine::Ref<TrophyViewer_Cell>> cells;  ///< Those below its object, unless content lists them.
  int currentlySelected = 0;
  float scrollDuration = 0.3f;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float previousPosition_ = 0;
  float nextPosition_ = 0;
  float currentTime_ = 0;
};

/// The trophy room, where the found statues can be turned and stepped through. It runs in real time.
class TrophyViewer : public engine::Component {
 public:
  static void Describe(engine::Type<TrophyViewer>& type);

  /// A whole visit. With nothing found it shows an empty pedestal.
  engine::Sequence _Launch();
  void SetupCells();
  void UpdateViewer();
  /// Shows that row, and marks it as seen.
  void SetupTrophy(int index, int shakeOrientation);
  void SetupTrophy(const Trophy& trophy);
  /// To the next found trophy in that direction, 1 or -1.
  void Step(int direction);
  void Leave() { leaving_ = true; }

  int currentIndex = 0;
  engine::AssetPtr<Trophy_List> trophiesList;
  engine::Ref<engine::Camera> worldCamera;
  engine::Ref<engine::Box> rectWrapper;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Canvas> menuCanvas;  ///< Hidden during a visit, since canvases are drawn over every camera.
  engine::Ref<engine::Transform> wrapper, rotator;
  engine::Vec3 maxAngle{0};
  float speed = 5;
  engine::Ref<engine::MeshRenderer> meshRenderer, meshRenderer_Base;
  engine::Ref<AutoJuicer> autoJuicer;
  engine::AssetPtr<engine::Mesh> mesh_baseSmall, mesh_baseLarge;
  engine::Vec3 pos_smallBase{0, -2, 0};
  engine::Vec3 pos_largeBase{0};
  engine::Ref<TrophyViewer_ScrollingBar> UI_scrollingBar;
  InputStruct input_nextModel, input_previousModel, input_back, input_wiggle;
  engine::Ref<AutoText_UI> text_trophyName;
  std::vector<engine::Ref<engine::Object>> stepButtons;  ///< Shown only when there is a found trophy to step to.
  bool UsePlayerPrefs = true;
  engine::Ref<SimpleAudioSource> music;
  engine::AssetPtr<SFX_Object> SFX_OnSelect;
  SavingParameters saveParameters{true, true, true, true, false, false, false, false};
  bool hasFoundAtLeastOneTrophy = false;

 private:
  void OnStart() override { ReadStates(); }
  void ReadStates();
  void ShowFirstFound();
  void SetShown(bool shown);
  /// 0 is in place, and 1 off the right edge.
  void SetSlide(float offset, float cameraReach);
  void Wiggle();
  void SaveIfAnyWasSeen();

  bool leaving_ = false;
};
