/*
 * Draws small scenes into textures and compares single pixels or whole pictures. Many tests paint
 * one scene in two ways, such as in the given order and with opaque shapes first, and demand the
 * same picture, so that a faster way of drawing can't change what is seen. Seen turns a world
 * point into a pixel for the camera that most scenes share, while ScenePainter drives a Painter
 * directly on a small target. Tests of visibility and motion need no drawing and ask the renderers
 * and the camera instead. A test that draws must make its TestWorld with drawing on before it
 * touches the Gpu.
 */
#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaskRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

constexpr std::string_view camera =
    "- {name: Eye, position: [0, 0, -10], components: {Camera: {background: '#00f'}}}\n";

/// The colour at a world point, for a camera of the usual size at the origin.
Texture::Pixel Seen(const Texture& picture, Vec2 at) {
  // The middle of the picture is the world's origin and a unit is 40 pixels, so {2, 2} reads the
  // pixel 80 to the right of the middle and 80 above it. A camera that has moved or turned shifts
  // what is found there.
  return Texture::ToPixel(picture.GetPixel(Vec2(picture.size()) * 0.5f + at * 40.f));
}

struct Glider : Component {
  // At 6 units a second the motion is a tenth of a unit in a frame of a sixtieth of a second, the
  // figure that the test of even motion builds on.
  void OnPhysicsStep() override { transform().Translate(right * 6.f * Time::delta()); }
};
ENGINE_COMPONENT(Glider);

struct SightCounter : Component {
  void OnBecameVisible() override { notices += '+'; }
  void OnBecameInvisible() override { notices += '-'; }
  // One sign for each notice, in order, so that a notice that comes twice or goes missing shows in
  // the string.
  std::string notices;
};
ENGINE_COMPONENT(SightCounter);

// Hands the picture through a shader that swaps red with blue and sets green from the material.
// The count of calls shows whether the effect was asked at all, which the picture alone couldn't
// tell when reworks is false.
struct ChannelSwap : Component, CameraEffect {
  bool ReworksPicture() const override { return reworks; }
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    ++calls;
    Material material;
    material.shader = LoadAsset<Shader>("test/swap");
    material.SetFloat("_Green", 1);
    Graphics::Blit(source, destination, &material);
  }
  bool reworks = true;
  int calls = 0;
};
ENGINE_COMPONENT(ChannelSwap);

TEST(Render, PaintsFromFarToNearAndThroughEffects) {
  TestWorld world({.drawing = true,
                   .files = {{"shaders/test/swap.glsl",
                              "uniform float _Green; vec4 Shade(vec4 c) { return vec4(c.b, _Green, c.r, 1.0); }"}}});
  world.LoadText(std::string(camera) + R"(
- {name: Near, position: [2, 2, -1], components: {MeshRenderer: {mesh: shapes/square, material: "#f00"}}}
- {name: Far, position: [2, 2, 1], scale: 3, components: {MeshRenderer: {mesh: shapes/square, color: "#0f0"}}}
- {name: Line, components: {LineRenderer: {points: [[-5, -2], [-1, -2]], width: 0.5}}}
)");
  world.Run();
  const Texture picture = Graphics::Capture();
  // The camera looks along growing z, so Near at -1 covers Far at 1. Far is 3 wide and reaches
  // from 0.5 to 3.5, so {3, 3} sees it beside Near. The line has no colour of its own and comes
  // out white.
  EXPECT_EQ(Seen(picture, {2, 2}), Texture::Pixel(255, 0, 0, 255));
  EXPECT_EQ(Seen(picture, {3, 3}), Texture::Pixel(0, 255, 0, 255));
  EXPECT_EQ(Seen(picture, {-3, -2}), Texture::Pixel(255, 255, 255, 255));
  EXPECT_EQ(Seen(picture, {2, -2}), Texture::Pixel(0, 0, 255, 255));

  auto& swap = world.Find("/Eye").Add<ChannelSwap>();
  // The shader returns blue, _Green and red in that order, so pure red becomes (0, 1, 1).
  EXPECT_EQ(Seen(Graphics::Capture(), {2, 2}), Texture::Pixel(0, 255, 255, 255));

  // One that would hand the picture on as it is isn't asked to, and the picture is the one without it.
  swap.reworks = false;
  // The count is taken after the capture above, which did call the effect, so any further call
  // would show.
  const int calls = swap.calls;
  const Texture unchanged = Graphics::Capture();
  EXPECT_EQ(swap.calls, calls);
  EXPECT_EQ(Seen(unchanged, {2, 2}), Texture::Pixel(255, 0, 0, 255));
  EXPECT_EQ(Seen(unchanged, {-3, -2}), Texture::Pixel(255, 255, 255, 255));
}

TEST(Render, ASolidHidesItsFarSideInTheWorldAndOnACanvas) {
  TestWorld world({.drawing = true,
                   .files = {{"art/test/block.svg",
                              "<svg viewBox='-50 -50 100 100' data-thickness='100'>"
                              "<rect x='-50' y='-50' width='100' height='100' fill='#f00'/></svg>"}}});
  world.LoadText(std::string(camera) + R"(
- {name: Front, position: [-8, 0], scale: 2, components: {MeshRenderer: test/block}}
- {name: Back, position: [-4, 0], scale: 2, rotation: [0, 150, 0], components: {MeshRenderer: test/block}}
- name: Ui
  components: {Canvas: {}}
  children:
    - {name: Back, position: [160, 0], scale: 80, rotation: [0, 150, 0], components: {MeshImage: test/block}}
    - {name: Label, position: [160, 20], components: {Box: 10, Image: {color: '#0f0'}}}
)");
  world.Run();
  const Texture picture = Graphics::Capture();
  // On the canvas 40 pixels match a world unit, so position 160 and scale 80 put the second block
  // at x 4 with scale 2, the twin of the one at -4. Equal pixels across both mean that the canvas
  // sorts the sides of a solid as the world does.
  for (const float x : {-0.9f, -0.3f, 0.3f, 0.9f})
    EXPECT_EQ(Seen(picture, {4 + x, 0}), Seen(picture, {-4 + x, 0})) << x;
  // Turned by 150 degrees, the block shows two faces and reaches about 1.37 to either side of its
  // middle. Points 0.9 to the left and right lie on different faces, which must be shaded
  // differently.
  EXPECT_NE(Seen(picture, {-4.9f, 0}), Seen(picture, {-3.1f, 0}));
  EXPECT_EQ(Seen(picture, {-8, 0}), Texture::Pixel(255, 0, 0, 255));
  // The label comes after the block among the canvas's children, so it must be painted over it
  // whatever depth the block left behind.
  EXPECT_EQ(Seen(picture, {4, 0.5f}), Texture::Pixel(0, 255, 0, 255));
}

