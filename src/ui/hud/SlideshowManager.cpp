/*
 * Plays a slideshow as one sequence: each picture slides in while the one before slides out, then
 * its lines are typed into the bubble one by one, and player 0 presses the dialogue button to go
 * on. _Launch awaits the steps that must finish in turn and merely starts the bubble's opening and
 * closing, which run alongside. The frames in picturePool are reused in a circle.
 */
#include "ui/hud/SlideshowManager.h"

#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "progress/dialogue/dialogueSO.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

constexpr float widestBubble = 750;
constexpr float tallestSingleLine = 50;

/// A slide's words are never in the common sheet.
const DialRow& RowOf(dialogueSegment segment) {
  // The segment is a copy, so the slide itself keeps its type.
  if (segment.dialType == dialogueType::Common) segment.dialType = dialogueType::LocationSpecific;
  const DialRow* row = segment.GetSegment(*LevelSpecific::S);
  if (!row) Fail("there is no dialogue '{}' for a slide", segment.ID);
  return *row;
}

Vec2 BubbleSizeFor(const Text& text) {
  const float width = text.preferredWidth();
  const float height = text.PreferredSize(widestBubble).y;
  // A text 300.2 wide and 40 high gets a bubble of 302 by 41. One wider than 750, or higher than
  // 50 because it has several lines, gets the full width of 750.
  return {height > tallestSingleLine || width > widestBubble ? widestBubble : std::ceil(width) + 1,
          std::ceil(height) + 1};
}

}  // namespace

void SlideshowManager::Slideshow_Slide::Describe(Type<Slideshow_Slide>& type) {
  type.Required("segment", &Slideshow_Slide::segment).Required("image", &Slideshow_Slide::image);
}

void SlideshowManager::Slideshow::Describe(Type<Slideshow>& type) {
  type.Field("slides", &Slideshow::slides).Shorthand("slides");
}

void SlideshowManager::PictureObject::Describe(Type<PictureObject>& type) {
  type.Required("rectTran", &PictureObject::rectTran).Required("image", &PictureObject::image);
}

void SlideshowManager::Describe(Type<SlideshowManager>& type) {
  type.Required("picturePool", &SlideshowManager::picturePool)
      .Field("beforePosition", &SlideshowManager::beforePosition)
      .Field("shownPosition", &SlideshowManager::shownPosition)
      .Field("afterPosition", &SlideshowManager::afterPosition)
      .Required("text_rect", &SlideshowManager::text_rect)
      .Required("text_text", &SlideshowManager::text_text)
      .Field("pictureSlideDuration", &SlideshowManager::pictureSlideDuration)
      .Field("OpenScale", &SlideshowManager::OpenScale)
      .Field("ClosedScale", &SlideshowManager::ClosedScale)
      .Action("Launch", &SlideshowManager::Launch);
}
ENGINE_COMPONENT(SlideshowManager);

// The slideshow is taken by value so that it lives in the sequence, and references to its slides
// stay valid across the waits.
Sequence SlideshowManager::_Launch(Slideshow slideshow) {
  if (picturePool.empty()) Fail("the slideshow has no picture frames");
  text_rect->transform().SetLocalScale(ClosedScale);
  text_text->text.clear();
  for (const PictureObject& frame : picturePool) frame.rectTran->SetAnchoredPosition(beforePosition);

  Ref<Box> shown;
  for (size_t index = 0; index < slideshow.slides.size(); ++index) {
    const Slideshow_Slide& slide = slideshow.slides[index];
    // With 3 frames, slide 3 comes back to frame 0, which slide 1 pushed out.
    const PictureObject frame = picturePool[index % picturePool.size()];
    frame.image->sprite = slide.image;
    // The exchange records the new frame as shown and passes the old one as leaving; for the first
    // slide that is null.
    co_await _Slide(frame.rectTran, std::exchange(shown, frame.rectTran));
    const DialRow& row = RowOf(slide.segment);
    if (index == 0) StartSequence(_OpenBubble());
    for (const DialLine& line : row.GetLocalDial(GameManager::CurrentLanguage()).LINES) {
      co_await _TypeLine(line.cleanLine);
    }
  }
  // Without slides nothing was shown and the bubble never opened, so there is nothing to close.
  if (!shown) co_return;
  StartSequence(_CloseBubble());
  co_await _Slide(nullptr, shown);
}

Sequence SlideshowManager::_Slide(Ref<Box> arriving, Ref<Box> leaving) {
  co_await Over(pictureSlideDuration, [&](float t) {
    if (leaving) leaving->SetAnchoredPosition(Lerp(shownPosition, afterPosition, Ease::OutQuart(t)));
    // Set after the leaving box: if the pool has a single frame, both are the same box and the
    // arrival wins.
    if (arriving) arriving->SetAnchoredPosition(Lerp(beforePosition, shownPosition, Ease::OutQuart(t)));
  });
}

Sequence SlideshowManager::_TypeLine(std::string line) {
  // Zeroed before the text changes, so the new line doesn't appear whole before it is typed.
  text_text->visibleCharacters = 0;
  text_text->text = std::move(line);
  co_await NextFrame;
  SetBubbleSize(BubbleSizeFor(*text_text), 0.15f);
  co_await NextFrame;
  // The count includes the total itself: 5 characters take 6 passes, from 0 to 5, and the last
  // shows the whole line.
  for (int count = 0; count <= text_text->characterCount(); ++count) {
    text_text->visibleCharacters = count;
    co_await NextFrame;
  }
  co_await WaitUntil([] { return GameManager::players(0).GetButtonDown(InputWorld::Dialogue); });
}

Sequence SlideshowManager::_ScaleBubble(Vec3 from, Vec3 to) {
  co_await Over(0.2f, [&](float t) { text_rect->transform().SetLocalScale(Lerp(from, to, Ease::OutQuart(t))); });
}

Sequence SlideshowManager::_SetBubbleSize(Vec2 size, float duration) {
  // Read once at the start, so the bubble grows or shrinks from whatever size it has.
  const Vec2 from = text_rect->size();
  co_await Over(duration, [&](float t) { text_rect->SetSize(Lerp(from, size, Ease::OutQuart(t))); });
}
