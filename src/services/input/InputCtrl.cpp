#include "services/input/InputCtrl.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scenes.h"
#include "services/input/TouchButton.h"

using namespace engine;

namespace {

std::map<std::string, Ref<TouchButton>> Name2Btn;

const InputTextureSO& TextureSO() { return *LoadAsset<InputTextureSO>("InputTextureSO"); }

bool IsInputScene(const Scene& scene) {
  const int first = Scenes::IndexOf("01_INTRO"), beach = Scenes::IndexOf("07_BEACH");
  // Until the beach is listed, the adventure ends before the credits.
  const int last = beach >= 0 ? beach : Scenes::IndexOf("08_CREDITS_ROLL") - 1;
  return first >= 0 && scene.buildIndex() >= first && scene.buildIndex() <= last;
}

}  // namespace

void InputTextureSO::InputWorldEntry::Describe(Type<InputWorldEntry>& type) {
  type.Required("key", &InputWorldEntry::key).Field("value", &InputWorldEntry::value);
}

void InputTextureSO::Entry::Describe(Type<Entry>& type) {
  type.Required("key", &Entry::key).Field("value", &Entry::value);
}

void InputTextureSO::Describe(Type<InputTextureSO>& type) {
  type.Field("list", &InputTextureSO::list).Field("otherList", &InputTextureSO::otherList);
}
ENGINE_ASSET(InputTextureSO);

void InputTextureSO::OnLoaded(Problems& problems) {
  std::set<InputWorld> listed;
  std::erase_if(list, [&](const InputWorldEntry& entry) {
    const bool isRepeat = !listed.insert(entry.key).second;
    if (isRepeat) problems.Add("the action {} is listed twice", EnumName(entry.key));
    return isRepeat;
  });
  for (int id = 0; id <= static_cast<int>(InputWorld::UI_Previous); ++id) {
    const auto action = static_cast<InputWorld>(id);
    if (!EnumName(action).empty() && !listed.contains(action)) list.push_back({.key = action});
  }
}

void InputCtrl::Describe(Type<InputCtrl>& type) { type.Order(Tier::Services); }
ENGINE_COMPONENT(InputCtrl);

void InputCtrl::Init() {
  Name2Btn.clear();
  Scenes::onLoaded().Add(&InputCtrl::OnSceneLoaded);
  Scenes::onUnloaded().Add(&InputCtrl::OnSceneUnLoaded);
}
ENGINE_AT_STARTUP(InputCtrl::Init);

void InputCtrl::OnCreate() {
  if (Instance) object().Destroy();
}

void InputCtrl::OnSceneLoaded(Scene& scene) {
  if (!Instance) {
    const std::vector<InputCtrl*> overlays = scene.FindAll<InputCtrl>();
    if (overlays.empty()) return;
    Instance = overlays.front();
    Instance->object().KeepAcrossScenes();
    for (TouchButton* button : Instance->object().GetAllInChildren<TouchButton>(Inactive::Include)) {
      Name2Btn.emplace(button->object().name(), button);
    }
  }
  Instance->object().SetActive(IsInputScene(scene));
}

void InputCtrl::OnSceneUnLoaded() {
  if (Instance) Instance->object().SetActive(IsInputScene(Scenes::active()));
}

AssetPtr<Sprite> InputCtrl::GetSprite(InputWorld id) {
  const auto& list = TextureSO().list;
  const auto found = std::ranges::find(list, id, &InputTextureSO::InputWorldEntry::key);
  if (found == list.end()) Fail("{} is no input action", static_cast<int>(id));
  return found->value;
}

AssetPtr<Sprite> InputCtrl::GetSprite(int id) {
  const auto& list = TextureSO().otherList;
  const auto found = std::ranges::find(list, id, &InputTextureSO::Entry::key);
  if (found != list.end()) return found->value;
  Log::Info("{}", id);
  if (list.empty()) Log::Error("The table of touch glyphs is empty");
  return list.empty() ? nullptr : list.front().value;
}

void InputCtrl::SetState(const std::string& name, bool state) {
  if (const auto found = Name2Btn.find(name); found != Name2Btn.end()) found->second->visible = state;
}
