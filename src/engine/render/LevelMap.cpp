/*
 * Renders the active scene seen straight on into a texture, draws a coordinate grid, collider
 * outlines and labelled points over it, and saves the result as a PNG. The enabled colliders are
 * gathered once; their bounds set the area shown, and the area sets the scale in pixels per world
 * unit. The world and the overlay must share that area and scale, or the outlines would not lie on
 * what they outline. The picture is read back after both are drawn.
 */
#include "engine/render/LevelMap.h"

#include <stb_easy_font.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Tessellator.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// In pixels. An area up to about 166 units long gets the full 24 pixels per unit, while one of 400
// units gets 4000 / 400 = 10.
constexpr float longestSide = 4000;
constexpr float mostPixelsPerUnit = 24;
constexpr float margin = 6;
constexpr int gridSpacing = 20;
constexpr Color background{0.78f, 0.8f, 0.84f}, gridColor{0, 0, 0, 0.14f}, solidColor{0.1f, 0.95f, 0.3f},
    triggerColor{1, 0.55f, 0}, pointColor{1, 0.1f, 0.6f}, labelColor{1, 1, 1, 0.8f};

std::vector<Collider*> LiveColliders() {
  std::vector<Collider*> colliders = Scenes::FindAll<Collider>();
  std::erase_if(colliders, [](const Collider* collider) { return !collider->enabled(); });
  return colliders;
}

/// Bare markers and triggers, unless they are the inner parts of something that moves.
bool IsNamedPoint(const Object& object) {
  const Collider* collider = object.Get<Collider>();
  const bool marker = object.components().empty() && object.transform().children().empty();
  // Asked of the parent rather than of the object, so that a body with no other body above it
  // still gets its own label.
  if (object.parent() && object.parent()->GetInParent<Body>()) return false;
  return marker || (collider && collider->isTrigger()) || object.Get<Body>();
}

// Takes world coordinates and draws in pixels: the lower corner of the area lands at 0, 0, and
// sizes such as line widths and label offsets stay in pixels at any scale. It only refers to the
// painter, so it must not outlive it.
class Chart {
 public:
  Chart(Painter& painter, const Rect& area, float scale) : painter_(painter), area_(area), scale_(scale) {}

  void Grid() {
    // The first and last multiples of the spacing within the area. From -33 to 47, ceil(-1.65) =
    // -1 and floor(2.35) = 2, so lines stand at -20, 0, 20 and 40.
    const Vec2i from = glm::ceil(area_.min / float{gridSpacing}), to = glm::floor(area_.max / float{gridSpacing});
    for (int x = from.x * gridSpacing; x <= to.x * gridSpacing; x += gridSpacing) {
      Line({x, area_.min.y}, {x, area_.max.y}, gridColor);
      Label({x, area_.min.y}, std::to_string(x));
    }
    for (int y = from.y * gridSpacing; y <= to.y * gridSpacing; y += gridSpacing) {
      Line({area_.min.x, y}, {area_.max.x, y}, gridColor);
      Label({area_.min.x, y}, std::to_string(y));
    }
  }

  void Outline(const Collider& collider) {
    std::vector<Contour> outlines = collider.outlines();
    if (outlines.size() > 1 && outlines.front().size() > 2) outlines = Silhouette(outlines);
    for (const Contour& outline : outlines) {
      for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner to the first.
        Line(outline[i], outline[(i + 1) % outline.size()], collider.isTrigger() ? triggerColor : solidColor);
      }
    }
  }

  void Point(const Object& object) {
    painter_.Fill(Rect::Around(ToPixels(object.transform().position2()), Vec2(5)), pointColor);
    Label(object.transform().position2(), object.name());
  }

 private:
  Vec2 ToPixels(Vec2 world) const { return (world - area_.min) * scale_; }

  void Line(Vec2 from, Vec2 to, Color color) { painter_.Line(WithZ(ToPixels(from)), WithZ(ToPixels(to)), 1.5f, color); }

  void Label(Vec2 world, std::string text) {
    // Must match the 16 bytes that stb_easy_font writes for a vertex: three floats and four bytes
    // of colour.
    struct FontVertex {
      Vec3 position;
      uint32_t color;
    };
    constexpr size_t mostVerticesPerLetter = 64;
    std::vector<FontVertex> letters(text.size() * mostVerticesPerLetter);
    // The font has only printable ASCII. A letter of several UTF-8 bytes becomes as many question
    // marks, and a line break becomes one too, so a label stays on one line.
    std::ranges::replace_if(text, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    // The call returns a number of quads, hence the four vertices for each.
    letters.resize(size_t{4} * stb_easy_font_print(0, 0, text.data(), nullptr, letters.data(),
                                                   static_cast<int>(letters.size() * sizeof(FontVertex))));
    const Vec2 corner = glm::round(ToPixels(world)) + 4.f;
    const Vec2 size(stb_easy_font_width(text.data()) + 2, stb_easy_font_height(text.data()));
    std::vector<Vertex> vertices;
    vertices.reserve(letters.size());
    for (const FontVertex& vertex : letters) {
      // The font's y grows downwards and the picture's upwards, so y is taken from the height: in
      // a label 12 high, a vertex at 0 lands 10 above the corner.
      vertices.push_back({WithZ(corner + Vec2(vertex.position.x + 1, size.y - vertex.position.y - 2)), Color::black});
    }
    painter_.Fill({corner, corner + size}, labelColor);
    painter_.Quads(vertices);
  }

  Painter& painter_;
  Rect area_;
  float scale_;
};

// Without colliders the main camera's view is used, and without that a default rectangle; the
// margin is added in each case.
Rect AreaOf(const std::vector<Collider*>& colliders) {
  Rect area = Rect::Nothing();
  for (const Collider* collider : colliders) area.Include(collider->bounds());
  if (area.empty() && Camera::main()) area = Camera::main()->ViewRect();
  return (area.empty() ? Rect{} : area).Grown(margin);
}

}  // namespace

void SaveLevelMap(const std::string& pngPath) {
  if (!Graphics::available()) Fail("a map can't be drawn without a display");
  const std::vector<Collider*> colliders = LiveColliders();
  const Rect area = AreaOf(colliders);
  const float scale = std::min(mostPixelsPerUnit, longestSide / std::max(area.width(), area.height()));
  RenderTexture picture(area.size() * scale, 4);

  constexpr float depth = 1000;
  const View view{glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, -depth, depth)};
  Screen& screen = System::Get<Screen>();
  screen.DrawWorld(view, picture, {Vec2(0), picture.size()}, background);
  screen.DrawFlat(picture, [&](Painter& painter) {
    Chart chart(painter, area, scale);
    chart.Grid();
    for (const Collider* collider : colliders) chart.Outline(*collider);
    // Points come last, so that their labels lie over the grid and the outlines.
    for (const Object* object : Scenes::active().AllObjects()) {
      if (object->active() && IsNamedPoint(*object)) chart.Point(*object);
    }
  });
  Graphics::Read(picture).SavePng(pngPath);
}

}  // namespace engine
