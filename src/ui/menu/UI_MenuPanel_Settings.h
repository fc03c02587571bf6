#pragma once

#include <vector>

#include "core/languageEnum.h"
#include "core/persistence/SavingParameters.h"
#include "ui/menu/UI_MenuPanel.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

class SceneSO;
class SFX_Object;
class UI_PauseMenu_Antialiasing;
class UI_PauseMenu_BoolButton;
class UI_PauseMenu_ResOptions;
class UI_PauseMenu_TextOptions;
class UI_PunchScale;
class UI_ScrollView;

/// Edits a working copy of the settings. Volumes are heard at once, but nothing is stored until it is applied.
class UI_MenuPanel_Settings : public UI_MenuPanel {
 public:
  static void Describe(engine::Type<UI_MenuPanel_Settings>& type);

  void OpenSettingsSession();
  /// Ends any preview of the volumes.
  void CloseSettingsSession();
  /// Takes the old values from the settings, and those of the display from how it really is.
  void RetrieveFromPersistence();
  void SyncButtonsToPreviousValues();

  bool CheckForChanges() const { return RowValues() != old_; }
  void CheckForModifications();
  void ShowApplyButton() { ApplyButton->SetActive(true); }
  void UpdateVolume_Music();
  void UpdateVolume_SFX();
  void UpdateLanguage() { CheckForModifications(); }

  void ApplySettings();
  void SaveSettings();
  /// These two leave the panel, for the one before and for the credits. They ask before they discard changes.
  void CheckForApply();
  void CheckForCredits();

  engine::Ref<UI_PauseMenu_Popup> popup;
  engine::Ref<engine::Slider> Slider_Music, Slider_SFX;
  engine::Ref<UI_PauseMenu_TextOptions> LanguageOptions;
  bool hasBeenModified = false;
  engine::Ref<engine::Object> ApplyButton;
  engine::Ref<engine::AudioSource> AS_SFX, AS_MUSIC;  ///< Samples that play when a volume moves.
  engine::Ref<UI_PunchScale> punch_MUSIC_left, punch_MUSIC_right, punch_SFX_left, punch_SFX_right;
  engine::Ref<UI_ScrollView> scrollView;
  engine::Ref<UI_PauseMenu_BoolButton> button_fullscreen, button_vsync, button_rumble, button_screenshake;
  engine::Ref<UI_PauseMenu_ResOptions> button_resolutions;
  engine::Ref<UI_PauseMenu_Antialiasing> button_antialiasing;
  std::vector<engine::Ref<engine::Object>> toDisableOnSwitch;
  engine::Ref<engine::Object> button_back;
  engine::AssetPtr<SceneSO> scene_credits;
  engine::AssetPtr<SFX_Object> SFX_OnApply;
  SavingParameters SaveParams_Settings;

 private:
  struct Values {
    friend bool operator==(const Values&, const Values&) = default;

    float volumeMusic = 1;
    float volumeSFX = 1;
    languageEnum language = languageEnum::SCH;
    bool screenshake = false;
    bool rumble = false;
    bool vsync = false;
    bool fullscreen = false;
    int antialiasing = 4;
    engine::Vec2i resolution{0};
  };

  void OnStart() override;
  void CustomPanelUpdate() override;
  Values RowValues() const;
  static void Store(const Values& values);
  void ChangeDisplayMode();
  engine::Sequence _WaitForWeirdChanges(bool accepted);
  void FinishApplying();
  void LeaveOnceSettled(engine::Callback<void()> leave);
  void GoToCredits();

  Values old_;
  float previewedMusic_ = 1;
  float previewedSFX_ = 1;
};
