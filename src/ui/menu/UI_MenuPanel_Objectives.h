#pragma once

#include <vector>

#include "ui/menu/UI_MenuPanel.h"

namespace engine {
class Image;
}
namespace Bobolulu::Quest {
struct Task;
}

class AutoText_UI;
class SceneSO;
class UI_ConstantRotation;

/// Lists the story's objective and the running side quests, and marks on a map where the player is and where the
/// selected one leads.
class UI_MenuPanel_Objectives : public UI_MenuPanel {
 public:
  struct MapPoint {
    static void Describe(engine::Type<MapPoint>& type);
    bool FitScene(const engine::AssetPtr<SceneSO>& scene) const;
    bool FitScene(std::string_view sceneName) const;

    /// By name, so that the map can show places whose scenes aren't in the game's list.
    std::vector<std::string> scenes;
    engine::Ref<engine::Box> point;
  };

  struct ObjectiveCell {
    static void Describe(engine::Type<ObjectiveCell>& type);

    engine::Ref<engine::Object> go;
    engine::Ref<AutoText_UI> autoText_Title, autoTexte_Description;
  };

  static void Describe(engine::Type<UI_MenuPanel_Objectives>& type);

  /// Only the first call does anything: the panel lasts for one pause.
  void Setup();
  /// 0 is the story, and 1 the first side quest.
  void OnCapsuleSelected(int index);
  void OnClose();
  void SetCursor_Bobo(const engine::AssetPtr<SceneSO>& scene);
  void SetCursor_Flag(const Bobolulu::Quest::Task& task);
  void SetCursor_Flag_MainStory();

  engine::Ref<engine::Box> icon_Bobo_rectTransform, icon_flag_rectTransform;
  engine::Ref<engine::Image> icon_Bobo_img, icon_flag_img;
  engine::Ref<UI_ConstantRotation> flagRotation;
  std::vector<MapPoint> mapPoints;  ///< The first that fits counts.
  ObjectiveCell cell_mainObj;
  std::vector<ObjectiveCell> cell_sideQuests;

 private:
  /// Hides the marker if no point stands for the scene. Returns whether it shows.
  bool PlaceMarker(engine::Box& marker, engine::Image& image, std::string_view sceneName) const;
  void PlaceFlag(std::string_view sceneName);

  bool hasBeenSetup_ = false;
};
