#pragma once

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "areas/hq/finale/HQ_BossManager.h"
#include "areas/hq/finale/HQ_Boss_Parts.h"
#include "characters/Bobo.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "support/Playthrough.h"

/// Plays the giant robot's rounds as a player would. When the laser comes out, he goes to the nearest stretch of the
/// bridge without a hole that is long enough; each time its head swells he runs to the stretch's other end, so that the
/// beam comes down where he stood and sweeps after him too slowly. He steps off a plank that a hammer swings over.
class BeamDodger {
 public:
  static constexpr float landing = 1.5f;  ///< Solid ground left of the bridge.
  static constexpr float step = 5;
  static constexpr float roomToRun = 12;

  explicit BeamDodger(Playthrough& play) : play_(play) {}

  /// Until three lasers in a row have missed.
  void Win(float seconds = 300) {
    target_ = play_.bobo.position().x;
    for (int frame = 0; frame < engine::CeilToInt(seconds / engine::Time::frameLength); ++frame) {
      if (finale().giantRobot_isDone) return;
      if (!play_.bobo.hasControl()) {
        play_.bobo.WatchUntil("the controls or the end of the rounds",
                              [&] { return play_.bobo.hasControl() || finale().giantRobot_isDone; });
        target_ = play_.bobo.position().x;
        continue;
      }
      Watch();
      if (std::exchange(armCameOut_, false)) {
        stretch_ = RoomToRun();
        target_ = FartherEnd();
      }
      if (std::exchange(headSwelled_, false)) target_ = FartherEnd();
      if (std::exchange(hammerSwung_, false)) target_ = StepAside();
      Go();
    }
    play_.Fail("the robot's rounds went on and on");
  }

 private:
  HQ_BossManager& finale() const { return play_.world.First<HQ_BossManager>(); }
  HQ_Boss_GiantRobot& robot() const { return *finale().giantRobot; }
  bool Swelling() const { return robot().transform_laser->localScale().x > 1.01f; }
  bool ArmOut() const {
    return robot().transform_laserArm->localPosition().y < robot().position_localLaserHidden.y - 0.5f;
  }

  /// What he can stand on, left to right: the landing, then each plank, and whether it is whole.
  std::vector<std::pair<float, bool>> Ground() const {
    std::vector<std::pair<float, bool>> spots = {{landing, true}, {landing + 2.5f, true}};
    for (const auto& plank : robot().bridgeSegments) spots.emplace_back(plank->rb->position().x, plank->isResting());
    return spots;
  }

  /// The stretches of whole ground between holes, as first and last x.
  std::vector<std::pair<float, float>> Stretches() const {
    std::vector<std::pair<float, float>> stretches;
    bool in = false;
    for (const auto& [x, whole] : Ground()) {
      if (whole && in) stretches.back().second = x;
      if (whole && !in) stretches.emplace_back(x, x);
      in = whole;
    }
    return stretches;
  }

  /// The nearest stretch long enough to outrun the beam along, or else the longest.
  std::pair<float, float> RoomToRun() const {
    const float at = play_.bobo.position().x;
    const auto distance = [at](const std::pair<float, float>& stretch) {
      return at < stretch.first ? stretch.first - at : at > stretch.second ? at - stretch.second : 0.f;
    };
    std::pair<float, float> best{landing, landing}, longest = best;
    for (const auto& stretch : Stretches()) {
      if (stretch.second - stretch.first > longest.second - longest.first) longest = stretch;
      if (stretch.second - stretch.first < roomToRun) continue;
      if (best.second == best.first || distance(stretch) < distance(best)) best = stretch;
    }
    return best.second > best.first ? best : longest;
  }

  float FartherEnd() const {
    const float at = play_.bobo.position().x;
    return std::abs(stretch_.first - at) > std::abs(stretch_.second - at) ? stretch_.first : stretch_.second;
  }

  /// A hammer that has left its rest to swing over the plank he stands on.
  bool HammerOverhead() const {
    const float at = play_.bobo.position().x;
    const auto swung = [at](const engine::Transform& hammer, engine::Vec3 rest) {
      return glm::distance(hammer.localPosition(), rest) > 1 && std::abs(hammer.position().x - at) < 2.5f;
    };
    return swung(*robot().IK_HammerLeft, robot().pos_IKHiddenLeft) ||
           swung(*robot().IK_HammerRight, robot().pos_IKHiddenRight);
  }

  /// The nearest whole spot a few steps away, on either side.
  float StepAside() const {
    const float at = play_.bobo.position().x;
    float best = landing;
    for (const auto& [x, whole] : Ground()) {
      if (whole && std::abs(x - at) >= step && std::abs(x - at) < std::abs(best - at)) best = x;
    }
    return best;
  }

  /// Notes what has just begun: the laser coming out, its head swelling, a hammer swinging over him. True if any.
  bool Watch() {
    const bool out = ArmOut(), swelling = Swelling(), swung = HammerOverhead();
    armCameOut_ |= out && !wasOut_;
    headSwelled_ |= swelling && !wasSwelling_;
    hammerSwung_ |= swung && !wasSwung_;
    std::tie(wasOut_, wasSwelling_, wasSwung_) = std::tuple(out, swelling, swung);
    return armCameOut_ || headSwelled_ || hammerSwung_;
  }

  /// Heads for the target, jumping what is in the way, until there or until something new calls for a move.
  void Go() {
    const float at = play_.bobo.position().x;
    if (std::abs(target_ - at) < 0.7f) {
      play_.bobo.Hold("Horizontal", 0);
      play_.Step();
      return;
    }
    play_.bobo.WalkUntil(
        target_ > at ? 1 : -1, "a spot out of the beam",
        [&] {
          return std::abs(play_.bobo.position().x - target_) < 0.7f || Watch() || !play_.bobo.hasControl() ||
                 finale().giantRobot_isDone;
        },
        12);
  }

  Playthrough& play_;
  std::pair<float, float> stretch_{landing, landing};
  float target_ = 0;
  bool wasOut_ = false, wasSwelling_ = false, wasSwung_ = false;
  bool armCameOut_ = false, headSwelled_ = false, hammerSwung_ = false;
};
