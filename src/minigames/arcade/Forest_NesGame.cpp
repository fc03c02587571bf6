/*
 * Runs a small arcade game in which a character keeps a ball in the air with its head. Activation
 * opens it and starts a sequence that updates the game once a frame until the player cancels, then
 * closes it and saves a new high score. A game passes through pre-launch, a short pause, play,
 * explosion and a pause after the loss, then starts over; each state sets its own end time on
 * entry. Positions are kept unrounded and snapped to the pixel grid for display.
 */
#include "minigames/arcade/Forest_NesGame.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/PersistenceVectors.h"
#include "core/persistence/SlotManager.h"
#include "engine/base/Random.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "npcs/Villager.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SoundSystem.h"

using namespace engine;
using Nes = Forest_NesGame;

void Nes::Palette::Describe(Type<Palette>& type) {
  type.Field("color_background", &Palette::color_background).Field("color_char", &Palette::color_char);
}

void Nes::Describe(Type<Nes>& type) {
  type.Field("palettes", &Nes::palettes)
      .Field("alpha_score", &Nes::alpha_score)
      .Required("cam", &Nes::cam)
      .Required("spriteRenderer_ground", &Nes::spriteRenderer_ground)
      .Required("spriteRenderer_ball", &Nes::spriteRenderer_ball)
      .Required("spriteRenderer_char", &Nes::spriteRenderer_char)
      .Required("transform_char", &Nes::transform_char)
      .Required("transform_ball", &Nes::transform_ball)
      .Required("sprite_normalChar", &Nes::sprite_normalChar)
      .Required("sprite_stunned", &Nes::sprite_stunned)
      .Required("sprite_jump", &Nes::sprite_jump)
      .Required("sprite_loss", &Nes::sprite_loss)
      .Required("sprite_ball", &Nes::sprite_ball)
      .Field("sprite_walkingChar", &Nes::sprite_walkingChar)
      .Field("sprite_explosion", &Nes::sprite_explosion)
      .Field("frame_interval", &Nes::frame_interval)
      .Field("pixelSize", &Nes::pixelSize)
      .Required("go_wrapper", &Nes::go_wrapper)
      .Required("go_canvas", &Nes::go_canvas)
      .Field("char_speed", &Nes::char_speed)
      .Field("limits_char_min", &Nes::limits_char_min)
      .Field("limits_char_max", &Nes::limits_char_max)
      .Field("circle_char_radius", &Nes::circle_char_radius)
      .Field("circle_char_offset", &Nes::circle_char_offset)
      .Field("circle_ball_radius", &Nes::circle_ball_radius)
      .Field("circle_ball_offset", &Nes::circle_ball_offset)
      .Field("gravity", &Nes::gravity)
      .Field("bounceForce", &Nes::bounceForce)
      .Field("ball_limit_walls", &Nes::ball_limit_walls)
      .Field("ball_limit_ceiling", &Nes::ball_limit_ceiling)
      .Field("ball_onGround", &Nes::ball_onGround)
      .Field("ball_jumpHit", &Nes::ball_jumpHit)
      .Field("AI", &Nes::AI)
      .Field("AI_precision", &Nes::AI_precision)
      .Field("AI_targetAdd", &Nes::AI_targetAdd)
      .Field("sprite_numbers", &Nes::sprite_numbers)
      .Required("spriteRenderer_score_single", &Nes::spriteRenderer_score_single)
      .Required("spriteRenderer_score_ten", &Nes::spriteRenderer_score_ten)
      .Required("spriteRenderer_score_hundred", &Nes::spriteRenderer_score_hundred)
      .Required("spriteRenderer_score_hi_single", &Nes::spriteRenderer_score_hi_single)
      .Required("spriteRenderer_score_hi_ten", &Nes::spriteRenderer_score_hi_ten)
      .Required("spriteRenderer_score_hi_hundred", &Nes::spriteRenderer_score_hi_hundred)
      .Required("transform_score_single", &Nes::transform_score_single)
      .Required("transform_score_ten", &Nes::transform_score_ten)
      .Required("transform_score_hundred", &Nes::transform_score_hundred)
      .Field("score_pos_single", &Nes::score_pos_single)
      .Field("score_pos_ten", &Nes::score_pos_ten)
      .Field("score_pos_hundred", &Nes::score_pos_hundred)
      .Field("SFX_Step", &Nes::SFX_Step)
      .Field("SFX_Bounce", &Nes::SFX_Bounce)
      .Field("SFX_Explosion", &Nes::SFX_Explosion)
      .Field("SFX_Jump", &Nes::SFX_Jump)
      .Field("SFX_999", &Nes::SFX_999)
      .Field("SFX_OnTen", &Nes::SFX_OnTen)
      .Required("villagerToStop", &Nes::villagerToStop)
      .Required("am", &Nes::am);
}
ENGINE_COMPONENT(Nes);

