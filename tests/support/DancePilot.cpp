#include "support/DancePilot.h"

#include <map>

#include "core/PlayerManager.h"
#include "engine/canvas/Image.h"
#include "minigames/dance/RhythmGameManager.h"
#include "minigames/dance/RhythmGameUI.h"

namespace {

/// Where a marker stands on the strip when it reaches the ring, give or take a frame of its travel.
constexpr float atTheRing = 2;

}  // namespace

void DanceTheSong(Playthrough& play, int every) {
  RhythmGameManager& game = play.world.First<RhythmGameManager>();
  play.WaitUntil("the song", [&] { return game.isPlaying; }, 30);
  const PlayerManager::PlayerClass& player = PlayerManager::S->GetPlayer(0);
  const RhythmGameManager::InputGroup& keys = game.KeyboardInputs;
  const std::array buttons{keys.Button_1, keys.Button_2, keys.Button_3, keys.Button_4};
  std::map<const RhythmGame_UIInput*, bool> reached;
  int seen = 0;
  while (game.isPlaying) {
    float horizontal = 0, vertical = 0;
    for (const engine::Ref<RhythmGame_UIInput>& marker : game.UI_InputsPool) {
      const bool atRing = marker->CurrentPosition.x <= atTheRing;
      const bool arrives = atRing && !reached[&*marker];
      reached[&*marker] = atRing;
      if (!arrives || seen++ % every != 0) continue;
      for (const InputStruct& button : buttons) {
        if (marker->img->sprite != player.GetInputSprite(button)) continue;
        const float value = button.Pole == engine::Pole::Negative ? -1.f : 1.f;
        (button.Input == InputWorld::Horizontal ? horizontal : vertical) = value;
      }
    }
    play.bobo.Hold("Horizontal", horizontal);
    play.bobo.Hold("Vertical", vertical);
    play.Step();
  }
  play.bobo.Hold("Horizontal", 0);
  play.bobo.Hold("Vertical", 0);
}
