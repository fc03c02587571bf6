/*
 * Walks Bobo through house doors, doorways, hatches and the like, and checks where he ends up and
 * whether the player steers him again. The fixture puts a house door two units from his start and
 * an indoor floor a hundred units below the arena, so his height alone tells indoors from
 * outdoors. Going through a door is one shared step: tap the action, wait for the leap in
 * position, then wait for control to come back. The parameterised suite starts a talk at three
 * moments of that walk and expects the same ending from all three.
 */
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/ActionModule.h"
#include "core/LevelSpecific.h"
#include "engine/physics/Collider.h"
#include "progress/dialogue/DialogueKey.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueSO.h"
#include "world/House.h"
#include "world/MechanismArena.h"
#include "world/doors/Door.h"
#include "world/doors/HiddenRoomTrigger.h"
#include "world/doors/KickableDoor.h"
#include "world/doors/OpenTrap.h"

namespace {

class Doors : public MechanismArena {
 protected:
  void BuildHouse(const std::string& inside = "") {
    // The floor's top is at y -100 and Bobo's centre stands 1.5 above what bears him, hence the
    // -98.5 that the tests look for indoors.
    Build(Block("Indoors", -10, -102, 20, -100) +
          "- {prefab: doors/house, position: [2, 0], components: {House: {UniqueID: 1}}}\n" + inside);
  }
  // A leap of more than 20 units is taken as the passage, so the two ends must lie farther apart
  // than that: the house is 100 below, the twin doorway 48 to the side. The screen has to be
  // closed in that very step, since it hides the leap. A failed ASSERT leaves this helper but not
  // the calling test.
  void GoThrough() {
    const engine::Vec2 start = position();
    world.Tap("Action");
    ASSERT_TRUE(world.RunUntil([&] { return glm::distance(position(), start) > 20; }));
    EXPECT_TRUE(TransitionModule::S->isClosed);
    ASSERT_TRUE(world.RunUntil([&] { return bobo->behaviourState == NPC::behaviourEnum::PlayerInput; }));
    // Callers compare his position right afterwards, to within 0.2 or 0.3, so he gets time to
    // settle.
    world.RunSeconds(0.5f);
  }
};

TEST_F(Doors, LeadIntoAHouseAndOutAgain) {
  BuildHouse();
  // Remembered because the round trip has to give back the same collision layer, as well as depth
  // 0.
  const int layer = bobo->bodyCollider->object().layer();
  GoThrough();
  EXPECT_NEAR(position().y, -98.5f, 0.2f);
  EXPECT_EQ(bobo->CurrentHouse.get(), &world.Get<House>("/House"));
  EXPECT_FALSE(bobo->PersonnalCamera->useWorldBounds);
  EXPECT_TRUE(bobo->PersonnalCamera->Contains(position()));

  GoThrough();
  EXPECT_NEAR(position().y, 1.5f, 0.2f);
  EXPECT_FALSE(bobo->CurrentHouse);
  EXPECT_TRUE(bobo->PersonnalCamera->Contains(position()));
  EXPECT_EQ(bobo->bodyCollider->object().layer(), layer);
  EXPECT_FLOAT_EQ(bobo->bodyTransform->position().z, 0);
}

TEST_F(Doors, LockedOneTalksUntilItIsUnlocked) {
  BuildHouse();
  world.Get<House>("/House").Lock();
  world.Tap("Action");
  ASSERT_TRUE(DialogueManager::S->isPlaying());
  world.RunSeconds(1);
  // Ends the talk without a reader's key press.
  DialogueManager::S->forceStop = true;
  ASSERT_TRUE(world.RunUntil([] { return !DialogueManager::S->isPlaying(); }));
  world.RunSeconds(1);
  // The locked door has not moved him from his start.
  EXPECT_NEAR(position().x, 0, 0.2f);
  world.Get<House>("/House").Unlock();
  GoThrough();
}

TEST_F(Doors, DoorwayLeadsToItsTwinButNowhereWithoutOne) {
  Build("- {name: A, prefab: doors/doorway, position: [2, 0]}\n- {name: B, prefab: doors/doorway, position: [50, 0]}");
  world.Tap("Action");
  world.RunSeconds(1);
  EXPECT_TRUE(world.Logged("has no LinkedDoor"));
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);

  // One direction is enough here: A knows B, and the test does not come back.
  world.Get<Door>("/A").LinkedDoor = &world.Get<Door>("/B");
  GoThrough();
  EXPECT_NEAR(position().x, 50, 0.3f);
}