void Nes::Validate(Problems& problems) const {
  // The counts guard later indexing: the hundreds digit picks the palette, each score digit picks
  // a sprite, the walk index wraps by the cycle's length, and a loss shows the first explosion
  // sprite at once.
  if (palettes.size() < 10) problems.Add("needs a palette for each hundreds digit, 10 in all");
  if (sprite_numbers.size() != 10) problems.Add("needs one sprite for each digit, 10 in all");
  if (sprite_walkingChar.empty() || sprite_explosion.empty()) problems.Add("needs a walk cycle and an explosion");
}

// ---- Opening and leaving

void Nes::OnStart() {
  am->Event_Activation.Add(this, &Nes::Open);
  // Called by hand for the starting controller, as the event reports later changes.
  SetJumpButton(0);
  PlayerManager::S->Event_OnControllerChanged.Add(this, &Nes::SetJumpButton);
  // Has to happen before the first opening, which remembers this high score to tell later whether
  // it changed.
  RetrieveHighScore();
  SwitchToPalette(0);
}

void Nes::OnDestroy() {
  // The manager may already be gone when the scene is torn down.
  if (PlayerManager::S) PlayerManager::S->Event_OnControllerChanged.RemoveAll(this);
}

void Nes::SetJumpButton(int playerID) {
  // The game is played by player 0, so controller changes of others are ignored.
  if (playerID != 0) return;
  input_jump = PlayerManager::S->GetPlayer(0).IsSwitchController() ? InputWorld::Action : InputWorld::Jump;
}

void Nes::Open(NPC*, int) {
  // Kept for `SaveHighScore`, which writes nothing if the value is still the same on closing.
  hiscore_onlaunch = score_hi_full();
  LevelSpecific::S->Bobo->BehaviorStart_StickTo();
  OnPreOpening();
  go_wrapper->SetActive(true);
  go_canvas->SetActive(true);
  StartSequence(_LaunchGame());
}

void Nes::Close() {
  LevelSpecific::S->Bobo->PlayerInput();
  go_wrapper->SetActive(false);
  go_canvas->SetActive(false);
  am->StartCooldown(0.5f);
  // A game that has just been lost counts at once, not only once its explosion and pause are over.
  if (game_state == GameStates::LOST || game_state == GameStates::PAUSE_AFTER_LOSS) CheckForHiScore();
  // Comes after the check above, so that a score counted there is saved as well. A game left while
  // the ball is still in play does not count.
  SaveHighScore();
}

Sequence Nes::_LaunchGame() {
  LevelSpecific::S->StopWorldMusic(0);
  GameManager::dialogueIsPlaying = true;
  villagerToStop->BehaviorStart_StickToWithOrientation(LevelSpecific::S->Bobo->bodyTransform);
  while (!GameManager::players(0).GetButtonDown(InputWorld::UI_Cancel)) {
    UpdateGame();
    co_await NextFrame;
  }
  Close();
  LevelSpecific::S->ResumeWorldMusic(0);
  villagerToStop->BehaviorStart_Wander();
  // The flag stays set for one more frame, so whatever reads it during the frame of the cancel
  // press still sees it.
  co_await NextFrame;
  GameManager::dialogueIsPlaying = false;
}

