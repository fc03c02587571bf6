/*
 * Smooths the drawn poses of things that move in fixed steps. A change of transform puts an object
 * on a list, sampling tells movement made within a step from other movement, and Present prepares
 * the two poses that DrawnPose blends, then drops what has come to rest.
 */
#include "engine/render/Smoothed.h"

#include "engine/scene/System.h"

namespace engine {
namespace {

/// Farther than this in one step or frame is a cut, not a movement.
constexpr float longestGlide = 3;

bool IsCut(const Mat4& from, const Mat4& to) {
  // A negative product means that the axis turned by more than 90 degrees, as when something is
  // mirrored.
  const auto turnsAround = [&](int axis) { return glm::dot(Vec3(from[axis]), Vec3(to[axis])) < 0; };
  return glm::distance(Vec2(from[3]), Vec2(to[3])) > longestGlide || turnsAround(0) || turnsAround(1);
}

}  // namespace

/// Follows the poses of what is moving; what stands still costs nothing.
class Smoothing : public System {
 public:
  void Follow(Smoothed& smoothed) {
    // The flag keeps an object from being listed twice; Show clears it at rest.
    if (!std::exchange(smoothed.moving_, true)) moving_.emplace_back(&smoothed);
  }
  int step() const { return step_; }

  void BeginStep() override {
    Sample();
    // Must follow Sample, which still marks the previous step's movement with the old number.
    ++step_;
    inStep_ = true;
  }
  void AfterSteps() override {
    if (inStep_) Sample();
  }
  void Present() override {
    Sample();
    std::erase_if(moving_, [](Ref<Smoothed> smoothed) { return !smoothed || !Show(*smoothed); });
  }

 private:
  void Sample() {
    for (const Ref<Smoothed> link : moving_) {
      Smoothed* smoothed = link.get();
      if (!smoothed) continue;
      const Mat4 before = std::exchange(smoothed->latest_, smoothed->transform().localToWorld());
      if (smoothed->justAppeared_ || IsCut(before, smoothed->latest_)) {
        // No step has this number, so Lag is zero and the object appears at its new place at once.
        smoothed->movedInStep_ = -1;
      } else if (inStep_ && before != smoothed->latest_) {
        smoothed->stepMove_ = smoothed->latest_ - before;
        smoothed->movedInStep_ = step_;
      }
    }
    inStep_ = false;
  }

  /// False once it has come to rest.
  static bool Show(Smoothed& smoothed) {
    const Mat4 before = std::exchange(smoothed.shown_, smoothed.latest_ + smoothed.Lag());
    const bool jumps = std::exchange(smoothed.justAppeared_, false) || IsCut(before, smoothed.shown_);
    smoothed.shownBefore_ = jumps ? smoothed.shown_ : before;
    // Both poses must have arrived, so the list keeps an object until a blend no longer matters.
    return smoothed.moving_ = smoothed.shownBefore_ != smoothed.latest_ || smoothed.shown_ != smoothed.latest_;
  }

  std::vector<Ref<Smoothed>> moving_;
  int step_ = 0;
  bool inStep_ = false;
};
ENGINE_SYSTEM(Smoothing);

Mat4 Smoothed::DrawnPose(float blend) const {
  return justAppeared_ ? transform().localToWorld() : LerpUnclamped(shownBefore_, shown_, blend);
}

Vec3 Smoothed::stepLag() const { return Vec3(Lag()[3]); }

Mat4 Smoothed::Lag() const {
  // A quarter into the next step, a move of 1 lags by 0.75.
  return movedInStep_ == System::Get<Smoothing>().step() ? stepMove_ * (Time::stepFraction() - 1) : Mat4(0);
}

void Smoothed::OnCreate() { WatchTransform(); }

void Smoothed::OnEnabled() {
  justAppeared_ = true;
  System::Get<Smoothing>().Follow(*this);
}

void Smoothed::OnTransformChanged() { System::Get<Smoothing>().Follow(*this); }

}  // namespace engine
