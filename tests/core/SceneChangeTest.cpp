/*
 * Follows the game from scene to scene: exits, arrival points, saved progress, the covering
 * transition, pausing, the splash and the credits. Launch starts a fresh engine on a save folder
 * that outlives it, Enter begins a scene at a given story step, and OpensIn waits until a scene is
 * active and its transition is over. Two small scenes written here, the meadow and the yard, give
 * the tests an exit and arrival points with known positions. The tests at the end start worlds of
 * their own and check which complaints the content check makes about faulty scenes.
 */
#include "app/StartPoint.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PauseManager.h"
#include "core/SceneSO.h"
#include "core/SwitchScene.h"
#include "core/TransitionModule.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SavingLogo.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/TestWorld.h"
#include "world/House.h"

using namespace engine;

namespace {

// Bobo starts at x 0 and the exit stands at 6, so holding right takes him into it. It opens from
// the story step meetPainter on, which is 5 here: the tests find it open at 5 and shut at 4.
constexpr const char* meadow = R"(
- include: kit/adventure
  overrides:
    Bobo: {position: [0, 1.5]}
    Pause: {components: {PauseManager: {scene_SinglePlayerMenu: workshop/menu}}}
- {name: Floor, layer: Ground, position: [0, -1], components: {BoxCollider: {size: [200, 2]}}}
- name: Exit
  prefab: core/exit
  position: [6, 0]
  components: {SwitchScene: {NextScene: workshop/yard, FollowMainStory: true, MainStoryIndex: meetPainter}}
)";

// The arrival points are 20 apart, so his x tells which one was used. Early turns him left and
// puts him into the hut, which lets the tests see that these settings arrive too.
constexpr const char* yard = R"(
- include: kit/adventure
  overrides:
    Bobo: {position: [0, 1.5]}
    Level: {components: {LevelSpecific: {teleportModule: /Arrivals}}}
- {name: Floor, layer: Ground, position: [0, -1], components: {BoxCollider: {size: [200, 2]}}}
- {name: Hut, components: {House: {UniqueID: 3}}}
- name: Arrivals
  components:
    TeleportAtStart:
      tpPoints:
        - Scenes: workshop/meadow
          Points:
            - {teleportationPoint: Early, MainStoryIndex: meetPainter, startDirection: left, inHouse: /Hut}
            - {teleportationPoint: Late, MainStoryIndex: scarecrow}
      frog_tpPoints: [{Scenes: workshop/meadow, Points: Pond}]
  children:
    - {name: Early, position: [20, 1.5]}
    - {name: Late, position: [40, 1.5]}
    - {name: Pond, position: [60, 1.5]}
)";

class SceneChangeTest : public testing::Test {
 protected:
  // A second call within a test acts as a restart of the game: the old world is destroyed before
  // the new one opens the same save folder. Drawing is off by default and is needed by the tests
  // that capture the picture.
  void Launch(bool drawing = false) {
    world_.reset();
    world_.emplace(TestWorld::Options{.saveDir = folder_.path(),
                                      .drawing = drawing,
                                      .files = {{"scenes/workshop/meadow.yaml", meadow},
                                                {"scenes/workshop/yard.yaml", yard},
                                                {"scenes/workshop/menu.yaml", "[{name: Menu}]"}}});
  }
  // The ASSERT leaves only this helper; the calling test goes on after a failure.
  void Enter(const std::string& scene, int story) {
    StartPoint{scene, story}.Enter(world_->engine());
    ASSERT_TRUE(OpensIn(scene));
  }
  // The name alone isn't enough, because a scene becomes active while the cover is still closed
  // over it.
  bool OpensIn(const std::string& scene, float seconds = 10) {
    return world_->RunUntil([&] { return Scenes::active().name() == scene && !TransitionModule::S->isPlaying; },
                            seconds);
  }
  static float PlayerX() { return LevelSpecific::S->GetSavePosition().x; }
  /// The share of the picture that the cover's ink hides.
  static float CoveredShare() {
    const Texture picture = Graphics::Capture();
    const Texture::Pixel ink = Texture::ToPixel(*Content::ParseColor("cover.ink"));
    // Only pixels of exactly the ink's colour count, so edges blended with the scene are left out
    // of the share.
    return static_cast<float>(std::ranges::count(picture.pixels(), ink)) / picture.pixels().size();
  }
  /// Whether the cover's ink is at that point of the picture, in pixels from the bottom left.
  static bool IsInk(Vec2 point) {
    const Texture picture = Graphics::Capture();
    const Vec2i at(point);
    // Rows lie one after another from the bottom, so the index is y times the width plus x. The
    // point must lie inside the picture, as nothing checks it here.
    return picture.pixels()[at.y * picture.size().x + at.x] == Texture::ToPixel(*Content::ParseColor("cover.ink"));
  }