void Nes::OnPreOpening() {
  pos_char_real = Vec2(0);
  pos_ball_real = Vec2(0, 3);
  ApplyPixelPos_Char();
  ApplyPixelsPos_Ball();
  spriteRenderer_ball->SetEnabled(false);
  spriteRenderer_char->sprite = sprite_normalChar;
  spriteRenderer_ball->sprite = sprite_ball;
  // Resets the digits before the new game's first state begins, as `Update_PauseAfterLost` does
  // for later games.
  Score_Reset();
  On_PreLaunch();
}

// ---- A frame

void Nes::UpdateGame() {
  if (TransitionModule::S->isPlaying || GameManager::isPausing) return;
  // Read before the state runs, so the character acts on this frame's input.
  GetPlayerInput();
  switch (game_state) {
    case GameStates::PLAYING:
      Update_Playing();
      break;
    case GameStates::LOST:
      Update_Lost();
      break;
    case GameStates::PAUSE_AFTER_LOSS:
      Update_PauseAfterLost();
      break;
    case GameStates::PRE_LAUNCH:
      Update_PreLaunch();
      break;
    case GameStates::PAUSE_BEFORE_LAUNCH:
      Update_PauseBeforeLaunch();
      break;
  }
  // Outside the switch, so a digit that has dropped returns to its place even if the game leaves
  // play in the meantime.
  if (score_isAnimating) Update_ScoreAnimation();
}

void Nes::GetPlayerInput() {
  if (!AI) {
    const InputPlayer& input = GameManager::players(0);
    axis_horizontal = input.GetAxis(InputWorld::Horizontal);
    button_jump = input.GetButtonDown(input_jump);
    return;
  }
  const float aim = pos_ball_real.x + AI_targetAdd, band = pixelSize * AI_precision;
  // A dead band around the aim keeps the character from jittering. With a pixel of 0.1, a
  // precision of 0.5 and an aim of 2.1, it heads right below 2.05, left above 2.15, and lets go in
  // between.
  AI_horizontal = pos_char_real.x < aim - band ? 1.f : pos_char_real.x > aim + band ? -1.f : 0.f;
  // Eases the axis like a thumb on a stick, which delays the reaction. At 60 frames a second,
  // going from 0 towards 1 passes the walking threshold of 0.35 on the fifth frame. The clamp
  // stops a long frame from overshooting.
  axis_horizontal = Lerp(axis_horizontal, AI_horizontal, Clamp01(Time::delta() * 5.5f));
  // Jumps for a falling ball that has come low enough and is less than 2.75 pixels to the side.
  button_jump = !isJumping && ball_velocity.y < 0 && pos_ball_real.y < ball_jumpHit + pixelSize &&
                std::abs(pos_ball_pixel.x - pos_char_real.x) < pixelSize * 2.75f;
}

// ---- The character

void Nes::Update_Character() {
  int wanted = 0;
  // Small tilts of the stick count as none, and larger ones all walk at the same speed.
  if (std::abs(axis_horizontal) > 0.35f) wanted = axis_horizontal < -0.35f ? -1 : 1;
  // Letting go leaves `currentAxis` alone, so the character keeps facing the way it last walked.
  if (wanted != 0 && wanted != currentAxis) {
    currentAxis = wanted;
    spriteRenderer_char->flipX = currentAxis < 0;
  }
  const float now = Time::now();
  switch (currentCharState) {
    case CharStates::NONE:
      // A jump wins over walking. Jumps start from standing or walking alone, so a stunned
      // character cannot jump, and neither a jump nor a stun lets it move sideways.
      if (button_jump && !isJumping)
        Jump();
      else if (wanted != 0)
        currentCharState = CharStates::WALKING;
      break;
    case CharStates::WALKING:
      if (button_jump && !isJumping) {
        Jump();
      } else if (wanted != 0) {
        pos_char_real.x = Clamp(pos_char_real.x + char_speed * static_cast<float>(wanted) * Time::delta(),
                                limits_char_min, limits_char_max);
        ApplyPixelPos_Char();
      } else {
        currentCharState = CharStates::NONE;
        spriteRenderer_char->sprite = sprite_normalChar;
      }
      break;
    case CharStates::JUMPING:
      // The jump ends by time, as nothing moves the character vertically.
      if (now >= end_jump) {
        isJumping = false;
        BackToNormal();
      }
      break;
    case CharStates::STUNNED:
      if (now >= end_stun) {
        isStunned = false;
        BackToNormal();
      }
      break;
  }
  Update_Character_Animation();
}