std::array<Vec2, 4> Square(Vec2 at, float size) {
  return {at, at + Vec2(size, 0), at + Vec2(size), at + Vec2(0, size)};
}

/// Overlapping shapes, opaque and not, in two shaders, a mesh with a see-through part, and a
/// clipped shape.
void PaintOverlaps(Painter& painter, const Material& mossy, const Material& glassy) {
  const Mat4 unmoved(1);
  painter.FillConvex(Square({-9, -9}, 18), unmoved, Color::white);
  painter.FillConvex(Square({-6, -6}, 6), unmoved, Color::red.WithAlpha(0.5f));
  painter.FillConvex(Square({-5, -5}, 6), unmoved, Color::blue, &mossy);
  painter.FillConvex(Square({-4, -4}, 6), unmoved, Color::green);
  painter.FillConvex(Square({-3, -3}, 6), unmoved, Color::black, &mossy);
  painter.FillConvex(Square({-2, -2}, 6), unmoved, Color::white, &glassy);
  painter.FillConvex(Square({-1, -1}, 6), unmoved, Color::red.WithAlpha(0.3f), &mossy);
  Mesh mesh;
  for (const Color color : {Color::red, Color::green, Color::blue.WithAlpha(0.4f)}) {
    const int first = mesh.AddVertex({0, 0, 0}, color);
    mesh.AddVertex({7, 1, 0}, color);
    mesh.AddVertex({2, 7, 0}, color);
    mesh.AddTriangle(first, first + 1, first + 2);
  }
  // Six indices end the first two triangles and nine the third, so the blue see-through triangle
  // goes to the second part and takes the glassy material given below.
  mesh.parts = {{6, 6, 0}, {9, 9, 1}};
  const AssetPtr<Material> glassyPart = std::make_shared<Material>(glassy);
  painter.DrawMesh(mesh, glm::translate(Mat4(1), Vec3(-2, 0, 0)), {.otherMaterials = {&glassyPart, 1}});
  // One part, whose see-through triangles lie between opaque ones, as a drawing's shadows do.
  Mesh shadowed;
  for (const Color color : {Color::red, Color::black.WithAlpha(0.3f), Color::green, Color::black.WithAlpha(0.3f)}) {
    const int first = shadowed.AddVertex({0, 0, 0}, color);
    shadowed.AddVertex({5, 0, 0}, color);
    shadowed.AddVertex({0, 5, 0}, color);
    shadowed.AddTriangle(first, first + 1, first + 2);
  }
  // Moves each triangle by its number, so that they overlap without coinciding: vertices 3 to 5 go
  // by (0.7, 0.5) and 9 to 11 by (2.1, 1.5). The first triangle stays.
  for (size_t i = 3; i < shadowed.vertices.size(); ++i) {
    const float triangle = std::floor(static_cast<float>(i) / 3);
    shadowed.vertices[i] += Vec3(0.7f * triangle, 0.5f * triangle, 0);
  }
  painter.DrawMesh(shadowed, glm::translate(Mat4(1), Vec3(-8, 2, 0)));
  // The clip is in pixels of the target. In a view of 20 units on 64 pixels, the square from 3 to
  // 9 covers pixels 41.6 to 60.8, so the clip cuts a strip off it at 60.
  painter.SetClip(Rect{Vec2(40), Vec2(60)});
  painter.FillConvex(Square({3, 3}, 6), unmoved, Color::black);
  // The clip stays until it is changed, and PaintASolidBetween goes on with the same painter after
  // this function.
  painter.SetClip(std::nullopt);
  painter.FillConvex(Square({3, 3}, 4), unmoved, Color::green, &mossy);
}

/// A solid needs depth for its distances, so what comes after it is painted in order.
void PaintASolidBetween(Painter& painter, const Material& mossy, const Material& glassy) {
  PaintOverlaps(painter, mossy, glassy);
  Mesh slope;
  slope.AddVertex({-8, -8, 5}, Color::blue);
  slope.AddVertex({8, -8, -5}, Color::blue);
  slope.AddVertex({0, 8, 0}, Color::blue);
  slope.AddTriangle(0, 1, 2);
  slope.solid = true;
  painter.DrawMesh(slope, Mat4(1));
  // The slope's depth is -5x / 8, so its right half lies nearer than this square at depth 0. The
  // square still has to cover it, because it is given later.
  painter.FillConvex(Square({-3, -7}, 10), Mat4(1), Color::red);
}

/// More changes of material than the depth has places for.
void PaintAMultitude(Painter& painter, const Material& mossy, const Material&) {
  // This makes 32868 squares on 3600 places, so each place is painted about nine times over. Odd
  // ones are mossy and even ones have no material, which makes every square a change from the one
  // before it.
  for (int i = 0; i < (1 << 15) + 100; ++i) {
    const Vec2 at = Vec2(i % 60, i / 60 % 60) * 0.25f - Vec2(8);
    painter.FillConvex(Square(at, 1.5f), Mat4(1), i % 3 == 0 ? Color::red : Color::blue, i % 2 ? &mossy : nullptr);
  }
}

