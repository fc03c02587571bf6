/*
 * Holds the tuning values, runtime state and method set of an arcade machine that is played inside
 * the scene. Play is a state machine: game_state picks one of five phases, and the private methods
 * pair an Update_ with an On_ for each phase. Character and ball share the same kind of data, a
 * position, a circle and limits, which the collision test compares. The score is kept as separate
 * decimal digits, so showing it and comparing it take different paths.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/input/InputWorld.h"

namespace engine {
// Declarations are enough here because the class holds these types through Ref, AssetPtr or a
// plain pointer. A source that reaches through one of those handles has to include the full
// header.
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class ActionModule;
class NPC;
class SFX_Object;
class Villager;

/// The forest's arcade machine: a tiny game of heading a falling ball back up, one point a header, seen through a
/// camera of its own and drawn on a grid of `pixelSize`. The best score is kept in the save.
class Forest_NesGame : public engine::Component {
 public:
  static constexpr auto scoreKey = "NesGame_Score";

  // Both colours default to white, so an entry that sets neither paints background and character
  // alike.
  struct Palette {
    static void Describe(engine::Type<Palette>& type);

    engine::Color color_background = engine::Color::white;
    engine::Color color_char = engine::Color::white;
  };
  // A new phase needs its own Update_ and On_ methods to follow the pattern of the existing five.
  enum class GameStates { PLAYING, LOST, PAUSE_AFTER_LOSS, PRE_LAUNCH, PAUSE_BEFORE_LAUNCH };
  enum class CharStates { NONE, WALKING, JUMPING, STUNNED };

  static void Describe(engine::Type<Forest_NesGame>& type);

  void Open(NPC* npc, int param);
  void Close();
  void SetJumpButton(int playerID);

  /// Fills the intersections and `midPoint` when the circles touch. Circles that share a centre never touch.
  bool AreIntersecting(engine::Vec2 c0, float radius0, engine::Vec2 c1, float radius1);
  void RetrieveHighScore();
  void SaveHighScore();
  void CheckForHiScore();
  void Score_Reset();
  void Score_OnHit();
  void SwitchToPalette(int index);
  void ApplyColors();
  void UpdateGame();

  engine::Vec2 circle_char_pos() const;
  engine::Vec2 circle_ball_pos() const;
  // Reads x as hundreds, y as tens and z as units: {1, 2, 3} gives 100 + 20 + 3 = 123. The result
  // is a true three-digit number while each digit stays within 0 to 9.
  static int ValueOf(glm::ivec3 digits) { return digits.x * 100 + digits.y * 10 + digits.z; }
  int score_full() const { return ValueOf(score); }
  int score_hi_full() const { return ValueOf(hiScore); }

  // Screen and look.
  std::vector<Palette> palettes;
  engine::Color color_background = engine::Color::white, color_char = engine::Color::white;
  engine::Color color_score = engine::Color::white;
  float alpha_score = 0.25f;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_ground, spriteRenderer_ball, spriteRenderer_char;
  engine::Ref<engine::Transform> transform_char, transform_ball;
  engine::AssetPtr<engine::Sprite> sprite_normalChar, sprite_stunned, sprite_jump, sprite_loss, sprite_ball;
  std::vector<engine::AssetPtr<engine::Sprite>> sprite_walkingChar, sprite_explosion;
  float frame_interval = 0.1f;
  // At 0.1 the character's limits of -2.8 and 2.8 fall on grid steps, while the ball's wall limit
  // of 2.95 lies halfway between two.
  float pixelSize = 0.1f;
  engine::Ref<engine::Object> go_wrapper, go_canvas;

  // Play.
  GameStates game_state = GameStates::PAUSE_AFTER_LOSS;
  CharStates currentCharState = CharStates::NONE;
  float axis_horizontal = 0;
  bool button_jump = false;
  InputWorld input_jump = InputWorld::Jump;
  int currentAxis = 1;
  float char_speed = 1;
  float limits_char_min = -2.8f, limits_char_max = 2.8f;
  // These flags stand beside currentCharState, which has JUMPING and STUNNED values of its own, so
  // a change to either has to keep both in agreement.
  bool isJumping = false, isStunned = false;
  int index_walk = 0;
  float tick_char_animation = 0, end_jump = 0, end_stun = 0;
  engine::Vec2 pos_char_real{0}, pos_ball_real{0}, pos_char_pixel{0}, pos_ball_pixel{0};
  // With these radii the circles touch once their centres are no more than 0.3 + 0.2 = 0.5 apart.
  float circle_char_radius = 0.3f, circle_char_offset = 0.6f, circle_ball_radius = 0.2f, circle_ball_offset = 0.2f;
  engine::Vec2 intersection1{0}, intersection2{0}, midPoint{0};
  // Negative is down. Taken with a launch speed of 5, it gives a rise of 25 / 18, about 1.39
  // units, so gravity and bounceForce have to be tuned together.
  float gravity = -9;
  float bounceForce = 5;
  engine::Vec2 ball_velocity{0};
  float ball_limit_walls = 2.95f;
  float ball_limit_ceiling = 5.55f;
  float ball_onGround = 0.25f;
  float ball_jumpHit = 1.35f;
  // -1 is no valid index into sprite_explosion, unlike index_walk, which starts on frame 0.
  int index_explosion = -1;
  float nextTick_explosion = 0;
  float end_preLaunch = 0, end_pauseBeforeLaunch = 0, end_loss = 0, end_scoreAnimation = 0;
  float timeOnStart = 0;
  bool AI = false;
  float AI_precision = 2.5f;
  float AI_targetAdd = 0.3f;
  float AI_horizontal = 0;

  // Score.
  glm::ivec3 score{0}, hiScore{0};
  int hiscore_onlaunch = 0;
  bool hasDone999 = false;
  std::vector<engine::AssetPtr<engine::Sprite>> sprite_numbers;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_score_single, spriteRenderer_score_ten,
      spriteRenderer_score_hundred;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_score_hi_single, spriteRenderer_score_hi_ten,
      spriteRenderer_score_hi_hundred;
  engine::Ref<engine::Transform> transform_score_single, transform_score_ten, transform_score_hundred;
  // The digits rest 0.4 apart, hundreds leftmost and units at 0.8.
  engine::Vec2 score_pos_single{0.8f, 0}, score_pos_ten{0.4f, 0}, score_pos_hundred{0, 0};
  bool score_isAnimating = false;

  engine::AssetPtr<SFX_Object> SFX_Step, SFX_Bounce, SFX_Explosion, SFX_Jump, SFX_999, SFX_OnTen;
  engine::Ref<Villager> villagerToStop;
  engine::Ref<ActionModule> am;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Validate(engine::Problems& problems) const override;
  engine::Sequence _LaunchGame();

  void GetPlayerInput();
  void Update_PreLaunch();
  void Update_PauseBeforeLaunch();
  void Update_Playing();
  void Update_Lost();
  void Update_PauseAfterLost();
  void Update_ScoreAnimation();
  void Update_Character();
  void Update_Character_Animation();
  void CheckForCollisions();
  void Header();
  void Jump();
  void Stun();
  void BackToNormal();
  void ForceNextAnimationFrame();
  void OnPreOpening();
  void On_PreLaunch();
  void On_PauseBeforeLaunch();
  void On_Playing();
  void On_Lost();
  void On_PauseAfterLost();
  void Score_AddSingle();
  void Score_AddTen();
  void Score_AddHundred();
  void Score_SetSprites();
  void Score_Hi_SetSprites();
  void DropDigit(engine::Transform& digit, engine::Vec2 rest);
  void ApplyPixelPos_Char();
  void ApplyPixelsPos_Ball();
  // Const, so the snapped position is only returned and the caller has to store it.
  engine::Vec2 Snapped(engine::Vec2 position) const;
  void Play(const engine::AssetPtr<SFX_Object>& sound);
};
