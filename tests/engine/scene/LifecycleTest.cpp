/*
 * Records the callbacks that components get and compares them, in order, with what a scene's life
 * should produce. Witness and its subclasses append to one shared list, which the tests empty with
 * TakeHeard, so an expectation covers only the calls since the list was last taken. Most tests
 * load a scene from text, run some frames and read the list; others look at references, component
 * lookup, scheduling and transforms directly. Errors thrown inside a callback are gathered by the
 * world, while those from a direct call reach the test.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/content/Type.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by every Witness in whatever world, so it outlives a single test and has to be emptied
// between them.
std::vector<std::string> heard;

std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

/// Writes down each call it gets, then does what the test says.
struct Witness : Component {
  static void Describe(Type<Witness>&) {}

  void Note(std::string_view call) { heard.push_back(fmt::format("{} {}", object().name(), call)); }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  // A plain "destroy" in an expectation therefore also proves that the component still counted as
  // enabled during the call.
  void OnDestroy() override { Note(enabled() ? "destroy" : "destroy disabled"); }
  void OnUpdate() override {
    Note("update");
    // Empty unless a test sets it, hence the check before the call.
    if (onUpdate) onUpdate();
  }

  Callback<void()> onUpdate;
};
ENGINE_COMPONENT(Witness);

struct WitnessManager : Witness {
  // The negative order puts it ahead of a plain Witness in creation, start and update, even when
  // the scene text names it last.
  static void Describe(Type<WitnessManager>& type) { type.Order(Order{-60}); }
};
ENGINE_COMPONENT(WitnessManager);

struct WitnessCharacter : Witness {
  // Its OnStart runs within the SetActive call that first activates it, without waiting for a
  // frame.
  static void Describe(Type<WitnessCharacter>& type) { type.StartsOnActivation(); }
};
ENGINE_COMPONENT(WitnessCharacter);

struct Idler : Component {};
ENGINE_COMPONENT(Idler);

/// An interface beside `Component`, which a cast must find at its own place in the object.
struct Loud {
  virtual ~Loud() = default;
  virtual int volume() const = 0;
};

// With the interface first, the component doesn't start where the object does, so a cast must move the pointer.
struct Speaker : Loud, Idler {
  int volume() const override { return 11; }
};
ENGINE_COMPONENT(Speaker);

struct LifecycleTest : testing::Test {
  // Runs after the world member is built and drops whatever the previous test left in the list.
  LifecycleTest() { heard.clear(); }

  TestWorld world{{.files = {{"scenes/workshop/next.yaml", "[{name: N, components: {Witness: {}}}]"}}}};
};

TEST_F(LifecycleTest, CreatesEverythingThenStartsAndUpdatesInClassOrder) {
  world.LoadText(R"(
- {name: A, components: {Witness: {}}}
- {name: Off, active: false, components: {Witness: {}}}
- {name: M, components: {WitnessManager: {}}})");
  world.Run();
  // "Off" is created with the rest, but being inactive it gets neither start nor update until it
  // is activated below.
  EXPECT_THAT(TakeHeard(),
              ElementsAre("M create", "A create", "Off create", "M start", "A start", "M update", "A update"));

  world.Find("/Off").SetActive(true);
  world.Get<Witness>("/M").SetEnabled(false);
  world.Run();
  // The late start comes before the frame's updates, and the disabled manager drops out without a
  // call of its own.
  EXPECT_THAT(TakeHeard(), ElementsAre("Off start", "A update", "Off update"));
}

TEST_F(LifecycleTest, ACharacterStartsInsideItsFirstActivationAfterItsModules) {
  world.LoadText(
      "[{name: C, active: false, components: {WitnessCharacter: {}}, "
      "children: [{name: M, components: {WitnessManager: {}}}]}]");
  // Discards the create calls, so that only what SetActive itself triggers is compared; no frame
  // is run after it.
  TakeHeard();
  world.Find("/C").SetActive(true);
  EXPECT_THAT(TakeHeard(), ElementsAre("M start", "C start"));
}

TEST_F(LifecycleTest, AnObjectDestroyedInItsOwnUpdateStaysReadableUntilItsSceneGoes) {
  world.LoadText("[{name: A, components: {Witness: {}}, children: [{name: Child}]}]");
  const Ref<Witness> witness = &world.Get<Witness>("/A");
  const Ref<Object> child = &world.Find("/A/Child");
  witness->onUpdate = [&] {
    witness->object().Destroy();
    // Destroy only marks the object: the reference still holds inside the running update and turns
    // false once the frame has dealt with it.
    EXPECT_TRUE(witness);
  };
  TakeHeard();
  // The second frame shows that no further update reaches the destroyed object.
  world.Run(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("A update", "A destroy"));
  EXPECT_FALSE(witness || child);
  // A reference that tests false can still be read while the old scene's memory is kept; after the
  // next load the same read throws.
  EXPECT_EQ(child->name(), "Child");
  EXPECT_EQ(Scenes::Find("/A"), nullptr);

  world.Load("workshop/next");
  EXPECT_THROW(child->name(), GameError);
}

TEST_F(LifecycleTest, TheOldSceneIsGoneBeforeTheNewIsCreatedButKeptObjectsStay) {
  world.LoadText("[{name: A, components: {Witness: {}}}, {name: Kept, children: [{name: Gone}]}]");
  // Destroyed before its parent is kept, so the kept tree must arrive in the next scene without
  // this child.
  world.Find("/Kept/Gone").Destroy();
  // Load is asked for in the middle of an update, yet the switch waits until that update is over,
  // as the order of calls below shows.
  world.Get<Witness>("/A").onUpdate = [&] { Scenes::Load("workshop/next"); };
  world.Find("/Kept").KeepAcrossScenes();
  TakeHeard();
  world.Run();
  EXPECT_THAT(TakeHeard(), ElementsAre("A update", "A destroy", "N create", "N start"));
  EXPECT_EQ(world.Find("/Kept").transform().childCount(), 0);
}

TEST_F(LifecycleTest, ABackgroundLoadHoldsUntilAllowedAndAdditiveScenesWorkWhileTimeStands) {
  world.LoadText("[{name: A}]");
  // With the scale at zero no game time passes, so loading and unloading must not depend on it.
  Time::SetScale(0);
  Scenes::LoadAdditive("workshop/next");
  world.Run();
  EXPECT_TRUE(Scenes::Find("/A") && Scenes::Find("/N"));
  Scenes::Unload("workshop/next");
  world.Run();
  EXPECT_FALSE(Scenes::Find("/N"));

  const auto load = Scenes::LoadInBackground("workshop/next");
  load->allowActivation = false;
  world.Run(30);
  // Progress stops at 0.9 while activation is held back, however many frames pass, and the old
  // scene stays in place.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(Scenes::Find("/A"));
  load->allowActivation = true;
  world.Run();
  EXPECT_TRUE(load->isDone && !Scenes::Find("/A"));
  EXPECT_THROW(Scenes::Load("../layers"), GameError);
}

TEST_F(LifecycleTest, AFaultNamesItsObjectAndSparesTheOthers) {
  world.LoadText("[{name: A, components: {Witness: {}}}, {name: B, components: {Witness: {}}}]");
  // Using an empty Ref raises an error inside A's update; it is caught there, so B is still
  // updated in the same frame.
  world.Get<Witness>("/A").onUpdate = [] { Ref<Object>()->name(); };
  TakeHeard();
  world.Run();
  EXPECT_THAT(TakeHeard(), ElementsAre("A update", "B update"));
  EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("/A (Witness)")));
}

TEST_F(LifecycleTest, IdleComponentsLeaveThePerFrameLists) {
  world.LoadText("[]");
  world.Run(2);
  // The baseline is taken after two frames and compared with the count after three more. The
  // hundred Idlers override no callback and the Witness is disabled at once, so none of them may
  // remain scheduled.
  const size_t before = System::Get<Lifecycle>().scheduledCount();
  for (int i = 0; i < 100; ++i) Object::Create("Idle").Add<Idler>();
  Object::Create("Asleep").Add<Witness>().SetEnabled(false);
  world.Run(3);
  EXPECT_EQ(System::Get<Lifecycle>().scheduledCount(), before);
}

TEST_F(LifecycleTest, ComponentsAreFoundByTheirClassesBasesAndInterfacesEveryTimeAsked) {
  world.LoadText("[]");
  Object& plain = Object::Create("Plain");
  plain.Add<Idler>();
  Object& both = Object::Create("Both");
  both.Add<Idler>();
  auto& manager = both.Add<WitnessManager>();
  auto& speaker = both.Add<Speaker>();
  // Asked twice, since the second answer comes from what the first found out about each class.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(plain.Get<Witness>(), nullptr);
    EXPECT_EQ(both.Get<Witness>(), &manager);
    EXPECT_EQ(both.Get<WitnessManager>(), &manager);
    EXPECT_EQ(both.Get<WitnessCharacter>(), nullptr);
    // Speaker is an Idler too, so both are listed in the order they were added. The cast gives the
    // address of the Idler part, which differs from that of the whole Speaker.
    EXPECT_THAT(both.GetAll<Idler>(), ElementsAre(both.Get<Idler>(), static_cast<Idler*>(&speaker)));
    EXPECT_EQ(both.Get<Speaker>(), &speaker);
    EXPECT_EQ(plain.GetAll<Idler>().size(), 1U);
    // Asserted, not expected, because the next line goes through the pointer.
    ASSERT_EQ(both.Get<Loud>(), static_cast<Loud*>(&speaker));
    EXPECT_EQ(both.Get<Loud>()->volume(), 11);
    EXPECT_EQ(plain.Get<Loud>(), nullptr);
  }
}

TEST_F(LifecycleTest, PosesSurviveMirroredAndFlattenedParents) {
  world.LoadText("[{name: P, position: [3, 1], rotation: 30, scale: [-2, 2]}, {name: Flat, scale: 0}, {name: C}]");
  Transform& child = world.Find("/C").transform();
  child.SetPosition({5, 6, 7});
  child.SetAngle(40);
  // Reparenting must keep the world pose although P is turned by 30 degrees and mirrored in x; the
  // local values have to absorb both.
  child.SetParent(&world.Find("/P").transform());
  EXPECT_NEAR(glm::distance(child.position(), Vec3(5, 6, 7)), 0, 1e-4);
  // The point one unit to the child's right must still lie one unit away at 40 degrees, near
  // (5.766, 6.643, 7), which checks turn and size together.
  EXPECT_NEAR(glm::distance(child.PointToWorld(right), Vec3(5, 6, 7) + WithZ(Rotated(right2, 40))), 0, 1e-4);
  EXPECT_NEAR(child.angle(), 40, 1e-3);
  // P is already the child's parent, so this would close a loop and is refused.
  EXPECT_THROW(child.parent()->SetParent(&child), GameError);

  child.SetParent(&world.Find("/Flat").transform());
  // A scale of zero can't be inverted to keep the old pose; the child falls onto the parent's own
  // position, without a fault.
  EXPECT_EQ(child.position(), Vec3(0));
  EXPECT_THAT(world.TakeFaults(), IsEmpty());
}

}  // namespace