/// Overlapping squares, opaque and see-through by turns, given in one call as the ground gives its shapes.
void PaintShapesTogether(Painter& painter, const Material& mossy, const Material&) {
  std::vector<Vec2> corners;
  std::vector<std::pair<size_t, Color>> shapes;
  for (int i = 0; i < 6; ++i) {
    const std::array square = Square(Vec2(-8 + 2 * i), 6);
    corners.insert(corners.end(), square.begin(), square.end());
    // The corners of all squares lie in one list, and each shape says how many of them are its
    // own. Squares 1 and 4 are see-through, and each square overlaps the next by 4 units.
    shapes.emplace_back(square.size(), i % 3 == 1 ? Color::red.WithAlpha(0.5f) : Color(0.2f * i, 1, 0));
  }
  painter.FillConvexShapes(corners, shapes, Mat4(1), Color(0.9f, 0.9f, 1));
  // Eight corners are the first two squares, an opaque and a see-through one, painted again with a
  // material.
  painter.FillConvexShapes(std::span(corners).first(8), std::span(shapes).first(2), Mat4(1), Color::white, &mossy);
}

/// The same squares, one call each.
void PaintShapesApart(Painter& painter, const Material& mossy, const Material&) {
  for (int i = 0; i < 6; ++i) {
    const Color fill = i % 3 == 1 ? Color::red.WithAlpha(0.5f) : Color(0.2f * i, 1, 0);
    // The tint that the joint call takes once is multiplied into each fill here. The two functions
    // have to be changed together, as their pictures are compared pixel by pixel.
    painter.FillConvex(Square(Vec2(-8 + 2 * i), 6), Mat4(1), fill * Color(0.9f, 0.9f, 1));
  }
  for (int i = 0; i < 2; ++i) {
    painter.FillConvex(Square(Vec2(-8 + 2 * i), 6), Mat4(1),
                       i % 3 == 1 ? Color::red.WithAlpha(0.5f) : Color(0.2f * i, 1, 0), &mossy);
  }
}

/// Paints a scene of the functions above into a small target of 4 samples a pixel.
struct ScenePainter {
  // Mossy names a shader other than the one the painter is given, while glassy sets just a colour,
  // so the scenes switch both shaders and colours between shapes.
  ScenePainter() {
    mossy.color = Color(0.6f, 0.9f, 0.6f);
    mossy.shader = LoadAsset<Shader>("plain");
    glassy.color = Color::white.WithAlpha(0.6f);
  }

  /// The picture, and how many draw calls it took.
  std::pair<Texture, int> Paint(void (*scene)(Painter&, const Material&, const Material&), Painter::Order order) {
    RenderTexture target({64, 64}, 4);
    gpu.Target(target, {Vec2(0), target.size()});
    gpu.Clear(Color::black);
    // Reset after the clear, so that the count holds what the scene itself costs.
    gpu.drawCalls = 0;
    {
      // The inner block ends the painter before the target is read. A painter that sorts its
      // shapes can hold them back until then, so a read inside the block could miss some.
      Painter painter(gpu, view, *LoadAsset<Shader>("paper"), order);
      scene(painter, mossy, glassy);
    }
    return std::pair(Graphics::Read(target), gpu.drawCalls);
  }

  // Taken from the running screen, so a ScenePainter may be made and used just while a TestWorld
  // with drawing on is alive.
  Gpu& gpu = *System::Get<Screen>().gpu();
  Material mossy, glassy;
  const Mat4 view = glm::orthoLH_NO(-10.f, 10.f, -10.f, 10.f, -100.f, 1000.f);
};

TEST(Render, OpaqueShapesPaintedFirstLeaveThePictureAsItWasInOrder) {
  TestWorld world({.drawing = true});
  ScenePainter scenes;
  for (const auto& [name, scene] : {std::pair("overlaps", &PaintOverlaps), std::pair("solid", &PaintASolidBetween),
                                    std::pair("multitude", &PaintAMultitude)}) {
    const auto [inOrder, callsInOrder] = scenes.Paint(scene, Painter::Order::AsGiven);
    const auto [opaqueFirst, callsOpaqueFirst] = scenes.Paint(scene, Painter::Order::OpaqueFirst);
    // One pixel is compared first, since a failure there prints both colours, where the comparison
    // of all pixels can merely say no.
    EXPECT_EQ(opaqueFirst.GetPixel({32, 32}), inOrder.GetPixel({32, 32})) << name;
    EXPECT_TRUE(std::ranges::equal(opaqueFirst.pixels(), inOrder.pixels())) << name;
    // Guards against two pictures that agree because both are blank: the pixel near the corner
    // lies outside the shapes and the other in their midst.
    EXPECT_NE(opaqueFirst.GetPixel({2, 2}), opaqueFirst.GetPixel({32, 32})) << name;
    // Opaque shapes of one material are drawn together, wherever they come in the order.
    EXPECT_LT(callsOpaqueFirst, callsInOrder) << name;
  }
}

// Frame after frame on one target, what a frame leaves of its own is all painted over by the next one's background.
TEST(Render, FramesPaintedOverOneAnotherWithTheirBackgroundsBehindPaintAsOnAFreshTarget) {
  TestWorld world({.drawing = true});
  ScenePainter scenes;
  using Scene = void (*)(Painter&, const Material&, const Material&);
  // Gives the picture to expect, on a new target that is cleared to the background in the usual
  // way.
  const auto fresh = [&](Scene scene) {
    RenderTexture target({64, 64}, 4);
    scenes.gpu.Target(target, {Vec2(0), target.size()});
    scenes.gpu.Clear(Color::blue);
    {
      Painter painter(scenes.gpu, scenes.view, *LoadAsset<Shader>("paper"), Painter::Order::OpaqueFirst);
      scene(painter, scenes.mossy, scenes.glassy);
    }
    return Graphics::Read(target);
  };
  // One target for all the frames, so that each begins with the colours and depths that the frame
  // before it left.
  RenderTexture target({64, 64}, 4);
  const auto again = [&](Scene scene) {
    scenes.gpu.Target(target, {Vec2(0), target.size()});
    {
      Painter painter(scenes.gpu, scenes.view, *LoadAsset<Shader>("paper"), Painter::Order::OpaqueFirst);
      EXPECT_TRUE(painter.FillBehind(Color::blue));
      // FillBehind has taken on the background, so the clear gets no colour. The old picture stays
      // until the new one paints over it, and anything left uncovered would show up in the
      // comparison.
      scenes.gpu.Clear(std::nullopt);
      scene(painter, scenes.mossy, scenes.glassy);
    }
    return Graphics::Read(target);
  };
  const Texture overlaps = fresh(&PaintOverlaps);
  // The overlaps come between the other scenes, so the same picture has to appear after different
  // leftovers, among them those of the solid and of the multitude, which make special use of the
  // depth.
  const std::pair<Scene, const char*> frames[]{
      {&PaintOverlaps, "overlaps"},   {&PaintShapesApart, "apart"}, {&PaintOverlaps, "overlaps"},
      {&PaintASolidBetween, "solid"}, {&PaintOverlaps, "overlaps"}, {&PaintAMultitude, "multitude"},
      {&PaintOverlaps, "overlaps"},   {&PaintShapesApart, "apart"}, {&PaintOverlaps, "overlaps"}};
  for (int frame = 0; const auto& [scene, name] : frames) {
    const Texture expected = scene == &PaintOverlaps ? overlaps : fresh(scene);
    EXPECT_TRUE(std::ranges::equal(again(scene).pixels(), expected.pixels())) << name << " in frame " << frame++;
  }
}

