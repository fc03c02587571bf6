#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

class Reader;

/// Keyframes for the objects below an animator, and events along the way. See docs/animation.md.
class Clip : public Asset {
 public:
  /// How a value travels to a key from the one before.
  enum class Ease { smooth, linear, in, out, back, step };

  struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::smooth;
  };
  struct Track {
    Vec4 Evaluate(float time) const;

    SourceLine where;
    std::string path;      ///< From the animator's object.
    std::string property;  ///< "position", "rotation.z", "active", "MeshRenderer.color.a".
    int width = 0;         ///< How many numbers each key gives.
    std::vector<Key> keys;
  };
  struct Event {
    /// `{time: 0.3, target: Arm, action: Type.Name, argument: value}`.
    static Event Read(const Node& node, Reader& reader);

    float time = 0;
    Node binding;
  };

  static void Describe(Type<Clip>& type);

  float length = 0;  ///< That of the last key or event, unless given.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  ///< In time order.

 private:
  static void Read(Clip& clip, const Node& node, Reader& reader);
};

}  // namespace engine
