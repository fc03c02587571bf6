/*
 * Drives the rows of a settings screen. UI_OptionRow turns left, right or a press into onPrevious
 * and onNext; the language, resolution and antialiasing pickers have a step method that moves an
 * index, wraps it, redraws the text and raises OnValueChanged. Setting a picker through
 * SelectOption or one of the Force methods redraws it without that signal, so filling in stored
 * values isn't mistaken for a player's change. The text and gauge components draw once on start if
 * they have a slider, then follow it.
 */
#include "ui/menu/SettingsRows.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "progress/dialogue/staticDialSO.h"
#include "ui/menu/UI_MenuPanel_Settings.h"
#include "ui/text/AutoText_UI.h"
#include "ui/text/FontSettingsSO.h"
#include "ui/widgets/Decorations.h"

using engine::Vec2i;

namespace {

/// Past either end comes the other.
int Wrapped(int index, size_t count) {
  // Overshoot isn't carried over: with 3 options, -1 gives 2, while 3 and 4 both give 0.
  const int last = static_cast<int>(count) - 1;
  return index < 0 ? last : index > last ? 0 : index;
}

}  // namespace

void UI_OptionRow::Describe(engine::Type<UI_OptionRow>& type) {
  type.Base<Selectable>()
      .Field("onPrevious", &UI_OptionRow::onPrevious)
      .Field("onNext", &UI_OptionRow::onNext)
      .Field("previousArrow", &UI_OptionRow::previousArrow)
      .Field("nextArrow", &UI_OptionRow::nextArrow)
      .Action("Previous", &UI_OptionRow::Previous)
      .Action("Next", &UI_OptionRow::Next);
}
ENGINE_COMPONENT(UI_OptionRow);

void UI_OptionRow::Step(engine::Signal<>& change, engine::Ref<UI_PunchScale> arrow) {
  change.Raise();
  // The arrows are optional, so a row without them still steps.
  if (arrow) arrow->Punch();
}

bool UI_OptionRow::OnMove(Vec2i direction) {
  // A purely vertical move changes nothing and returns false.
  if (direction.x != 0) direction.x < 0 ? Previous() : Next();
  return direction.x != 0;
}

void UI_PauseMenu_BoolButton::Describe(engine::Type<UI_PauseMenu_BoolButton>& type) {
  using Row = UI_PauseMenu_BoolButton;
  type.Required("settingsPanel", &Row::settingsPanel)
      .Required("autoText", &Row::autoText)
      .Action("SwitchOption", &Row::SwitchOption);
}
ENGINE_COMPONENT(UI_PauseMenu_BoolButton);

void UI_PauseMenu_BoolButton::SetOption(bool option, bool withCheck) {
  currentChoice = option;
  SetText();
  // The check comes last, so that the panel finds the new choice already in place. Passing false
  // sets the row without it.
  if (withCheck) settingsPanel->CheckForModifications();
}

void UI_PauseMenu_BoolButton::SetText() { autoText->SetTextID(currentChoice ? "yes" : "no"); }

void UI_PauseMenu_TextOptions::TextOption::Describe(engine::Type<TextOption>& type) {
  type.Required("NameID", &TextOption::NameID).Required("language", &TextOption::language);
}

void UI_PauseMenu_TextOptions::Describe(engine::Type<UI_PauseMenu_TextOptions>& type) {
  using Row = UI_PauseMenu_TextOptions;
  type.Required("fontSettings", &Row::fontSettings)
      .Required("DialSheet", &Row::DialSheet)
      .Required("Options", &Row::Options)
      .Required("textComp", &Row::textComp)
      .Field("OnValueChanged", &Row::OnValueChanged)
      .Action("ChangeValue", &Row::ChangeValue);
}
ENGINE_COMPONENT(UI_PauseMenu_TextOptions);

void UI_PauseMenu_TextOptions::OnStart() {
  // Show passes this same base size for every language, so the size used for one never becomes the
  // base for the next.
  defaultSize_ = textComp->fontSize;
  SetNames();
}

void UI_PauseMenu_TextOptions::SetNames() {
  // Show prints RealName as it stands, so it is blank until this has run.
  for (TextOption& option : Options) option.RealName = DialSheet->GetString(option.NameID, option.language);
}