TEST(Render, ShapesGivenTogetherPaintAsTheyDoOneByOne) {
  TestWorld world({.drawing = true});
  ScenePainter scenes;
  // Separate calls in the given order are the yardstick. Both orders of the joint call are held
  // against it, so the see-through squares must blend at their own place in the sequence.
  const Texture expected = scenes.Paint(&PaintShapesApart, Painter::Order::AsGiven).first;
  EXPECT_NE(expected.GetPixel({8, 8}), expected.GetPixel({40, 40}));
  for (const Painter::Order order : {Painter::Order::AsGiven, Painter::Order::OpaqueFirst}) {
    EXPECT_TRUE(std::ranges::equal(scenes.Paint(&PaintShapesTogether, order).first.pixels(), expected.pixels()));
  }
}

TEST(Render, AMeshThatNamesAMissingVertexIsRefusedAndLeavesNothingOfItself) {
  TestWorld world({.drawing = true});
  Gpu& gpu = *System::Get<Screen>().gpu();
  const Mat4 view = glm::orthoLH_NO(-10.f, 10.f, -10.f, 10.f, -100.f, 1000.f);
  // Opaque triangles with a see-through one between them, so that the mesh is drawn in runs.
  const auto meshNaming = [](std::array<int, 3> bad, bool oneRun) {
    Mesh mesh;
    for (const Color color : {Color::red, Color::black.WithAlpha(0.3f), Color::green}) {
      const int first = mesh.AddVertex({-8, -8, 0}, color);
      mesh.AddVertex({8, -8, 0}, color);
      mesh.AddVertex({0, 8, 0}, color);
      mesh.AddTriangle(first, first + 1, first + 2);
    }
    // The three good triangles name vertices 0 to 8, and the bad one comes last. A check made run
    // by run would notice it after the earlier runs had been painted.
    mesh.AddTriangle(bad[0], bad[1], bad[2]);
    // One opaque colour for all vertices leaves nothing to split, so the mesh goes as a single run
    // and takes the other path.
    if (oneRun) mesh.colors.assign(mesh.vertices.size(), Color::blue);
    return mesh;
  };
  const auto paint = [&](const Mesh* mesh) {
    RenderTexture target({32, 32}, 4);
    gpu.Target(target, {Vec2(0), target.size()});
    gpu.Clear(Color::black);
    {
      Painter painter(gpu, view, *LoadAsset<Shader>("paper"), Painter::Order::OpaqueFirst);
      // Something painted before the refused mesh must survive the exception, and the painter must
      // still finish properly when its block ends.
      painter.FillConvex(Square({-9, -9}, 18), Mat4(1), Color::white);
      if (mesh) EXPECT_THROW(painter.DrawMesh(*mesh, Mat4(1)), GameError);
    }
    return Graphics::Read(target);
  };
  const Texture without = paint(nullptr);
  // Index 9 is one past the last vertex and 12 lies further out, while -1 and -3 test the lower
  // end. The exception alone isn't enough: the picture must equal the one without the mesh, so no
  // part of it may have been queued.
  for (const auto& [bad, oneRun] : {std::pair(std::array{0, 1, 9}, true), std::pair(std::array{-1, 1, 2}, true),
                                    std::pair(std::array{6, 7, 12}, false), std::pair(std::array{6, -3, 8}, false)}) {
    const Mesh mesh = meshNaming(bad, oneRun);
    EXPECT_TRUE(std::ranges::equal(paint(&mesh).pixels(), without.pixels())) << bad[0] << " " << bad[1];
  }
}

TEST(Render, LayersLeftOutWhereNearerOnesCoverThemLeaveThePictureAsItWas) {
  TestWorld world({.drawing = true});
  Gpu& gpu = *System::Get<Screen>().gpu();
  const Mat4 view = glm::orthoLH_NO(-16.f, 16.f, -12.f, 12.f, -100.f, 1000.f);
  const Mat4 unmoved(1);
  // Sky, mountain, a cloud, hills and ground, each much larger than the cells that are left out.
  const auto landscape = [&](Painter& painter) {
    // The sky runs from blue to white, so cutting it into pieces shifts where its colours are
    // interpolated. This is why the comparison below allows a step of one.
    const std::array<Vertex, 4> sky{{{{-40, -30, 0}, Color::blue},
                                     {{40, -30, 0}, Color::blue},
                                     {{40, 30, 0}, Color::white},
                                     {{-40, 30, 0}, Color::white}}};
    painter.Quads(sky);
    painter.FillConvex(std::array<Vec2, 3>{{{-14, -12}, {10, -12}, {-2, 9}}}, unmoved, Color(0.7f, 0.6f, 0.8f));
    // The see-through cloud hides nothing, so the mountain and the sky behind it must not be left
    // out.
    painter.FillConvex(Square({-9, 0}, 8), unmoved, Color::white.WithAlpha(0.6f));
    painter.FillConvex(std::array<Vec2, 4>{{{-20, -12}, {20, -12}, {20, -2}, {-6, 1}}}, unmoved, Color::green);
    painter.SetClip(Rect{{40, 20}, {260, 200}});
    painter.FillConvex(Square({-16, -20}, 14), unmoved, Color::black.WithAlpha(0.3f));
    // The last square would cover the whole view, but its clip confines it. What lies outside the
    // clip still has to be drawn.
    painter.FillConvex(Square({-30, -40}, 60), unmoved, Color(0.5f, 0.3f, 0.1f));
  };
  const auto paint = [&](Painter::Order order) {
    RenderTexture target({320, 240}, 4);
    // The viewport's edges fall between pixels, so cells reckoned from its corner don't line up
    // with the pixels of the target.
    gpu.Target(target, {{10.4f, 6.6f}, {310.2f, 230.5f}});
    gpu.Clear(Color::black);
    {
      Painter painter(gpu, view, *LoadAsset<Shader>("paper"), order);
      landscape(painter);
    }
    return Graphics::Read(target);
  };
  const Texture inOrder = paint(Painter::Order::AsGiven), opaqueFirst = paint(Painter::Order::OpaqueFirst);
  int changed = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const glm::ivec4 a(Texture::ToPixel(inOrder.GetPixel({x, y}))), b(Texture::ToPixel(opaqueFirst.GetPixel({x, y})));
      const glm::ivec4 step = glm::abs(a - b);
      // A gradient cut in pieces may be a step off, and a sample at an edge may fall the other way.
      changed += std::max({step.r, step.g, step.b, step.a}) > 1;
    }
  }
  // That is 8 of 76800 pixels, room for a few samples at edges but not for a missing cell.
  EXPECT_LE(changed, 8);
}