  // Declared before the world so that it is destroyed after it; the engine may use the folder
  // until its end.
  TemporaryFolder folder_;
  std::optional<TestWorld> world_;
};

TEST_F(SceneChangeTest, ProgressIsKeptThroughAnExitAndARestart) {
  Launch();
  Enter("workshop/meadow", 5);
  DataManager::Set("count", 2);
  world_->Hold("Horizontal");
  ASSERT_TRUE(world_->RunUntil([] { return TransitionModule::S->isPlaying; }));
  world_->Hold("Horizontal", 0);
  ASSERT_TRUE(OpensIn("workshop/yard"));
  // He walked out to the right, so facing left can only come from the startDirection of the
  // arrival point.
  EXPECT_EQ(LevelSpecific::S->Bobo->lastAxisHorizontal, -1);

  Launch();
  // Stands in for a title screen: a scene without a body, from which the saved game is continued.
  world_->LoadText("[{include: kit/bodiless}]");
  ASSERT_TRUE(world_->RunUntil([] { return !TransitionModule::S->isPlaying; }));
  GameManager::ComingFromTitleScreen = true;
  TransitionModule::S->SceneTransition_Smooth(GameManager::CurrentSlot().LastScene, true);
  ASSERT_TRUE(OpensIn("workshop/yard"));
  // The save has to bring back more than the scene. He stands at Early again and is still inside
  // the hut, and the count set before the exit is there too.
  EXPECT_NEAR(PlayerX(), 20, 0.2f);
  EXPECT_TRUE(LevelSpecific::S->IsBoboInHouse());
  EXPECT_EQ(DataManager::Get<int>("count"), 2);
}

TEST_F(SceneChangeTest, AnExitStaysShutBeforeItsStoryStep) {
  Launch();
  Enter("workshop/meadow", 4);
  world_->Hold("Horizontal");
  world_->RunSeconds(3);
  // He has walked right through the exit at 6, so it had its chance to fire.
  EXPECT_GT(PlayerX(), 10);
  EXPECT_FALSE(TransitionModule::S->isPlaying);
}

TEST_F(SceneChangeTest, TheArrivalPointFollowsTheStoryAndTheFrog) {
  // Each point counts from its own story step on, and the latest one reached wins. At 4 none is
  // reached and he stays at the scene's own start; at 8 it is Early, at 9 Late. A step of -1 leads
  // to Late. The frog's point goes before them all.
  const std::tuple<int, bool, float> cases[] = {
      {-1, false, 40}, {4, false, 0}, {8, false, 20}, {9, false, 40}, {9, true, 60}};
  for (const auto& [story, byFrog, x] : cases) {
    Launch();
    // Set after Launch and before Enter, since the arrival point is chosen by the scene he comes
    // from.
    GameManager::LastRuntimePlayedScene = "workshop/meadow";
    GameManager::teleportedByFrog = byFrog;
    Enter("workshop/yard", story);
    EXPECT_NEAR(PlayerX(), x, 0.2f) << story;
    // The flag counts for one arrival only; left set, it would send the next one to the frog's
    // point as well.
    EXPECT_FALSE(GameManager::teleportedByFrog);
  }
}

