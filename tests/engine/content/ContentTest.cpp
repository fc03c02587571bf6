/*
 * Loads scenes, prefabs, assets and drawings from text and checks the objects that come out, or
 * the faults that get reported. The component and asset types here describe their fields to the
 * type system, which the loader, the cloning and the saving all go through. Most tests give their
 * world a set of files held in memory; the one for reading ahead writes real files, because the
 * reader works on a folder. TakeFaults hands over the faults of a world, and a test that expects
 * none checks that it comes back empty.
 */
#include "engine/content/Content.h"

#include <filesystem>
#include <fstream>

#include "engine/content/ReadAhead.h"
#include "engine/content/Type.h"
#include "engine/render/Mesh.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct Recipe : Asset {
  static void Describe(Type<Recipe>& type) { type.Field("salt", &Recipe::salt).Field("next", &Recipe::next); }

  int salt = 0;
  AssetPtr<Recipe> next;
};
ENGINE_ASSET(Recipe);

struct Torch : Component {
  // The gap before 4 shows whether names are matched to values and not to positions in the list.
  enum class Mode { steady, blinking = 4 };

  static void Describe(Type<Torch>& type) {
    type.Field("power", &Torch::power).Field("mode", &Torch::mode).Field("tint", &Torch::tint);
    // The shorthand lets a scene write "Torch: 5" for "Torch: {power: 5}", as the bright prefab
    // does.
    type.Field("recipe", &Torch::recipe).Shorthand("power").Action("Boost", &Torch::Boost);
    // Saved fields are a list of their own: tint and recipe can be set in a scene but aren't
    // stored.
    type.Saved("power", &Torch::power).Saved("mode", &Torch::mode);
  }
  void Boost(float amount) { power += amount; }

  float power = 1;
  Mode mode = Mode::steady;
  Color tint;
  AssetPtr<Recipe> recipe;
};
ENGINE_COMPONENT(Torch);

struct LampSwitch : Component {
  static void Describe(Type<LampSwitch>& type) {
    // A scene that leaves out the lamp is reported as a mistake, while onFlip may stay unset.
    type.Required("lamp", &LampSwitch::lamp).Field("onFlip", &LampSwitch::onFlip);
  }

  Ref<Torch> lamp;
  Signal<> onFlip;
};
ENGINE_COMPONENT(LampSwitch);

// The room holds a torch and a switch whose links are paths inside the prefab. The bright prefab
// changes the room's torch, so a scene using it goes through two layers. The soup names itself as
// next, which a loader must survive.
const std::map<std::string, std::string> files = {
    {"prefabs/test/room.yaml", R"(
children:
  - {name: Bulb, position: [0, 3, 1], components: {Torch: {power: 2, mode: blinking, recipe: {salt: 9}}}}
  - name: Wall
    components:
      LampSwitch: {lamp: ~/Bulb, onFlip: {target: ../Bulb, action: Torch.Boost, argument: 10}})"},
    {"prefabs/test/bright.yaml", "{prefab: test/room, overrides: {Bulb: {components: {Torch: 5}}}}"},
    {"data/test/recipes.yaml", "{type: Recipe, assets: {soup: {salt: 3, next: test/recipes/soup}}}"},
    {"art/palettes/test.yaml", "glow: '#ff8000'"},
};

TEST(Content, OverridesReachThroughPrefabsFieldByField) {
  TestWorld world({.files = files});
  world.LoadText(R"(
- {name: A, prefab: test/room}
- name: B
  prefab: test/bright
  overrides:
    Bulb: {position: [4, 5], components: {Torch: {tint: test.glow@0.5, recipe: test/recipes/soup}}})");
  world.Get<LampSwitch>("/B/Wall").onFlip.Raise();

  const Torch& lamp = world.Get<Torch>("/B/Bulb");
  EXPECT_EQ(world.Get<LampSwitch>("/B/Wall").lamp.get(), &lamp);
  // The room says 2, the bright prefab replaces that with 5, and flipping the switch adds 10.
  EXPECT_EQ(lamp.power, 15);
  // The scene and the bright prefab don't mention the mode, so the room's stays.
  EXPECT_EQ(lamp.mode, Torch::Mode::blinking);
  EXPECT_EQ(lamp.tint, (Color{1, 128.f / 255, 0, 0.5f}));
  // Two numbers override x and y only, and z stays 1 from the room.
  EXPECT_EQ(lamp.transform().position(), Vec3(4, 5, 1));
  EXPECT_EQ(lamp.recipe->next, LoadAsset<Recipe>("test/recipes/soup"));
  // Neither B's overrides nor its switch may reach the other copy of the room.
  EXPECT_EQ(world.Get<Torch>("/A/Bulb").power, 2);
  EXPECT_EQ(world.Get<Torch>("/A/Bulb").recipe->salt, 9);
}

