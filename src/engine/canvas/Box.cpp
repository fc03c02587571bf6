/*
 * Places rectangles relative to their parents. A size is worked out on demand from the parent's
 * size, while a position is stored in the transform as anchor point plus anchored position. The
 * setters for size offset, anchor and pivot therefore end in `Place`, which moves the transform
 * and goes on to the child boxes if the rectangle changed. Conversions to and from the screen go
 * through the root canvas.
 */
#include "engine/canvas/Box.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Widget.h"
#include "engine/content/Type.h"

namespace engine {
namespace {

void ReadAnchor(Anchor& anchor, const Node& node, Reader& reader) {
  if (node.isList() && node.items.size() == 4) {
    const Rect area = reader.As<Rect>(node);
    anchor = {area.min, area.max};
  } else if (node.isList()) {
    anchor.min = anchor.max = reader.As<Vec2>(node);
  } else {
    static constexpr std::string_view names[]{"bottomLeft", "bottom",       "bottomRight", "bottomEdge",  //
                                              "left",       "center",       "right",       "middleRow",   //
                                              "topLeft",    "top",          "topRight",    "topEdge",     //
                                              "leftEdge",   "middleColumn", "rightEdge",   "fill"};
    static constexpr Vec2 spans[]{{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
    const int index = reader.ReadChoice(node, names);
    if (index < 0) return;
    // The column picks the horizontal span and the row the vertical one, the fourth of each being
    // the full length. `topEdge` is index 11: column 3 gives 0 to 1 across, row 2 gives 1 to 1
    // upward, so the anchor is (0, 1) to (1, 1).
    const Vec2 across = spans[index % 4], upward = spans[index / 4];
    anchor = {{across[0], upward[0]}, {across[1], upward[1]}};
  }
}

}  // namespace

void Anchor::Describe(Type<Anchor>& type) {
  type.Field("min", &Anchor::min).Field("max", &Anchor::max).ReadWith(ReadAnchor);
}

void Box::Describe(Type<Box>& type) {
  type.Order(Order::Engine)
      .Shorthand("size")
      .Field("size", &Box::sizeOffset_)
      .Field("anchor", &Box::anchor_)
      .Field("pivot", &Box::pivot_)
      .Field("anchorPoint", &Box::anchorPoint_);  // Only so that a clone takes it along.
}
ENGINE_COMPONENT(Box);

void Box::OnCreate() { Place(); }

Box* Box::parentBox() const { return object().parent() ? object().parent()->Get<Box>() : nullptr; }

const std::vector<Widget*>& Box::widgets() const {
  // The version starts out empty, so the first call collects whatever the object's version is.
  if (widgetsVersion_ != object().componentsVersion()) {
    widgets_.clear();
    object().Collect(widgets_);
    widgetsVersion_ = object().componentsVersion();
  }
  return widgets_;
}

Canvas* Box::rootCanvas() const {
  Canvas* root = nullptr;
  for (const Object* above = &object(); above; above = above->parent()) {
    if (Canvas* canvas = above->Get<Canvas>()) root = canvas;
  }
  return root;
}

Vec2 Box::size() const {
  // A point anchor adds nothing to the size, so the climb through the parents is spared.
  const Box* parent = anchor_.min == anchor_.max ? nullptr : parentBox();
  return sizeOffset_ + (parent ? parent->size() * (anchor_.max - anchor_.min) : Vec2(0));
}

Rect Box::rect() const {
  const Vec2 whole = size();
  return {-pivot() * whole, (1.f - pivot()) * whole};
}

void Box::SetAnchoredPosition(Vec2 position) {
  const Vec3 local = WithZ(anchorPoint_ + position, transform().localPosition().z);
  if (local != transform().localPosition()) transform().SetLocalPosition(local);
}

void Box::SetSizeOffset(Vec2 offset) {
  sizeOffset_ = offset;
  Place();
}

// Takes off what the anchor contributes: if that is 200 wide, a new width of 180 gives an offset
// of -20.
void Box::SetSize(Vec2 newSize) { SetSizeOffset(newSize - (size() - sizeOffset_)); }

void Box::SetSize(int axis, float length) {
  Vec2 offset = sizeOffset_;
  offset[axis] = length - (size()[axis] - sizeOffset_[axis]);
  SetSizeOffset(offset);
}

void Box::SetAnchor(Anchor anchor) {
  anchor_ = anchor;
  Place();
}

void Box::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Place();
}

void Box::Place() {
  const Box* parent = parentBox();
  const Rect around = parent ? parent->rect() : Rect{};
  // The pivot picks a point within the anchor. In a parent from -100 to 100, an anchor from 0 to 1
  // with pivot 0.25 gives -50.
  const Vec2 point = around.min + around.size() * (anchor_.min + (anchor_.max - anchor_.min) * pivot());
  if (point != anchorPoint_) {
    // Read before `anchorPoint_` changes, because it is computed from it; afterwards the box would
    // stay where it was.
    const Vec2 anchored = anchoredPosition();
    anchorPoint_ = point;
    SetAnchoredPosition(anchored);
  }

  const Rect before = std::exchange(placedRect_, rect());
  // An unchanged rectangle ends the descent, which keeps the call in each frame cheap.
  if (before == placedRect_) return;
  for (const Transform* child : transform().children()) {
    if (Box* box = child->object().Get<Box>()) box->Place();
  }
  // Raised after the children are placed, and not when only the pivot moved the rectangle.
  if (before.size() != placedRect_.size()) onResized.Raise();
}

std::array<Vec3, 4> Box::WorldCorners() const {
  const Rect area = rect();
  const auto corner = [&](float x, float y) { return transform().PointToWorld({x, y, 0}); };
  return {corner(area.min.x, area.min.y), corner(area.min.x, area.max.y), corner(area.max.x, area.max.y),
          corner(area.max.x, area.min.y)};
}

Vec2 Box::ToScreen(Vec2 local) const {
  const Canvas* canvas = rootCanvas();
  if (!canvas) Fail("{} is on no canvas", DebugName());
  return Vec2(canvas->WorldToScreen() * Vec4(transform().PointToWorld(WithZ(local)), 1));
}

Vec2 Box::FromScreen(Vec2 pixels) const {
  // Finds how many steps along the box's axes, as seen on the screen, lead to the point. With x =
  // (2, 0), y = (0, 2) and a distance of (6, 4), the area is 4 and the result (12, 8) / 4 = (3,
  // 2).
  const Vec2 origin = ToScreen(Vec2(0)), x = ToScreen(right2) - origin, y = ToScreen(up2) - origin;
  const float area = Cross(x, y);
  // A box scaled to nothing contains no point.
  return area == 0 ? Vec2(infinity) : Vec2(Cross(pixels - origin, y), Cross(x, pixels - origin)) / area;
}

}  // namespace engine