TEST_F(SceneChangeTest, ADroppedOrUnknownChangeLeavesTheGamePlayable) {
  Launch();
  world_->Load("workshop/meadow");
  // Launched right after the load, with no frame run in between. The change is dropped, and the
  // camera must not be left standing as it would be for a real exit.
  world_->First<SwitchScene>().LaunchTransition(LevelSpecific::S->Bobo);
  ASSERT_TRUE(OpensIn("workshop/meadow"));
  EXPECT_TRUE(LevelSpecific::S->BoboCam->shouldFollow);
  // A name that is no scene is refused before anything starts, so the screen isn't covered with
  // nothing to open it again.
  EXPECT_FALSE(TransitionModule::S->SceneTransition_Smooth("../../etc/passwd", true));
  EXPECT_FALSE(TransitionModule::S->isPlaying);
}

TEST_F(SceneChangeTest, EachEffectCoversTheScreenBitByBitAndClearsItAgain) {
  Launch(true);
  Enter("workshop/meadow", 0);
  TransitionModule& module = *TransitionModule::S;
  // The loop goes up to PRETTY_LITTLE_CIRCLES, so an effect with a higher value would not be tried
  // here.
  for (int type = 0; type <= static_cast<int>(TransitionType::PRETTY_LITTLE_CIRCLES); ++type) {
    SCOPED_TRACE(type);
    const TransitionModule::Effect effect = module.GetTransition(static_cast<TransitionType>(type));
    module.Close(0.5f, effect);
    // A little over half of the 0.5 seconds. The wide tolerance, a share between 0.05 and 0.95,
    // only demands that the cover is neither missing nor complete, as each effect fills the screen
    // at its own pace.
    world_->RunSeconds(0.27f);
    EXPECT_NEAR(CoveredShare(), 0.5f, 0.45f);
    ASSERT_TRUE(world_->RunUntil([&] { return module.isClosed; }, 0.35f));
    module.Open(0.5f, effect);
    world_->RunSeconds(0.27f);
    EXPECT_NEAR(CoveredShare(), 0.5f, 0.45f);
    ASSERT_TRUE(OpensIn("workshop/meadow", 0.35f));
    // What is left over after opening must be almost nothing, or specks of ink would stay on the
    // picture.
    EXPECT_LT(CoveredShare(), 0.01f);
  }
}

TEST_F(SceneChangeTest, TheCircleClosesOnBoboAndTheScreenIsBlackOnlyForTheWaitsBetweenTheScenes) {
  Launch(true);
  Enter("workshop/meadow", 5);
  world_->Hold("Horizontal");
  ASSERT_TRUE(world_->RunUntil([] { return TransitionModule::S->isPlaying; }));
  const Camera& camera = LevelSpecific::S->BoboCam->object().Require<Camera>();
  int blackFrames = 0;
  bool seenNearlyShut = false;
  // No waiting time is given, so the loop steps the frames itself and can look at each picture.
  while (!OpensIn("workshop/yard", 0)) {
    world_->Run();
    const float covered = CoveredShare();
    blackFrames += covered > 0.98f;
    // Picks a single frame: the first in the meadow with 95 to 98 percent covered, when the circle
    // is small but still open. Above 98 percent a frame counts as black.
    if (covered < 0.95f || covered > 0.98f || seenNearlyShut || Scenes::active().name() != "workshop/meadow") continue;
    seenNearlyShut = true;
    const Vec2 bobo(camera.WorldToScreen(LevelSpecific::S->Bobo->bodyTransform->position()));
    EXPECT_GT(bobo.x, Window::Get().size().x * 0.6f) << "he has walked on while the camera stood";
    EXPECT_FALSE(IsInk(bobo));
    // The middle of the picture is already covered while he is still visible, so the circle closes
    // on him and not on the centre of the screen.
    EXPECT_TRUE(IsInk(Vec2(Window::Get().size()) / 2.f));
  }
  EXPECT_TRUE(seenNearlyShut);
  const int waits = CeilToInt((0.6f + 0.5f) / Time::frameLength);
  // The two waits, 0.6 and 0.5 seconds, are turned into frames, and eight more are allowed for the
  // moments around them when the circle is nearly shut.
  EXPECT_LE(blackFrames, waits + 8);
}

