#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that is drawn at a smoothed pose. Physics steps, game frames and the display all tick at different
/// rates; what moved in a step is drawn part of the way through that step, and then between the last two frames.
class Smoothed : public Component {
 public:
  /// `blend` runs from the previous game frame (0) to the latest (1).
  Mat4 DrawnPose(float blend) const;
  /// How far from its transform this frame shows it. Add it to points that must stay on it, such as a line's end.
  Vec3 stepLag() const;

 protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnTransformChanged() override;

 private:
  friend class Smoothing;

  Mat4 Lag() const;

  Mat4 latest_{1};
  Mat4 stepMove_{0};  ///< What step number `movedInStep_` added to the pose.
  int movedInStep_ = -1;
  Mat4 shown_{1};
  Mat4 shownBefore_{1};
  bool moving_ = false;
  bool justAppeared_ = true;
};

}  // namespace engine
