/*
 * Declares a component that runs picture shows as engine sequences: the public entry points only
 * start a sequence, and the underscored functions return the sequences themselves. A show comes in
 * as data, each slide pairing a dialogue segment with a sprite, while the picture objects, text
 * box, positions and timing are fields of the component. The instance created last is reachable
 * through a static reference.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class Box;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// A picture book: pictures slide in one after another, each with a dialogue typed out below it.
class SlideshowManager : public engine::Component {
 public:
  struct Slideshow_Slide {
    static void Describe(engine::Type<Slideshow_Slide>& type);

    dialogueSegment segment;
    engine::AssetPtr<engine::Sprite> image;
  };
  struct Slideshow {
    static void Describe(engine::Type<Slideshow>& type);

    std::vector<Slideshow_Slide> slides;
  };
  struct PictureObject {
    static void Describe(engine::Type<PictureObject>& type);

    engine::Ref<engine::Box> rectTran;
    engine::Ref<engine::Image> image;
  };

  static inline engine::Ref<SlideshowManager> S;
  static void Describe(engine::Type<SlideshowManager>& type);

  // The slides are moved into the parameter of _Launch, so the sequence does not refer to the
  // caller's list.
  void Launch(Slideshow slideshow) { StartSequence(_Launch(std::move(slideshow))); }
  engine::Sequence _Launch(Slideshow slideshow);
  void SetBubbleSize(engine::Vec2 newSize, float duration) { StartSequence(_SetBubbleSize(newSize, duration)); }

  std::vector<PictureObject> picturePool;  ///< Two are enough.
  engine::Vec2 beforePosition{0}, shownPosition{0, 100}, afterPosition{0};
  engine::Ref<engine::Box> text_rect;
  engine::Ref<engine::Text> text_text;
  float pictureSlideDuration = 0.5f;
  // Only x differs between the two, so with these defaults the bubble opens and closes sideways at
  // full height.
  engine::Vec3 OpenScale{1}, ClosedScale{0, 1, 1};

 private:
  void OnCreate() override { S = this; }
  /// Either may be unset.
  engine::Sequence _Slide(engine::Ref<engine::Box> arriving, engine::Ref<engine::Box> leaving);
  engine::Sequence _TypeLine(std::string line);
  engine::Sequence _OpenBubble() { return _ScaleBubble(ClosedScale, OpenScale); }
  engine::Sequence _CloseBubble() { return _ScaleBubble(OpenScale, ClosedScale); }
  engine::Sequence _ScaleBubble(engine::Vec3 from, engine::Vec3 to);
  engine::Sequence _SetBubbleSize(engine::Vec2 size, float duration);
};