TEST_F(SceneChangeTest, ATransitionOfNoLengthEndsAtOnce) {
  Launch();
  Enter("workshop/meadow", 0);
  TransitionModule::S->Close(0);
  world_->Run(3);
  EXPECT_TRUE(TransitionModule::S->isClosed);
}

TEST_F(SceneChangeTest, ThePauseWaitsForOtherBusinessAndReturnsToTheGamesOwnSpeed) {
  Launch();
  Enter("workshop/meadow", 0);
  GameManager::SetTimeScale(0.5f);
  // Another menu counts as open, so the pause button has to be ignored.
  GameManager::OpenedMenu = 1;
  world_->Tap("Pause");
  EXPECT_FALSE(GameManager::isPausing);

  GameManager::OpenedMenu = 0;
  world_->Tap("Pause");
  ASSERT_TRUE(world_->RunUntil([] { return Scenes::IsLoaded("workshop/menu"); }));
  EXPECT_EQ(Time::scale(), 0);
  PauseManager::S->Unpause();
  // The speed goes back to 0.5, which was set before the pause, and not to 1. It does so at once,
  // while isPausing holds until the menu scene is unloaded.
  EXPECT_EQ(Time::scale(), 0.5f);
  EXPECT_TRUE(GameManager::isPausing);
  EXPECT_TRUE(world_->RunUntil([] { return !GameManager::isPausing && !Scenes::IsLoaded("workshop/menu"); }, 1));
}

TEST_F(SceneChangeTest, ASecondSaveKeepsTheLogoUpEvenWhileTheClockStands) {
  Launch();
  Enter("workshop/meadow", 0);
  // With the clock at 0 only real time can move the logo on; driven by game time it would never go
  // to sleep.
  Time::SetScale(0);
  SlotManager::S->Save({});
  world_->RunSeconds(2.4f);
  EXPECT_EQ(SavingLogo::S->currentState, SavingLogo::LogoState::COOLDOWN);
  world_->RunSeconds(0.5f);
  EXPECT_EQ(SavingLogo::S->currentState, SavingLogo::LogoState::SLEEPING);
}

TEST_F(SceneChangeTest, TheSplashShowsItsNoticeAndLeadsToTheTitle) {
  Launch();
  world_->Load(Scenes::names().front());
  // The notice has to appear and leave time for reading: a second later the splash is still the
  // active scene.
  ASSERT_TRUE(world_->RunUntil([&] { return world_->Find("/Notice").active(); }));
  world_->RunSeconds(1);
  EXPECT_EQ(Scenes::active().name(), "SPLASH");
  EXPECT_TRUE(OpensIn(SceneSO::titleName));
}

TEST_F(SceneChangeTest, TheCreditsCanBeSkippedUnlessTheyAreTheEnding) {
  Launch();
  Enter("08_CREDITS_ROLL", 3);
  world_->Tap("UI_Cancel");
  ASSERT_TRUE(OpensIn(SceneSO::titleName));
  EXPECT_EQ(CurrentStoryIndex(), 3);

  // Coming from the scene that scene_HQBoss names makes the credits the ending. The higher speed
  // lets them finish within the 20 seconds allowed below.
  GameManager::LastRuntimePlayedScene = "workshop/yard";
  world_->LoadText(R"(
- include: 08_CREDITS_ROLL
  overrides: {Credits: {components: {Credits: {scene_HQBoss: workshop/yard, speed: 300}}}}
)");
  world_->RunSeconds(2);
  world_->Tap("UI_Cancel");
  // The same button that skipped them before must do nothing now, because the story moves on to 47
  // only when they run to their end.
  EXPECT_FALSE(TransitionModule::S->isPlaying);
  ASSERT_TRUE(OpensIn("01_INTRO", 20));
  EXPECT_EQ(CurrentStoryIndex(), 47);
}

