#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/languageEnum.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Asset.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AutoText_UI;
class FontSettingsSO;
class staticDialSO;
class UI_MenuPanel_Settings;
class UI_PunchScale;

/// A row whose value left and right step through, punching the arrow on that side. Pressing it steps on.
class UI_OptionRow : public engine::Selectable {
 public:
  static void Describe(engine::Type<UI_OptionRow>& type);

  void Previous() { Step(onPrevious, previousArrow); }
  void Next() { Step(onNext, nextArrow); }

  engine::Signal<> onPrevious, onNext;
  engine::Ref<UI_PunchScale> previousArrow, nextArrow;

 private:
  void OnSubmit() override { Next(); }
  bool OnMove(engine::Vec2i direction) override;
  static void Step(engine::Signal<>& change, engine::Ref<UI_PunchScale> arrow);
};

/// A setting that is yes or no.
class UI_PauseMenu_BoolButton : public engine::Component {
 public:
  static void Describe(engine::Type<UI_PauseMenu_BoolButton>& type);

  void SwitchOption() { SetOption(!currentChoice, true); }
  void SetOption(bool option, bool withCheck);
  void SetText();

  engine::Ref<UI_MenuPanel_Settings> settingsPanel;
  engine::Ref<AutoText_UI> autoText;
  bool currentChoice = false;
};

/// The choice of language. Each is named in itself.
class UI_PauseMenu_TextOptions : public engine::Component {
 public:
  struct TextOption {
    static void Describe(engine::Type<TextOption>& type);

    std::string NameID;
    languageEnum language = languageEnum::SCH;
    std::string RealName;
  };

  static void Describe(engine::Type<UI_PauseMenu_TextOptions>& type);

  void SetNames();
  void ChangeValue(int howMuch);
  languageEnum GetCurrentOptionID() const { return Options.at(CurrentlySelected).language; }
  /// Tells nobody. A language that isn't an option changes nothing.
  void ForceCurrentlySelected(languageEnum ID);

  engine::AssetPtr<FontSettingsSO> fontSettings;
  engine::AssetPtr<staticDialSO> DialSheet;
  std::vector<TextOption> Options;
  int CurrentlySelected = 0;
  engine::Ref<engine::Text> textComp;
  engine::Signal<> OnValueChanged;

 private:
  void OnStart() override;
  void Show(int index);

  float defaultSize_ = 36;
};

class UI_PauseMenu_ResOptions : public engine::Component {
 public:
  static void Describe(engine::Type<UI_PauseMenu_ResOptions>& type);

  void PopulateList();
  /// Adds the window's size to the list, by area, if it is missing. The desktop's is always there.
  void SelectCurrentScreenResolution();
  void ChangeValue(int howMuch);
  void SelectOption(int index);
  void SetText(int index) { SetText(options.at(index)); }
  void SetText(engine::Vec2i resolution);
  engine::Vec2i GetCurrentOption() const { return options.at(currentIndex); }

  std::vector<engine::Vec2i> options;
  int currentIndex = 0;
  engine::Ref<engine::Text> textComp;
  engine::Signal<> OnValueChanged;

 private:
  void Include(engine::Vec2i resolution);
};

class UI_PauseMenu_Antialiasing : public engine::Component {
 public:
  static constexpr std::array choices{0, 2, 4};

  static void Describe(engine::Type<UI_PauseMenu_Antialiasing>& type);

  void OnSelectionChanged(int dir);
  void RefreshValue(bool shouldRefresh);
  /// A level that isn't a choice shows as the highest.
  void ForceOption(int antialiasing);
  int GetCurrentOption() const { return choices.at(currentIndex); }

  engine::Ref<engine::Text> text;
  int currentIndex = 0;
  engine::Signal<> OnValueChanged;
};

/// Prints a slider's value. Given `slider`, it follows that one by itself.
class UI_SetTextFromSlider : public engine::Component {
 public:
  static void Describe(engine::Type<UI_SetTextFromSlider>& type);

  void SetText(engine::Ref<engine::Slider> slider);
  /// 57 shows as 0.57.
  void SetTextDividedByTen(engine::Ref<engine::Slider> slider);

  engine::Ref<engine::Text> textComp;
  engine::Ref<engine::Slider> slider;

 private:
  void OnStart() override;
  void OnSliderMoved(float /*value*/) { SetText(slider); }
};

/// A gauge of little squares, lit up to its value. Given `slider`, it shows that one's value. The squares within the
/// value take the "selected" colours, the others the "unselected" ones; each pair has one for while the gauge's row is
/// the active one.
class UI_VolumeSystem : public engine::Component {
 public:
  static void Describe(engine::Type<UI_VolumeSystem>& type);

  /// Lights one more square.
  void Add();
  /// From 0, no square lit, to 1, all of them.
  void SetValue(float value);
  void SetActive() { SetRowActive(true); }
  void SetInactive() { SetRowActive(false); }
  /// How many squares are lit.
  int LitCount() const;

  engine::Color Color_Selected_Active, Color_Selected_Inactive, Color_Unselected_Active, Color_Unselected_Inactive;
  std::vector<engine::Ref<engine::Image>> LittleSquares;
  float CurrentValue = 0.5f;
  engine::Ref<engine::Slider> slider;

 private:
  void OnStart() override;
  void OnSliderMoved(float value);
  void SetRowActive(bool active);
  void Paint();

  bool rowActive_ = false;
};
