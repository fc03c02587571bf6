/*
 * Runs conversations between Bobo and a villager, Ada, and checks what the player sees and when he
 * may move again. The fixture sets up the scene and its sheet of lines; a test then launches a key
 * and reads line by line, waiting for the prompt before it presses. Launches go through the one
 * DialogueManager, which queues them and holds the player until the last has ended. The later
 * tests vary where Ada stands and what else is holding Bobo as a talk begins.
 */
#include <map>

#include "characters/Arena.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/canvas/Text.h"
#include "progress/dialogue/DialogueKey.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/DialogueSetter_MainStory.h"
#include "progress/dialogue/SpeechBubble.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/dialogue/dialogueSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/story/MainStory_Manager.h"
#include "ui/hud/NewUIKeyAction.h"

using namespace engine;

namespace {

// Ada stands at adaX with the "workshop" sheet as the scene's dialogues, so the keys given to
// Launch are looked up there.
class Dialogue : public Arena {
 protected:
  void SetUp() override {
    Build(fmt::format("- {{name: Ada, prefab: npcs/villagers/farmer, position: [{}, 1.5]}}\n", adaX));
    // This can only follow Build, which brings the LevelSpecific of the scene into being.
    LevelSpecific::S->SceneDialogues = LoadAsset<dialogueSO>("workshop");
    ada = &world.Get<NPC>("/Ada");
  }

  // Ada speaks and Bobo listens; move says which of them walks up to the other first, if either
  // does.
  void Launch(const char* key, DialMove move = DialMove::None) {
    manager().LaunchDialogue(key, dialogueType::SceneSpecific, ada.get(), bobo.get(), move);
  }
  /// Waits for the end of the line, and returns it.
  std::string Line() {
    // The prompt opens once the line waits for the player. A fatal assertion cannot be used in a
    // function that returns a value, so after a timeout the text reached so far is returned and
    // the caller's comparison fails as well.
    EXPECT_TRUE(world.RunUntil([this] { return manager().dialogueKey->ShouldOpen; }));
    return text().text;
  }
  // The text is copied before the press, because that press moves the bubble on to the next line
  // or closes it.
  std::string Read() {
    const std::string line = Line();
    world.Tap("Dialogue");
    return line;
  }
  // Gives the talk 2 seconds to close. The result has to be checked, as a timeout is reported only
  // through it.
  [[nodiscard]] bool Ends() {
    return world.RunUntil([this] { return !manager().isPlaying(); }, 2);
  }
  DialogueManager& manager() const { return *DialogueManager::S; }
  Text& text() const { return *manager().speechBubble->text; }

