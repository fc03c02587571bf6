#pragma once

#include <string>
#include <string_view>

class ExplosivePineCone;
class Forest_BossRobot;
class Playthrough;

// Steps of the second chapter that more than one playthrough takes: the forest's story up to the metro card, the
// fight with the forest's robot, the lifts to and from the base and the chase down the mountain.

void WaitForStory(Playthrough& play, int index, float seconds = 120);

/// From the forest's edge at the start of its story to the metro card, the dance battle included.
void PlayTheForestToTheMetroCard(Playthrough& play);

/// Plays the forest's fight as a player would: it waits on the side that the robot doesn't warn of, runs under a
/// thrown cone and kicks it back. It only looks at the world and presses buttons.
class Fighter {
 public:
  explicit Fighter(Playthrough& play);

  /// Stands where the first attack comes down, and is sawn.
  void StandStillUntilSawn();
  /// Until the robot is beaten or the fight lost.
  void Fight(float seconds = 180);

 private:
  ExplosivePineCone& cone() const;
  bool ConeIsFlying() const;
  void PlayOneFrame();

  Playthrough& play_;
  Forest_BossRobot& robot_;
  int danger_ = 0;
  int lastKick_ = -100;
};

/// Waits for the chase to start, and for the robot to swallow a player who doesn't run.
void GetSwallowed(Playthrough& play);
/// Runs, rolls down the slope and runs on, out of the robot's reach to the zapper on the hill.
void RunTheChase(Playthrough& play);

/// The lift's fence, the ride and the scene change.
void RideTheLift(Playthrough& play, const std::string& lift, std::string_view scene);
/// Up from the lift at the foot of the village's shaft: the slab kicked from below, then out by the rung.
void ClimbOutOfTheShaft(Playthrough& play);
/// Where the base's door divides the hall from the rooms behind it.
float BaseWallX(Playthrough& play);
/// The wise one's gift on the way to the workshop, then up the village's lift and out of its shaft.
void GoUpToTheVillageWithTheWaterHat(Playthrough& play);
