/*
 * Works the menus by keys, mouse and finger, and checks what that leaves in the settings, in the
 * save folder and in the scene that follows. The MenusPlaythrough tests act through a Playthrough,
 * mostly with a MenuPilot to move about the pages, while the Menus tests send their input straight
 * to a TestWorld. Where something has to outlive one game, a TemporaryFolder is declared before
 * the game that saves into it, and so is destroyed after it.
 */
#include <filesystem>

#include "core/GameManager.h"
#include "core/TransitionModule.h"
#include "core/persistence/SavingLogo.h"
#include "core/persistence/Settings.h"
#include "core/persistence/SlotManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Window.h"
#include "support/MenuPilot.h"
#include "support/PlatformEvents.h"
#include "ui/hud/NotificationUI.h"
#include "ui/hud/NotificationsManager.h"
#include "ui/layout/UI_ScrollView.h"

namespace {

TEST(MenusPlaythrough, SettingsAreAppliedOrDiscardedFromThePauseMenu) {
  const TemporaryFolder saves;
  {
    // The inner scope ends this game before the second one opens the same folder, as a restart
    // would.
    Playthrough play("settings", {.scene = "workshop/rewards"}, {.saveDir = saves.path()});
    MenuPilot menu(play);
    menu.Pause();
    menu.Press("Settings");
    menu.Slide("Music", -2);
    menu.Press("Shake");
    menu.Slide("Resolution", 1);
    // Moving a slider changes nothing in the settings until it is applied: the music is still at
    // 0.8. The two steps of 0.1 make it 0.6 once applied, which is the value the restarted game
    // reads.
    EXPECT_FLOAT_EQ(Settings::S().Volume_Music, 0.8f);
    play.bobo.Tap("UI_Apply");
    play.Wait(0.5f);
    // With everything applied there is no change left, so the button is hidden again.
    EXPECT_FALSE(play.world.Find("/Menu/Settings/Card/Buttons/Apply").active());
    EXPECT_NE(engine::Window::Get().size(), engine::Window::defaultSize);

    menu.Slide("Sounds", -5);
    menu.Back();
    // The no keeps the page open with its edit in place: five steps down from 1 leave the slider
    // at 0.5. The second time, the yes lets the edit go, and the restarted game finds the sounds
    // at 1.
    menu.Answer(false);
    EXPECT_FLOAT_EQ(play.world.Get<engine::Slider>("/Menu/Settings/Card/View/Rows/Sounds").value(), 0.5f);
    menu.Back();
    menu.Answer(true);
    menu.Press("Resume");
    // A short walk shows that the player has his controls back after the menu.
    play.bobo.WalkTo(-3);
  }
  TestWorld restarted({.saveDir = saves.path()});
  restarted.Load("SPLASH");
  restarted.Run();
  EXPECT_FLOAT_EQ(Settings::S().Volume_Music, 0.6f);
  EXPECT_FLOAT_EQ(Settings::S().Volume_SFX, 1);
  EXPECT_FALSE(Settings::S().allowScreenshake);
  EXPECT_NE(engine::Window::Get().size(), engine::Window::defaultSize);
}

TEST(MenusPlaythrough, ASaveThatTheDiskRefusesIsToldAndTheGameGoesOn) {
  const TemporaryFolder saves;
  // A folder occupies the name that the save is written under, and a file can't be opened for
  // writing there, so saving fails for as long as the folder stands.
  const std::string inTheWay = saves.path() + "/store.json.new";
  std::filesystem::create_directory(inTheWay);
  Playthrough play("refused_save", {.scene = "00_TITLESCREEN"}, {.saveDir = saves.path()});
  const SavingLogo& logo = *SavingLogo::S;
  MenuPilot menu(play);
  menu.PassLogo();
  menu.Press("Settings");
  menu.Slide("Music", -1);
  play.bobo.Tap("UI_Apply");
  play.WaitUntil("the note on the refused save", [&] { return logo.refusedSign->activeSelf(); });
  EXPECT_EQ(play.world.Get<engine::Text>("/Transition/SavingLogo/Refused/Note/Title").text, "没能存档");
  // The refused write does not undo the change in memory: 0.8 less one step is 0.7.
  EXPECT_FLOAT_EQ(Settings::S().Volume_Music, 0.7f) << "applied all the same";
  play.Wait(5);
  EXPECT_TRUE(logo.refusedSign->activeSelf()) << "still to be read";
  play.WaitUntil("the note goes", [&] { return !logo.refusedSign->activeSelf(); });
  EXPECT_EQ(logo.currentState, SavingLogo::LogoState::SLEEPING) << "it went with the logo";

  // With the name free again, another step gives the page a new change to apply, and the same
  // button now leads to a save that succeeds.
  std::filesystem::remove(inTheWay);
  menu.Slide("Music", -1);
  play.bobo.Tap("UI_Apply");
  play.WaitUntil("the logo", [&] { return logo.currentState == SavingLogo::LogoState::COOLDOWN; });
  EXPECT_FALSE(logo.refusedSign->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(saves.path() + "/store.json"));
}

TEST(Menus, EveryKindOfRowWorksByMouseAndByFinger) {
  TestWorld world;
  world.Load("workshop/rewards");
  world.RunSeconds(3);
  world.Tap("Pause");
  // Gives the middle of a menu item as a point measured from the window's centre, as the platform
  // events here expect it. In a window of 1000 by 600, an item in the very middle goes from (500,
  // 300) to (0, 0). It first lets 0.6 seconds pass, so that the item is measured after the page
  // has had time to come in.
  const auto middleOf = [&](const std::string& item) {
    world.RunSeconds(0.6f);
    const auto& box = world.Get<engine::Box>("/Menu/" + item);
    return box.ToScreen(box.rect().center()) - engine::Vec2(engine::Window::Get().size()) / 2.f;
  };
  const auto click = [&](const std::string& item) {
    PlatformEvents::MouseTo(middleOf(item));
    // Press and release each get two frames of their own, so that the menu sees them as separate
    // events.
    for (const bool down : {true, false}) {
      PlatformEvents::MouseButton(down);
      world.Run(2);
    }
  };
  const auto touch = [&](const std::string& item) {
    const engine::Vec2 point = middleOf(item);
    for (const SDL_EventType type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      PlatformEvents::Finger(type, point);
      world.Run(2);
    }
  };
  click("Main/Card/Settings");
  click("Settings/Card/View/Rows/Music/Less");
  click("Settings/Card/View/Rows/Antialiasing/Less");
  // A touch on the gauge sets the value by where it lands, so its middle gives 0.5, whereas a
  // click on Less takes a single step, from 0.8 to 0.7.
  touch("Settings/Card/View/Rows/Sounds/Gauge");
  touch("Settings/Card/View/Rows/Rumble");
  touch("Settings/Card/Buttons/Apply");
  EXPECT_FLOAT_EQ(Settings::S().Volume_Music, 0.7f);
  EXPECT_FLOAT_EQ(Settings::S().Volume_SFX, 0.5f);
  EXPECT_EQ(Settings::S().antialiasing, 2);
  EXPECT_FALSE(Settings::S().allowRumble);
}

TEST(Menus, TheSettingsScrollToTheSelectedRowOnlyWhenTheyDontFit) {
  TestWorld world;
  world.Load("workshop/rewards");
  world.RunSeconds(3);
  world.Tap("Pause");
  world.RunSeconds(0.6f);
  world.Get<engine::Button>("/Menu/Main/Card/Settings").Select();
  world.Tap("UI_Submit");
  world.RunSeconds(0.6f);
  const std::string view = "/Menu/Settings/Card/View";
  const UI_ScrollView& scroll = world.Get<UI_ScrollView>(view);
  const auto select = [&](const char* row) {
    world.Get<engine::Selectable>(view + "/Rows/" + row).Select();
    world.RunSeconds(0.3f);
  };
  select("Antialiasing");
  // At its usual height the view holds all the rows, so neither mark shows even with a low row
  // selected.
  EXPECT_FALSE(scroll.scrollLimit_Top->shouldShow || scroll.scrollLimit_Down->shouldShow);

  // At a height of 200 the rows no longer fit, and the frame that follows lets the layout take the
  // new size in.
  world.Get<engine::Box>(view).SetSize({568, 200});
  world.Run();
  // Corner 1 is the upper left and corner 0 the lower left, so their y values are the top and
  // bottom edges.
  const auto top = [&](const char* row) { return world.Get<engine::Box>(view + "/Rows/" + row).WorldCorners()[1].y; };
  const float windowTop = world.Get<engine::Box>(view).WorldCorners()[1].y;
  const float windowBottom = world.Get<engine::Box>(view).WorldCorners()[0].y;
  select("Music");
  EXPECT_NEAR(top("Music"), windowTop, 0.5f);
  EXPECT_FALSE(scroll.scrollLimit_Top->shouldShow);
  EXPECT_TRUE(scroll.scrollLimit_Down->shouldShow);
  select("Antialiasing");
  // The row is 50 high, so its top less 50 is its bottom edge, which should rest on the window's.
  // With that edge at 100, the top belongs at 150.
  EXPECT_NEAR(top("Antialiasing") - 50, windowBottom, 0.5f);
  EXPECT_TRUE(scroll.scrollLimit_Top->shouldShow);
  EXPECT_FALSE(scroll.scrollLimit_Down->shouldShow);
}

TEST(MenusPlaythrough, TheCreditsCanBeChosenDuringAPause) {
  Playthrough play("credits_from_pause", {.scene = "workshop/rewards"});
  MenuPilot menu(play);
  menu.Pause();
  menu.Press("Settings");
  menu.Press("Credits");
  play.WaitForScene("08_CREDITS_ROLL");
}

TEST(MenusPlaythrough, ThePauseMenuShowsTheObjectiveAndLeadsToTheTitleWhichOffersToContinue) {
  Playthrough play("quit_and_continue", {.scene = "01_INTRO", .story = 1});
  MenuPilot menu(play);
  menu.Pause();
  menu.Press("Objectives");
  menu.Select("Story");
  EXPECT_FALSE(play.world.Get<engine::Text>("/Menu/Objectives/Card/List/Content/Story/Task").text.empty());
  EXPECT_TRUE(play.world.Get<engine::Graphic>("/Menu/Objectives/Card/Map/Flag/Star").enabled());
  menu.Back();
  menu.Press("Title");
  menu.Answer(true);

  menu.PassLogo();
  menu.Press("Adventure");
  menu.Press("NewGame");
  // A save exists by now, so a new game is asked about first. The no keeps the save, and
  // continuing leads back to the scene that was left.
  menu.Answer(false);
  menu.Press("Continue");
  play.WaitForScene("01_INTRO");
}

TEST(MenusPlaythrough, TheObjectivesBannerMakesWayForThePauseMenuAndTheHatsWindowAndComesBackAfterThem) {
  Playthrough play("banner_pause", {.scene = "02_VILLAGE", .story = 11, .at = engine::Vec2(190, 1.5f)});
  const NotificationUI& banner = *NotificationsManager::S->notificationUI;
  const engine::Canvas& canvas = play.world.Get<engine::Canvas>("/Notifications");
  play.WaitUntil("the objective's banner", [&] { return banner.enabled(); });
  MenuPilot menu(play);
  menu.Pause();
  // The whole canvas is switched off while the banner itself stays enabled, which is why the
  // banner can come back afterwards.
  EXPECT_FALSE(canvas.enabled()) << "under the bunting";
  menu.Press("Resume");
  play.Wait(0.5f);
  EXPECT_TRUE(canvas.enabled());
  EXPECT_TRUE(banner.enabled()) << "still to be read";

  play.bobo.Hold("Inventory_Hat");
  play.Wait(0.3f);
  EXPECT_FALSE(canvas.enabled()) << "under the hats window";
  // The hats window is open only while the key is held, and a value of 0 lets the key go.
  play.bobo.Hold("Inventory_Hat", 0);
  play.Wait(0.3f);
  EXPECT_TRUE(canvas.enabled());
}

TEST(MenusPlaythrough, AFirstVisitStartsANewGameWithoutAsking) {
  Playthrough play("new_game", {.scene = "00_TITLESCREEN"});
  MenuPilot menu(play);
  menu.PassLogo();
  menu.Press("Adventure");
  menu.Press("Trophies");
  play.Wait(0.5f);
  play.bobo.Tap("UI_Next");
  play.bobo.Tap("UI_Cancel");
  // Without a save there is nothing to continue, so the entry is hidden, and the new game below
  // begins with no question to answer.
  EXPECT_FALSE(play.world.Find("/Menu/Adventure/Card/Continue").active());
  menu.Press("NewGame");
  play.WaitForScene("00_PROLOGUE");
}

TEST(MenusPlaythrough, ASaveFromAnotherVersionSaysWhyItCantBeContinued) {
  const TemporaryFolder saves;
  {
    TestWorld newer({.saveDir = saves.path()});
    newer.Load("01_INTRO");
    GameManager::CurrentSlot().LastScene = "09_ISLAND";
    GameManager::CurrentSlot().MainStoryIndex = 40;
    // Starting from None and turning on a single flag leaves the other parts out of the save. The
    // assertion ends the test here if the file could not be written, as the rest depends on it.
    SavingParameters slotAlone = SavingParameters::None();
    slotAlone.SaveGlobalData = true;
    ASSERT_TRUE(SlotManager::S->Save(slotAlone));
  }
  Playthrough play("another_version", {.scene = "00_TITLESCREEN"}, {.saveDir = saves.path()});
  MenuPilot menu(play);
  menu.PassLogo();
  menu.Press("Adventure");
  menu.Press("Continue");
  const engine::Canvas& popup = play.world.Get<engine::Canvas>("/Popup");
  play.WaitUntil("a word on the save", [&] { return popup.enabled(); });
  EXPECT_THAT(play.world.Get<engine::Text>("/Popup/Card/Question").text, testing::HasSubstr("另一个版本"));
  // Answering closes the popup without loading anything, and choosing Continue again must bring
  // the same word instead of getting past it.
  menu.Answer(true);
  menu.Press("Continue");
  play.WaitUntil("the word again", [&] { return popup.enabled(); });
  EXPECT_EQ(GameManager::CurrentSceneName(), "00_TITLESCREEN");
  EXPECT_EQ(GameManager::CurrentSlot().LastScene, "09_ISLAND") << "the save is kept for the version it belongs to";
}

}  // namespace
