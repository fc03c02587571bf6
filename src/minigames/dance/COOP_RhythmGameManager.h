#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/input/Controller.h"
#include "engine/scene/Component.h"
#include "minigames/dance/RhythmCore.h"
#include "minigames/dance/RhythmGameSong.h"
#include "services/input/InputStruct.h"

class Bobo;
/// The dance game for two: Bobo and Lulu dance side by side to one song, each striking the markers of their own row
/// with their own controller, and each scoring for themselves. Its time is the song's, not the frame's.
class COOP_RhythmGameManager : public engine::Component, public Rhythm::Stage {
 public:
  static constexpr int players = 2;

  /// The four pose buttons of one kind of controller, read on whichever player's controller is asked for.
  struct InputGroup {
    static void Describe(engine::Type<InputGroup>& type);

    /// The lowest pose whose button went down this frame on that player's controller, or 0.
    int PressedPose(int PlayerID) const;
    bool GetInput1Down(int PlayerID) const { return Button_1.GetButtonDown(PlayerID); }
    bool GetInput2Down(int PlayerID) const { return Button_2.GetButtonDown(PlayerID); }
    bool GetInput3Down(int PlayerID) const { return Button_3.GetButtonDown(PlayerID); }
    bool GetInput4Down(int PlayerID) const { return Button_4.GetButtonDown(PlayerID); }

    InputStruct Button_1, Button_2, Button_3, Button_4;
  };

  static void Describe(engine::Type<COOP_RhythmGameManager>& type);

  /// The song starts a second later on the audio clock; while the players are still picking their controllers it
  /// waits for them.
  void StartMusic();
  void DebugPlayTrack() { StartMusic(); }
  void OnMusicEnded();
  /// From 0 to 100, for that player.
  int GetFinalScore(int PlayerID = 0) const;
  /// The share of poses struck times the share of good presses, in hundredths to the nearest, halves to even.
  static int RoundedScore(int correct, int input, int beatsCount);
  /// Kept for a score board; nothing writes one yet.
  void DisplayScore();

  void JudgeInput(int PlayerID, int input, double timePressed);
  void UpdateBeat(double currentTime);
  void CheckForSpriteAssignment(double CurrentTime);
  void UpdateSprites(double CurrentTime);

  void SetupSprite(RhythmGame_UIInput& UIInput, int BeatIndex, int PlayerID);
  void ResetAllSprites();

  void OnControllerTypeChanged(int PlayerID);
  void SetupSpritesImage(int PlayerID);
  void RefreshAllActiveSprites(int PlayerID);
  /// That player's glyph of the pose, or null.
  engine::AssetPtr<engine::Sprite> GetSprite(RhythmGameSong::InputType input, int PlayerID) const;
  int GetPlayerInputToPose(int PlayerID) const;
  /// The button of the beat's pose on each kind of controller: none on a keyboard, and Action on a pad, for a beat
  /// without a pose.
  std::optional<InputStruct> GetControllerInput_KEYBOARD(const RhythmGameSong::Beat& beat) const;
  InputWorld GetControllerInput_GAMEPAD(const RhythmGameSong::Beat& beat) const;

  const std::vector<engine::Ref<RhythmGame_UIInput>>& ActiveSprites(int PlayerID) const;
  int LastBeatValidated(int PlayerID) const { return dancers_.at(PlayerID).lane.LastBeatValidated; }
  engine::ControllerType CurrentControllerType(int PlayerID) const { return dancers_.at(PlayerID).controllerType; }
  int Score_TotalCorrect(int PlayerID) const { return dancers_.at(PlayerID).correct; }
  int Score_TotalWrong(int PlayerID) const { return dancers_.at(PlayerID).wrong; }
  int Score_TotalInput(int PlayerID) const { return dancers_.at(PlayerID).input; }

  InputGroup KeyboardInputs, GamepadInputs;
  engine::Ref<engine::Animator> LuluAnimator;
  engine::Ref<NewFace> LuluFace;
  /// The stars thrown over Lulu on a hit.
  engine::Ref<engine::ParticleSystem> starParticles_Lulu;
  /// The height on the strip of each player's row of markers.
  float UI_Row_Bobo = 0, UI_Row_Lulu = 0;

 private:
  /// Everything that is one player's own.
  struct Dancer {
    engine::Ref<engine::Animator> animator;
    engine::Ref<NewFace> face;
    engine::Ref<engine::ParticleSystem> stars;
    engine::ControllerType controllerType = engine::ControllerType::Keyboard;
    Rhythm::MarkerLane lane;
    Rhythm::Glyphs glyphs;
    float row = 0;
    int correct = 0, wrong = 0, input = 0, combo = 0;
  };

  void OnStart() override;
  void OnUpdate() override;
  void OnGamePaused(bool isPaused);
  void PlayFrame();
  engine::Sequence _StartWhenSeated();
  void BeginSong();
  /// The players' bodies on the stage.
  static std::vector<engine::Ref<Bobo>> Bodies();
  void AdvanceDancers(float seconds) const;
  void ForEachDancer(const char* trigger) const;
  void Congratulate(int PlayerID, float closeness, int input);
  void WrongInput(int PlayerID);

  std::array<Dancer, players> dancers_;
  Rhythm::PauseHold pauseHold_;
};
