/*
 * Declares the objectives list's entries, the scroller that brings a selected entry into view, and
 * a quest's name and task. SetCapsule receives the two texts together with the sheet they belong
 * to, while RefreshText receives nothing but a language. The IDs, the sheet and the font settings
 * are therefore fields of the capsule, so that its texts can be redone in another language without
 * a new SetCapsule.
 */
#pragma once

#include <string>

#include "core/languageEnum.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class ScrollView;
class Text;
}  // namespace engine

class AutoText_UI;
class FontSettingsSO;
class staticDialSO;

/// One entry of the objectives list.
class UI_Menu_ObjectiveCapsule : public engine::Component {
 public:
  static void Describe(engine::Type<UI_Menu_ObjectiveCapsule>& type);

  void Enable();
  void Disable();

  engine::Ref<AutoText_UI> QuestName, QuestTask;
  engine::Ref<engine::Box> selfRect;
};

/// Scrolls the objectives list just far enough to show the selected entry.
class UI_Menu_ObjectivesScroll : public engine::Component {
 public:
  static void Describe(engine::Type<UI_Menu_ObjectivesScroll>& type);

  void OnSelect(engine::Ref<UI_Menu_ObjectiveCapsule> capsule);
  void ScrollToChildOfContent(const engine::Box& entry);

  engine::Ref<engine::ScrollView> ScrollRect;
  float Target = 1;  ///< 1 is the top.
  float ScrollSpeed = 10;

 private:
  void OnUpdate() override;
};

/// A quest's name and task, which follow the language.
class UI_Pause_TaskCapsule : public engine::Component {
 public:
  static void Describe(engine::Type<UI_Pause_TaskCapsule>& type);

  void SetCapsule(std::string questName, std::string taskDescription, std::string attachedScene,
                  engine::AssetPtr<staticDialSO> sheet);
  void RefreshText(languageEnum language);
  // Both calls switch `selfGO`, not the object that carries this component, and do so without a
  // check, so it must be set beforehand.
  void Enable() { selfGO->SetActive(true); }
  void Disable() { selfGO->SetActive(false); }

  engine::Ref<engine::Object> selfGO;
  engine::Ref<engine::Text> QuestName, TaskDescription;
  std::string AttachedScene;
  std::string QuestNameID, TaskDescriptionID;
  engine::AssetPtr<staticDialSO> dialSheet;
  engine::AssetPtr<FontSettingsSO> fontSettings;

 private:
  void OnStart() override;

  float nameDefaultSize_ = 36;
  float descriptionDefaultSize_ = 36;
};