void Nes::BackToNormal() {
  currentCharState = CharStates::NONE;
  spriteRenderer_char->sprite = sprite_normalChar;
  ForceNextAnimationFrame();
}

void Nes::Jump() {
  isJumping = true;
  // Three animation frames long. During them the head's circle sits higher, and a header does not
  // stun.
  end_jump = Time::now() + 3 * frame_interval;
  currentCharState = CharStates::JUMPING;
  spriteRenderer_char->sprite = sprite_jump;
  Play(SFX_Jump);
}

// Reached from `Header` when not jumping, so it cannot cut a jump short and leave `isJumping` set.
// Another hit during a stun starts its two frames again.
void Nes::Stun() {
  isStunned = true;
  currentCharState = CharStates::STUNNED;
  spriteRenderer_char->sprite = sprite_stunned;
  end_stun = Time::now() + 2 * frame_interval;
  ForceNextAnimationFrame();
}

void Nes::ForceNextAnimationFrame() {
  // Makes the tick due, so the call below starts a fresh interval. Both callers have already left
  // the walking state, so their sprite is not replaced by a walking one.
  tick_char_animation = Time::now();
  Update_Character_Animation();
}

void Nes::Update_Character_Animation() {
  if (Time::now() < tick_char_animation) return;
  // Moves on in every state, walking or not, so a walk that begins between two ticks waits for the
  // next one to change sprite.
  tick_char_animation = Time::now() + frame_interval;
  if (currentCharState != CharStates::WALKING) return;
  spriteRenderer_char->sprite = sprite_walkingChar[index_walk];
  index_walk = (index_walk + 1) % static_cast<int>(sprite_walkingChar.size());
  // The index wraps as the last sprite is shown, so the step sounds once per cycle. With 4 sprites
  // it plays with sprite 3.
  if (index_walk == 0) Play(SFX_Step);
}

// ---- The states of a game

void Nes::On_PreLaunch() {
  timeOnStart = Time::now();
  SwitchToPalette(0);
  // Cleared here, after the lost game has been compared with the high score, which needs the flag.
  hasDone999 = false;
  spriteRenderer_ball->SetEnabled(true);
  spriteRenderer_ball->sprite = sprite_ball;
  spriteRenderer_char->sprite = sprite_normalChar;
  end_preLaunch = Time::now() + 3;
  game_state = GameStates::PRE_LAUNCH;
}

void Nes::Update_PreLaunch() {
  Update_Character();
  // Sweeps the ball between the walls at 5 units a second. With walls at 4, time 2 gives 10, which
  // folds back to 6 over a length of 8, so x is 2. The ball stops wherever the sweep is when the
  // state ends and drops from there.
  pos_ball_real = Vec2(PingPong(Time::now() * 5, 2 * ball_limit_walls) - ball_limit_walls, 4.5f);
  ApplyPixelsPos_Ball();
  if (Time::now() >= end_preLaunch) On_PauseBeforeLaunch();
}

void Nes::On_PauseBeforeLaunch() {
  game_state = GameStates::PAUSE_BEFORE_LAUNCH;
  end_pauseBeforeLaunch = Time::now() + 1;
}