TEST(SceneRules, ReportWhatWouldStrandAPlayer) {
  // Each oddity is there for one message. A starts without a transition and has no music, its exit
  // leads back to A while the arrival point serves only B, and one Twin sits inside another. B
  // saves Bobo's position although it has no body.
  TestWorld world({.files = {{"scenes/order.yaml", "[A, B]"},
                             {"scenes/A.yaml", R"(
- include: kit/adventure
  overrides: {Level: {components: {LevelSpecific: {TransitionOnStart: false, teleportModule: /Arrival}}}}
- {prefab: core/exit, components: {SwitchScene: A}}
- {name: Arrival, position: [2, 1], components: {TeleportAtStart: {tpPoints: [{Scenes: B, Points: .}]}}}
- {name: Twin, components: {ShouldIExist: {}}, children: [{name: Twin, components: {ShouldIExist: {}}}]}
)"},
                             {"scenes/B.yaml", R"(
- include: kit/bodiless
  overrides: {Level: {components: {LevelSpecific: {Save_OnEnd: [SaveBoboPosition]}}}}
)"}}});
  CheckContent();
  const std::vector<std::string> faults = world.TakeFaults();
  for (const char* message : {"A loads covered", "A needs a bgMusic", "A has no arrival point from A",
                              "lies in the exit", "are named 'Twin'", "B can't be continued in"}) {
    // Only part of each message is compared, and other faults may stand beside it, so the test
    // doesn't depend on the full wording.
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(message)));
  }
}

}  // namespace

namespace {

// The game is built without the development tools: a scene of its own that named one could not load there.
TEST(SceneRules, RefuseADevelopmentToolOutsideTheWorkshop) {
  TestWorld world(
      {.files = {{"scenes/order.yaml", "[A, workshop/tools]"},
                 {"scenes/A.yaml", "- include: kit/bodiless\n- {name: Grid, components: {TitleSafeAreaDisplay: {}}}\n"},
                 {"scenes/workshop/tools.yaml", "- {name: Grid, components: {TitleSafeAreaDisplay: {}}}\n"}}});
  CheckContent();
  const std::vector<std::string> faults = world.TakeFaults();
  // The same component stands in both scenes, and only the one outside the workshop is reported,
  // with its file and line: the Grid is on the second line of A.
  EXPECT_THAT(faults,
              testing::Contains(testing::AllOf(testing::HasSubstr("scenes/A.yaml:2"),
                                               testing::HasSubstr("TitleSafeAreaDisplay is a development tool"))));
  EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("workshop/tools.yaml"))));
}

}  // namespace

namespace {

/// Only code adds it, as the game's managers add the platform's services.
class AddedByCodeAlone : public Component {
 public:
  static void Describe(Type<AddedByCodeAlone>&) {}
};
ENGINE_COMPONENT(AddedByCodeAlone);

// The counterpart of the class above: neither a scene nor any code here adds it, so it has to be
// listed. Without it, an empty list would pass for a correct one.
class PlacedNowhere : public Component {
 public:
  static void Describe(Type<PlacedNowhere>&) {}
};
ENGINE_COMPONENT(PlacedNowhere);

// Never called. That the program contains an Add for this type is what must count as use, without
// the line having to run; the attribute keeps the compiler from warning about it.
[[maybe_unused]] void AddTheFirst(Object& object) { object.Add<AddedByCodeAlone>(); }

// The list of what no scene places is for finding what a player never meets: a component that code adds is met.
TEST(SceneRules, CountAComponentThatCodeAddsAsUsed) {
  TestWorld world({.files = {{"scenes/order.yaml", "[A]"}, {"scenes/A.yaml", "- include: kit/bodiless\n"}}});
  const std::vector<std::string> unused = CheckContent();
  // The faults of this bare scene are not what the test is about, so they are taken and dropped.
  world.TakeFaults();
  EXPECT_THAT(unused, testing::Contains("PlacedNowhere"));
  EXPECT_THAT(unused, testing::Not(testing::Contains("AddedByCodeAlone")));
}

}  // namespace
