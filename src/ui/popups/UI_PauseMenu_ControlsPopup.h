#pragma once

#include <vector>

#include "ui/popups/Popup.h"

class SpriteMapper;

/// Shows the controls of the device that the first player holds, and leads to the assignment screen.
class UI_PauseMenu_ControlsPopup : public Popup {
 public:
  /// One picture, and the controllers that it stands for.
  struct ControllerWrapper {
    static void Describe(engine::Type<ControllerWrapper>& type);

    bool IsMatching(const engine::AssetPtr<SpriteMapper>& spriteMapper) const;

    engine::Ref<engine::Object> go;
    std::vector<engine::AssetPtr<SpriteMapper>> spriteMap;
  };

  static void Describe(engine::Type<UI_PauseMenu_ControlsPopup>& type);

  engine::Sequence _Launch();
  void Launch() { StartSequence(_Launch()); }
  void SubmitBack();
  void LaunchApplet() { StartSequence(_LaunchApplet_PC()); }
  void SWITCH_ConfigureControllers();
  void ShowControllerPicture();

  engine::Ref<engine::Object> buttonBack, button_configureControllers;
  std::vector<ControllerWrapper> controllers;

 private:
  void OnStart() override;
  void OnControllerChanged(int PlayerID);
  engine::Sequence _LaunchApplet_PC();

  bool isActive = false;
  bool hasPushedBack = false;
};
