#pragma once

#include <string>

namespace engine {
class Object;
class Problems;
template <class T>
class Type;
}  // namespace engine

class LevelSpecific;
struct DialRow;

/// Which sheet holds a dialogue.
enum class dialogueType { SceneSpecific, LocationSpecific, Common };

/// Who walks up to whom before they talk.
enum class DialMove { Talker, Listener, None, NoneAndNoDirection };

/// Names a dialogue. In content: a key of the scene's sheet, or `{ID: closed, dialType: Common}`.
struct dialogueSegment {
  static void Describe(engine::Type<dialogueSegment>& type);

  /// The row to play now, which moves the key's rotation on. Null if the sheet or the key is missing.
  const DialRow* GetSegment(const LevelSpecific& levelSpecific) const;
  /// Reports a key that the sheets of `holder`'s scene lack. For the `Validate` of whoever names a dialogue.
  void Validate(const engine::Object& holder, engine::Problems& problems) const;
  friend bool operator==(const dialogueSegment&, const dialogueSegment&) = default;

  std::string ID;
  dialogueType dialType = dialogueType::SceneSpecific;
};