/// When, on the way into the house, somebody inside starts talking to Bobo.
struct TalkBegins {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; they reach the screen
  // through its singleton.
  bool (*now)(const Bobo& bobo);
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes.
void PrintTo(const TalkBegins& moment, std::ostream* out) { *out << moment.name; }

// Outdoors he is near 1.5 and indoors near -98.5, so -90 separates the two even while he falls a
// little.
bool IsIndoors(const Bobo& bobo) { return bobo.bodyRb->position().y < -90; }

const TalkBegins talkBegins[] = {
    {"WhileHeWalksUp", [](const Bobo& bobo) { return bobo.goingThroughDoor; }},
    {"BehindTheClosedScreen", [](const Bobo& bobo) { return IsIndoors(bobo) && !TransitionModule::S->isPlaying; }},
    {"AsTheScreenOpens", [](const Bobo& bobo) { return IsIndoors(bobo) && TransitionModule::S->isPlaying; }},
};

class TalkOnTheWayIn : public Doors, public testing::WithParamInterface<TalkBegins> {};

TEST_P(TalkOnTheWayIn, EndsWithThePlayerSteeringAgain) {
  BuildHouse("- {name: Ada, prefab: npcs/villagers/farmer, position: [9, -98.5]}");
  LevelSpecific::S->SceneDialogues = engine::LoadAsset<dialogueSO>("workshop");
  DialogueManager& talk = *DialogueManager::S;
  world.Tap("Action");
  ASSERT_TRUE(world.RunUntil([&] { return GetParam().now(*bobo); }));
  // Launched in the same step in which the awaited moment is first seen, before the door can go
  // on.
  talk.LaunchDialogue("bye", dialogueType::SceneSpecific, &world.Get<NPC>("/Ada"), bobo.get(), DialMove::None);

  // A slow reader: the door is done long before the line is read.
  world.RunSeconds(8);
  ASSERT_TRUE(talk.isPlaying());
  EXPECT_FALSE(TransitionModule::S->isClosed);
  // The door has finished, yet it must not hand control back while the talk still holds him.
  EXPECT_NE(bobo->behaviourState, NPC::behaviourEnum::PlayerInput) << "he may walk off in the middle of the talk";

  ASSERT_TRUE(world.RunUntil([&] { return talk.dialogueKey->ShouldOpen; }));
  world.Tap("Dialogue");
  ASSERT_TRUE(world.RunUntil([&] { return !talk.isPlaying(); }));
  world.RunSeconds(0.5f);
  const float x = position().x;
  // The indoor floor runs from x -10 to 20, which leaves him room to walk left by more than two
  // units.
  world.Hold("Horizontal", -1);
  world.RunSeconds(1);
  EXPECT_LT(position().x, x - 2) << "he cannot move";
  EXPECT_TRUE(IsIndoors(*bobo));
}

// The names become part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Doors, TalkOnTheWayIn, testing::ValuesIn(talkBegins),
                         [](const testing::TestParamInfo<TalkBegins>& info) { return std::string(info.param.name); });

TEST_F(Doors, KickableOneOpensFromOneSideAndShutsBehindThePlayer) {
  Build(
      "- {name: D, prefab: doors/kickable, position: [3, 0], components: {KickableDoor: {FromDirection: right, "
      "ShouldCloseBack: true}}}");
  const auto& door = world.Get<KickableDoor>("/D");
  Kick("/D");
  EXPECT_TRUE(door.ShouldShake);
  world.RunSeconds(0.5f);
  EXPECT_TRUE(door.collido->enabled());
  EXPECT_FALSE(door.enabled());

  // Kick passes the same arguments both times, so what differs is the side he stands on: from x 0
  // the door at 3 merely shakes, from x 5 it opens.
  Place({5, 1.5f});
  Kick("/D");
  world.RunSeconds(2);
  EXPECT_FALSE(door.collido->enabled());
  Place({-5, 1.5f});
  world.RunSeconds(1);
  EXPECT_TRUE(door.collido->enabled());
}

TEST_F(Doors, HatchLetsAJumperThroughAndThenBearsHim) {
  Build("- {prefab: doors/hatch, position: [0, 4.2]}\n");
  world.Hold("Jump");
  world.RunSeconds(0.6f);
  world.Hold("Jump", 0);
  world.RunSeconds(2);
  // The hatch lies at 4.2, so standing on it puts his centre at 4.2 + 1.5 = 5.7.
  EXPECT_NEAR(position().y, 5.7f, 0.2f);
}

TEST_F(Doors, HatchShutsOnAPlayerWhoLingers) {
  Build("- {prefab: doors/hatch, position: [5, 3.5]}\n");
  const auto& hatch = world.Get<OpenTrap>("/Hatch");
  Place({5, 1.5f});
  // Brackets the moment of closing: still fully open at 4.9 seconds, nearly shut before 5.5.
  world.RunSeconds(4.9f);
  EXPECT_NEAR(hatch.rb->angle(), -160, 0.01f);
  EXPECT_TRUE(world.RunUntil([&] { return hatch.rb->angle() > -15; }, 0.6f));
}

TEST_F(Doors, WardrobeIgnoresTheButtonWhileItsDoorsMove) {
  Build("- {prefab: doors/wardrobe, position: [2, 0]}");
  world.Tap("Action");
  world.Run(12);
  world.Tap("Action");
  world.RunSeconds(1);
  // Left is still open at 0.2. Had the second tap counted, the doors would be shut by now and the
  // third tap would open them.
  EXPECT_FLOAT_EQ(world.Find("/Wardrobe/Left").transform().localScale().x, 0.2f);
  world.Tap("Action");
  world.RunSeconds(1);
  EXPECT_FLOAT_EQ(world.Find("/Wardrobe/Right").transform().localScale().x, -1);
}

TEST_F(Doors, HiddenRoomIsCoveredAgainUnlessItIsOneTime) {
  for (const bool once : {false, true}) {
    // Doubled braces are fmt's escape for single ones, and a bool is written as true or false,
    // which the scene text can take as it is.
    Build(fmt::format(
        "- {{prefab: doors/hidden_room, position: [10, 2.5], components: {{HiddenRoomTrigger: {{onlyOnce: {}}}}}}}",
        once));
    const auto& room = world.Get<HiddenRoomTrigger>("/HiddenRoom");
    Place({10, 1.5f});
    world.RunSeconds(0.5f);
    EXPECT_EQ(room.currentAlpha, 0);
    Place({0, 1.5f});
    world.RunSeconds(0.5f);
    EXPECT_EQ(room.currentAlpha, once ? 0 : 1);
  }
}

}  // namespace
