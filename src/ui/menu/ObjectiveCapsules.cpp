/*
 * Implements two kinds of objective entry and a list that scrolls to the selected one. OnSelect
 * passes the capsule's box to ScrollToChildOfContent, which picks a new Target if the entry is not
 * fully inside the window; OnUpdate eases there and disables itself on arrival. The pause capsule
 * stores text ids instead of texts, and RefreshText looks them up in its sheet at start, after
 * SetCapsule and whenever the language changes.
 */
#include "ui/menu/ObjectiveCapsules.h"

#include "core/GameManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "progress/dialogue/staticDialSO.h"
#include "services/util/MathHelpers.h"
#include "ui/text/AutoText_UI.h"
#include "ui/text/FontSettingsSO.h"

void UI_Menu_ObjectiveCapsule::Describe(engine::Type<UI_Menu_ObjectiveCapsule>& type) {
  using Capsule = UI_Menu_ObjectiveCapsule;
  type.Field("QuestName", &Capsule::QuestName)
      .Field("QuestTask", &Capsule::QuestTask)
      .Required("selfRect", &Capsule::selfRect)
      .Action("Enable", &Capsule::Enable)
      .Action("Disable", &Capsule::Disable);
}
ENGINE_COMPONENT(UI_Menu_ObjectiveCapsule);

void UI_Menu_ObjectiveCapsule::Enable() { selfRect->object().SetActive(true); }

void UI_Menu_ObjectiveCapsule::Disable() { selfRect->object().SetActive(false); }

void UI_Menu_ObjectivesScroll::Describe(engine::Type<UI_Menu_ObjectivesScroll>& type) {
  using Scroll = UI_Menu_ObjectivesScroll;
  type.Required("ScrollRect", &Scroll::ScrollRect)
      .Field("ScrollSpeed", &Scroll::ScrollSpeed)
      .Action("OnSelect", &Scroll::OnSelect);
}
ENGINE_COMPONENT(UI_Menu_ObjectivesScroll);

void UI_Menu_ObjectivesScroll::OnSelect(engine::Ref<UI_Menu_ObjectiveCapsule> capsule) {
  SetEnabled(true);
  ScrollToChildOfContent(*capsule->selfRect);
}

void UI_Menu_ObjectivesScroll::ScrollToChildOfContent(const engine::Box& entry) {
  const float windowHeight = ScrollRect->box().size().y;
  const float scrolled = ScrollRect->content->anchoredPosition().y;
  // Both are measured down from the content's top.
  const float top = -(entry.anchoredPosition().y + entry.rect().max.y);
  const float bottom = top + entry.size().y;
  if (top >= scrolled && bottom <= scrolled + windowHeight) return;
  // Scrolls no further than needed: an entry above the window is lined up with its top, one below
  // with its bottom. With a window of 200, a range of 600 and a bottom at 350, the offset is 150
  // and Target is 1 - 0.25 = 0.75.
  Target = 1 - engine::InverseLerp(0, ScrollRect->range(), top < scrolled ? top : bottom - windowHeight);
  SetEnabled(true);
}

void UI_Menu_ObjectivesScroll::OnUpdate() {
  const float position = ScrollRect->verticalPosition();
  // Easing by a share of the gap only creeps up on Target, so within 0.005 the position snaps to
  // it and the updates can stop.
  const bool arrived = MathHelpers::Approximate(position, Target, 0.005f);
  ScrollRect->SetVerticalPosition(
      arrived ? Target : engine::Lerp(position, Target, engine::Time::unscaledDelta() * ScrollSpeed));
  if (arrived) SetEnabled(false);
}

void UI_Pause_TaskCapsule::Describe(engine::Type<UI_Pause_TaskCapsule>& type) {
  using Capsule = UI_Pause_TaskCapsule;
  type.Required("selfGO", &Capsule::selfGO)
      .Required("QuestName", &Capsule::QuestName)
      .Required("TaskDescription", &Capsule::TaskDescription)
      .Field("QuestNameID", &Capsule::QuestNameID)
      .Field("TaskDescriptionID", &Capsule::TaskDescriptionID)
      .Field("dialSheet", &Capsule::dialSheet)
      .Required("fontSettings", &Capsule::fontSettings)
      .Action("Enable", &Capsule::Enable)
      .Action("Disable", &Capsule::Disable);
}
ENGINE_COMPONENT(UI_Pause_TaskCapsule);

void UI_Pause_TaskCapsule::OnStart() {
  // Both sizes are read before the first RefreshText sets up the texts, so they are the sizes the
  // texts started with.
  nameDefaultSize_ = QuestName->fontSize;
  descriptionDefaultSize_ = TaskDescription->fontSize;
  RefreshText(GameManager::CurrentLanguage());
  GameManager::OnLanguageChanged.Add(this, &UI_Pause_TaskCapsule::RefreshText);
}

void UI_Pause_TaskCapsule::SetCapsule(std::string questName, std::string taskDescription, std::string attachedScene,
                                      engine::AssetPtr<staticDialSO> sheet) {
  QuestNameID = std::move(questName);
  TaskDescriptionID = std::move(taskDescription);
  AttachedScene = std::move(attachedScene);
  dialSheet = std::move(sheet);
  RefreshText(GameManager::CurrentLanguage());
}

void UI_Pause_TaskCapsule::RefreshText(languageEnum language) {
  const auto show = [&](engine::Text& text, float size, const std::string& id) {
    // Passing the stored size, not the text's current one, keeps size changes from adding up over
    // several language switches.
    fontSettings->SetupTextComponent(text, size, language);
    text.text = dialSheet->GetString(id, language);
  };
  // Tested before the sheet is used, so a capsule that has not been filled yet needs no sheet and
  // keeps its texts.
  if (QuestNameID.empty()) return;
  show(*QuestName, nameDefaultSize_, QuestNameID);
  if (!TaskDescriptionID.empty()) show(*TaskDescription, descriptionDefaultSize_, TaskDescriptionID);
}
