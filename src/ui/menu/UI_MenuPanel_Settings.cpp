/*
 * Lets the player edit sound, language, display and comfort settings, and compares the rows with
 * `old_`, a snapshot of the values in force. Opening a session takes the snapshot and fills the
 * rows; each change then compares the two and shows or hides the apply button. Applying writes the
 * rows to `Settings`, then to the window, then saves, and takes a new snapshot. A new resolution
 * or full screen mode may reach the window late, so that path finishes in a sequence. Leaving with
 * changes pending asks first.
 */
#include "ui/menu/UI_MenuPanel_Settings.h"

#include "core/GameManager.h"
#include "core/PauseManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/Settings.h"
#include "core/persistence/SlotManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "services/input/InputWorld.h"
#include "services/sound/SoundSystem.h"
#include "ui/layout/UI_ScrollView.h"
#include "ui/menu/SettingsRows.h"
#include "ui/menu/UI_ButtonSound.h"
#include "ui/menu/UI_PauseMenu.h"
#include "ui/popups/UI_PauseMenu_Popup.h"
#include "ui/widgets/Decorations.h"

using engine::Vec2i;
using engine::Window;
using Panel = UI_MenuPanel_Settings;

namespace {

// Seconds on the unscaled clock, so they pass during a pause too.
constexpr float displayChangeTimeout = 5;

Vec2i StoredResolution() { return {Settings::S().resolution.x, Settings::S().resolution.y}; }

bool DisplayMatchesSettings() {
  return Window::Get().fullScreen() == Settings::S().isFullscreen && Window::Get().size() == StoredResolution();
}

void StoreDisplayMode(Vec2i resolution, bool fullScreen) {
  Settings::S().resolution.x = resolution.x;
  Settings::S().resolution.y = resolution.y;
  Settings::S().isFullscreen = fullScreen;
}

/// Takes the slider's value as the previewed one and punches the arrow on that side. False if it hasn't moved.
bool FollowSlider(const engine::Slider& slider, float& previewed, UI_PunchScale& left, UI_PunchScale& right) {
  // From 0.5 to 0.6 this punches the right arrow and keeps 0.6. A second call at 0.6 returns
  // false, so the callers play their sample once per move.
  if (slider.value() == previewed) return false;
  (slider.value() < previewed ? left : right).Punch();
  previewed = slider.value();
  return true;
}

}  // namespace

void Panel::Describe(engine::Type<Panel>& type) {
  type.Base<UI_MenuPanel>()
      .Required("popup", &Panel::popup)
      .Required("Slider_Music", &Panel::Slider_Music)
      .Required("Slider_SFX", &Panel::Slider_SFX)
      .Required("LanguageOptions", &Panel::LanguageOptions)
      .Required("ApplyButton", &Panel::ApplyButton)
      .Required("AS_SFX", &Panel::AS_SFX)
      .Required("AS_MUSIC", &Panel::AS_MUSIC)
      .Required("punch_MUSIC_left", &Panel::punch_MUSIC_left)
      .Required("punch_MUSIC_right", &Panel::punch_MUSIC_right)
      .Required("punch_SFX_left", &Panel::punch_SFX_left)
      .Required("punch_SFX_right", &Panel::punch_SFX_right)
      .Field("scrollView", &Panel::scrollView)
      .Required("button_fullscreen", &Panel::button_fullscreen)
      .Required("button_vsync", &Panel::button_vsync)
      .Required("button_rumble", &Panel::button_rumble)
      .Required("button_screenshake", &Panel::button_screenshake)
      .Required("button_resolutions", &Panel::button_resolutions)
      .Required("button_antialiasing", &Panel::button_antialiasing)
      .Field("toDisableOnSwitch", &Panel::toDisableOnSwitch)
      .Required("button_back", &Panel::button_back)
      .Required("scene_credits", &Panel::scene_credits)
      .Field("SFX_OnApply", &Panel::SFX_OnApply)
      .Required("SaveParams_Settings", &Panel::SaveParams_Settings);
  type.Action("OpenSettingsSession", &Panel::OpenSettingsSession)
      .Action("CloseSettingsSession", &Panel::CloseSettingsSession)
      .Action("CheckForModifications", &Panel::CheckForModifications)
      .Action("ShowApplyButton", &Panel::ShowApplyButton)
      .Action("UpdateVolume_Music", &Panel::UpdateVolume_Music)
      .Action("UpdateVolume_SFX", &Panel::UpdateVolume_SFX)
      .Action("UpdateLanguage", &Panel::UpdateLanguage)
      .Action("ApplySettings", &Panel::ApplySettings)
      .Action("CheckForApply", &Panel::CheckForApply)
      .Action("CheckForCredits", &Panel::CheckForCredits);
}
ENGINE_COMPONENT(UI_MenuPanel_Settings);