TEST(Render, ABackgroundFilledBehindPaintsAsAClearToItOverWhatWasThere) {
  TestWorld world({.drawing = true});
  Gpu& gpu = *System::Get<Screen>().gpu();
  const Mat4 view = glm::orthoLH_NO(-10.f, 10.f, -10.f, 10.f, -100.f, 1000.f), unmoved(1);
  Material plain;
  plain.shader = LoadAsset<Shader>("plain");
  // Opaque paper in two batches, a third one clipped to the left half, and see-through paper over the background.
  const auto scene = [&](Painter& painter) {
    painter.FillConvex(Square({-9, -9}, 8), unmoved, Color::green);
    painter.FillConvex(Square({-2, -9}, 11), unmoved, Color::white, &plain);
    painter.SetClip(Rect{{0, 0}, {32, 64}});
    painter.FillConvex(Square({-10, -1}, 22), unmoved, Color::red);
    painter.SetClip(std::nullopt);
    painter.FillConvex(Square({-1, -1}, 9), unmoved, Color::black.WithAlpha(0.4f));
  };
  RenderTexture target({64, 64}, 4);
  const auto paint = [&](bool behind) {
    gpu.Target(target, {Vec2(0), target.size()});
    // Yellow appears nowhere in the scene or its background, so a gap in the filled background
    // would differ from the cleared picture.
    gpu.Clear(Color(1, 1, 0));  // What the frame before left.
    {
      Painter painter(gpu, view, *LoadAsset<Shader>("paper"), Painter::Order::OpaqueFirst);
      const bool filled = behind && painter.FillBehind(Color::blue, &plain);
      EXPECT_EQ(filled, behind);
      // The clear depends on the answer of FillBehind: if the painter took the background, no
      // colour is cleared, and otherwise the clear has to supply it. Anyone who ignores a false
      // answer keeps the old picture behind the new one.
      gpu.Clear(filled ? std::nullopt : std::optional(Color::blue));
      scene(painter);
    }
    return Graphics::Read(target);
  };
  const Texture cleared = paint(false), filled = paint(true);
  // Pixel 61 is about 9.2 units from the middle, past every shape of the scene, so it shows the
  // bare background.
  EXPECT_EQ(Texture::ToPixel(filled.GetPixel({61, 61})), Texture::Pixel(0, 0, 255, 255));
  EXPECT_TRUE(std::ranges::equal(filled.pixels(), cleared.pixels()));

  Painter inOrder(gpu, view, *LoadAsset<Shader>("paper"), Painter::Order::AsGiven);
  // Filling behind is refused when shapes are painted in the given order, and below for a
  // see-through colour, which would let the old picture show through.
  EXPECT_FALSE(inOrder.FillBehind(Color::blue));
  Painter opaqueFirst(gpu, view, *LoadAsset<Shader>("paper"), Painter::Order::OpaqueFirst);
  EXPECT_FALSE(opaqueFirst.FillBehind(Color::blue.WithAlpha(0.5f)));
}

TEST(Render, WhatMovesAwayLeavesTheBackgroundWhereItWas) {
  TestWorld world({.drawing = true});
  world.LoadText(std::string(camera) + "- {name: Square, components: {MeshRenderer: shapes/square}}\n");
  // The first capture matters for more than its check: it leaves the square in the picture that
  // the second one must paint over.
  EXPECT_EQ(Seen(Graphics::Capture(), {0, 0}), Texture::Pixel(255, 255, 255, 255));
  world.Find("/Square").transform().Translate(right * 5.f);
  EXPECT_EQ(Seen(Graphics::Capture(), {0, 0}), Texture::Pixel(0, 0, 255, 255));
}

TEST(Render, WhatReachesPastTheFarthestDepthIsCutOffThere) {
  TestWorld world({.drawing = true});
  world.LoadText(R"(
- {name: Eye, position: [0, 0, -10], components: {Camera: {background: '#00f', farClip: 15}}}
- {name: Slant, position: [0, 0, 4], scale: 6, rotation: [0, 60, 0], components: {MeshRenderer: {mesh: shapes/square, color: '#f00'}}}
)");
  world.Run();
  const Texture picture = Graphics::Capture();
  const Texture::Pixel red(255, 0, 0, 255), blue(0, 0, 255, 255);
  // One end lies nearer than the farthest depth, and the other beyond it.
  EXPECT_THAT((std::array{Seen(picture, {-1.2f, 0}), Seen(picture, {1.2f, 0})}),
              testing::UnorderedElementsAre(red, blue));
  EXPECT_EQ(Seen(picture, {0, 0}), red);
}