void Nes::Update_PauseBeforeLaunch() {
  Update_Character();
  if (Time::now() >= end_pauseBeforeLaunch) On_Playing();
}

void Nes::On_Playing() {
  game_state = GameStates::PLAYING;
  // Clears the speed left from the previous game, so the ball falls straight down.
  ball_velocity = Vec2(0);
}

void Nes::Update_Playing() {
  // The character goes first, so the ball is tested against where it stands now. The ball is drawn
  // last, after collisions have put it back in bounds. `gravity` is added as it is, so it must be
  // negative for the ball to fall.
  Update_Character();
  ball_velocity.y += gravity * Time::delta();
  pos_ball_real += ball_velocity * Time::delta();
  CheckForCollisions();
  ApplyPixelsPos_Ball();
}

void Nes::On_Lost() {
  index_explosion = 0;
  game_state = GameStates::LOST;
  end_loss = Time::now() + 2.5f;
  // Shows the first sprite here, so `Update_Lost` continues from the second. With 4 sprites the
  // explosion lasts 4 intervals.
  spriteRenderer_ball->sprite = sprite_explosion[0];
  nextTick_explosion = Time::now() + frame_interval;
  Play(SFX_Explosion);
  spriteRenderer_char->sprite = sprite_loss;
}

void Nes::Update_Lost() {
  if (Time::now() < nextTick_explosion) return;
  // Counts on from the planned time, not from now, so a late frame does not slow the explosion as
  // a whole.
  nextTick_explosion += frame_interval;
  if (++index_explosion < static_cast<int>(sprite_explosion.size())) {
    spriteRenderer_ball->sprite = sprite_explosion[index_explosion];
  } else {
    On_PauseAfterLost();
  }
}

void Nes::On_PauseAfterLost() {
  spriteRenderer_ball->SetEnabled(false);
  // Starts the wait anew, measured from the end of the explosion.
  end_loss = Time::now() + 2.5f;
  game_state = GameStates::PAUSE_AFTER_LOSS;
}

void Nes::Update_PauseAfterLost() {
  if (Time::now() < end_loss) return;
  // The order matters: the reset clears the digits this reads, and the new launch clears the mark
  // for having passed 999.
  CheckForHiScore();
  Score_Reset();
  On_PreLaunch();
}

// ---- The ball

Vec2 Nes::circle_char_pos() const {
  // A jump lifts this circle by one pixel and leaves the character's position alone, so landing
  // has nothing to undo.
  return {pos_char_real.x, pos_char_real.y + circle_char_offset + (isJumping ? pixelSize : 0)};
}

Vec2 Nes::circle_ball_pos() const { return {pos_ball_real.x, pos_ball_real.y + circle_ball_offset}; }

void Nes::CheckForCollisions() {
  if (std::abs(pos_ball_real.x) > ball_limit_walls) {
    // Puts the ball back on the wall and turns it round with nine tenths of its sideways speed, so
    // 3 becomes -2.7. The checks below still run, as a ball at the wall can also land or be
    // headed.
    pos_ball_real.x = Sign(pos_ball_real.x) * ball_limit_walls;
    ball_velocity.x *= -0.9f;
  }
  if (pos_ball_real.y < ball_onGround) {
    pos_ball_real.y = ball_onGround;
    return On_Lost();
  }
  if (pos_ball_real.y > ball_limit_ceiling) {
    pos_ball_real.y = ball_limit_ceiling;
    // The ball loses its upward speed and gravity brings it down again; there is no bounce from
    // the ceiling.
    ball_velocity.y = 0;
    return;
  }
  // A rising ball is ignored, so one that has just been headed upwards does not score again while
  // the circles still overlap.
  if (ball_velocity.y > 0) return;
  if (AreIntersecting(circle_char_pos(), circle_char_radius, circle_ball_pos(), circle_ball_radius)) Header();
}

