/*
 * Checks what ends up in pictures, from the pixels of a drawing area and a colour field to whole
 * captured frames. The tests on Picture build a prefab in the Arena and read its component's
 * texture or material directly. The Delaunay test needs no world, and the camera effects are
 * compared by rendering one scene anew for each effect.
 */
#include "characters/Arena.h"
#include "core/persistence/DataManager.h"
#include "engine/base/Base64.h"
#include "engine/base/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "geometry/DrawingArea.h"
#include "geometry/colour/Delaunay.h"
#include "geometry/colour/VoronoiTexture.h"
#include "geometry/effects/Darkness.h"

using namespace engine;
using Bobolulu::Drawing::DrawingArea;

namespace {

using Picture = Arena;

TEST_F(Picture, ADrawingIsStoredAndComesBack) {
  Build("- {prefab: paint/canvas, position: [9, 3]}\n");
  DrawingArea& area = world.First<DrawingArea>();
  area.DrawPixelSpace({-40, 900}, 0, 6, Color::black);
  EXPECT_TRUE(area.IsEmpty());
  area.DrawPixelSpace({20, 10}, 0, 6, Color::red);
  area.Save();
  // This blanks the canvas but keeps the stored copy, which Load then brings back. Clear drops the
  // stored copy as well, so the last Load fails.
  area.ResetCanvas();
  EXPECT_TRUE(area.IsEmpty());
  ASSERT_TRUE(area.Load());
  EXPECT_FALSE(area.IsEmpty());
  // The stroke made at y 10 is read at y 140, so texture rows are not those of pixel space.
  EXPECT_EQ(area.Texture->GetPixel({20, 140}), Color::red);
  area.Clear();
  EXPECT_FALSE(area.Load());
}

TEST_F(Picture, ADamagedDrawingIsShownBlank) {
  Build("- {name: Art, prefab: paint/canvas, position: [9, 3]}\n");
  DrawingArea& area = world.First<DrawingArea>();
  Bytes cut = Texture(Vec2i(8), Color::red).EncodePng();
  cut.resize(cut.size() / 2);
  // Text that isn't Base64, Base64 too short for a PNG, half a PNG, and a whole PNG that is 5000
  // pixels wide.
  for (const std::string& stored : {std::string("not Base64"), std::string("AAAA"), ToBase64(cut),
                                    ToBase64(Texture(Vec2i(5000, 1), Color::red).EncodePng())}) {
    // The key is the object's name, under which Initialise looks for the drawing.
    DataManager::Set("Art", stored);
    area.Initialise();
    EXPECT_TRUE(area.IsEmpty());
  }
  EXPECT_TRUE(world.Logged("damaged"));
}

TEST_F(Picture, AColourFieldBlendsItsProbesWithoutGaps) {
  Build("- {prefab: effects/colour_field}\n");
  const auto& field = world.First<Bobolulu::ColourProbe::VoronoiTexture>();
  // Magenta is what the field answers outside its probes, so a magenta pixel would be a gap.
  EXPECT_EQ(std::ranges::count(field.Texture->pixels(), Texture::ToPixel(Color::magenta)), 0);
  EXPECT_EQ(field.GetColorAtPosition({-1, 0}), Color::magenta);
  const Color southWest = field.Probes[0]->Color, southEast = field.Probes[1]->Color;
  EXPECT_NEAR(field.GetColorAtPosition({0, 0}).b, southWest.b, 1e-5f);
  EXPECT_NEAR(field.GetColorAtPosition({5, 0}).b, (southWest.b + southEast.b) / 2, 1e-5f);
}

TEST(Delaunay, CoversTheHullExactlyOnce) {
  Rng rng;
  // One point lies on an edge of the square and one repeats a corner. The hull stays 10 by 10, so
  // the triangles' areas must sum to 100: a gap lowers the sum and an overlap raises it.
  std::vector<Vec2> points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 0}, {10, 10}};
  for (int i = 0; i < 40; ++i) points.push_back({rng.Range(1.f, 9.f), rng.Range(1.f, 9.f)});
  float area = 0;
  for (const auto& [a, b, c] : DelaunayTriangles(points)) {
    area += std::abs(Cross(points[b] - points[a], points[c] - points[a])) / 2;
  }
  EXPECT_NEAR(area, 100, 0.01f);
}

TEST_F(Picture, LightsBeyondTheLimitAreDropped) {
  Build(R"(
- {name: Lamp, position: [3, 4], components: {Light: 5}}
- {prefab: effects/darkness, components: {Darkness: {maxLights: 1, Lights: [/Lamp, /Lamp]}}}
)");
  const Material& material = *world.First<Bobolulu::Darkness>().material;
  EXPECT_EQ(material.GetFloat("_LightsLength"), 1);
  EXPECT_THAT(material.GetVectors("_Lights"), testing::ElementsAre(Vec4(3, 4, 5, 1)));
  EXPECT_TRUE(world.Logged("drops"));
}

TEST(CameraEffects, EachChangesThePicture) {
  const auto picture = [](std::string_view effect) {
    TestWorld world({.drawing = true});
    world.LoadText(fmt::format(R"(
- {{name: Camera, position: [0, 0, -10], components: {{Camera: {{background: "#808080"}}, {}}}}}
- {{name: Disc, position: [9, 4], scale: 6, components: {{MeshRenderer: shapes/circle}}}}
)",
                               effect));
    world.Run(2);
    const Texture shot = Graphics::Capture();
    return std::vector(shot.pixels().begin(), shot.pixels().end());
  };
  // Goggles without an Intensity and a blur with downsample 0 give the same picture, so this one
  // stands for the scene without an effect.
  const auto plain = picture("BoboVR: {Material: {shader: goggles}}");
  EXPECT_TRUE(plain == picture("SmoothBlurEffect: {material: {shader: blur}, downsample: 0}"));
  EXPECT_TRUE(plain != picture("SmoothBlurEffect: {material: {shader: blur}}"));
  EXPECT_TRUE(plain != picture("BoboVR: {Material: {shader: goggles}, Intensity: 1}"));
}

}  // namespace
