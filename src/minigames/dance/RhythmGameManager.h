#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/input/Controller.h"
#include "engine/scene/Component.h"
#include "minigames/dance/RhythmCore.h"
#include "minigames/dance/RhythmGameSong.h"
#include "services/input/InputStruct.h"

class SFX_Object;

/// The dance game for one player: a song plays, markers scroll to the judging line, and the player strikes the pose of
/// each as it arrives, while an opponent strikes a set share of them by itself. Its time is the song's, not the
/// frame's.
class RhythmGameManager : public engine::Component, public Rhythm::Stage {
 public:
  /// The four pose buttons of one kind of controller.
  struct InputGroup {
    static void Describe(engine::Type<InputGroup>& type);

    /// The lowest pose whose button went down this frame, or 0.
    int PressedPose() const;
    bool GetInput1Down() const { return Button_1.GetButtonDown(PlayerID); }
    bool GetInput2Down() const { return Button_2.GetButtonDown(PlayerID); }
    bool GetInput3Down() const { return Button_3.GetButtonDown(PlayerID); }
    bool GetInput4Down() const { return Button_4.GetButtonDown(PlayerID); }

    int PlayerID = 0;
    InputStruct Button_1, Button_2, Button_3, Button_4;
  };

  static void Describe(engine::Type<RhythmGameManager>& type);

  /// The song starts a second later on the audio clock, so that its first frames are judged near -1.1 s.
  void StartMusic();
  void DebugPlayTrack() { StartMusic(); }
  void OnMusicEnded();
  /// From 0 to 100.
  int GetFinalScore() const;
  /// Shows nothing: whoever runs the game shows its score, as the battle does on its board.
  void DisplayScore() {}
  void LaunchWIN_Player();
  void LaunchLOOSE_Player();
  /// 1 to 4 strike a pose and 5 is the wrong one.
  void TriggerAnimation(int input);
  void TriggerAnimationForOpponent(int input);

  void JudgeInput(int input, double timePressed);
  /// The index in `ActiveSprites` of the oldest marker of that pose within `tolerance` of the press, or -1.
  int CheckForActiveInput(int input, double timePressed, double tolerance, double& difference) {
    return lane_.CheckForActiveInput(*Song, input, timePressed, tolerance, difference, Sprite_Missed);
  }
  void Congratulate(float difference, int input);
  void WrongInput();
  void UpdateBeat(double currentTime);
  void OnQuarterBeat();
  void CheckForSpriteAssignment(double CurrentTime);
  void UpdateSprites(double CurrentTime);

  void SetupSprite(RhythmGame_UIInput& UIInput, int BeatIndex);
  void RemoveSprite(int ActiveInputIndex) { lane_.RemoveSprite(ActiveInputIndex, UI_Bound); }
  void ResetAllSprites();
  void ShakeAllActiveSprites() { lane_.ShakeAll(); }

  void OnControllerTypeChanged(int PlayerID);
  void SetupSpritesImage();
  void RefreshAllActiveSprites();
  engine::AssetPtr<engine::Sprite> GetSprite(RhythmGameSong::InputType input) const;
  int GetPlayerInputToPose() const;
  /// The button of the beat's pose on each kind of controller: none on a keyboard, and Action on a pad, for a beat
  /// without a pose.
  std::optional<InputStruct> GetControllerInput_KEYBOARD(const RhythmGameSong::Beat& beat) const;
  InputWorld GetControllerInput_GAMEPAD(const RhythmGameSong::Beat& beat) const;
  const std::vector<engine::Ref<RhythmGame_UIInput>>& ActiveSprites() const { return lane_.ActiveSprites; }
  int LastBeatValidated() const { return lane_.LastBeatValidated; }

  int Score_TotalCorrect = 0, Score_TotalWrong = 0, Score_TotalInput = 0;
  InputGroup KeyboardInputs, GamepadInputs;
  engine::ControllerType CurrentControllerType = engine::ControllerType::Keyboard;
  engine::Ref<engine::Animator> OpponentAnimator;
  engine::AssetPtr<engine::Sprite> Sprite_Button1, Sprite_Button2, Sprite_Button3, Sprite_Button4;
  engine::AssetPtr<SFX_Object> SFX_Hit, SFX_Miss;
  bool EnableGhostBobo = false;
  int ComboCount = 0;
  bool shouldStopDancing = false;
  float timeOnLastBeat = 0;
  std::vector<bool> opponentChances;
  float opponentAccuracy = 0.6f;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnGamePaused(bool isPaused);
  void PlayFrame();
  void AdvanceDancers(float seconds) const;
  void ReachBeat(int index, double currentTime);
  void ForEachDancer(const char* trigger) const;

  Rhythm::MarkerLane lane_;
  Rhythm::PauseHold pauseHold_;
};