TEST(Render, APerspectiveCameraDrawsWhereItSaysThingsAre) {
  TestWorld world({.drawing = true});
  world.LoadText(R"(
- {name: Eye, position: [1, 2, -10], rotation: [10, 0, 0], components: {Camera: {orthographic: false}}}
- {name: Dot, position: [6, 1, 8], scale: 0.4, components: {MeshRenderer: shapes/square}}
- {name: Behind, position: [1, 2, -20], components: {MeshRenderer: shapes/square}}
)");
  world.Run();
  // The result holds the pixel and the depth, which is what lets ScreenToWorld find the same point
  // again. The drawn picture has to agree with it, so the camera's sums and the drawing can't
  // drift apart.
  const Vec3 onScreen = world.First<Camera>().WorldToScreen({6, 1, 8});
  EXPECT_EQ(Graphics::Capture().GetPixel(XY(onScreen)), Color::white);
  EXPECT_LT(glm::distance(world.First<Camera>().ScreenToWorld(onScreen), Vec3(6, 1, 8)), 0.001f);
  // Behind the eye a point can still project into the picture in perspective, so the object there
  // must be ruled out by its depth.
  EXPECT_FALSE(world.Get<MeshRenderer>("/Behind").isVisible());
}

TEST(Render, InAViewInDepthWhatStandsOnASolidGroundIsPaintedOverIt) {
  TestWorld world({.drawing = true});
  // The ground's middle is nearer the eye than the card that stands on its far side, so far to near alone would
  // paint the ground over the card.
  world.LoadText(R"(
- {name: Eye, position: [0, 6, -14], rotation: [15, 0, 0], components: {Camera: {orthographic: false, background: '#00f'}}}
- {name: Ground, components: {HeightField: {size: 32, cells: 4, colors: [[0, '#0f0'], [1, '#0f0']], shade: 0}}}
- {name: Card, position: [0, 1, 9], components: {MeshRenderer: {mesh: shapes/square, color: '#f00'}}}
)");
  world.Run();
  // Reads the middle of the card, which has to be red although the ground is drawn as a solid. The
  // painted order and the depth test must work together for that.
  const Vec3 onScreen = world.First<Camera>().WorldToScreen({0, 1, 9});
  EXPECT_EQ(Texture::ToPixel(Graphics::Capture().GetPixel(XY(onScreen))), Texture::Pixel(255, 0, 0, 255));
}

TEST(Render, EveryShaderCompiles) {
  TestWorld world({.drawing = true});
  RenderTexture target({4, 4});
  for (const std::string& path : Content::List("shaders", ".glsl")) {
    Material material;
    // The name is what stands between the first slash and the last dot, so shaders/test/mix.glsl
    // is loaded as test/mix.
    material.shader = LoadAsset<Shader>(path.substr(path.find('/') + 1, path.rfind('.') - path.find('/') - 1));
    // A file without a Shade function can't be drawn with on its own, so it is left out here and
    // tested through the shaders that include it.
    const bool onlyForIncluding = material.shader->source().find("Shade(") == std::string::npos;
    if (!onlyForIncluding) Graphics::Blit(Texture({1, 1}), target, &material);
  }
}

TEST(Render, ADrawShowsWhatItWasGivenAndNotWhatThatBecameLater) {
  TestWorld world({.drawing = true,
                   .files = {{"shaders/test/mix.glsl",
                              "uniform vec4 _Own; uniform float _Shared; "
                              "vec4 Shade(vec4 c) { return vec4(c.r, _Own.g, _Shared, 1.0); }"}}});
  Material material;
  material.shader = LoadAsset<Shader>("test/mix");
  // A small picture, and one too large to be copied.
  for (const int side : {1, 1024}) {
    RenderTexture first({2, 2}), second({2, 2});
    {
      // The first draw sees red, green 1 and shared 0, which gives (255, 255, 0). The second sees
      // black, green 0 and shared 1, which gives (0, 0, 255). If a draw that is still waiting
      // looked its values up late, both targets would show the second colour.
      Texture picture(Vec2i(side), Color::red);
      material.SetColor("_Own", Color::green);
      Shader::globals().SetFloat("_Shared", 0);
      Graphics::Blit(picture, first, &material);
      std::ranges::fill(picture.EditPixels(), Texture::ToPixel(Color::black));
      material.SetColor("_Own", Color::black);
      Shader::globals().SetFloat("_Shared", 1);
      Graphics::Blit(picture, second, &material);
    }
    // Read once the picture, the material and the shared value have all changed, and the picture is gone.
    EXPECT_EQ(Texture::ToPixel(Graphics::Read(first).GetPixel({1, 1})), Texture::Pixel(255, 255, 0, 255)) << side;
    EXPECT_EQ(Texture::ToPixel(Graphics::Read(second).GetPixel({1, 1})), Texture::Pixel(0, 0, 255, 255)) << side;
  }
}

TEST(Render, AShaderThatDoesNotCompileIsReportedAndDrawsNothing) {
  TestWorld world({.drawing = true, .files = {{"shaders/test/broken.glsl", "vec4 Shade(vec4 c) { return nothing; }"}}});
  Material material;
  material.shader = LoadAsset<Shader>("test/broken");
  RenderTexture target({2, 2});
  Graphics::Blit(Texture({1, 1}, Color::red), target, &material);
  // Taking the faults empties the list, so the empty list after the second draw means that the
  // shader is reported once and not again with every draw.
  EXPECT_THAT(world.TakeFaults(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                 testing::Each(testing::StartsWith("shaders/test/broken.glsl:"))));
  Graphics::Blit(Texture({1, 1}, Color::red), target, &material);
  // The source is red, so a clear pixel shows that neither draw reached the target.
  EXPECT_EQ(Graphics::Read(target).GetPixel({1, 1}), Color::clear);
  EXPECT_THAT(world.TakeFaults(), testing::IsEmpty());
}

TEST(Render, APictureOutlivesTheContextsItWasDrawnWith) {
  const Texture picture({1, 1}, Color::green);
  RenderTexture target({2, 2});
  for (const int run : {1, 2}) {
    // Each run brings up its own world and context, while the picture and the target live on
    // outside the loop. Whatever they hold of the first context must not be used in the second.
    TestWorld world({.drawing = true});
    Graphics::Blit(picture, target, nullptr);
    if (run == 2) EXPECT_EQ(Graphics::Read(target).GetPixel({1, 1}), Color::green);
    // The first run ends with its drawing still waiting to be done.
  }
}