void Panel::OnStart() {
  if (GameManager::CurrentPlatform() != GameManager::RuntimePlatform::Switch) return;
  for (const auto& row : toDisableOnSwitch) row->SetActive(false);
}

void Panel::CustomPanelUpdate() {
  // The shortcut works only while there are changes to apply, and not while the panel is locked.
  if (interactable() && hasBeenModified && engine::Input::player(0).GetButtonDown(InputWorld::UI_Apply))
    ApplySettings();
}

void Panel::OpenSettingsSession() {
  button_resolutions->PopulateList();
  // The resolution row must stand on the current resolution before `RetrieveFromPersistence`,
  // which stores whatever that row holds.
  button_resolutions->SelectCurrentScreenResolution();
  RetrieveFromPersistence();
  SyncButtonsToPreviousValues();
  CheckForModifications();
}

void Panel::CloseSettingsSession() {
  hasBeenModified = false;
  // Previews change only the sound system, so the volumes in `Settings` are still the applied ones
  // and undo them.
  GameManager::SoundSystem->SetSFXVolume(Settings::S().Volume_SFX, 0);
  GameManager::SoundSystem->SetMusic_FullVolume(Settings::S().Volume_Music, 0);
}

void Panel::RetrieveFromPersistence() {
  Settings& settings = Settings::S();
  const Window& window = Window::Get();
  // This overwrites the settings with what the window really does. Otherwise a mode changed
  // outside this panel would make the rows start from stale values.
  StoreDisplayMode(button_resolutions->GetCurrentOption(), window.fullScreen());
  settings.allowVsync = window.verticalSync();
  settings.antialiasing = window.antialiasing;
  old_ = {.volumeMusic = settings.Volume_Music,
          .volumeSFX = settings.Volume_SFX,
          .language = settings.Language(),
          .screenshake = settings.allowScreenshake,
          .rumble = settings.allowRumble,
          .vsync = settings.allowVsync,
          .fullscreen = settings.isFullscreen,
          .antialiasing = settings.antialiasing,
          .resolution = StoredResolution()};
  // The previewed volumes start level with the snapshot, so `FollowSlider` sees no move until a
  // slider leaves it.
  previewedMusic_ = old_.volumeMusic;
  previewedSFX_ = old_.volumeSFX;
}

void Panel::SyncButtonsToPreviousValues() {
  LanguageOptions->ForceCurrentlySelected(old_.language);
  button_screenshake->SetOption(old_.screenshake, false);
  button_rumble->SetOption(old_.rumble, false);
  // Previewed first, so that moving the sliders plays no sample.
  Slider_Music->SetValue(previewedMusic_ = old_.volumeMusic);
  Slider_SFX->SetValue(previewedSFX_ = old_.volumeSFX);
  button_vsync->SetOption(old_.vsync, false);
  button_fullscreen->SetOption(old_.fullscreen, false);
  button_resolutions->SelectCurrentScreenResolution();
  button_antialiasing->ForceOption(old_.antialiasing);
}

// Only reads the rows. The result is compared with `old_` field by field, so a row that is put
// back to its old value no longer counts as a change.
Panel::Values Panel::RowValues() const {
  return {.volumeMusic = Slider_Music->value(),
          .volumeSFX = Slider_SFX->value(),
          .language = LanguageOptions->GetCurrentOptionID(),
          .screenshake = button_screenshake->currentChoice,
          .rumble = button_rumble->currentChoice,
          .vsync = button_vsync->currentChoice,
          .fullscreen = button_fullscreen->currentChoice,
          .antialiasing = button_antialiasing->GetCurrentOption(),
          .resolution = button_resolutions->GetCurrentOption()};
}

void Panel::CheckForModifications() {
  hasBeenModified = CheckForChanges();
  ApplyButton->SetActive(hasBeenModified);
}

void Panel::UpdateVolume_Music() {
  if (!FollowSlider(*Slider_Music, previewedMusic_, *punch_MUSIC_left, *punch_MUSIC_right)) return;
  GameManager::SoundSystem->SetMusic_FullVolume(previewedMusic_, 0);
  AS_MUSIC->Play();
  CheckForModifications();
}

void Panel::UpdateVolume_SFX() {
  if (!FollowSlider(*Slider_SFX, previewedSFX_, *punch_SFX_left, *punch_SFX_right)) return;
  GameManager::SoundSystem->SetSFXVolume(previewedSFX_, 0);
  AS_SFX->Play();
  CheckForModifications();
}

// Changes `Settings` in memory only: the window and the save are the caller's job. The language
// goes through `GameManager` instead of being assigned here.
void Panel::Store(const Values& values) {
  Settings& settings = Settings::S();
  settings.Volume_Music = values.volumeMusic;
  settings.Volume_SFX = values.volumeSFX;
  GameManager::SwitchLanguage(values.language);
  settings.allowRumble = values.rumble;
  settings.allowScreenshake = values.screenshake;
  settings.allowVsync = values.vsync;
  settings.antialiasing = values.antialiasing;
  StoreDisplayMode(values.resolution, values.fullscreen);
}

