#pragma once

#include <functional>
#include <string_view>

class Programs;

class HQ_BossManager;
class PedalBoat;
class Playthrough;

// Steps of the finale that more than one playthrough takes: the arrival and the mayor's talk, the pedal-boat chase,
// the boulder in space and the ending. The robot's rounds are played by the BeamDodger.

/// Pedals the player's boat down the lava after the mayor's, hopping over each grain of corn that comes near.
class Pedaller {
 public:
  explicit Pedaller(Playthrough& play) : play_(play) {}

  HQ_BossManager& finale() const;
  PedalBoat& boat() const;

  /// Boards the boat from the jetty, and waits for it to come down onto the lava.
  void Board();
  /// Pedals on, jumping or not, until the condition holds.
  void PedalUntil(std::string_view what, const std::function<bool()>& done, bool dodge, float seconds = 90);

 private:
  bool GrainAhead() const;

  Playthrough& play_;
};

/// From the elevator to the rounds: out of the cabin, up to the bridge, and through the mayor's talk.
void ArriveAndHearTheMayor(Playthrough& play, int answer);

/// From the worm's landing, once the robot is beaten: to the jetty, the chase won, the red button and the volcano, and
/// the kick that sends the mayor into space, to the start of the ending.
void ChaseTheMayorIntoSpace(Playthrough& play);

/// From the mayor's last words: the ending room and the farewell, read on alone, to the credits.
void WatchTheEnding(Playthrough& play);

/// In another process on the saves of `programs`: any key, Adventure, Continue, which wakes Bobo in the cave with the
/// story over.
void ExpectContinueToWakeInTheCave(const Programs& programs);