TEST(Render, ThousandsOfShapesTakeOneDrawCallBesideTheBackground) {
  TestWorld world({.drawing = true});
  std::string scene(camera);
  for (int i = 0; i < 2000; ++i) {
    // Circle 150 gets x 0 and depth 150e-2, or 1.5. All depths differ, so the circles have an
    // order that has to hold within the one draw call.
    scene += fmt::format("- {{name: S{0}, position: [{1}, 0, {0}e-2], components: {{MeshRenderer: shapes/circle}}}}\n",
                         i, i % 10);
  }
  world.LoadText(scene);
  Graphics::Capture();
  EXPECT_EQ(Graphics::drawCalls(), 2) << "the shapes, and the background behind them";
}

TEST(Render, VisibilityNeedsNoDisplayAndFollowsParallax) {
  TestWorld world;
  world.LoadText(std::string(camera) + R"(
- {name: Rock, position: [16.4, 0], components: {MeshRenderer: shapes/square, SightCounter: {}}}
- {name: Sky, components: {MeshRenderer: shapes/square, Parallax: 1}}
- {name: Hills, components: {MeshRenderer: shapes/square, Parallax: {follow: 0.5, repeatEvery: 20}}}
)");
  Transform& eye = world.Find("/Eye").transform();
  // The view reaches 16 units to either side, and the rock's left edge is at 15.9. So it is seen
  // from 0, lost from -0.2, seen again from 0 and lost from 500, which gives the four signs below.
  for (const float x : {0.f, -0.2f, 0.f, 500.f}) {
    eye.SetPosition2({x, 0});
    world.Run(2);
  }
  EXPECT_EQ(world.First<SightCounter>().notices, "+-+-");
  EXPECT_TRUE(world.Get<MeshRenderer>("/Sky").isVisible());
  // Following by half, the hills are 250 away from an eye at 500. Repeating every 20 brings them
  // back to within 10 of it, inside the 16 that the view reaches.
  EXPECT_TRUE(world.Get<MeshRenderer>("/Hills").isVisible());
}

TEST(Render, WhatStoodFarAwayIsNoticedInTheFrameItArrives) {
  TestWorld world;
  world.LoadText(std::string(camera) + R"(
- {name: Mover, position: [200, 0], children: [{name: Rock, components: {MeshRenderer: shapes/square}}]}
- {name: Stayer, position: [400, 0], components: {MeshRenderer: shapes/square}}
- {name: Wire, components: {LineRenderer: {worldSpace: true, points: [[300, 0], [301, 0]]}}}
)");
  // A few frames with everything out of sight let the renderers settle as far away. What follows
  // must be noticed within one frame all the same.
  world.Run(3);
  world.Find("/Mover").transform().SetPosition2({0, 0});
  // The rock moves through its parent, and the wire by a direct change to its list of points, with
  // no call that could announce it.
  world.Get<LineRenderer>("/Wire").points.front().x = 0;
  world.Run();
  EXPECT_TRUE(world.Get<Renderer>("/Mover/Rock").isVisible());
  EXPECT_TRUE(world.Get<Renderer>("/Wire").isVisible());

  // Now the camera moves and the objects don't, so an object that has stood still since the start
  // must be found as well.
  world.Find("/Eye").transform().SetPosition2({400, 0});
  world.Run();
  EXPECT_TRUE(world.Get<Renderer>("/Stayer").isVisible());
  EXPECT_FALSE(world.Get<Renderer>("/Mover/Rock").isVisible());
}

TEST(Render, MotionInPhysicsStepsIsEvenOnEveryPicture) {
  TestWorld world;
  world.LoadText("- {name: Eye, components: {Camera: {}, Glider: {}}}");
  const Camera& eye = world.First<Camera>();
  world.Run(5);
  // Column 3 of the pose is its position. This is the end of the last frame, where the first step
  // is measured from.
  float before = eye.DrawnPose(1)[3].x;
  for (int frame = 0; frame < 30; ++frame) {
    world.Run();
    for (const float blend : {0.5f, 1.f}) {
      const float x = eye.DrawnPose(blend)[3].x;
      // Half a frame apart, two poses differ by 6 / 60 / 2 = 0.05. The exchange stores each x for
      // the next round, so the step from the end of one frame to the middle of the next is checked
      // too.
      EXPECT_NEAR(x - std::exchange(before, x), 0.05f, 1e-3f) << "frame " << frame;
    }
  }
  eye.transform().SetPosition2({100, 0});
  world.Run();
  // Blend 0 is the start of the frame. Had the jump been blended, the camera would still be near
  // its old place there and sweep across the world.
  EXPECT_GT(eye.DrawnPose(0)[3].x, 99) << "a teleport is a cut";
}

}  // namespace

// A second camera at x 100 draws into a texture, and a square before the main camera shows that
// texture over the whole screen. The red object spans x 60 to 100, the left half of the second
// view, so the captured picture must be red on the left and black on the right if it fits. The
// cases build on one another, since the texture keeps its size from one window to the next.
TEST(Render, AViewKeptInATextureThatFitsTheWindowShowsOverTheScreenAtEverySize) {
  TestWorld world({.drawing = true});
  world.LoadText(std::string(camera) + R"(
- {name: Keeper, position: [100, 0, -10], components: {Camera: {}}}
- {name: Left, position: [80, 0], scale: [40, 30], components: {MeshRenderer: {mesh: shapes/square, color: '#f00'}}}
- {name: Cover, position: [0, 0, -5], components: {MeshRenderer: shapes/square}}
)");
  const AssetPtr<RenderTexture> kept = RenderTexture::FittingWindow(2);
  world.Get<Camera>("/Keeper").target = kept;
  MeshRenderer& cover = world.Get<MeshRenderer>("/Cover");
  cover.OwnMaterial()->texture = kept;
  const auto half = [&](float side) {
    const Texture picture = Graphics::Capture();
    // Reads a quarter of the width to the left or right of the middle, well inside each half at
    // every size.
    return Texture::ToPixel(picture.GetPixel(Vec2(picture.size()) * Vec2(0.5f + side * 0.25f, 0.5f)));
  };
  using Fit = RenderTexture::WindowFit;
  const struct {
    Vec2i window;
    Fit fit;
    Vec2i kept;
  } cases[] = {
      {{800, 600}, Fit::Always, {800, 600}},
      {{800, 720}, Fit::WhenBothSidesChange, {800, 600}},
      {{1024, 600}, Fit::WhenBothSidesChange, {800, 600}},
      {{1280, 720}, Fit::WhenBothSidesChange, {1280, 720}},
      {{640, 720}, Fit::Always, {640, 720}},
  };
  for (const auto& [window, fit, size] : cases) {
    kept->SetWindowFit(fit);
    ASSERT_TRUE(Window::Get().SetMode(window, false));
    world.Run();
    EXPECT_EQ(kept->size(), size) << window.x << "x" << window.y;
    // A texture of another shape than the window would be stretched by the cover, so just its size
    // is checked in those cases.
    if (size != window) continue;
    // The view is 18 units high, and the width follows from the window's shape, so the cover fills
    // the screen exactly.
    world.Find("/Cover").transform().SetLocalScale({18 * Window::Get().aspect(), 18, 1});
    world.Run();
    EXPECT_EQ(half(-1), Texture::Pixel(255, 0, 0, 255)) << window.x << "x" << window.y;
    EXPECT_EQ(half(1), Texture::Pixel(0, 0, 0, 255)) << window.x << "x" << window.y;
  }
}