TEST(Content, ACloneKeepsCurrentValuesAndLinksIntoItself) {
  TestWorld world({.files = files});
  Object& room = Instantiate({"test/room"});
  // Changed after loading, so a clone built afresh from the prefab would have 2 here.
  room.Find("Bulb")->Require<Torch>().power = 7;
  Object& copy = Clone(room, {.position = Vec3(9, 0, 0)});
  const Ref<LampSwitch> copiedSwitch = copy.GetInChildren<LampSwitch>();
  copiedSwitch->onFlip.Raise();
  // 7 + 10: the copied switch acts on the copied torch. Had its links still led to the original,
  // the room's torch would be the one at 17.
  EXPECT_EQ(copiedSwitch->lamp->power, 17);
  EXPECT_EQ(copiedSwitch->lamp->transform().position().x, 9);
  EXPECT_EQ(room.GetInChildren<Torch>()->power, 7);
}

TEST(Content, RestoringSkipsStoredFieldsThatDoNotFit) {
  TestWorld world;
  Torch lamp;
  lamp.mode = Torch::Mode::blinking;
  Value::Map saved = TypeOf<Torch>().Save(&lamp);
  // Text where a number belongs, and below it a name that no field has. Both are skipped with a
  // message, while the mode stored beside them is still restored.
  saved["power"] = {std::string("high")};
  saved["gone"] = {true};
  Torch restored;
  TypeOf<Torch>().Restore(&restored, saved);
  EXPECT_EQ(restored.mode, Torch::Mode::blinking);
  // The value a new torch starts with.
  EXPECT_EQ(restored.power, 1);
  EXPECT_TRUE(world.Logged("'power'") && world.Logged("'gone'"));
}

TEST(Content, EveryMistakeIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"{name: A, colour: red}", "unknown key 'colour'"},
      {"{name: A, name: B}", "given twice"},
      {"{position: [1, 2]}", "needs 'name'"},
      {"{name: A, position: [1, two]}", "expected a number"},
      {"{name: A, position: [1, inf]}", "finite"},
      {"{name: A, layer: Nowhere}", "no layer"},
      {"{name: A, components: {Lantern: {}}}", "not a type of component"},
      {"{name: A, components: {Torch: {powre: 1}}}", "no field 'powre'"},
      {"{name: A, components: {Torch: {mode: off}}}", "steady, blinking"},
      {"{name: A, components: {Torch: {tint: test.dull}}}", "not a colour"},
      {"{name: A, components: {Torch: {recipe: ../layers}}}", "no Recipe"},
      {"{name: A, components: {LampSwitch: {}}}", "needs 'lamp'"},
      {"{name: A, components: {LampSwitch: {lamp: /Missing}}}", "leads nowhere"},
      {"{name: A, components: {LampSwitch: {lamp: .}}}", "has no Torch"},
      {"{name: A, components: {Torch: {}, LampSwitch: {lamp: ., onFlip: {action: Torch.Burn}}}}", "no action 'Burn'"},
      {"{name: A, components: {Torch: {}, LampSwitch: {lamp: ., onFlip: {action: Torch.Boost}}}}", "needs an argument"},
      {"{prefab: test/none, name: A}", "there is no prefabs/test/none.yaml"},
      {"{prefab: test/room, overrides: {Roof: {}}}", "no 'Roof'"},
      {"{include: workshop/text1}", "includes itself"},
      {"{name: [A}", ""},
  };
  for (const auto& [line, message] : mistakes) {
    TestWorld world({.files = files});
    // The mistake goes on the second line, after a sound object, so a reported line of 2 can't
    // come from a default. The text is loaded as workshop/text1, which is how one of the mistakes
    // can include itself.
    world.LoadText(std::string("- name: Fine\n- ") + line);
    // Exactly one fault for each mistake, so a reader who fixes the reported line isn't misled by
    // others that follow from it.
    EXPECT_THAT(world.TakeFaults(),
                ElementsAre(AllOf(StartsWith("scenes/workshop/text1.yaml:2: "), HasSubstr(message))))
        << line;
  }
}