  float adaX = 7;
  Ref<NPC> ada;
};

/// Where a box lies on the screen, in pixels.
Rect OnScreen(const Box& box) {
  const Rect local = box.rect();
  const Vec2 corner = box.ToScreen(local.min), opposite = box.ToScreen(local.max);
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

TEST_F(Dialogue, ThePlayerWalksUpTalksAndGetsControlBack) {
  // The first meeting uses "lesson" and leaves "bye" for the talks after it, which the second
  // press below relies on.
  ada->dialogueModule->segment_FirstEncounter = {"lesson"};
  ada->SetDialogues("bye", dialogueType::SceneSpecific);
  world.Hold("Horizontal", 1);
  // The prompt comes on when Bobo is near enough to talk, so the walk needs no fixed distance.
  ASSERT_TRUE(world.RunUntil([&] { return world.First<NewUIKeyAction>().enabled(); }));
  world.Hold("Horizontal", 0);
  world.Tap("Dialogue");
  EXPECT_TRUE(manager().IsInDialogue(ada.get()));
  EXPECT_NE(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
  EXPECT_EQ(Read(), "你的腿可真长啊！");
  EXPECT_THAT(Read(), testing::HasSubstr("<sprite"));
  ASSERT_TRUE(Ends());
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
  EXPECT_TRUE(ada->hasAlreadyTalked);

  world.RunSeconds(0.5f);
  world.Tap("Dialogue");
  EXPECT_EQ(Read(), "回头见。");
}

TEST_F(Dialogue, LaunchesQueueInOrderAndAMissingKeyStartsNothing) {
  // A missing key throws before anything is queued, so the player is not left held by a talk that
  // never began.
  EXPECT_THROW(Launch("nothing"), GameError);
  EXPECT_FALSE(manager().isPlaying());
  // All three are launched within one frame. "bye" comes twice to show that a key already in the
  // queue is not merged with the new one.
  for (const char* key : {"bye", "glad", "bye"}) Launch(key);
  EXPECT_TRUE(GameManager::dialogueIsPlaying);
  for (const char* line : {"回头见。", "太好啦！", "回头见。"}) EXPECT_EQ(Read(), line);
  ASSERT_TRUE(Ends());
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
}

TEST_F(Dialogue, OnlyAFreshPressSkipsTheTyping) {
  // The key is already down when the line starts, which must not count as a press: after 10 frames
  // fewer than 10 characters show.
  world.Hold("Dialogue");
  world.Run();
  Launch("long");
  world.Run(10);
  EXPECT_LT(text().visibleCharacters, 10);
  // The key has to be up for a frame before it can count as pressed again. The new press then
  // shows the whole line within 3 frames.
  world.Hold("Dialogue", 0);
  world.Run();
  world.Hold("Dialogue");
  world.Run(3);
  EXPECT_EQ(text().visibleCharacters, text().characterCount());
  world.Run(30);
  EXPECT_TRUE(manager().speechBubble->target) << "the press that skips must not also close the line";
}

TEST_F(Dialogue, AWrappedLineIsSharedEvenlyOverItsRows) {
  Launch("tail");  // three characters longer than a row
  Line();
  std::map<int, int> perRow;  // by the row's height on the paper
  // Characters of one row share a height, so the rounded centre serves as the row's key.
  for (const Rect& area : text().CharacterAreas()) ++perRow[RoundToInt(area.center().y)];
  ASSERT_EQ(perRow.size(), 2u) << "the line is long enough to wrap once";
  // Filling the first row before wrapping would leave three characters on the second. Shared
  // evenly, the two rows differ by two at most.
  EXPECT_LE(std::abs(perRow.begin()->second - perRow.rbegin()->second), 2) << "no word left alone on the last row";
}

TEST_F(Dialogue, AnswersWrapRoundAndLeadOn) {
  Launch("offer");
  Read();
  world.Run(5);
  // Left from the first answer wraps round to the last, which LastChoice records as 2 below.
  world.Tap("Horizontal", -1);
  world.RunSeconds(0.5f);
  EXPECT_EQ(manager().choiceBubble->text->text, "再想想");
  EXPECT_TRUE(manager().dialogueKey->ShouldOpen) << "the key that takes the answer shows";
  world.Tap("Dialogue");
  EXPECT_EQ(Read(), "回头见。");
  ASSERT_TRUE(Ends());
  EXPECT_EQ(manager().LastChoice, 2);
}

TEST_F(Dialogue, ACutRowCallsItsActionAndJumpsByItself) {
  int calls = 0;
  LevelSpecific::S->AddDialogueAction("wave", [&] { ++calls; });
  Launch("hurry");
  // No key is pressed here. The cut row has to call "wave" and go on by itself, and the line that
  // then waits is the one it jumps to.
  EXPECT_EQ(Line(), "回头见。");
  EXPECT_EQ(calls, 1);
}

TEST_F(Dialogue, ForceStopSkipsTheAnswersOfOneDialogueOnly) {
  Launch("offer");
  Launch("bye");
  Line();
  // The stop is meant for "offer" alone. It ends without showing its answers, and "bye", queued
  // behind it, must still appear and wait for its press, so the flag cannot outlast the dialogue
  // it stopped.
  manager().forceStop = true;
  world.Run(2);
  EXPECT_EQ(Read(), "回头见。");
  EXPECT_TRUE(Ends());
}

TEST_F(Dialogue, ATalkerThatVanishesDoesNotHoldThePlayer) {
  Launch("lesson");
  // Both lines of "lesson" can still be read with their speaker gone, and the end must not need
  // her to free Bobo.
  ada->object().Destroy();
  Read();
  Read();
  ASSERT_TRUE(Ends());
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
}

TEST_F(Dialogue, TheOneWhoIsAskedToWalksUp) {
  Launch("bye", DialMove::Listener);
  world.RunSeconds(3);
  // Bobo is the listener, so he closes the gap until about 2 units lie between the two bodies,
  // while Ada keeps her place at 7.
  EXPECT_NEAR(ada->bodyBounds().min.x - bobo->bodyBounds().max.x, 2, 0.7f);
  EXPECT_NEAR(ada->bodyRb->position().x, 7, 0.5f);
}

TEST_F(Dialogue, LinesFollowTheStory) {
  ada->SetDialogues("long", dialogueType::SceneSpecific);
  ada->object().Add<DialogueSetter_MainStory>([&](DialogueSetter_MainStory& setter) {
    setter.dm = ada->dialogueModule;
    setter.dialogues = {{Story::wake, {"lesson"}}, {Story::meetPainter, {"glad"}}, {Story::freeFirst, {"bye"}}};
  });
  // One frame lets the new setter start before the story moves.
  world.Run();
  const auto lineAt = [&](int index) {
    MainStory_Manager::S->StartNewSegment(index, false);
    return ada->dialogueModule->segment()->ID;
  };
  // A new game stands at -1 and already takes the first entry.
  EXPECT_EQ(lineAt(-1), "lesson");
  // This step has no entry of its own and falls between the second and the third, so the latest
  // entry reached applies.
  EXPECT_EQ(lineAt(Story::tellPainter), "glad");
  // Lines set by hand hold while the story moves through steps without an entry, and give way at
  // the next step that has one.
  ada->SetDialogues("long", dialogueType::SceneSpecific);
  EXPECT_EQ(lineAt(Story::drawFace), "long");
  EXPECT_EQ(lineAt(Story::freeFirst), "bye");
}

// Ada's place, and whether her question can stand beside Bobo's answers at her own height.
class Question : public Dialogue, public testing::WithParamInterface<std::tuple<float, bool>> {
 protected:
  // The place is set in the constructor because SetUp, which gtest runs afterwards, builds the
  // scene from it.
  Question() { adaX = std::get<0>(GetParam()); }
};

TEST_P(Question, MakesWayForTheAnswersBesideThemWhenItCanAndAboveThemOtherwise) {
  const bool beside = std::get<1>(GetParam());
  Launch("offer");
  Line();
  world.RunSeconds(0.5f);
  const Box& question = *manager().speechBubble->backgroundRect;
  // The height of the question before the answers open, as the mark to measure its climb from.
  const float alone = OnScreen(question).center().y;
  world.Tap("Dialogue");
  world.RunSeconds(0.5f);
  const Rect asked = OnScreen(question), answers = OnScreen(*manager().choiceBubble->backgroundRect);
  EXPECT_FALSE(asked.Overlaps(answers)) << "the question covers the answers";
  // Beside the answers the question may shift by less than a pixel in height; without room it has
  // to have moved.
  EXPECT_EQ(std::abs(asked.center().y - alone) < 1, beside) << "the question only climbs when there is no room beside";
}

INSTANTIATE_TEST_SUITE_P(Dialogue, Question, testing::Values(std::tuple(4.f, true), std::tuple(1.2f, false)));

/// Something that takes Bobo out of the player's hands for a while and then gives him back.
struct Hold {
  const char* name;
  const char* objects;
  /// Until it holds him.
  bool (*takes)(TestWorld& world, const Bobo& bobo);
  /// What the player does for it to let go, when it waits for him.
  void (*ends)(TestWorld& world);
  /// Whether the talk names him as its listener, rather than letting him listen by default.
  bool named;
};

// Lets gtest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const Hold& hold, std::ostream* out) { *out << hold.name; }

const Hold holds[] = {
    {"Pipe", "- {prefab: vehicles/pipe, position: [0.5, 0]}",
     [](TestWorld& world, const Bobo& bobo) {
       world.Tap("Action");
       // Below -2 he is inside the pipe, under the ground he stood on.
       return world.RunUntil([&] { return bobo.bodyRb->position().y < -2; }, 2);
     },
     nullptr, false},
    {"Pickup", "- {prefab: inventory/object_pickup, position: [3, 1.8]}",
     [](TestWorld& world, const Bobo&) {
       world.Hold("Horizontal");
       const bool shown = world.RunUntil([] { return InventoryManager::S->isAddingObject; });
       world.Hold("Horizontal", 0);
       return shown;
     },
     [](TestWorld& world) {
       // The card ignores a press that comes too early, so the player waits before taking the
       // object.
       world.RunSeconds(2);
       world.Tap("Jump");
     },
     true},
    {"Telescope", "- {prefab: village/telescope, position: [1.5, 0]}",
     [](TestWorld& world, const Bobo& bobo) {
       world.Tap("Action");
       // Being sent to the spot is not enough; he must have arrived for the telescope to hold him.
       return world.RunUntil([&] { return bobo.behaviourState == NPC::behaviourEnum::StickToPos && bobo.onTarget; });
     },
     nullptr, true},
};

class HeldAsATalkBegins : public Arena, public testing::WithParamInterface<Hold> {};

TEST_P(HeldAsATalkBegins, IsHandedBackWhenTheTalkEnds) {
  Build(std::string("- {name: Ada, prefab: npcs/villagers/farmer, position: [-6, 1.5]}\n") + GetParam().objects + "\n");
  LevelSpecific::S->SceneDialogues = LoadAsset<dialogueSO>("workshop");
  DialogueManager& talk = *DialogueManager::S;
  // The hold comes first and the talk second, so two owners have a claim on Bobo. Whichever lets
  // go first must not free him for the other.
  ASSERT_TRUE(GetParam().takes(world, *bobo));
  talk.LaunchDialogue("bye", dialogueType::SceneSpecific, &world.Get<NPC>("/Ada"),
                      GetParam().named ? bobo.get() : nullptr, DialMove::None);
  if (GetParam().ends) GetParam().ends(world);

  // A slow reader: whatever held him is done long before the line is read.
  world.RunSeconds(8);
  ASSERT_TRUE(talk.isPlaying());
  // Tries to walk for a second and tells whether Bobo got more than 2 units to the left. The same
  // attempt must fail during the talk and succeed after it.
  const auto walksLeft = [&] {
    const float x = position().x;
    world.Hold("Horizontal", -1);
    world.RunSeconds(1);
    world.Hold("Horizontal", 0);
    return position().x < x - 2;
  };
  EXPECT_FALSE(walksLeft()) << "he walks off in the middle of the talk";

  ASSERT_TRUE(world.RunUntil([&] { return talk.dialogueKey->ShouldOpen; }));
  world.Tap("Dialogue");
  ASSERT_TRUE(world.RunUntil([&] { return !talk.isPlaying(); }));
  world.RunSeconds(0.5f);
  EXPECT_TRUE(walksLeft()) << "he cannot move";
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Dialogue, HeldAsATalkBegins, testing::ValuesIn(holds),
                         [](const testing::TestParamInfo<Hold>& info) { return std::string(info.param.name); });

}  // namespace
