/*
 * Plays a button's sounds for selection and clicks, and lets the pointer select what it hovers
 * over. The static `selectIsMuted` is shared by the buttons: one that plays its selection sound
 * can silence the next selection, whichever button that falls on.
 */
#include "ui/menu/UI_ButtonSound.h"

#include "core/GameManager.h"
#include "engine/canvas/Selectable.h"
#include "engine/content/Type.h"
#include "services/sound/SoundSystem.h"

namespace {

void UnmuteButtons() { UI_ButtonSound::selectIsMuted = false; }
ENGINE_AT_STARTUP(UnmuteButtons);

}  // namespace

void UI_ButtonSound::Describe(engine::Type<UI_ButtonSound>& type) {
  type.Field("shouldPlayOnSelected", &UI_ButtonSound::shouldPlayOnSelected)
      .Field("SFX_OnSelected", &UI_ButtonSound::SFX_OnSelected)
      .Field("shouldDisableNextSelect", &UI_ButtonSound::shouldDisableNextSelect)
      .Field("shouldPlayOnClicked", &UI_ButtonSound::shouldPlayOnClicked)
      .Field("SFX_OnClicked", &UI_ButtonSound::SFX_OnClicked)
      .Action("OnClicked", &UI_ButtonSound::OnClicked);
}
ENGINE_COMPONENT(UI_ButtonSound);

void UI_ButtonSound::OnCreate() {
  object().Require<engine::Selectable>().onSelect.Add(this, &UI_ButtonSound::OnSelected);
  // Something selectable that isn't a button gets the selection sound alone.
  if (auto* button = object().Get<engine::Button>()) button->onClick.Add(this, &UI_ButtonSound::OnClicked);
}

void UI_ButtonSound::OnSelected() {
  // The exchange comes first, so a muted turn is used up even by a button that plays nothing on
  // selection.
  if (std::exchange(selectIsMuted, false) || !shouldPlayOnSelected) return;
  GameManager::SoundSystem->PlayUI_SFX(SFX_OnSelected);
  selectIsMuted = shouldDisableNextSelect;
}

void UI_ButtonSound::OnClicked() {
  if (shouldPlayOnClicked) GameManager::SoundSystem->PlayUI_SFX(SFX_OnClicked);
}

ENGINE_COMPONENT(HighlightFix);

void HighlightFix::OnCreate() {
  auto& selectable = object().Require<engine::Selectable>();
  selectable.onPointerEnter.Add(&selectable, &engine::Selectable::Select);
  // Clearing the hover on deselection keeps a button under a resting pointer from staying
  // highlighted beside the newly selected one.
  selectable.onDeselect.Add(&selectable, &engine::Selectable::ClearHover);
}
