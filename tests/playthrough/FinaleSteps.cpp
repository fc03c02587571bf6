/*
 * Drives the finale through the player's controls and reads the scene's manager to learn when a
 * step is over. Pedaller steers the boat frame by frame, and the chase uses it between the mayor's
 * taunt and the kick. The steps rely on the state the one before leaves, so they must run in story
 * order. The final check runs the game as a separate process on the saves.
 */
#include "playthrough/FinaleSteps.h"

#include "areas/hq/finale/HQ_BossManager.h"
#include "areas/hq/finale/PedalboatCanon.h"
#include "characters/Bobo.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/story/Story.h"
#include "support/Playthrough.h"
#include "support/Programs.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;

HQ_BossManager& Pedaller::finale() const { return play_.world.First<HQ_BossManager>(); }
PedalBoat& Pedaller::boat() const { return *finale().pedalboat_bobo; }

void Pedaller::Board() {
  play_.bobo.Interact("/Chase/BoatBobo/Hull/Board");
  play_.WaitUntil("the boat on the lava", [&] { return finale().pedalboat_onLava; }, 20);
}

// The condition is tested before a frame is stepped, so one that already holds costs no time.
// Success lets go of the axis; running out of frames fails the playthrough.
void Pedaller::PedalUntil(std::string_view what, const std::function<bool()>& done, bool dodge, float seconds) {
  play_.bobo.Hold("Horizontal", 1);
  for (int frame = 0; frame < CeilToInt(seconds / Time::frameLength); ++frame) {
    if (done()) {
      play_.bobo.Hold("Horizontal", 0);
      return;
    }
    // Tapped again on every frame that a grain is in range, not once per grain.
    if (dodge && GrainAhead()) play_.bobo.Tap("Jump");
    play_.Step();
  }
  play_.Fail(fmt::format("pedalled on and on, waiting for {}", what));
}

bool Pedaller::GrainAhead() const {
  const float x = boat().rb->position().x;
  for (const Ref<PopcornProjectile> grain : finale().pedalboatCanon->projectiles) {
    if (grain->isAvailable || grain->hasBeenSeen) continue;
    const float ahead = grain->rb->position().x - x;
    // Distance counts along x alone. With the boat at 10, a grain at 15.4 is near, while one at
    // 15.5 or at 9.9 is not.
    if (ahead > 0 && ahead < 5.5f) return true;
  }
  return false;
}

void ArriveAndHearTheMayor(Playthrough& play, int answer) {
  play.bobo.WaitForControl(20);
  // Losing control is the sign that the welcome has begun.
  play.bobo.WalkUntil(1, "the mayor's welcome", [&] { return !play.bobo.hasControl(); }, 20);
  play.bobo.ReadDialogue();
  play.bobo.ReadDialogue({answer});
  play.bobo.WaitForControl(90);
}

void ChaseTheMayorIntoSpace(Playthrough& play) {
  Pedaller pedaller(play);
  HQ_BossManager& finale = pedaller.finale();
  play.bobo.WaitForControl(120);
  play.bobo.WalkTo("/Chase/Jetty/PedalboatsHere");
  // The manager's phase paces what follows: 5 before boarding, 7 before the kick, 8 as proof that
  // the kick landed.
  play.bobo.WatchUntil("the mayor's taunt from his boat", [&] { return finale.currentPhase == 5; }, 30);
  pedaller.Board();
  pedaller.PedalUntil("the chase to be won", [&] { return finale.pedalboat_Done; }, true);
  play.bobo.WatchUntil("the boulder in space", [&] { return finale.currentPhase == 7; }, 90);
  play.bobo.WaitForControl(30);
  play.bobo.Kick(Spot(finale.mayor->object()));
  play.WaitUntil("the mayor to fly", [&] { return finale.currentPhase == 8; }, 20);
}

// The last lines end some seconds before the credits; pressing on now and then until they come keeps a replay going
// there, since it stops shortly after its last press.
void WatchTheEnding(Playthrough& play) {
  const auto creditsRoll = [] { return Scenes::active().name() == "08_CREDITS_ROLL"; };
  for (int frame = 0; !creditsRoll(); ++frame) {
    // Turns 240 seconds into a frame limit, so an ending that hangs fails instead of looping for
    // ever.
    if (frame > CeilToInt(240 / Time::frameLength)) play.Fail("the ending never reached the credits");
    if (frame % 30 == 0 && !DialogueManager::S->isPlaying()) play.bobo.Tap("Dialogue");
    // The target frame is fixed when the lambda is made, so the watch ends one frame later, or
    // sooner if the credits come.
    play.bobo.WatchUntil("a frame", [&, next = play.frame() + 1] { return play.frame() >= next || creditsRoll(); });
  }
}

void ExpectContinueToWakeInTheCave(const Programs& programs) {
  // Three presses, held for two frames apiece. The last is released at frame 602, which leaves
  // nearly 400 of the 1000 frames for the cave to load.
  programs.Write("keys",
                 "400 UI_Submit 1\n402 UI_Submit 0\n500 UI_Submit 1\n502 UI_Submit 0\n"
                 "600 UI_Submit 1\n602 UI_Submit 0\n");
  const nlohmann::json summary =
      programs.Run("bobolulu-dev run --scene 00_TITLESCREEN --save-dir saves --input keys --frames 1000").summary();
  EXPECT_EQ(summary["scene"], "01_INTRO");
  EXPECT_EQ(summary["story"], Story::free);
}