void Nes::Header() {
  // Relies on `midPoint` from the `AreIntersecting` call that has just succeeded. The ball leaves
  // in the direction from the head's centre to that point, so an off-centre hit sends it sideways.
  const Vec2 toMiddle = midPoint - circle_char_pos();
  Vec2 n = glm::length(toMiddle) < 0.00001f ? Vec2(0) : glm::normalize(toMiddle);
  pos_ball_real = midPoint + n * circle_ball_radius;
  // Taking a steep ball without jumping stuns and weakens the bounce. A direction of (0.6, 0.8)
  // becomes (0.6, 0.6) and is not normalised again, so the ball leaves lower and slower.
  if (!isJumping && n.y > 0.4f) {
    Stun();
    n.y *= 0.75f;
  }
  ball_velocity = n * bounceForce;
  Play(SFX_Bounce);
  Score_OnHit();
}

// Finds where two circles cross and stores both points and the middle of their chord; on false the
// stored points keep their old values. For radius 5 at (0, 0) and at (8, 0), `a` is 4 and `h` is
// 3, giving (4, -3), (4, 3) and the middle (4, 0). Circles too far apart, or one inside the other,
// do not count.
bool Nes::AreIntersecting(Vec2 c0, float r0, Vec2 c1, float r1) {
  const Vec2 between = c1 - c0;
  const float d = glm::length(between);
  // Sharing a centre, they have no chord to find, and equal circles would divide by zero.
  if (d > r0 + r1 || d < std::abs(r0 - r1) || d <= 0) return false;
  const float a = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
  const Vec2 chordMiddle = c0 + a * between / d;
  // For circles that barely touch, rounding can push the difference below zero, which would make
  // the root NaN.
  const float h = std::sqrt(std::max(r0 * r0 - a * a, 0.f));
  const Vec2 across = h * Vec2(between.y, -between.x) / d;
  intersection1 = chordMiddle + across;
  intersection2 = chordMiddle - across;
  midPoint = chordMiddle;
  return true;
}

// ---- Score

void Nes::Score_Reset() {
  // The digits are stored apart: x holds the hundreds, y the tens and z the ones.
  score = glm::ivec3(0);
  Score_SetSprites();
}

void Nes::Score_OnHit() {
  if (AI) {
    // Each hit gives the computer player a new precision and a new offset of up to 1.25 pixels, so
    // its headers vary in angle.
    AI_precision = Random().Range(0.25f, 0.7f);
    AI_targetAdd = Random().Range(-1.25f, 1.25f) * pixelSize;
  }
  Score_AddSingle();
  // Set after all carries are done, so the sprites show the finished number.
  Score_SetSprites();
  score_isAnimating = true;
  end_scoreAnimation = Time::now() + frame_interval;
}

void Nes::Score_AddSingle() {
  // Carries ripple upwards: from 099 the ones wrap, then the tens, then the hundreds become 1, and
  // all three digits drop.
  if (++score.z > 9) {
    score.z = 0;
    Score_AddTen();
  }
  DropDigit(*transform_score_single, score_pos_single);
}

void Nes::Score_AddTen() {
  if (++score.y > 9) {
    score.y = 0;
    Score_AddHundred();
  }
  Play(SFX_OnTen);
  DropDigit(*transform_score_ten, score_pos_ten);
}

void Nes::Score_AddHundred() {
  // One hit past 999 wraps the digits to 000 and the palette to the first. `hasDone999` remembers
  // it, so the game still counts as 999.
  if (++score.x > 9) {
    score.x = 0;
    Play(SFX_999);
    hasDone999 = true;
    Bobolulu::Achievements::AchievementManager::S->Stubborn(true);
  }
  SwitchToPalette(score.x);
  DropDigit(*transform_score_hundred, score_pos_hundred);
}

void Nes::DropDigit(Transform& digit, Vec2 rest) { digit.SetLocalPosition(Vec3(rest.x, rest.y - pixelSize, 0)); }

