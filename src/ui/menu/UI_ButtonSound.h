#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class SFX_Object;

/// The sounds of the button on its object.
class UI_ButtonSound : public engine::Component {
 public:
  /// Swallows the next selection sound of any button. Code sets it before it moves the selection.
  static inline bool selectIsMuted = false;

  static void Describe(engine::Type<UI_ButtonSound>& type);

  void OnSelected();
  void OnClicked();

  bool shouldPlayOnSelected = true;
  engine::AssetPtr<SFX_Object> SFX_OnSelected;
  bool shouldDisableNextSelect = false;
  bool shouldPlayOnClicked = true;
  engine::AssetPtr<SFX_Object> SFX_OnClicked;

 private:
  void OnCreate() override;
};

/// Pointing at the button on its object selects it, and the highlight goes when the selection does.
class HighlightFix : public engine::Component {
 private:
  void OnCreate() override;
};