void UI_PauseMenu_TextOptions::ChangeValue(int howMuch) {
  Show(Wrapped(CurrentlySelected + howMuch, Options.size()));
  OnValueChanged.Raise();
}

void UI_PauseMenu_TextOptions::ForceCurrentlySelected(languageEnum ID) {
  const auto option = std::ranges::find(Options, ID, &TextOption::language);
  if (option != Options.end()) Show(static_cast<int>(option - Options.begin()));
}

void UI_PauseMenu_TextOptions::Show(int index) {
  // The index goes first, because GetCurrentOptionID reads it to choose the language for the font
  // set-up.
  CurrentlySelected = index;
  fontSettings->SetupTextComponent(*textComp, defaultSize_, GetCurrentOptionID());
  textComp->text = Options[index].RealName;
}

void UI_PauseMenu_ResOptions::Describe(engine::Type<UI_PauseMenu_ResOptions>& type) {
  using Row = UI_PauseMenu_ResOptions;
  type.Required("textComp", &Row::textComp)
      .Field("OnValueChanged", &Row::OnValueChanged)
      .Action("ChangeValue", &Row::ChangeValue);
}
ENGINE_COMPONENT(UI_PauseMenu_ResOptions);

void UI_PauseMenu_ResOptions::PopulateList() {
  // `currentIndex` keeps its old value here, so a selection should follow: GetCurrentOption throws
  // if the new list is too short for it.
  options.clear();
  for (const Vec2i resolution : engine::Window::Get().Resolutions()) {
    // Of equal sizes the first is kept, and the order stays the one in which the window lists
    // them.
    if (std::ranges::count(options, resolution) == 0) options.push_back(resolution);
  }
}

void UI_PauseMenu_ResOptions::SelectCurrentScreenResolution() {
  const engine::Window& window = engine::Window::Get();
  // With the window's size surely in the list, the search below can't end past the last option.
  Include(window.size());
  SelectOption(static_cast<int>(std::ranges::find(options, window.size()) - options.begin()));
}

void UI_PauseMenu_ResOptions::Include(Vec2i resolution) {
  if (std::ranges::count(options, resolution) > 0) return;
  // Counts on a list that ascends by area: 1600x900 (1,440,000) goes between 1280x720 (921,600)
  // and 1920x1080 (2,073,600). A size larger than all the others is added at the end.
  const auto noSmaller = [&](Vec2i option) { return option.x * option.y >= resolution.x * resolution.y; };
  options.insert(std::ranges::find_if(options, noSmaller), resolution);
}

void UI_PauseMenu_ResOptions::ChangeValue(int howMuch) {
  SelectOption(Wrapped(currentIndex + howMuch, options.size()));
  OnValueChanged.Raise();
}

void UI_PauseMenu_ResOptions::SelectOption(int index) {
  currentIndex = index;
  SetText(index);
}

void UI_PauseMenu_ResOptions::SetText(Vec2i resolution) {
  textComp->text = fmt::format("{0}x{1}", resolution.x, resolution.y);
}

void UI_PauseMenu_Antialiasing::Describe(engine::Type<UI_PauseMenu_Antialiasing>& type) {
  using Row = UI_PauseMenu_Antialiasing;
  type.Required("text", &Row::text)
      .Field("OnValueChanged", &Row::OnValueChanged)
      .Action("OnSelectionChanged", &Row::OnSelectionChanged);
}
ENGINE_COMPONENT(UI_PauseMenu_Antialiasing);

void UI_PauseMenu_Antialiasing::OnSelectionChanged(int dir) {
  // Goes round through 0, 2 and 4: one step on from 4 shows 0, one step back from 0 shows 4.
  currentIndex = Wrapped(currentIndex + dir, choices.size());
  RefreshValue(true);
}

void UI_PauseMenu_Antialiasing::RefreshValue(bool shouldRefresh) {
  text->text = std::to_string(GetCurrentOption());
  if (shouldRefresh) OnValueChanged.Raise();
}

void UI_PauseMenu_Antialiasing::ForceOption(int antialiasing) {
  // The search leaves out the last choice, so finding nothing already yields that choice's index.
  // 8 matches neither 0 nor 2 and gives index 2, which is 4; looking for 4 itself ends the same
  // way.
  currentIndex = static_cast<int>(std::find(choices.begin(), choices.end() - 1, antialiasing) - choices.begin());
  RefreshValue(false);
}

