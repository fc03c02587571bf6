/*
 * Exercises the inventory from the single stack up to the saved game: objects and their sources,
 * the pickup card, the window, hand-overs, hats and gift boxes. Most tests build a scene through
 * Arena, act by simulated keys or directly on the manager, and then advance the world by frames or
 * seconds until a running sequence reaches the state to check. The times are therefore part of
 * what is tested. The save test makes two games of its own instead, because the second has to
 * start from what the first one wrote.
 */
#include "characters/Arena.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/SlotManager.h"
#include "engine/canvas/Box.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "progress/inventory/GiftBox.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_GiveObject.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/inventory/ObjectCatch.h"
#include "progress/inventory/hats/HatPool.h"
#include "progress/inventory/hats/HatScript_WaterCan.h"
#include "support/Playthrough.h"
#include "ui/CanvasSpace.h"

using namespace engine;

namespace {

AssetPtr<Inventory_Object> Thing(const std::string& name) { return LoadAsset<Inventory_Object>("objects/" + name); }
AssetPtr<HatSO> Hat(const std::string& name) { return LoadAsset<HatSO>("hats/" + name); }
// Looks the manager up anew on each call, so the save test reaches the one of its second game by
// the same name.
InventoryManager& Inventory() { return *InventoryManager::S; }

class InventoryTest : public Arena {
 protected:
  // Puts the hat on through the pool directly, with no need to go through the window.
  void Wear(const std::string& name) { Inventory().hatPool->PutHat(Hat(name), bobo.get(), true); }
};

TEST_F(InventoryTest, UnitsLeaveInReverseOrderAndTheStackGoesWithTheLast) {
  Build();
  // Each unit remembers the source it came from, so the stack of apples holds East and then West.
  for (const char* tree : {"East", "West"}) Inventory().Object_Add(Thing("apple"), tree);
  Inventory().Object_Add(Thing("tooth"), "Pond");
  EXPECT_TRUE(Inventory().Object_CheckForTypePossession(Thing("apple"), 2));
  EXPECT_FALSE(Inventory().Object_CheckForTypePossession(Thing("apple"), 3));
  // Sources are kept per object: Pond has given a tooth, which does not make it a source of
  // apples.
  EXPECT_FALSE(Inventory().Object_AlreadyInInventory(Thing("apple"), "Pond"));

  // Removal returns the source of the unit it took, newest first. Once the stack is empty it
  // answers with a message instead of throwing, so a returned string is not always a source.
  EXPECT_EQ(Inventory().Object_Remove(Thing("apple")), "West");
  EXPECT_EQ(Inventory().Object_Remove(Thing("apple")), "East");
  EXPECT_EQ(Inventory().Object_Remove(Thing("apple")), "Couldn't find any objects/apple in the inventory!");
  // The tooth was added second. It answers to index 0 only because the emptied stack of apples is
  // gone from the list, so an index must not be kept across a removal.
  EXPECT_EQ(Inventory().GetObjectAsset(0), Thing("tooth"));
}

TEST_F(InventoryTest, TheCardIgnoresEarlyPressesAndThePickupIsCollectedBeforeItsListenersHearOfIt) {
  Build("- {name: Apple, prefab: inventory/object_pickup, position: [3, 1.8]}\n");
  ObjectCatch& pickup = world.Get<ObjectCatch>("/Apple");
  bool collectedWhenHeard = false;
  // The flag is copied while the listener runs. Reading it after the sequence would not show which
  // of the two came first.
  pickup.Listener.Add([&] { collectedWhenHeard = pickup.Collected; });
  world.Hold("Horizontal");
  ASSERT_TRUE(world.RunUntil([] { return Inventory().isAddingObject; }));

  // The press at 1.8 seconds comes too early for the card. The 2 seconds after it show that it is
  // dropped and not kept for later, and the same press then takes the apple.
  world.RunSeconds(1.8f);
  world.Tap("Jump");
  world.RunSeconds(2);
  EXPECT_FALSE(Inventory().Object_CheckForTypePossession(Thing("apple")));
  world.Tap("Jump");
  EXPECT_TRUE(Inventory().Object_AlreadyInInventory(Thing("apple"), "Apple"));
  world.RunSeconds(0.7f);
  EXPECT_TRUE(collectedWhenHeard);
  // The card must give back both things it took: its place among the open menus and the player's
  // control.
  EXPECT_EQ(GameManager::OpenedMenu, 0);
  EXPECT_EQ(bobo->behaviourState, NPC::behaviourEnum::PlayerInput);
}

TEST_F(InventoryTest, TheCardLeavesBoboInSight) {
  Build("- {name: Apple, prefab: inventory/object_pickup, position: [3, 1.8]}\n");
  world.Hold("Horizontal");
  ASSERT_TRUE(world.RunUntil([] { return Inventory().isAddingObject; }));
  world.Hold("Horizontal", 0);
  world.RunSeconds(1.2f);

  const Box& canvas = world.Get<Box>("/Inventory/Screen");
  const Camera& camera = *LevelSpecific::S->BoboCam->camComp;
  // Takes a world point through the viewport and the canvas to the screen, so that Bobo and the
  // parts of the card are compared in the same space.
  const auto onScreen = [&](Vec2 point) {
    return canvas.ToScreen(ViewportToCanvas(XY(camera.WorldToViewport(WithZ(point))), canvas));
  };
  const Rect body = bobo->bodyBounds().Grown(0.3f);  // and the sprout on his head
  const Vec2 corner = onScreen(body.min), opposite = onScreen(body.max);
  // A corner that was the smaller one in the world need not be so on the screen, so the rectangle
  // is put in order again before the overlap test.
  const Rect player{glm::min(corner, opposite), glm::max(corner, opposite)};
  for (const char* part : {"Card", "Card/Ribbon", "Card/Next"}) {
    const Box& box = world.Get<Box>(std::string("/Inventory/Screen/") + part);
    const Vec2 from = box.ToScreen(box.rect().min), to = box.ToScreen(box.rect().max);
    EXPECT_FALSE(player.Overlaps({glm::min(from, to), glm::max(from, to)})) << part << " hides him";
  }
}

TEST_F(InventoryTest, TheWindowWrapsTurnsItsPagesAndUsesWhatIsHighlighted) {
  using enum InventoryManager::InventoryType;
  Build();
  Inventory().Object_Add(Thing("tooth"), "Pond");
  // The window stays open for as long as this key is held, so it is released only after the last
  // step.
  world.Hold("Inventory_Hat");
  world.Run(2);
  // The rows run in sequence, each from the cell the one before it reached. Up lands on cell 8 and
  // down returns to 0. Left from hat 0 turns to object 3, the far end of that row, and right comes
  // back to hat 0. Three more steps reach hat 3, and the next one turns the page to object 0.
  const struct {
    const char* axis;
    float push;
    InventoryManager::InventoryType page;
    int cell;
  } steps[] = {{"Vertical", 1, HATS, 8},   {"Vertical", -1, HATS, 0},    {"Horizontal", -1, OBJECTS, 3},
               {"Horizontal", 1, HATS, 0}, {"Horizontal", 1, HATS, 1},   {"Horizontal", 1, HATS, 2},
               {"Horizontal", 1, HATS, 3}, {"Horizontal", 1, OBJECTS, 0}};
  for (const auto& [axis, push, page, cell] : steps) {
    world.Tap(axis, push);
    EXPECT_EQ(Inventory().CurrentInventory, page);
    EXPECT_EQ(Inventory().CurrentSelectionIndex, cell);
  }
  // The taps also used the axis Bobo walks by, and he must not have moved with them.
  EXPECT_NEAR(position().x, 0, 0.01f);

  // Letting go uses the highlighted cell, here object 0, which holds the tooth. The two checks pin
  // the end of the attempt between 2.4 and 2.7 seconds after the release.
  world.Hold("Inventory_Hat", 0);
  world.RunSeconds(2.4f);
  EXPECT_TRUE(Inventory().GiveObject->isTrying);
  world.RunSeconds(0.3f);
  EXPECT_FALSE(Inventory().GiveObject->isTrying);
  EXPECT_EQ(GameManager::OpenedMenu, 0);
}

TEST_F(InventoryTest, AnObjectThatIsHandedOverRisesFliesToItsReceiverAndVanishes) {
  Build();
  Inventory_GiveObject& shown = *Inventory().GiveObject;
  // A try is started just before, so the hand-over has to take the display over from it.
  shown.TryFor(Thing("tooth"));
  shown.StartSequence(shown._GiveObject(Thing("apple"), {0, 1}, {6, 3}));
  // After 0.8 seconds the apple has risen one unit, from (0, 1) to (0, 2), and has not yet set off
  // sideways.
  world.RunSeconds(0.8f);
  EXPECT_EQ(shown.transform().position2(), Vec2(0, 2));
  ASSERT_TRUE(world.RunUntil([&] { return !shown.isGivingObject; }, 1.4f));
  world.Run(2);
  EXPECT_LT(glm::distance(shown.transform().position2(), Vec2(6, 3)), 0.01f);
  // It vanishes by shrinking to nothing, which is why its place at the receiver can still be read.
  EXPECT_EQ(shown.transform().localScale().x, 0);
}

TEST_F(InventoryTest, ChangingHatsUndoesWhatTheLastOneDid) {
  Build();
  Wear("xray_glasses");
  // The glasses change things outside the hat itself, a global shader flag and Bobo's own eyes.
  // Both would stay changed if putting on the next hat did not undo them.
  EXPECT_TRUE(Shader::globals().GetFlag("_XRAY_GLOBAL"));
  EXPECT_FALSE(bobo->Face()->eyes->object().active());
  Wear("pencil");
  EXPECT_FALSE(Shader::globals().GetFlag("_XRAY_GLOBAL"));
  EXPECT_TRUE(bobo->Face()->eyes->object().active());
  EXPECT_TRUE(Inventory().CheckCurrentHat(Hat("pencil")));
  // A short tap, unlike the hold that opens the window, takes the hat off, and the slot then holds
  // -1 in place of a hat.
  world.Tap("Inventory_Hat");
  EXPECT_EQ(GameManager::CurrentSlot().CurrentHat, -1);
}

TEST_F(InventoryTest, TheBeastMaskMakesVillagersNearbyJump) {
  Build(R"(
- {name: Near, prefab: npcs/villagers/farmer, position: [-6, 1.5]}
- {name: Far, prefab: npcs/villagers/farmer, position: [12, 1.5]}
)");
  // Near stands 6 units to one side of Bobo and Far 12 to the other, so the reach of the mask has
  // to end between the two.
  Wear("beast_mask");
  world.RunSeconds(2);
  world.Tap("Dialogue");
  EXPECT_EQ(world.Get<NPC>("/Near").currentMovementState, State::Jump);
  EXPECT_NE(world.Get<NPC>("/Far").currentMovementState, State::Jump);
}

TEST_F(InventoryTest, TheFlowerHatAlwaysChangesUnlessItHasOneBlossom) {
  Build();
  Wear("flower");
  auto& flower = world.First<HatScript_Flower>();
  // Comparing with the index before each dab catches a repeat, and six dabs give one several
  // chances to show.
  for (int dab = 0; dab < 6; ++dab) {
    const int before = flower.CurrentIndex;
    world.Tap("Dialogue");
    world.RunSeconds(0.5f);
    EXPECT_NE(flower.CurrentIndex, before);
  }
  // With a single mesh left there is no other index to find, so the tap must settle for 0 and not
  // insist on a change.
  flower.meshes.resize(1);
  world.Tap("Dialogue");
  EXPECT_EQ(flower.CurrentIndex, 0);
}

TEST_F(InventoryTest, TheWateringCanGrowsOneFlowerOnASpotEvenAtTheOrigin) {
  Build();
  Wear("watering_can");
  bobo->Teleport({-1.75f, 2});
  auto& can = world.First<HatScript_WaterCan>();
  for (int dab = 0; dab < 2; ++dab) {
    world.Tap("Dialogue");
    // The first dab grows a flower and takes control from Bobo meanwhile. The second falls on the
    // same spot, has nothing to grow, and leaves him in the player's hands.
    EXPECT_EQ(bobo->behaviourState == NPC::behaviourEnum::PlayerInput, dab == 1);
    world.RunSeconds(4);
  }
  EXPECT_EQ(std::ranges::count_if(can.flowers, [](const auto& slot) { return slot.flower->object().active(); }), 1);
  // The flower has had its time to grow, so it must stand at full scale.
  EXPECT_NEAR(can.flowers[1].flower->child(0).localScale().x, 1, 0.01f);
}

TEST_F(InventoryTest, ATrophyFoundAtTheEdgeOfTheViewIsShownWhole) {
  Build("- {name: Gift, prefab: rewards/gift_box, position: [15.5, 0], components: {GiftBox: trophies/baskick}}\n");
  GiftBox& gift = world.Get<GiftBox>("/Gift");
  // The view is read before the launch, and the flash is measured against it. The box stands near
  // the right edge, so that side is the one at risk, and the left one is not checked.
  const Rect view = LevelSpecific::S->BoboCam->camRect();
  ASSERT_GT(view.max.x, 15.5f) << "the box stands just inside the view";
  gift.Launch(bobo.get());
  ASSERT_TRUE(world.RunUntil([&] { return gift.go_trophy->active(); }));
  world.Run();
  const Rect flash = world.Get<MeshRenderer>("/Gift/Trophy/Flash").bounds();
  EXPECT_LE(flash.max.x, view.max.x);
  EXPECT_GE(flash.min.y, view.min.y);
  EXPECT_LE(flash.max.y, view.max.y);
}

TEST(InventorySaves, PossessionsTheWornHatAndPickupsOutlastARestart) {
  const TemporaryFolder saves;
  // Both games share the save folder and the same base scene; the extra text adds objects to one
  // of them only.
  const auto options = [&](const std::string& extra) {
    return TestWorld::Options{.saveDir = saves.path(), .files = {{"scenes/workshop/finds.yaml", R"(
- include: kit/adventure
  overrides: {Bobo: {position: [0, 1.5]}}
- {name: Floor, layer: Ground, position: [0, -5], components: {BoxCollider: [100, 10]}}
- {name: Apple, prefab: inventory/object_pickup, position: [4, 1.8]}
- {name: Straw, prefab: inventory/hat_pickup, position: [8, 1.8]}
)" + extra}}};
  };
  {
    // The block ends this game before the next one opens the save. The teeth lie to the left while
    // Bobo walks right, past the apple at 4 and the straw hat at 8, so the teeth are saved as
    // still uncollected.
    Playthrough play("finds", {.scene = "workshop/finds"}, options(R"(
- {name: First, prefab: inventory/object_pickup, position: [-4, 1.8], components: {ObjectCatch: {obj: objects/tooth}}}
- {name: Second, prefab: inventory/object_pickup, position: [-8, 1.8], components: {ObjectCatch: {obj: objects/tooth}}}
)"));
    play.bobo.WalkTo(11);
    play.bobo.Wear("hats/straw");
    // No asset has this ID. Such an entry must pass through saving and loading untouched, and not
    // be dropped or stop the load.
    Inventory().ObjectInventory.push_back({.ID = 999, .Count = {"FromAnotherVersion"}});
    Inventory().HatInventory.push_back(999);
    ASSERT_TRUE(SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime));
  }
  Playthrough play("finds-again", {.scene = "workshop/finds"}, options(""));
  play.bobo.WaitForControl();
  EXPECT_TRUE(Inventory().CheckCurrentHat(Hat("straw")));
  // The scene text still lists both pickups, so it is the save that keeps them from coming back.
  EXPECT_FALSE(play.world.Find("/Apple").active());
  EXPECT_FALSE(play.world.Find("/Straw").active());
  // The apple has index 0 and the unknown entry index 1, which also shows that no tooth is in the
  // inventory yet. Looking up an unknown entry gives null, so callers have to check for it.
  EXPECT_EQ(Inventory().ObjectInventory.at(1).ID, 999);
  EXPECT_EQ(Inventory().GetObjectAsset(1), nullptr);

  // The scene no longer has the two teeth, but the save does.
  play.bobo.WalkTo(-11);
  // The walk passes -4 and -8. Two teeth in the stack mean that both pickups were put back from
  // the save, and a single apple means that it was not collected twice.
  EXPECT_TRUE(Inventory().Object_CheckForTypePossession(Thing("apple"), 1));
  EXPECT_TRUE(Inventory().Object_CheckForTypePossession(Thing("tooth"), 2));
}

}  // namespace
