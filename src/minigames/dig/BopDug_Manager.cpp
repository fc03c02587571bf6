/*
 * Runs the dig game as one sequence: it closes the screen, takes over the camera, shows the title,
 * pans down to the digger, plays until the key is reached, then hands out the key and returns the
 * camera. Play itself is a cell-by-cell cycle: the stick picks a direction, `LaunchCycle` accepts
 * or refuses the target cell, `UpdateCycle` slides the digger there and `OnCycleEnd` settles it
 * and may start the next step. `BoboCurrentPos` holds the cell last reached and changes only when
 * a step ends, while `isInCycle` tells whether one is running.
 */
#include "minigames/dig/BopDug_Manager.h"

#include <cmath>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_SinglePlayer.h"
#include "characters/camera/CamBounds.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/TransitionModule.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Time.h"
#include "minigames/dig/BopDug_Bobo.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/input/InputWorld.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Yields.h"

using namespace engine;
using Dig = BopDug_Manager;

void Dig::Describe(Type<Dig>& type) {
  type.Required("bobo", &Dig::bobo)
      .Field("refreshRate", &Dig::refreshRate)
      .Required("tilemap_sand", &Dig::tilemap_sand)
      .Required("tilemap_colliders", &Dig::tilemap_colliders)
      .Required("tilemap_treasures", &Dig::tilemap_treasures)
      .Required("tile_wall", &Dig::tile_wall)
      .Required("tile_key", &Dig::tile_key)
      .Field("axisMin", &Dig::axisMin)
      .Field("transform_Camera", &Dig::transform_Camera)
      .Field("cam", &Dig::cam)
      .Required("obj_key", &Dig::obj_key)
      .Required("sprite_title", &Dig::sprite_title)
      .Required("transform_title", &Dig::transform_title)
      .Field("color_title", &Dig::color_title)
      .Required("camBounds_title", &Dig::camBounds_title)
      .Required("music", &Dig::music)
      .Field("SFX_Dig", &Dig::SFX_Dig)
      .Field("villagers", &Dig::villagers)
      .Action("Launch", &Dig::Launch);
}
ENGINE_COMPONENT(Dig);

void Dig::Validate(Problems& problems) const {
  // `UpdateCycle` divides by it.
  if (refreshRate <= 0) problems.Add("a step must take some time");
  // `LaunchCycle` refuses a cell holding the wall tile, so a key with the same tile could never be
  // reached and the game would not end.
  if (tile_wall == tile_key) problems.Add("the wall and the key need tiles of their own");
}

// 0.3 becomes 4.8 sixteenths, rounds to 5 and gives 0.3125.
float Dig::Snap(float value) { return std::nearbyint(value * 16) / 16; }

// ---- The game, from the closing screen to the key

Sequence Dig::_Launch(Ref<Bobo> realBobo) {
  realBobo->BehaviorStart_StickTo(direction::none);
  SetVillagersEnabled(true);
  bobo->SetEnabled(true);
  transform_title->SetLocalScale(Vec3(0));
  hasFoundKey = false;
  isInCycle = false;
  TransitionModule::S->Close(1, TransitionModule::S->TFX_Circle);
  // `isPlaying` is first read a frame after the transition is asked for, so a flag that is not up
  // yet isn't taken for the end.
  co_await NextFrame;
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });

  // The camera is taken over and moved while the screen is closed, so the jump to the title isn't
  // seen.
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  transform_Camera = camera.camRig;
  cam = camera.camComp;
  camera.EnableManualMode();
  camera.InstantResize(camBounds_title->GetSize());
  camPosition = {transform().position().x - 1.5f, camBounds_title->transform().position().y,
                 transform_Camera->position().z};
  transform_Camera->SetPosition(camPosition);
  const Vec3 start = bobo->transform().localPosition();
  // The casts cut toward zero, so the digger has to be placed on whole local coordinates: 2.5
  // would count as cell 2.
  BoboCurrentPos = {static_cast<int>(start.x), static_cast<int>(start.y), 0};
  GameManager::SoundSystem->WorldMusic->Pause(1);

  co_await Yields::WaitForASemiSec;
  TransitionModule::S->Open(1, TransitionModule::S->TFX_Circle);
  co_await NextFrame;
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  co_await Yields::WaitForASemiSec;

  co_await _ShowTitle();
  co_await _PanToTheDigger();
  while (!hasFoundKey) {
    ManualUpdate();
    co_await NextFrame;
  }
  co_await _GiveTheKey();
  co_await _ReturnToThePlayer(realBobo);
}

void Dig::Launch() { StartSequence(_PlayAndComeBack()); }

Sequence Dig::_PlayAndComeBack() {
  // Fetched before the game and kept through it, so the same player that was held still gets its
  // input back, and only once the screen is open again.
  const Ref<Bobo> player = LevelSpecific::S->Bobo;
  co_await _Launch(player);
  GameManager::SoundSystem->WorldMusic->Resume(1);
  TransitionModule::S->Open(1, TransitionModule::S->TFX_Circle);
  co_await NextFrame;
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  player->PlayerInput();
}

Sequence Dig::_ShowTitle() {
  music->Play(0);
  co_await Over(1, [this](float t) { transform_title->SetLocalScale(Vec3(Snap(t))); });
  // Sets the exact full size, whatever step the growth ended on.
  transform_title->SetLocalScale(Vec3(1));
  co_await Yields::WaitFor3Secs;
}

