/*
 * Builds small canvases from scene text, runs frames, and compares where boxes end up, which
 * pixels are drawn and what a menu does with keys and pointer. Layout happens during a frame, so a
 * test that changes something calls Run before it looks at positions or pixels. Positions are in
 * canvas units from the centre of the screen, with y going up. The menu tests share a fixture that
 * records each click by the button's name.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/content/Prefab.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "support/PlatformEvents.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Takes two opposite corners, the lowest and the highest, and rounds them to whole units, so that
// rectangles can be compared exactly.
Rect OnCanvas(const TestWorld& world, std::string_view path) {
  const std::array<Vec3, 4> corners = world.Get<Box>(path).WorldCorners();
  return {glm::round(Vec2(corners[0])), glm::round(Vec2(corners[2]))};
}

TEST(CanvasTest, BoxesKeepToTheirAnchors) {
  TestWorld world;
  world.LoadText(R"(
- name: Ui
  components: {Canvas: {}}
  children:
    - {name: Corner, position: [-10, -20], components: {Box: {size: [100, 50], anchor: topRight}}}
    - {name: Bar, components: {Box: {size: [-80, 30], anchor: bottomEdge}}}
)");
  // The canvas is 1280 by 720, so its top right corner is (640, 360). The box keeps its own top
  // right corner 10 and 20 inside that, at (630, 340).
  EXPECT_EQ(OnCanvas(world, "/Ui/Corner"), (Rect{{530, 290}, {630, 340}}));
  // A negative size on a stretched axis is a margin: 1280 − 80 leaves a width of 1200.
  EXPECT_EQ(OnCanvas(world, "/Ui/Bar"), (Rect{{-600, -360}, {600, -330}}));

  Box& corner = world.Get<Box>("/Ui/Corner");
  corner.transform().Translate({-5, 0, 0});
  // The clone must take over the moved position, −10 − 5, and not the one in the scene text.
  EXPECT_EQ(Clone(corner.object(), {.parent = corner.transform().parent()}).Require<Box>().anchoredPosition(),
            Vec2(-15, -20));

  ASSERT_TRUE(Window::Get().SetMode({960, 720}, false));
  world.Run();
  // The canvas keeps its width of 1280 and grows to 960 high for a 4:3 window. The top right
  // corner is now (640, 480), and the box ends 15 and 20 inside it.
  EXPECT_EQ(OnCanvas(world, "/Ui/Corner"), (Rect{{525, 410}, {625, 460}}));
}

TEST(CanvasTest, AColumnGrowsWithItsWrappedText) {
  TestWorld world;
  world.LoadText(R"(
- name: Ui
  components: {Canvas: {}}
  children:
    - name: Card
      components:
        Box: {size: [100, 0], pivot: [0, 1]}
        Column: {padding: 10, spacing: 5, expandWidth: true, controlHeight: true}
        FitContent: {width: false}
      children:
        - {name: Words, components: {Text: {text: 一二三, fontSize: 20, lineHeight: 1}}}
        - {name: Hidden, active: false, components: {Box: 500}}
        - {name: Rule, components: {Box: [0, 4]}}
)");
  world.Run();
  // Three characters of 20 fit on one line of the 80 that the padding leaves. The rule starts at
  // −(10 + 20 + 5) = −35, so the inactive child takes neither room nor spacing.
  EXPECT_EQ(OnCanvas(world, "/Ui/Card/Rule"), (Rect{{10, -39}, {90, -35}}));
  Text& words = world.First<Text>();
  words.text = "一二三四五";
  // Five characters need 100 and wrap into two lines. The text answers at once, while the boxes
  // around it wait for the next frame.
  EXPECT_EQ(words.preferredHeight(), 40);
  world.Run();
  // 10 + 40 + 5 + 4 + 10 = 69, growing downwards because the pivot is at the top.
  EXPECT_EQ(OnCanvas(world, "/Ui/Card"), (Rect{{0, -69}, {100, 0}}));
}

TEST(CanvasTest, AColumnAddedOrTakenAwayAtRunTimeLaysOutFromTheNextFrame) {
  TestWorld world;
  world.LoadText(R"(
- name: Ui
  components: {Canvas: {}}
  children:
    - name: List
      components: {Box: [200, 100]}
      children: [{name: A, components: {Box: [200, 50]}}, {name: B, components: {Box: [200, 50]}}]
)");
  world.Run();
  // Without a layout group both children sit in the middle of the list.
  EXPECT_EQ(OnCanvas(world, "/Ui/List/B"), OnCanvas(world, "/Ui/List/A"));
  Object& list = world.Find("/Ui/List");
  list.Add<Column>();
  world.Run();
  EXPECT_EQ(OnCanvas(world, "/Ui/List/A"), (Rect{{-100, 0}, {100, 50}}));
  EXPECT_EQ(OnCanvas(world, "/Ui/List/B"), (Rect{{-100, -50}, {100, 0}}));
  list.Require<Column>().DestroyComponent();
  world.Run();
  // Without the column, nothing puts B back under A.
  Box& second = world.Get<Box>("/Ui/List/B");
  second.SetAnchoredPosition(world.Get<Box>("/Ui/List/A").anchoredPosition());
  world.Run();
  EXPECT_EQ(OnCanvas(world, "/Ui/List/B"), OnCanvas(world, "/Ui/List/A"));
  list.Add<Row>();
  world.Run();
  // Two children of 200 overflow a list of 200, and the row spreads the excess evenly to both
  // sides.
  EXPECT_EQ(OnCanvas(world, "/Ui/List/A"), (Rect{{-200, -25}, {0, 25}}));
  EXPECT_EQ(OnCanvas(world, "/Ui/List/B"), (Rect{{0, -25}, {200, 25}}));
}

/// Shows the window as it goes, which is after the frame's layout.
struct WindowOpener : Component {
  void OnDestroy() override { object().Find("/Ui/Window")->transform().SetLocalScale(Vec3(1)); }
};
ENGINE_COMPONENT(WindowOpener);

TEST(CanvasTest, AWindowScaledToNothingIsLaidOutBeforeItIsDrawnGrown) {
  // Two moments at which a window can grow: before the frame's layout, and after it.
  const auto grownBy = std::to_array<std::pair<const char*, void (*)(TestWorld&)>>({
      {"an update", [](TestWorld& world) { world.Find("/Ui/Window").transform().SetLocalScale(Vec3(1)); }},
      {"a destruction", [](TestWorld& world) { world.Get<WindowOpener>("/Opener").DestroyComponent(); }},
  });
  for (const auto& [when, grow] : grownBy) {
    SCOPED_TRACE(when);
    TestWorld world;
    world.LoadText(R"(
- name: Ui
  components: {Canvas: {}}
  children:
    - name: Window
      scale: 0
      components: {Box: [200, 100], Column: {}}
      children: [{name: A, components: {Box: [200, 50]}}, {name: B, components: {Box: [200, 50]}}]
- {name: Opener, components: {WindowOpener: {}}}
)");
    world.Run(3);
    grow(world);
    // Exactly one frame, since the window must already be in order in the first frame that shows
    // it.
    world.Run();
    EXPECT_EQ(OnCanvas(world, "/Ui/Window/A"), (Rect{{-100, 0}, {100, 50}}));
    EXPECT_EQ(OnCanvas(world, "/Ui/Window/B"), (Rect{{-100, -50}, {100, 0}}));
  }
}

TEST(CanvasTest, AGridWrapsItsActiveCellsIntoRows) {
  TestWorld world;
  world.LoadText(R"(
- name: Ui
  components: {Canvas: {}}
  children:
    - name: Grid
      components:
        Box: {pivot: [0, 1]}
        GridLayout: {columns: 2, cellSize: [40, 30], spacing: 5, padding: 10}
        FitContent: {}
      children:
        - {name: A, components: {Box: {}}}
        - {name: Hidden, active: false, components: {Box: {}}}
        - {name: B, components: {Box: {}}}
        - {name: C, components: {Box: {}}}
)");
  world.Run();
  // Width 10 + 40 + 5 + 40 + 10 = 105, height 10 + 30 + 5 + 30 + 10 = 85. Counting the hidden cell
  // would push B into the second row.
  EXPECT_EQ(OnCanvas(world, "/Ui/Grid"), (Rect{{0, -85}, {105, 0}}));
  EXPECT_EQ(OnCanvas(world, "/Ui/Grid/B"), (Rect{{55, -40}, {95, -10}}));
  EXPECT_EQ(OnCanvas(world, "/Ui/Grid/C"), (Rect{{10, -75}, {50, -45}}));
}

TEST(CanvasTest, PaintsInOrderWithFadesFillsAndClips) {
  TestWorld world({.drawing = true});
  world.LoadText(R"(
- name: Near
  components: {Canvas: 2, CanvasGroup: 0.5}
  children:
    - {name: Pie, components: {Box: 200, Image: {color: "#fff", fill: Radial, fillAmount: 0.25}}}
- name: Far
  components: {Canvas: 1, Image: {color: "#000"}}
  children:
    - name: Window
      position: [300, 0]
      components: {Box: 50, ClipArea: {}}
      children: [{name: Wide, components: {Box: 150, Image: {color: "#f00"}}}]
    - {name: Off, components: {Canvas: {enabled: false}, Image: {color: "#0f0"}}}
    - {name: Word, position: [-300, 0], components: {Box: 400, Text: {text: ■■, fontSize: 100, color: "#f00", visibleCharacters: 1}}}
)");
  world.Run();
  const Texture picture = Graphics::Capture();
  // Near comes first in the text but has the higher number, so it is drawn over Far: half of white
  // on black gives 0.5. The pie fills only the quarter where x and y are both positive. The clip
  // area ends at 325, between the points at 320 and 340. The second character is hidden but keeps
  // its place, so the first stays left of −300.
  for (const auto& [point, red] : {std::pair{Vec2i(50, 50), 0.5f},
                                   {{50, -50}, 0},
                                   {{-50, 50}, 0},
                                   {{320, 0}, 1},
                                   {{340, 0}, 0},
                                   {{-350, 0}, 1},
                                   {{-250, 0}, 0}}) {
    EXPECT_NEAR(picture.GetPixel(point + picture.size() / 2).r, red, 0.01f) << point.x << ", " << point.y;
  }
  // The disabled canvas would have painted this green.
  EXPECT_EQ(picture.GetPixel({0, 0}), Color::black);
}

TEST(CanvasTest, PaperFollowsChangesToItsSizeAndCorners) {
  TestWorld world({.drawing = true});
  world.LoadText(R"(
- {name: Sheet, components: {Canvas: {}, Image: {color: "#f00"}}, children: [{name: Card, components: {Box: 200, Image: {color: "#fff"}}}]}
)");
  // Runs a frame first, so that the latest change is in the picture. Green tells the white card
  // from the red sheet, as both are full of red.
  const auto whiteAt = [&](Vec2i point) {
    world.Run();
    const Texture picture = Graphics::Capture();
    return picture.GetPixel(point + picture.size() / 2).g > 0.5f;
  };
  const Vec2i nearCorner(-95, -95), nearEdge(-95, 0);
  EXPECT_TRUE(whiteAt(nearCorner));
  world.Get<Image>("/Sheet/Card").cornerRadius = 60;
  // The corner's circle has its centre at (−40, −40). The point is about 78 away from it, outside
  // the radius of 60.
  EXPECT_FALSE(whiteAt(nearCorner));
  EXPECT_TRUE(whiteAt(nearEdge));
  world.Get<Box>("/Sheet/Card").SetSize({100, 200});
  // The card now ends at x = −50, which leaves this point on the sheet.
  EXPECT_FALSE(whiteAt(nearEdge));
  EXPECT_TRUE(whiteAt({-45, 0}));
}

class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    world.LoadText(R"(
- name: Ui
  components: {Canvas: {}, CanvasGroup: {}}
  children:
    - name: View
      components: {Box: [200, 300], ScrollView: List}
      children:
        - name: List
          components: {Box: {size: [200, 400], anchor: top}, Column: {expandWidth: true, expandHeight: true}}
          children:
            - {name: Play, components: {Button: {}}}
            - {name: Locked, components: {Button: {interactable: false}}}
            - {name: Volume, components: {Slider: {value: 0.8}}}
            - {name: Quit, components: {Button: {}}}
)");
    // Menus have to work while the game is paused, so these tests run with time standing still.
    Time::SetScale(0);
    world.Run();
    for (Button* button : Scenes::FindAll<Button>()) {
      button->onClick.Add([this, button] { clicks.push_back(button->object().name()); });
    }
    world.First<Button>().Select();
  }

  static std::string selected() { return Selection::current()->name(); }
  // Presses at one point, drags to the other and lets go there, with a frame for each step so that
  // the canvas sees them one by one.
  void Click(Vec2 down, Vec2 up) {
    for (const auto& [point, held] : {std::pair{down, true}, {up, true}, {up, false}}) {
      PlatformEvents::MouseTo(point);
      if (held != Input::pointer().Held()) PlatformEvents::MouseButton(held);
      world.Run();
    }
  }

  TestWorld world;
  std::vector<std::string> clicks;
};

TEST_F(MenuTest, KeysSkipWhatIsLockedWrapRoundAndSubmit) {
  world.Tap("UI_Vertical", -1);
  EXPECT_EQ(selected(), "Volume");
  world.Tap("UI_Horizontal", 1);
  EXPECT_EQ(world.First<Slider>().value(), 0.9f);
  world.Hold("UI_Vertical", -1);
  // Moves once at the press, and a second time only when the key has been held for longer than 0.3
  // seconds. That repeat goes from the last entry round to the first.
  world.RunSeconds(0.3f);
  EXPECT_EQ(selected(), "Quit");
  world.RunSeconds(0.15f);
  EXPECT_EQ(selected(), "Play");
  world.Hold("UI_Vertical", 0);
  world.Tap("UI_Submit", 1, 1);

  // Switching off the group must stop both submitting and moving, so Play stays selected and is
  // clicked just once.
  world.First<CanvasGroup>().interactable = false;
  world.Tap("UI_Submit");
  world.Tap("UI_Vertical", -1);
  EXPECT_EQ(selected(), "Play");
  EXPECT_THAT(clicks, testing::ElementsAre("Play"));
}

TEST_F(MenuTest, ThePointerClicksWhatItSeesAndDragsTheRest) {
  // The view shows y from 150 to −150 and each entry is 100 high, so Quit lies below the visible
  // part.
  Click({0, -200}, {0, -200});  // Clipped away.
  Click({0, 100}, {300, 100});  // Let go elsewhere.
  Click({-40, -100}, {-40, -100});
  // The slider spans −100 to 100, so x = −40 is 60 / 200 of the way.
  EXPECT_EQ(world.First<Slider>().value(), 0.3f);
  // Starts on the locked button and drags up by 120, more than the 100 by which the list is taller
  // than the view. The list stops at its end, which brings Quit to y = −100 for the last click.
  Click({0, 20}, {0, 140});
  EXPECT_EQ(world.First<ScrollView>().verticalPosition(), 0);
  Click({0, -100}, {0, -100});
  EXPECT_THAT(clicks, testing::ElementsAre("Quit"));
}

}  // namespace
