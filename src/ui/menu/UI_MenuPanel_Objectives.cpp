/*
 * Fills the list of objectives once and moves two markers over a map. `Setup` writes the texts and
 * puts Bobo's marker on the current scene, and `OnCapsuleSelected` then moves the flag to the
 * target of the chosen entry. Both markers go through `PlaceMarker`, which looks a scene's name up
 * in `mapPoints`. Cells and quests share an index, so the selection holds only while `InProgress`
 * keeps the order that `Setup` saw.
 */
#include "ui/menu/UI_MenuPanel_Objectives.h"

#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/QuestManager.h"
#include "ui/text/AutoText_UI.h"
#include "ui/widgets/Decorations.h"

using Bobolulu::Quest::QuestManager;
using Panel = UI_MenuPanel_Objectives;

namespace {

std::string_view NameOf(const engine::AssetPtr<SceneSO>& scene) {
  // The view doesn't own the name, so it must not outlive the scene.
  return scene ? scene->SceneName : std::string_view();
}

}  // namespace

void Panel::MapPoint::Describe(engine::Type<MapPoint>& type) {
  type.Required("scenes", &MapPoint::scenes).Required("point", &MapPoint::point);
}

bool Panel::MapPoint::FitScene(const engine::AssetPtr<SceneSO>& scene) const { return FitScene(NameOf(scene)); }

// The whole name must match, upper and lower case included.
bool Panel::MapPoint::FitScene(std::string_view sceneName) const { return std::ranges::count(scenes, sceneName) > 0; }

void Panel::ObjectiveCell::Describe(engine::Type<ObjectiveCell>& type) {
  type.Required("go", &ObjectiveCell::go)
      .Required("autoText_Title", &ObjectiveCell::autoText_Title)
      .Required("autoTexte_Description", &ObjectiveCell::autoTexte_Description);
}

void Panel::Describe(engine::Type<Panel>& type) {
  type.Base<UI_MenuPanel>()
      .Required("icon_Bobo_rectTransform", &Panel::icon_Bobo_rectTransform)
      .Required("icon_Bobo_img", &Panel::icon_Bobo_img)
      .Required("icon_flag_rectTransform", &Panel::icon_flag_rectTransform)
      .Required("icon_flag_img", &Panel::icon_flag_img)
      .Required("flagRotation", &Panel::flagRotation)
      .Field("mapPoints", &Panel::mapPoints)
      .Required("cell_mainObj", &Panel::cell_mainObj)
      .Field("cell_sideQuests", &Panel::cell_sideQuests)
      .Action("Setup", &Panel::Setup)
      .Action("OnCapsuleSelected", &Panel::OnCapsuleSelected)
      .Action("OnClose", &Panel::OnClose);
}
ENGINE_COMPONENT(UI_MenuPanel_Objectives);

void Panel::Setup() {
  // The flag is set before the work, so a call made during the first one returns too.
  if (std::exchange(hasBeenSetup_, true)) return;
  cell_mainObj.autoTexte_Description->SetTextID(MainStory_Manager::S->GetCurrentSegmentLocalizationID());
  const auto& quests = QuestManager::S->InProgress;
  for (size_t i = 0; i < cell_sideQuests.size(); ++i) {
    const ObjectiveCell& cell = cell_sideQuests[i];
    // With 2 quests and 4 cells, cells 0 and 1 show and 2 and 3 are hidden. Quests beyond the last
    // cell aren't listed.
    cell.go->SetActive(i < quests.size());
    if (i >= quests.size()) continue;
    cell.autoText_Title->SetTextID(quests[i]->Name);
    cell.autoTexte_Description->SetTextID(quests[i]->LastStartedTask().GetLocalizationID());
  }
  SetCursor_Bobo(LevelSpecific::S->SceneAsset);
}

void Panel::OnCapsuleSelected(int index) {
  if (index == 0) return SetCursor_Flag_MainStory();
  // Capsule 1 is `InProgress[0]`. The flag follows the same task whose text `Setup` put in the
  // cell.
  SetCursor_Flag(QuestManager::S->InProgress.at(index - 1)->LastStartedTask());
}

void Panel::OnClose() { flagRotation->SetEnabled(false); }

void Panel::SetCursor_Bobo(const engine::AssetPtr<SceneSO>& scene) {
  PlaceMarker(*icon_Bobo_rectTransform, *icon_Bobo_img, NameOf(scene));
}

// The name is used only during the call, so a temporary string is enough.
void Panel::SetCursor_Flag(const Bobolulu::Quest::Task& task) { PlaceFlag(task.GetTargetScene().value_or("")); }

void Panel::SetCursor_Flag_MainStory() { PlaceFlag(NameOf(MainStory_Manager::S->GetCurrentSceneTarget())); }

void Panel::PlaceFlag(std::string_view sceneName) {
  // The flag turns only while it shows.
  flagRotation->SetEnabled(PlaceMarker(*icon_flag_rectTransform, *icon_flag_img, sceneName));
}

bool Panel::PlaceMarker(engine::Box& marker, engine::Image& image, std::string_view sceneName) const {
  const auto place = std::ranges::find_if(mapPoints, [&](const MapPoint& point) { return point.FitScene(sceneName); });
  image.SetEnabled(place != mapPoints.end());
  // `place` may be read only if a point was found, and the image was just enabled on exactly that
  // condition.
  if (image.enabled()) marker.SetAnchoredPosition(place->point->anchoredPosition());
  return image.enabled();
}
