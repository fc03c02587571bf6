#pragma once

#include "engine/scene/Component.h"
#include "progress/story/Story.h"

/// Keeps a piece of scenery out of sight from a point of the story on, such as the dark of a base whose power comes
/// back: whatever shows it, it stays hidden once the story has reached `until`.
class ShownUntilStory : public engine::Component {
 public:
  static void Describe(engine::Type<ShownUntilStory>& type);

  engine::Ref<engine::Object> scenery;
  Story::Index until = Story::free;

 private:
  void OnStart() override;
  void Follow(int storyIndex);
};
