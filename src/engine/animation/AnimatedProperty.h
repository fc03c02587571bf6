#pragma once

#include <optional>

#include "engine/animation/Clip.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;

/// The numbers of an object or component that one track drives.
class AnimatedProperty {
 public:
  /// Reports a track that leads nowhere from `root`, or whose keys don't fit what it finds.
  static std::optional<AnimatedProperty> Bind(const Clip::Track& track, const Object& root);

  /// Moves it `weight` of the way from `from` to a value of the track.
  void Write(Vec4 keyed, Vec4 from, float weight) const;
  Vec4 Read() const;

 private:
  bool BindPose(Object& object, std::string_view name);
  bool BindField(Object& object, std::string_view typeName, std::string_view fieldName);

  EntityId target_;
  Callback<Vec4()> get_;
  Callback<void(Vec4)> set_;
  int channels_ = 0;
  int first_ = 0;  ///< The track drives `count_` channels from this one on.
  int count_ = 0;
  bool isRotation_ = false;
};

}  // namespace engine