TEST(Render, EachBlendShapeMovesWhatIsDrawnEvenOutOfTheMeshsOwnPlace) {
  TestWorld world({.drawing = true});
  world.LoadText(std::string(camera) + "- {name: Card, position: [-30, 0], components: {MeshRenderer: {}}}\n");
  const auto card = std::make_shared<Mesh>();
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) card->AddVertex(WithZ(corner));
  card->AddQuad(0, 1, 2, 3);
  // Each shape moves all four corners alike, by 30 to the right and by 3 up or down. From its
  // place at -30 the card lies outside the view until the shapes bring it in, so visibility must
  // be judged by the moved corners and not by the mesh's own bounds.
  card->blendShapes = {std::vector(4, Vec3(30, 3, 0)), std::vector(4, Vec3(30, -3, 0))};
  card->RecalculateBounds();
  MeshRenderer& renderer = world.Get<MeshRenderer>("/Card");
  renderer.mesh = card;
  const Texture::Pixel white(255, 255, 255, 255);
  const struct {
    Vec2 weights;
    Vec2 drawnAt;
  } cases[] = {{{100, 0}, {0, 3}}, {{0, 100}, {0, -3}}, {{50, 50}, {0, 0}}};
  for (const auto& [weights, drawnAt] : cases) {
    renderer.blendWeights = weights;
    world.Run();
    EXPECT_TRUE(renderer.isVisible()) << weights.x << ", " << weights.y;
    EXPECT_EQ(Seen(Graphics::Capture(), drawnAt), white) << weights.x << ", " << weights.y;
  }
}

TEST(Render, ACameraRolledWithItsRigTurnsThePicture) {
  TestWorld world({.drawing = true});
  world.LoadText(R"(
- name: Rig
  rotation: [0, 0, 90]
  children: [{name: Eye, position: [0, 0, -10], components: {Camera: {background: '#00f'}}}]
- {name: East, position: [4, 0], components: {MeshRenderer: {mesh: shapes/square, color: '#f00'}}}
)");
  world.Run();
  const Texture picture = Graphics::Capture();
  const Texture::Pixel red(255, 0, 0, 255), blue(0, 0, 255, 255);
  // The camera's right is the world's up, so what lies east of it shows below the middle.
  EXPECT_EQ(Seen(picture, {0, -4}), red);
  EXPECT_EQ(Seen(picture, {4, 0}), blue);
  // The camera's own sums must include the turn inherited from the rig, not just the drawing.
  EXPECT_EQ(Texture::ToPixel(picture.GetPixel(XY(world.First<Camera>().WorldToScreen({4, 0, 0})))), red);
}

TEST(Render, AMaskCutsItsShapeOutOfWhatItMasksOrShowsThemOnlyWithinIt) {
  TestWorld world({.drawing = true});
  // A body half sunk into a hole, whose arm is a ribbon, beside a bystander that the hole leaves alone.
  world.LoadText(std::string(camera) + R"(
- name: Body
  children:
    - {name: Torso, scale: 4, components: {MeshRenderer: {mesh: shapes/square, color: '#f00'}}}
    - {name: Arm, components: {LineRenderer: {points: [[3, 0], [5, 0]], width: 2, roundEnds: false, color: '#0f0'}}}
- {name: Bystander, position: [-6, 0], scale: 4, components: {MeshRenderer: {mesh: shapes/square, color: '#f00'}}}
- {name: Hole, position: [0, -5], scale: [-20, 10], components: {MaskRenderer: {masked: [/Body]}}}
)");
  const Texture::Pixel red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
  // The hole reaches from height -10 up to 0, so the first two points are the torso above and
  // inside it, and the next two the arm. The last lies on the bystander, within the hole's area
  // but not among what it masks. The hole's negative width mirrors it, which must not turn the
  // mask inside out.
  const std::vector<Vec2> places{{0, 1}, {0, -1}, {4, 0.5f}, {4, -0.5f}, {-6, -1}};
  const struct {
    const char* name;
    bool enabled, showsWithin;
    std::vector<Texture::Pixel> seen;
  } cases[] = {
      {"cut away", true, false, {red, blue, green, blue, red}},
      {"shown within", true, true, {blue, red, blue, green, red}},
      {"switched off", false, false, {red, red, green, green, red}},
  };
  for (const auto& [name, enabled, showsWithin, seen] : cases) {
    MaskRenderer& hole = world.Get<MaskRenderer>("/Hole");
    hole.SetEnabled(enabled);
    hole.showsWithin = showsWithin;
    // The same scene is used again for each case, so the pictures also show that switching the
    // mask over or off leaves nothing of the case before.
    world.Run();
    const Texture picture = Graphics::Capture();
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(Seen(picture, places[i]), seen[i]) << name << " at " << places[i].x << ", " << places[i].y;
    }
  }
}