void Nes::Update_ScoreAnimation() {
  // A hit during the drop moves this end time on. All three digits are put back, whichever of them
  // moved.
  if (Time::now() < end_scoreAnimation) return;
  transform_score_single->SetLocalPosition(Vec3(score_pos_single, 0));
  transform_score_ten->SetLocalPosition(Vec3(score_pos_ten, 0));
  transform_score_hundred->SetLocalPosition(Vec3(score_pos_hundred, 0));
  score_isAnimating = false;
}

void Nes::Score_SetSprites() {
  spriteRenderer_score_single->sprite = sprite_numbers[score.z];
  spriteRenderer_score_ten->sprite = sprite_numbers[score.y];
  spriteRenderer_score_hundred->sprite = sprite_numbers[score.x];
}

void Nes::Score_Hi_SetSprites() {
  spriteRenderer_score_hi_single->sprite = sprite_numbers[hiScore.z];
  spriteRenderer_score_hi_ten->sprite = sprite_numbers[hiScore.y];
  spriteRenderer_score_hi_hundred->sprite = sprite_numbers[hiScore.x];
}

void Nes::CheckForHiScore() {
  const glm::ivec3 final = hasDone999 ? glm::ivec3(9) : score;
  // A tie leaves the high score as it is.
  if (ValueOf(final) <= score_hi_full()) return;
  hiScore = final;
  Score_Hi_SetSprites();
}

void Nes::RetrieveHighScore() {
  const Persistence::Vector3 saved = DataManager::Get<Persistence::Vector3>(scoreKey, Vec3(0));
  // Saved digits come back as floats, so they are rounded and limited to 0 to 9 to remain valid
  // indices into the number sprites.
  const auto digit = [](float value) { return Clamp(RoundToInt(value), 0, 9); };
  hiScore = {digit(saved.x), digit(saved.y), digit(saved.z)};
  Score_Hi_SetSprites();
}

void Nes::SaveHighScore() {
  if (score_hi_full() == hiscore_onlaunch) return;
  DataManager::Set<Persistence::Vector3>(scoreKey, Vec3(hiScore));
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime, true);
}

// ---- Looks

void Nes::SwitchToPalette(int index) {
  // The index is a hundreds digit from 0 to 9, or 0 at the start of a game.
  const Palette& palette = palettes.at(index);
  color_background = palette.color_background;
  color_char = palette.color_char;
  color_score = color_char.WithAlpha(alpha_score);
  ApplyColors();
}

void Nes::ApplyColors() {
  for (SpriteRenderer* drawn : {spriteRenderer_ground.get(), spriteRenderer_char.get(), spriteRenderer_ball.get()}) {
    drawn->color = color_char;
  }
  cam->background = color_background;
  for (SpriteRenderer* digit : {spriteRenderer_score_single.get(), spriteRenderer_score_ten.get(),
                                spriteRenderer_score_hundred.get(), spriteRenderer_score_hi_single.get(),
                                spriteRenderer_score_hi_ten.get(), spriteRenderer_score_hi_hundred.get()}) {
    digit->color = color_score;
  }
}

Vec2 Nes::Snapped(Vec2 position) const {
  // With a pixel of 0.25, 1.1 becomes 4.4 pixels, rounds to 4 and lands on 1. The pixel size must
  // not be zero.
  return glm::vec2(Round(position.x / pixelSize), Round(position.y / pixelSize)) * pixelSize;
}

void Nes::ApplyPixelPos_Char() {
  // The real position stays unrounded. If movement were added to the snapped one, steps under half
  // a pixel would be rounded away each frame.
  pos_char_pixel = Snapped(pos_char_real);
  transform_char->SetLocalPosition(Vec3(pos_char_pixel, 0));
}

void Nes::ApplyPixelsPos_Ball() {
  pos_ball_pixel = Snapped(pos_ball_real);
  transform_ball->SetLocalPosition(Vec3(pos_ball_pixel, 0));
}

void Nes::Play(const AssetPtr<SFX_Object>& sound) {
  // Sounds are not required fields, so an unset one is simply skipped.
  if (sound) GameManager::SoundSystem->PlayUI_SFX(sound);
}
