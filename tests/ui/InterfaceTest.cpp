/*
 * Tests the interface on small scenes written in the tests themselves. Each test builds its
 * objects, drives them by input actions or direct calls, lets frames pass for the animations, and
 * then reads the components' state. Waits are counted in frames, so they go on even where the
 * game's time scale is 0.
 */
#include "characters/Arena.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/text/WorldText.h"
#include "progress/dialogue/dialogueSO.h"
#include "progress/dialogue/staticDialSO.h"
#include "ui/hud/PositionIndicator.h"
#include "ui/hud/SlideshowManager.h"
#include "ui/hud/UI_HealthBar.h"
#include "ui/layout/UI_ScrollView.h"
#include "ui/menu/MenuArrows.h"
#include "ui/menu/SettingsRows.h"
#include "ui/popups/InformativeWindow.h"
#include "ui/popups/UI_PauseMenu_Popup.h"

using namespace engine;
using testing::HasSubstr;

namespace {

using Interface = Arena;

TEST_F(Interface, AHiddenTextCatchesUpWhenShown) {
  Build("- {name: Label, active: false, components: {Canvas: 0, Text: {}, AutoText_UI: controls/walk}}\n");
  // The key changes while the label is inactive, and no frame runs before the text is read, so
  // these two calls alone must bring it up to date.
  world.Get<AutoText_UI>("/Label").SetTextID("controls/jump");
  world.Find("/Label").SetActive(true);
  EXPECT_EQ(world.Get<Text>("/Label").text, "跳");
}

TEST_F(Interface, UnknownKeysAreContentErrors) {
  Build("- {name: Label, components: {Canvas: 0, Text: {}, AutoText_UI: gone, dialogueModule: [lost]}}\n");
  // The matcher wants exactly these two faults in either order. Taking them also keeps them from
  // failing the test at its end.
  EXPECT_THAT(world.TakeFaults(), testing::UnorderedElementsAre(HasSubstr("'gone'"), HasSubstr("'lost'")));
}

TEST_F(Interface, AHintShowsWhileThePlayerIsNear) {
  Build("- {name: Hint, prefab: ui/tutorial_text, position: [12, 5], components: {TutorialText: controls/jump}}\n");
  const WorldText& hint = world.Get<WorldText>("/Hint");
  EXPECT_EQ(hint.color.a, 0);
  // Never let go, so the player walks up to the hint at x = 12 and on past it. The last check
  // makes sure that the hint faded because the player had left it behind, not earlier.
  world.Hold("Horizontal", 1);
  ASSERT_TRUE(world.RunUntil([&] { return hint.color.a == 1; }));
  ASSERT_TRUE(world.RunUntil([&] { return hint.color.a == 0; }));
  EXPECT_GT(position().x, 19);
}

TEST_F(Interface, TheWindowCountsAsOneMenuHoweverOftenItOpensAndCloses) {
  Build("- {prefab: ui/informative_window}\n");
  InformativeWindow& window = world.First<InformativeWindow>();
  window.Open("controls/title", "controls/jump", LoadAsset<staticDialSO>("ui"));
  // A second Open on the open window must not add to the count, or the game would still think a
  // menu was open after it closed.
  window.Open("controls/jump", LoadAsset<staticDialSO>("ui"));
  // This early press must leave the window open and the clock stopped; the one after the wait lets
  // the clock run again.
  world.Tap("Dialogue");
  EXPECT_EQ(GameManager::OpenedMenu, 1);
  EXPECT_EQ(Time::scale(), 0);
  world.RunSeconds(0.4f);
  world.Tap("Dialogue");
  EXPECT_EQ(Time::scale(), 1);
  // The window is closed already, so this must not take the count below 0.
  window.CloseIt();
  EXPECT_EQ(GameManager::OpenedMenu, 0);
}

TEST_F(Interface, AQuestionIsAnsweredWhileTheClockStands) {
  Build("- {name: Ask, prefab: ui/popup}\n");
  auto& popup = world.Get<UI_PauseMenu_Popup>("/Ask");
  Time::SetScale(0);
  const RunningSequence asking = popup.StartSequence(popup._Launch("controls/title", "controls/jump", "controls/roll"));
  // A press right after the launch must not answer, so lastChoice is still -1 after the wait. This
  // keeps the press that opened a question from answering it too.
  world.Tap("UI_Submit");
  world.RunSeconds(0.3f);
  EXPECT_EQ(popup.lastChoice, -1);
  // Moves the selection before submitting, so the answer has to be 1.
  world.Tap("UI_Horizontal", 1);
  world.Tap("UI_Submit");
  ASSERT_TRUE(world.RunUntil([&] { return !asking.running(); }));
  EXPECT_EQ(popup.lastChoice, 1);
  EXPECT_FALSE(popup.selfCanvas->enabled());
}

TEST_F(Interface, AListScrollsToItsRowsEvenWhenItFits) {
  Build(R"(
- name: List
  components: {Canvas: 0}
  children:
    - name: View
      components:
        Box: [300, 200]
        ScrollView: {content: Rows}
        UI_ScrollView: {scrollRect: ., rect_viewport: ., rect_wrapper: Rows}
      children:
        - name: Rows
          components: {Box: {size: [300, 600], anchor: top}}
          children: [{name: Row, position: [0, -400], components: {Box: {size: [300, 0], anchor: top}}}]
)");
  auto& view = world.Get<UI_ScrollView>("/List/View");
  Box& row = world.Get<Box>("/List/View/Rows/Row");
  // The row lies 400 below the top of a list 600 high, seen through a view 200 high. Scrolling by
  // 300 of the possible 400 brings it to the middle of the view, at y = 0.
  view.TargetChange(&row);
  world.RunSeconds(0.3f);
  EXPECT_NEAR(row.transform().position().y, 0, 0.1f);
  // The list is now as high as its view, so the distance to scroll is 200 - 200 = 0. GetLerp must
  // still give a usable number, not the result of a division by zero.
  view.rect_wrapper->SetSize({300, 200});
  EXPECT_EQ(view.GetLerp(row), 1);
}

TEST_F(Interface, LostHealthVanishesAndComesBack) {
  Build("- {prefab: ui/health_bar}\n");
  UI_HealthBar& bar = world.First<UI_HealthBar>();
  // Health beyond either end is clamped: 9 fills the three units and -1 shows none. Going from 1
  // to 9 also checks that lost units come back.
  for (const auto& [health, shown] : {std::pair{1, 1}, {9, 3}, {-1, 0}}) {
    bar.SetHealth(health);
    world.RunSeconds(0.4f);
    EXPECT_EQ(std::ranges::count_if(bar.units, [](const auto& unit) { return unit.selfRect->localScale().x > 0; }),
              shown);
    // The bar must switch itself off once its animation is over.
    EXPECT_FALSE(bar.enabled());
  }
}

TEST_F(Interface, AMarkerPointsAtWhoeverIsOutOfView) {
  Build("- {prefab: ui/position_markers}\n- {name: Ada, prefab: npcs/villagers/farmer, position: [28, 1.5]}\n");
  // Ada stands at x = 28, out of view to the right, so the marker belongs at a positive x.
  PositionIndicator_Capsule& marker = *PositionIndicator_Manager::S->Launch(world.Get<NPC>("/Ada"));
  world.RunSeconds(0.5f);
  EXPECT_NEAR(marker.transform().localPosition().x, 540, 15);
  EXPECT_NEAR(marker.transform().localScale().x, 1, 0.01f);
  marker.Stop();
  // The marker is read after Stop, so it must outlive its way off the screen.
  EXPECT_TRUE(world.RunUntil([&] { return !marker.onScreen; }, 1));
}

TEST_F(Interface, ASlideshowWaitsForEachLine) {
  Build("- {prefab: ui/slideshow}\n");
  LevelSpecific::S->SceneDialogues = LoadAsset<dialogueSO>("workshop");
  SlideshowManager& show = *SlideshowManager::S;
  const RunningSequence playing = show.StartSequence(show._Launch({{{{"glad"}}, {{"bye"}}, {{"glad"}}}}));
  // The numbers are places in picturePool: the third line must be back in picture 0. The wait of
  // 1.5 s is there to show that a picture stays until the press.
  for (const int frame : {0, 1, 0}) {
    world.RunSeconds(1.5f);
    EXPECT_EQ(show.picturePool[frame].rectTran->anchoredPosition(), show.shownPosition);
    world.Tap("Dialogue");
  }
  EXPECT_TRUE(world.RunUntil([&] { return !playing.running(); }, 1));
}

TEST_F(Interface, AVolumeGaugeAndItsNumberFollowTheSlider) {
  Build("- {name: Card, components: {Canvas: 0}, children: [{name: Music, prefab: menu/slider_row}]}\n");
  auto& slider = world.Get<Slider>("/Card/Music");
  const auto& gauge = world.Get<UI_VolumeSystem>("/Card/Music/Gauge");
  const Text& number = world.Get<Text>("/Card/Music/Number");
  EXPECT_EQ(gauge.LitCount(), 0);
  // Ten squares stand for the range from 0 to 1, so 0.3 lights three. The round ends at 0 so that
  // the nudge below starts from an empty gauge.
  for (const auto& [value, lit, shown] : {std::tuple{0.3f, 3, "0.3"}, {1.f, 10, "1"}, {0.f, 0, "0"}}) {
    slider.SetValue(value);
    EXPECT_EQ(gauge.LitCount(), lit);
    EXPECT_EQ(number.text, shown);
  }
  // Seven steps light squares 0 to 6, which makes square 7 the first dark one. Selecting the
  // slider then changes the colours of both, but not which are lit.
  slider.Nudge(7);
  const Color lit = gauge.LittleSquares[6]->color;
  EXPECT_EQ(lit, gauge.Color_Selected_Inactive);
  EXPECT_EQ(gauge.LittleSquares[7]->color, gauge.Color_Unselected_Inactive);
  slider.Select();
  EXPECT_EQ(gauge.LittleSquares[6]->color, gauge.Color_Selected_Active);
  EXPECT_EQ(gauge.LittleSquares[7]->color, gauge.Color_Unselected_Active);
}

TEST_F(Interface, TheMenuPointerJumpsToTheFirstChoiceThenGlidesAndHidesWithTheSelection) {
  Build(R"(
- name: Card
  components: {Canvas: 0, Box: [420, 300], Column: {spacing: 16}}
  children:
    - {name: Top, prefab: menu/button}
    - {name: Bottom, prefab: menu/button}
    - {prefab: menu/pointer}
)");
  const Transform& pointer = world.Find("/Card/Pointer").transform();
  const Image& leaf = world.Get<Image>("/Card/Pointer");
  // Averages the first two corners, which gives the middle of the box's left edge.
  const auto leftEdgeOf = [&](const std::string& path) {
    const auto corners = world.Get<Box>(path).WorldCorners();
    return Vec2(corners[0] + corners[1]) / 2.f;
  };
  world.Get<Button>("/Card/Top").Select();
  // No frame has run since the selection, so the first choice must be reached by a jump.
  EXPECT_NEAR(glm::distance(pointer.position2(), leftEdgeOf("/Card/Top")), 0, 0.01f);
  EXPECT_TRUE(leaf.enabled());
  world.Get<Button>("/Card/Bottom").Select();
  world.Run(1);
  const float left = glm::distance(pointer.position2(), leftEdgeOf("/Card/Bottom"));
  // After one frame the pointer must still be on its way, which tells a glide from another jump.
  EXPECT_GT(left, 1);
  world.RunSeconds(0.3f);
  EXPECT_NEAR(glm::distance(pointer.position2(), leftEdgeOf("/Card/Bottom")), 0, 0.5f);
  Selection::Select(nullptr);
  world.Run(2);
  EXPECT_FALSE(leaf.enabled());
}

TEST_F(Interface, TheMenuPointerFollowsItsChoiceWhenTheCardMoves) {
  Build(R"(
- {name: Screen, components: {Canvas: 0}, children: [{name: Card, components: {Box: [420, 300]}, children: [
    {name: Choice, prefab: menu/button}, {prefab: menu/pointer}]}]}
)");
  world.Get<Button>("/Screen/Card/Choice").Select();
  // Lets the pointer settle first, so that the match at the end can only come from following the
  // card.
  world.Run(2);
  // As when the window is resized: the choice moves and nothing selects it again.
  world.Get<Box>("/Screen/Card").SetAnchoredPosition({-200, 90});
  world.RunSeconds(0.3f);
  const auto corners = world.Get<Box>("/Screen/Card/Choice").WorldCorners();
  const Vec2 leftEdge = Vec2(corners[0] + corners[1]) / 2.f;
  EXPECT_NEAR(glm::distance(world.Find("/Screen/Card/Pointer").transform().position2(), leftEdge), 0, 0.5f);
}

TEST_F(Interface, AnOptionRowPunchesTheArrowOnTheSideItSteps) {
  Build("- {name: Card, components: {Canvas: 0}, children: [{name: Row, prefab: menu/option_row}]}\n");
  world.Get<UI_OptionRow>("/Card/Row").Select();
  const Transform& less = world.Find("/Card/Row/Less").transform();
  const Transform& more = world.Find("/Card/Row/More").transform();
  // A push to the right must enlarge only the arrow for more, a push to the left only the one for
  // less.
  for (const auto& [push, punched, still] : {std::tuple{1.f, &more, &less}, {-1.f, &less, &more}}) {
    world.Tap("UI_Horizontal", push);
    EXPECT_GT(punched->localScale().x, 1.1f);
    EXPECT_EQ(still->localScale().x, 1);
    world.RunSeconds(0.3f);
    // Back to exactly 1, which the next round also needs, as this arrow is then the one that must
    // keep still.
    EXPECT_EQ(punched->localScale().x, 1);
  }
}

}  // namespace