void Panel::ApplySettings() {
  Store(RowValues());
  // Must come before `FinishApplying`, which reads vertical sync and antialiasing back from the
  // window and would otherwise restore the old ones.
  UI_PauseMenu::ApplySettingsFromPersistence();
  // A changed display mode unlocks the panel a frame before its rows are refreshed. With the flag
  // cleared, the apply shortcut can't start a second change then, unless a row has moved again.
  hasBeenModified = false;
  // Resolution and full screen take the slow path, which saves, refreshes the rows and plays the
  // sound by itself.
  if (!DisplayMatchesSettings()) return ChangeDisplayMode();
  SaveSettings();
  FinishApplying();
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnApply);
}

void Panel::SaveSettings() { SlotManager::S->Save(SaveParams_Settings, true); }

void Panel::ChangeDisplayMode() {
  Window& window = Window::Get();
  const bool accepted = window.SetMode(StoredResolution(), Settings::S().isFullscreen);
  // After a refusal the settings take the mode the window still has. They then match at once, so
  // the sequence doesn't wait for the timeout.
  if (!accepted) StoreDisplayMode(window.size(), window.fullScreen());
  SaveSettings();
  // `accepted` goes along because a refused mode also ends up matching, and must not sound like a
  // success.
  StartSequence(_WaitForWeirdChanges(accepted));
}

engine::Sequence Panel::_WaitForWeirdChanges(bool accepted) {
  ApplyButton->SetActive(false);
  SetInteractable(false);
  co_await engine::NextFrame;
  co_await engine::NextFrame;
  const float deadline = engine::Time::unscaledNow() + displayChangeTimeout;
  // The window may take up the mode some frames after it accepted it. The deadline keeps the panel
  // from staying locked if that never happens.
  co_await engine::WaitUntil(
      [deadline] { return DisplayMatchesSettings() || engine::Time::unscaledNow() >= deadline; });
  // Checked afresh, since the wait ends in the same way for a match and for the timeout.
  const bool arrived = DisplayMatchesSettings();
  // The window may have a new size, so the scroll view is sent to its last target again. Either
  // may be absent.
  if (scrollView && scrollView->lastTarget) scrollView->TargetChange(scrollView->lastTarget);
  SetInteractable(true);
  co_await engine::NextFrame;

  UI_PauseMenu::ApplySettingsFromPersistence();
  // The list is rebuilt and set to the current resolution first, because `FinishApplying` stores
  // the one this row holds.
  button_resolutions->PopulateList();
  button_resolutions->SelectCurrentScreenResolution();
  FinishApplying();
  // The save made before the wait holds the requested mode. If 1920 by 1080 was asked for and the
  // window stayed at 1280 by 720, the settings now hold the latter, and this second save replaces
  // the first.
  if (!arrived) SaveSettings();
  if (accepted && arrived) GameManager::SoundSystem->PlayUI_SFX(SFX_OnApply);
}

void Panel::FinishApplying() {
  // The applied values become the new snapshot, so `CheckForChanges` is false again.
  RetrieveFromPersistence();
  SyncButtonsToPreviousValues();
  UI_ButtonSound::selectIsMuted = true;
  // The selection moves on before the apply button is hidden, so it isn't left on an inactive
  // object.
  if (engine::Selection::current() == ApplyButton.get()) engine::Selection::Select(button_back.get());
  ApplyButton->SetActive(false);
}

void Panel::CheckForApply() {
  LeaveOnceSettled([this] { manager->SwitchToPanelFromBack(this); });
}

void Panel::CheckForCredits() {
  LeaveOnceSettled([this] { GoToCredits(); });
}

void Panel::LeaveOnceSettled(engine::Callback<void()> leave) {
  // Compares the rows now instead of trusting `hasBeenModified`. Without changes it leaves at once
  // and no popup opens.
  if (!CheckForChanges()) return leave();
  // `leave` is captured by copy because the sequence goes on after this method has returned.
  StartSequence(_Confirm(popup, "warning_didntApply", [this, leave] {
    engine::Selection::Select(nullptr);
    // Puts back the rows but not the volumes being heard: the previewed values move first, so the
    // sliders trigger nothing. `CloseSettingsSession` restores the sound.
    SyncButtonsToPreviousValues();
    leave();
  }));
}

void Panel::GoToCredits() {
  CloseSettingsSession();
  // The transition runs on the game's clock.
  if (GameManager::isPausing) PauseManager::S->Unpause();
  // If the transition reports false, the panel opens again. A yes in `_Confirm` leaves it locked,
  // so nothing else would unlock it.
  SetInteractable(
      !TransitionModule::S->SceneTransition_Smooth(scene_credits, true, TransitionType::PRETTY_LITTLE_CIRCLES));
}
