/*
 * Plays the dance games for the tests by reading the markers on the strip and holding the matching
 * inputs. Each loop looks at the markers first and then steps the game, so a press is in place for
 * the frame that follows. When the song ends, the inputs are let go.
 */
#include "support/DancePilot.h"

#include <map>
#include <vector>

#include "core/PlayerManager.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "minigames/dance/COOP_RhythmGameManager.h"
#include "minigames/dance/RhythmGameManager.h"
#include "minigames/dance/RhythmGameUI.h"

namespace {

using Markers = std::vector<engine::Ref<RhythmGame_UIInput>>;

/// Where a marker stands on the strip when it reaches the ring, give or take a frame of its travel.
constexpr float atTheRing = 2;

/// One dancer's eyes and hands: the markers it watches, and the four buttons it presses for them.
class Dancer {
 public:
  // A template, so that it takes the button groups of either manager. `every` must be at least 1,
  // as it is used as a divisor.
  template <class Group>
  Dancer(Pilot& pilot, int player, const Group& keys, const Group& pad, engine::ControllerType type, int every)
      : pilot_(pilot), player_(player), every_(every) {
    const Group& group = type == engine::ControllerType::Keyboard ? keys : pad;
    buttons_ = {group.Button_1, group.Button_2, group.Button_3, group.Button_4};
  }

  /// Presses, for this frame, the buttons of the markers that have just reached the ring.
  void Watch(const Markers& markers) {
    const PlayerManager::PlayerClass& player = PlayerManager::S->GetPlayer(player_);
    std::map<InputWorld, float> pressed;
    // Starting from 0 releases what the last frame pressed. The map goes by input and not by
    // button, because two buttons can be the two poles of one input and the idle one mustn't undo
    // the other's press.
    for (const InputStruct& button : buttons_) pressed[button.Input] = 0;
    for (const engine::Ref<RhythmGame_UIInput>& marker : markers) {
      const bool atRing = marker->isActive && marker->CurrentPosition.x <= atTheRing;
      // Only the frame of arrival counts; a marker that lingers at the ring isn't pressed again.
      const bool arrives = atRing && !reached_[&*marker];
      // Written for every marker, also inactive ones, so that a marker used again can arrive anew.
      reached_[&*marker] = atRing;
      // The count goes up only for arrivals, thanks to the short circuit: with `every` at 3, the
      // first, fourth and seventh are struck.
      if (!arrives || seen_++ % every_ != 0) continue;
      for (const InputStruct& button : buttons_) {
        if (marker->img->sprite != player.GetInputSprite(button)) continue;
        pressed[button.Input] = button.Pole == engine::Pole::Negative ? -1.f : 1.f;
      }
    }
    for (const auto [input, value] : pressed) pilot_.Hold(NameOf(input), value);
  }

  void LetGo() {
    for (const InputStruct& button : buttons_) pilot_.Hold(NameOf(button.Input), 0);
  }

 private:
  static std::string_view NameOf(InputWorld input) { return engine::Input::actions().Find(input)->name; }

  Pilot& pilot_;
  int player_;
  int every_;
  std::array<InputStruct, 4> buttons_;
  // The pointers serve only as identities and are not followed.
  std::map<const RhythmGame_UIInput*, bool> reached_;
  int seen_ = 0;
};

}  // namespace

void DanceTheSong(Playthrough& play, int every) {
  RhythmGameManager& game = play.world.First<RhythmGameManager>();
  play.WaitUntil("the song", [&] { return game.isPlaying; }, 30);
  Dancer bobo(play.bobo, 0, game.KeyboardInputs, game.GamepadInputs, game.CurrentControllerType, every);
  while (game.isPlaying) {
    bobo.Watch(game.UI_InputsPool);
    play.Step();
  }
  bobo.LetGo();
}

void DanceTogether(Playthrough& play, int everyBobo, int everyLulu) {
  COOP_RhythmGameManager& game = play.world.First<COOP_RhythmGameManager>();
  play.WaitUntil("the song", [&] { return game.isPlaying; }, 30);
  const auto dancer = [&](Pilot& pilot, int player, int every) {
    return Dancer(pilot, player, game.KeyboardInputs, game.GamepadInputs, game.CurrentControllerType(player), every);
  };
  std::array dancers{dancer(play.bobo, 0, everyBobo), dancer(play.lulu, 1, everyLulu)};
  while (game.isPlaying) {
    // Both dancers set their inputs before the one step they share, so neither plays a frame
    // behind.
    for (int player = 0; player < COOP_RhythmGameManager::players; ++player) {
      dancers[player].Watch(game.ActiveSprites(player));
    }
    play.Step();
  }
  for (Dancer& dancer : dancers) dancer.LetGo();
}
