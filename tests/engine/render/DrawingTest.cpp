/*
 * Loads small drawings written in the tests as meshes or textures and compares the result with
 * areas and colours worked out by hand. WithDrawing puts the shapes into a file of a test world,
 * and AreaOf adds up the triangles that come out, either the shadows or the rest. Other tests
 * cover the messages for faulty drawings, the refusal of inconsistent PNG data and the smoothing
 * of edges.
 */
#include "engine/base/Base64.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TestWorld::Options WithDrawing(std::string_view shapes, std::string_view rootAttributes = "class='flat'") {
  return {
      .files = {{"art/test/a.svg", fmt::format("<svg viewBox='0 0 100 100' {}>\n{}</svg>", rootAttributes, shapes)}}};
}

// A triangle is a shadow if its first vertex is lifted above the sheet. The area is taken without
// its sign, so winding doesn't matter, but where triangles overlap it counts twice.
float AreaOf(const Mesh& mesh, bool shadows = false) {
  float area = 0;
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const auto corner = [&](size_t k) { return XY(mesh.vertices[mesh.triangles[i + k]]); };
    const bool isShadow = mesh.lifts[mesh.triangles[i]] > 0;
    if (isShadow == shadows) area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return area;
}

TEST(Drawing, ShapesCoverTheirArea) {
  // A hundred drawing units make one unit of the mesh, so 200 by 100 has area 2. With corners of
  // radius 50 that leaves a square of 1 and a circle of pi / 4. The stroked circle is a ring
  // between radii 0.9 and 1.1, or (1.21 - 0.81) * pi.
  const std::vector<std::pair<std::string_view, float>> cases{
      {"<rect width='200' height='100'/>", 2},
      {"<rect width='200' height='100' rx='50'/>", 1 + pi / 4},
      {"<circle r='100' transform='rotate(30 5 5) scale(2 1)'/>", 2 * pi},
      {"<polygon points='0,0 100,0 0,100'/>", 0.5f},
      {"<path d='m0 0h200v200h-200z m50 50h100v100h-100z' fill-rule='evenodd'/>", 3},
      {"<path d='M0 0 L100 0 A100 100 0 1 1 0 -100Z'/>", pi * 0.75f},
      {"<path d='M0 0 L100 0 A100 100 0 0 0 0 -100Z'/>", pi * 0.25f},
      {"<path d='M0 0Q50 150 100 0T200 0'/>", 1},
      {"<line x2='200' stroke='black' stroke-width='100' stroke-linecap='round'/>", 2 + pi / 4},
      {"<circle r='100' fill='none' stroke='black' stroke-width='20'/>", 0.4f * pi},
      {"<defs><rect id='a' width='100' height='100'/></defs><use href='#a'/><use href='#a' x='300'/>", 2},
  };
  for (const auto& [shapes, area] : cases) {
    TestWorld world(WithDrawing(shapes));
    EXPECT_NEAR(AreaOf(*LoadAsset<Mesh>("test/a")), area, area * 0.015f) << shapes;
  }
}

TEST(Drawing, OneSheetCastsOneShadow) {
  // The group's two shapes span x from 0 to 100 and from 50 to 150, so their union is 1.5, where a
  // shadow for each would add up to 2. The flat and the see-through shapes outside it must add
  // nothing.
  TestWorld world(WithDrawing(R"(<g><rect width='100' height='100'/><path d='M50 0v100h100v-100z'/></g>
                                 <rect class='flat' width='100' height='100'/>
                                 <rect opacity='.5' width='100' height='100'/>)",
                              ""));
  EXPECT_NEAR(AreaOf(*LoadAsset<Mesh>("test/a"), true), 1.5f, 1e-4f);
}