void UI_SetTextFromSlider::Describe(engine::Type<UI_SetTextFromSlider>& type) {
  type.Required("textComp", &UI_SetTextFromSlider::textComp)
      .Field("slider", &UI_SetTextFromSlider::slider)
      .Action("SetText", &UI_SetTextFromSlider::SetText)
      .Action("SetTextDividedByTen", &UI_SetTextFromSlider::SetTextDividedByTen);
}
ENGINE_COMPONENT(UI_SetTextFromSlider);

void UI_SetTextFromSlider::OnStart() {
  // Without a slider of its own, the text changes only when one of the two actions is called with
  // one.
  if (!slider) return;
  SetText(slider);
  slider->onValueChanged.Add(this, &UI_SetTextFromSlider::OnSliderMoved);
}

void UI_SetTextFromSlider::SetText(engine::Ref<engine::Slider> slider) {
  textComp->text = fmt::format("{}", slider->value());
}

void UI_SetTextFromSlider::SetTextDividedByTen(engine::Ref<engine::Slider> slider) {
  // Rounds down to a whole number before dividing by 100, so 57.9 prints as 0.57 and not 0.58.
  textComp->text = fmt::format("{:.2f}", std::floor(slider->value()) / 100);
}

void UI_VolumeSystem::Describe(engine::Type<UI_VolumeSystem>& type) {
  using Gauge = UI_VolumeSystem;
  type.Field("Color_Selected_Active", &Gauge::Color_Selected_Active)
      .Field("Color_Selected_Inactive", &Gauge::Color_Selected_Inactive)
      .Field("Color_Unselected_Active", &Gauge::Color_Unselected_Active)
      .Field("Color_Unselected_Inactive", &Gauge::Color_Unselected_Inactive)
      .Required("LittleSquares", &Gauge::LittleSquares)
      .Field("CurrentValue", &Gauge::CurrentValue)
      .Field("slider", &Gauge::slider)
      .Action("Add", &Gauge::Add)
      .Action("SetActive", &Gauge::SetActive)
      .Action("SetInactive", &Gauge::SetInactive);
}
ENGINE_COMPONENT(UI_VolumeSystem);

void UI_VolumeSystem::OnStart() {
  if (slider) {
    OnSliderMoved(slider->value());
    slider->onValueChanged.Add(this, &UI_VolumeSystem::OnSliderMoved);
  }
  // A gauge without a slider still has to show the CurrentValue it was set up with.
  Paint();
}

void UI_VolumeSystem::OnSliderMoved(float value) {
  // Turns the slider's own range into 0 to 1: on a slider from 0 to 10, 7 becomes 0.7.
  SetValue(engine::InverseLerp(slider->minValue, slider->maxValue, value));
}

void UI_VolumeSystem::Add() {
  // With no squares, the share of one square below would be a division by zero.
  if (LittleSquares.empty()) return;
  // With 10 squares, 0.5 becomes 0.6 and the sixth one lights up. A full gauge stays full, since
  // SetValue clamps to 1.
  SetValue(CurrentValue + 1 / static_cast<float>(LittleSquares.size()));
}

void UI_VolumeSystem::SetValue(float value) {
  CurrentValue = engine::Clamp01(value);
  Paint();
}

int UI_VolumeSystem::LitCount() const {
  // Goes to the nearest whole square: of 10, a value of 0.74 lights 7 and 0.76 lights 8.
  return engine::RoundToInt(CurrentValue * static_cast<float>(LittleSquares.size()));
}

void UI_VolumeSystem::SetRowActive(bool active) {
  rowActive_ = active;
  Paint();
}

void UI_VolumeSystem::Paint() {
  // Recolours the whole gauge each time, because a change of the row's state affects lit and unlit
  // squares alike.
  const int lit = LitCount();
  for (int i = 0; i < std::ssize(LittleSquares); ++i) {
    const bool selected = i < lit;
    LittleSquares[i]->color = selected ? (rowActive_ ? Color_Selected_Active : Color_Selected_Inactive)
                                       : (rowActive_ ? Color_Unselected_Active : Color_Unselected_Inactive);
  }
}