Sequence Dig::_PanToTheDigger() {
  const float from = camPosition.y;
  const float to = bobo->transform().position().y;
  co_await Over(2, [this, from, to](float t) {
    // Position and fade are both snapped, so the title fades through sixteenths of alpha as the
    // camera moves down in sixteenths of a unit.
    camPosition.y = Snap(from + (to - from) * t);
    transform_Camera->SetPosition(camPosition);
    SetTitleAlpha(Snap(1 - t));
  });
  SetTitleAlpha(0);
}

Sequence Dig::_GiveTheKey() {
  co_await InventoryManager::S->_AddObjectWithAnimation(obj_key, keyWorldName);
  co_await Yields::WaitForASec;
  music->Stop(2);
  TransitionModule::S->Close(1, TransitionModule::S->TFX_Circle);
  co_await NextFrame;
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
}

Sequence Dig::_ReturnToThePlayer(Ref<Bobo> realBobo) {
  SetVillagersEnabled(false);
  bobo->SetEnabled(false);
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  // Manual mode ends before the camera is reset and moved to the player, all of it behind the
  // screen that `_GiveTheKey` closed.
  camera.DisableManualMode();
  if (auto* single = dynamic_cast<BoboCamera_SinglePlayer*>(&camera)) single->ResetToDefaultBobo();
  camera.ResetToStartSize();
  camera.InstantMove(realBobo->bodyTransform->position2());
  co_await Yields::WaitForASec;
}

void Dig::SetTitleAlpha(float alpha) {
  // Works on a copy, so `color_title` keeps its value and only its alpha is replaced.
  Color color = color_title;
  color.a = alpha;
  sprite_title->color = color;
}

void Dig::SetVillagersEnabled(bool enabled) {
  for (const Ref<BopDug_Villager> villager : villagers) villager->SetEnabled(enabled);
}

// ---- Play

void Dig::ManualUpdate() {
  // The stick isn't read in the middle of a step, so a step once begun always runs to its cell.
  if (isInCycle) {
    UpdateCycle();
  } else if (const Vec2i direction = GetInputs(); direction != direction_NONE) {
    LaunchCycle(direction);
  }
  UpdateCamera();
}

// Turns the sprite even if the step is then refused. With `axisMin` at 0.2, a stick at 0.3 across
// and 0.9 up gives right; vertical counts only when horizontal is within the dead zone.
Vec2i Dig::GetInputs() {
  const engine::InputPlayer& input = GameManager::players(0);
  const float horizontal = input.GetAxis(InputWorld::Horizontal);
  if (horizontal > axisMin) {
    bobo->spriteRenderer->flipX = false;
    return direction_RIGHT;
  }
  if (horizontal < -axisMin) {
    bobo->spriteRenderer->flipX = true;
    return direction_LEFT;
  }
  const float vertical = input.GetAxis(InputWorld::Vertical);
  if (vertical > axisMin) return direction_UP;
  if (vertical < -axisMin) return direction_DOWN;
  return direction_NONE;
}

void Dig::LaunchCycle(Vec2i direction) {
  const Vec2i target = currentCell() + direction;
  if (tilemap_colliders->HasTile(target)) return;
  // Sand is cleared before the treasure map is checked, so digging at a buried rock uncovers it
  // although the digger stays where it is.
  if (tilemap_sand->HasTile(target)) {
    // The sand stays in the map, cleared: going back through it digs again, and sounds so.
    tilemap_sand->SetTileFlags(target, Tilemap::NoFlags);
    tilemap_sand->SetColor(target, Color::clear);
    GameManager::SoundSystem->PlayW_SFX(SFX_Dig, bobo->transform().position2());
  }
  if (tilemap_treasures->GetTile(target) == tile_wall.get()) return;
  bobo->Walk();
  currentCycle = 0;
  isInCycle = true;
  cycleDestination = target;
}

void Dig::UpdateCycle() {
  const float t = currentCycle / refreshRate;
  if (t >= 1) {
    OnCycleEnd(cycleDestination);
    return;
  }
  // Measured from the cell left behind and not from the transform, so snapping errors don't build
  // up. From x 2 to 3, 0.1 seconds into a step of 0.25, t is 0.4 and x is 2.4, drawn at 2.375.
  const Vec2 from = currentCell();
  const Vec2 position = Lerp(from, Vec2(cycleDestination), Clamp01(t));
  bobo->transform().SetLocalPosition({Snap(position.x), Snap(position.y), 0});
  currentCycle += Time::delta();
}

void Dig::OnCycleEnd(Vec2i cell) {
  BoboCurrentPos = {cell.x, cell.y, 0};
  bobo->transform().SetLocalPosition(Vec3(Vec2(cell), 0));
  // Checked before the stick is read, so a held direction can't carry the digger past the key.
  if (tilemap_treasures->GetTile(cell) == tile_key.get()) {
    hasFoundKey = true;
    bobo->Rest();
    isInCycle = false;
    return;
  }
  // Cleared before `LaunchCycle`, which sets it again only if it accepts the step; the last line
  // relies on that to tell whether the digger moves on.
  isInCycle = false;
  if (const Vec2i direction = GetInputs(); direction != direction_NONE) LaunchCycle(direction);
  // Held against a wall or a rock the digger stops walking, or it would walk on the spot once the stick is let go.
  if (!isInCycle) bobo->Rest();
}

void Dig::UpdateCamera() {
  // Only y follows the digger; x and z stay as `_Launch` set them.
  camPosition.y = Snap(bobo->transform().position().y);
  transform_Camera->SetPosition(camPosition);
}