TEST(Drawing, FaultsAreReportedWithTheirLine) {
  for (const std::string_view shapes :
       {"<text/>", "<rect wdith='1'/>", "<rect fill='nowhere.red'/>", "<path d='M0 0 L5'/>", "<path d='M0 0Z 4'/>",
        "<g transform='spin(3)'/>", "<use href='#b'/>", "<g id='a'><use href='#a'/></g>", "<g>",
        "<g id='a'><use href='#a'/><use href='#a'/><use href='#a'/><use href='#a'/></g>",
        "<radialGradient id='a' cx='0'><stop stop-color='white'/></radialGradient><circle r='1' fill='url(#a)'/>"}) {
    TestWorld world(WithDrawing(shapes));
    LoadAsset<Mesh>("test/a");
    // One matcher means exactly one message, even for the group that uses itself four times.
    EXPECT_THAT(world.TakeFaults(), testing::ElementsAre(testing::StartsWith("art/test/a.svg:2: "))) << shapes;
  }
}

TEST(Drawing, APngThatClaimsMoreThanItsSizeNeedsIsRefused) {
  // The file begins with 8 bytes of signature and 8 of chunk length and type, then 4 each of width
  // and height, so the height ends at byte 23. The next chunk starts at 33. Height 1 now
  // contradicts data for 200 rows, and 0x7f as the first byte of a length claims about 2 GB.
  constexpr size_t lastByteOfHeight = 23, lengthOfPixels = 33;
  Bytes tooManyRows = Texture(Vec2i(200)).EncodePng();
  Bytes twoGigabytes = tooManyRows;
  tooManyRows[lastByteOfHeight] = 1;
  twoGigabytes[lengthOfPixels] = 0x7f;
  EXPECT_FALSE(Texture::DecodePng(tooManyRows));
  EXPECT_FALSE(Texture::DecodePng(twoGigabytes));
}

TEST(Drawing, AGradientPassesThroughEveryStopAndSurvivesPng) {
  TestWorld world(WithDrawing(R"(<linearGradient id='g' x2='0' y2='1'><stop stop-color='#f00'/>
    <stop offset='50%' stop-color='#0f0'/><stop offset='1' stop-color='#00f'/></linearGradient>
    <rect width='100' height='100' fill='url(#g)'/>)"));
  const AssetPtr<Texture> texture = Texture::DecodePng(LoadAsset<Texture>("test/a")->EncodePng());
  ASSERT_EQ(texture->size(), Vec2i(100));
  // Pixel rows count upwards while the drawing's y runs down, so row 99 shows the first stop. The
  // centre of a pixel lies slightly off its stop, hence 0.95 and not 1.
  EXPECT_GT(texture->GetPixel({30, 99}).r, 0.95f);
  EXPECT_GT(texture->GetPixel({30, 50}).g, 0.95f);
  EXPECT_GT(texture->GetPixel({30, 0}).b, 0.95f);
}

TEST(Drawing, AnEdgeIsAveragedFromItsSamplesAndTheRestIsTheShapesOwnColourOrClear) {
  // Drawn at twice the size, a pixel takes four samples; the edge leaves three of them inside on its diagonal.
  Mesh mesh;
  mesh.frame = {{0, 0}, {8, 8}};
  mesh.AddTriangle(mesh.AddVertex({0, 0, 0}, Color::red), mesh.AddVertex({7.25f, 0, 0}, Color::red),
                   mesh.AddVertex({0, 7.25f, 0}, Color::red));
  Texture texture;
  texture.Rasterize(mesh, Vec2i(8));
  const struct {
    // The slanted edge is x + y = 7.25. Pixel (3, 3) has samples whose sums are 6.5, 7, 7 and 7.5,
    // so three are inside and its alpha is 255 * 3 / 4, cut to 191. Its red stays full, as outside
    // samples thin the alpha without darkening the colour.
    Vec2i at;
    Texture::Pixel pixel;
  } cases[] = {{{0, 0}, {255, 0, 0, 255}}, {{5, 0}, {255, 0, 0, 255}},   {{3, 3}, {255, 0, 0, 191}},
               {{2, 4}, {255, 0, 0, 191}}, {{4, 3}, {255, 255, 255, 0}}, {{7, 7}, {255, 255, 255, 0}}};
  for (const auto& [at, pixel] : cases) {
    EXPECT_EQ(texture.pixels()[at.y * 8 + at.x], pixel) << at.x << ", " << at.y;
  }
}

}  // namespace
