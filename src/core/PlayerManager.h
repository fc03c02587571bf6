#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/PlayMode.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/Component.h"
#include "services/input/InputStruct.h"
#include "services/input/RumbleInstance.h"

class SWITCH_AppletManager;
class SpriteMapper;
class SpriteMapper_Joystick;
class SpriteMapper_Keyboard;
class WaitForInput;
namespace Bobolulu::Rumble {
class RumbleManager;
}

/// The two input players, 0 for Bobo and 1 for Lulu: their controllers, glyphs and rumble. It lasts for the run.
class PlayerManager : public engine::Component {
 public:
  class PlayerClass {
   public:
    using SpritePtr = engine::AssetPtr<engine::Sprite>;

    static void Describe(engine::Type<PlayerClass>& type);

    engine::InputPlayer& player() const;
    /// Also true without an active controller.
    bool isJoystick() const { return !ActiveController || ActiveController->isJoystick(); }
    bool isKeyboard() const { return ActiveController && ActiveController->isKeyboard(); }
    engine::ControllerType CurrentControllerType() const;
    bool IsSwitchController() const;
    bool IsSwitch() const { return false; }

    void ForceActiveController();
    void RefreshActiveControllerInfo(engine::Controller* controller);
    void ClearAllControllers();
    void ClearAllJoysticks();

    /// The action's glyph on the device last used; else the picture of its touch button.
    SpritePtr GetInputSprite(InputWorld input) const;
    SpritePtr GetInputSprite(int input) const;
    /// Null without an active controller or a binding.
    SpritePtr GetInputSprite(engine::ActionId input, engine::Pole pole) const;
    SpritePtr GetInputSprite(InputStruct input) const { return GetInputSprite(input.Input, input.Pole); }
    /// The glyph as a tag for rich text; empty without an active controller or a binding.
    std::string GetCode(engine::ActionId input) const;
    std::string GetCode(engine::ActionId input, engine::Pole pole) const;
    std::string GetCode(InputStruct input) const { return GetCode(input.Input, input.Pole); }

    void Vibrate_OneShot(const engine::AssetPtr<RumbleAsset>& rumbleParam, float duration);
    /// Never null: where nothing can vibrate it gives an idle request, which can be stopped like any other.
    std::shared_ptr<Bobolulu::Rumble::RumbleInstance> Vibrate_Loop(const engine::AssetPtr<RumbleAsset>& rumbleParam);
    void StopVibrate();

    int ID = 0;
    engine::Color playerColor;  ///< For controllers with a light bar.
    std::string ControllerName = "NONE";
    engine::Controller* ActiveController = nullptr;
    engine::Controller* ActiveJoystick = nullptr;
    int lastControllerID = 0;
    engine::AssetPtr<SpriteMapper> spriteMap;
    bool SupportVibration = false;
    engine::Ref<Bobolulu::Rumble::RumbleManager> rumbleManager;
    bool EnableDebug = false;

   private:
    const engine::InputBinding* FindBinding(engine::ActionId input, engine::Pole pole) const;
    SpritePtr GetDeviceSprite(engine::ActionId input) const;
    engine::AssetPtr<SpriteMapper> ChooseSpriteMap() const;
    bool CanVibrate(const RumbleAsset& asset) const;
  };

  static inline engine::Ref<PlayerManager> S;
  static void Describe(engine::Type<PlayerManager>& type);

  PlayerClass& GetPlayer(int ID);
  void SetPlayMode(PlayMode newPlayMode);
  void RefreshAllPlayers();
  /// Opens the assignment screen if co-op lacks a controller.
  void CheckForPlayers(PlayMode newPlayMode);
  void OnControllerChangedForPlayer(int PlayerID);
  /// Asks whether to leave co-op for the title.
  void CheckForQuitCoop();
  void KillAllRumble();
  void SWITCh_LaunchAppletForNoReason();
  void GetControllerInfoForPlayer(int PlayerID);

  engine::Ref<WaitForInput> wfi;
  engine::Ref<engine::Object> WrapperWindow;  ///< Holds the popup of the quit prompt.
  /// Set when a player's controller changes, until that frame's updates are over.
  bool UI_InputRefreshRequired = false;
  std::array<PlayerClass, 2> Players;
  PlayMode CurrentPlayMode = PlayMode::SINGLE;
  engine::Signal<int> Event_OnControllerChanged;
  std::vector<engine::AssetPtr<SpriteMapper_Joystick>> SpriteMappers_JOYSTICK;
  engine::AssetPtr<SpriteMapper_Joystick> SpriteMapper_DefaultJOYSTICK;
  engine::AssetPtr<SpriteMapper_Joystick> SpriteMapper_TOUCH;
  engine::AssetPtr<SpriteMapper_Keyboard> SpriteMapper_KEYBOARD;
  bool EnableDebug = false;
  bool AllowCoopForOne = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAfterFrame() override { UI_InputRefreshRequired = false; }
  void OnControllerConnected(engine::Controller& controller);
  void OnControllerDisconnected(engine::Controller& controller);
  void OnGamemodeChanged(PlayMode newPlayMode);
  engine::Sequence _CheckForQuitCoop();

  engine::Ref<SWITCH_AppletManager> appletManager_;
};