TEST(Content, LoadingGoesOnAfterAnErrorAndEndsAtAPrefabThatHoldsItself) {
  TestWorld world({.files = {{"prefabs/test/loop.yaml", "children: [{prefab: test/loop}]"}}});
  world.LoadText("[{prefab: test/loop}, {name: A, active: perhaps}]");
  // One fault for the prefab that contains itself and one for the bad flag after it: the first
  // must neither recurse forever nor stop the loading.
  EXPECT_THAT(world.TakeFaults(), AllOf(SizeIs(2), Contains(StartsWith("prefabs/test/loop.yaml:1: "))));
}

TEST(Content, ADrawingParsedAsItIsReadUsesThePalettesOnDiskAndHoldsBackItsProblems) {
  TestWorld world({.files = files});
  // The palette has the same name as the one in the world's files but another glow, so the colour
  // shows which of them was used.
  const std::map<std::string, std::string> drawings = {
      {"art/palettes/test.yaml", "glow: '#00ff80'"},
      {"art/test/good.svg", "<svg viewBox='0 0 10 10'><path d='M0 0 L10 0 L5 3 L10 6 L0 6 Z' fill='test.glow'/></svg>"},
      {"art/test/bad.svg", "<svg viewBox='0 0 10 10'><rect width='10' height='4' fill='test.dim'/></svg>"},
  };
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "read-ahead";
  std::vector<std::string> paths;
  for (const auto& [path, text] : drawings) {
    // Opening a file for writing doesn't create its folders. The stream is a temporary that closes
    // at the end of its statement, so the text is on disk before the reader starts.
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
    paths.push_back(path);
  }
  const TypeInfo& meshes = *Types::Find(typeid(Mesh));
  ReadAhead ahead(root, paths, {&meshes});
  ahead.Expect("art/test/good.svg");
  ahead.Expect("art/test/bad.svg");

  ReadAhead::File good = ahead.Take("art/test/good.svg", true);
  ASSERT_TRUE(good.asset);
  const Mesh& parsed = static_cast<const Mesh&>(*good.asset);
  Mesh here;
  Problems problems(Content::LineOf("art/test/good.svg", 1));
  // Parses the same text directly, for comparison. Shapes must match, but colours can't, since
  // this call uses the world's palette.
  meshes.parseFile(here, drawings.at("art/test/good.svg"), problems);
  EXPECT_EQ(parsed.vertices, here.vertices);
  EXPECT_EQ(parsed.triangles, here.triangles);
  // The game's own palette has another glow, which a reader must not touch.
  EXPECT_THAT(parsed.colors, Contains(Color(0, 1, 128 / 255.f)));
  EXPECT_THAT(parsed.colors, testing::Not(Contains(*Content::ParseColor("test.glow"))));
  EXPECT_THAT(good.assetProblems, IsEmpty());

  const ReadAhead::File bad = ahead.Take("art/test/bad.svg", true);
  // The problem comes back with the file and isn't reported yet, which is why the world has no
  // faults below.
  EXPECT_THAT(bad.assetProblems, ElementsAre(testing::Pair(testing::_, HasSubstr("'test.dim' is not a colour"))));
  EXPECT_THAT(world.TakeFaults(), IsEmpty());
  std::filesystem::remove_all(root);
}

TEST(Content, ADrawingLoadedThroughTheReadersIsTheOneTheGameWouldParse) {
  TestWorld world;
  const AssetPtr<Mesh> loaded = LoadAsset<Mesh>("scenery/sun");
  Mesh here;
  Problems problems(Content::LineOf("art/scenery/sun.svg", 1));
  // Parses the drawing a second time without LoadAsset. Both use the same palette here, so the
  // colours have to match as well.
  Types::Find(typeid(Mesh))->parseFile(here, *Content::ReadText("art/scenery/sun.svg"), problems);
  EXPECT_EQ(loaded->assetName(), "scenery/sun");
  EXPECT_EQ(loaded->vertices, here.vertices);
  EXPECT_EQ(loaded->colors, here.colors);
  EXPECT_EQ(loaded->triangles, here.triangles);
  EXPECT_THAT(world.TakeFaults(), IsEmpty());
}

}  // namespace
