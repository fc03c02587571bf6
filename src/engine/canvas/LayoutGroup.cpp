/*
 * Sizes and places child boxes in rows, columns and grids, one axis at a time. Measuring adds up
 * what the items ask for, plus padding and gaps; arranging takes the size the group's box has by
 * then and divides it among the same items. Both start from one filtered list of children, so they
 * agree on which items count and in what order. Each placement ends in one helper that pins an
 * item to the top left corner. Other components here size a box to its own content or override
 * what an object asks for.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/content/Type.h"

namespace engine {
namespace {

// Four entries are taken as left, bottom, right, top. Otherwise two numbers are read, and [10, 5]
// gives 10 to the left and right and 5 to the bottom and top.
void ReadPadding(Padding& padding, const Node& node, Reader& reader) {
  if (node.isList() && node.items.size() == 4) {
    const Vec4 sides = reader.As<Vec4>(node);
    padding = {sides[0], sides[1], sides[2], sides[3]};
  } else {
    const Vec2 sides = reader.As<Vec2>(node);
    padding = {sides.x, sides.y, sides.x, sides.y};
  }
}

}  // namespace

void Padding::Describe(Type<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("bottom", &Padding::bottom)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .ReadWith(ReadPadding);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Order(Order::Engine).Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

// The list is built afresh on each call and keeps the order of the children, so reordering them
// reorders the layout. A child's own active flag counts here, not that of its parents.
std::vector<Box*> LayoutGroup::Items() const {
  std::vector<Box*> items;
  for (const Transform* child : transform().children()) {
    const LayoutHint* hint = child->object().Get<LayoutHint>();
    Box* item = child->object().Get<Box>();
    if (item && child->object().activeSelf() && !(hint && hint->ignore)) items.push_back(item);
  }
  return items;
}

// The length excludes padding. In a box 200 wide with 10 of padding on both sides, content of 100
// leaves 80 to spare, and an alignment of 0.5 starts it at 50. The vertical share is turned round
// because the distance runs down from the top while alignment runs up from the bottom. Content
// that is too long makes the spare room negative and sticks out by the same shares.
float LayoutGroup::StartOf(int axis, float length) const {
  const float spare = box().size()[axis] - padding.Along(axis) - length;
  return axis == 0 ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::PlaceItem(Box& item, int axis, float start, float length) {
  const Vec2 pivot = item.pivot();
  item.SetPivot(pivot);  // It would otherwise follow the anchor.
  item.SetAnchor({up2, up2});
  item.SetSize(axis, length);
  Vec2 position = item.anchoredPosition();
  // The position is that of the pivot, and y points up. An item of height 40 that starts 10 below
  // the top, with its pivot in the middle, gets -10 - 20 = -30.
  position[axis] = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
  item.SetAnchoredPosition(position);
}

void Stack::Describe(Type<Stack>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &Stack::spacing)
      .Field("controlWidth", &Stack::controlWidth)
      .Field("controlHeight", &Stack::controlHeight)
      .Field("expandWidth", &Stack::expandWidth)
      .Field("expandHeight", &Stack::expandHeight);
}

void Row::Describe(Type<Row>& type) { type.Base<Stack>(); }
ENGINE_COMPONENT(Row);

void Column::Describe(Type<Column>& type) { type.Base<Stack>(); }
ENGINE_COMPONENT(Column);

LayoutSize Stack::SizeOf(const Box& item, int axis) const {
  const bool expands = axis == 0 ? expandWidth : expandHeight;
  if (!expands && !(axis == 0 ? controlWidth : controlHeight)) {
    // An item that fits itself does so after this group has placed it.
    if (FitContent* fitter = item.object().Get<FitContent>(); fitter && fitter->enabled()) fitter->Fit(axis);
    // With min and preferred equal, the interpolation in ArrangeAlong gives back the item's own
    // length.
    return {item.sizeOffset()[axis], item.sizeOffset()[axis]};
  }
  LayoutSize size = Layout::Measure(item, axis);
  // At least one share of the spare room, so items that ask for none divide it equally, while one
  // that asks for more keeps its larger share.
  if (expands) size.flexible = std::max(size.flexible, 1.f);
  return size;
}

std::optional<LayoutSize> Stack::Measure(int axis) const {
  const std::vector<Box*> items = Items();
  // Along the main axis the items add up; across it the largest one decides.
  const auto join = [&](float a, float b) { return axis == mainAxis_ ? a + b : std::max(a, b); };
  LayoutSize total;
  for (const Box* item : items) {
    const LayoutSize size = SizeOf(*item, axis);
    total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
  }
  // The check for no items matters: the size is unsigned, and 0 - 1 would wrap round to a huge
  // number of gaps.
  const float gaps = axis == mainAxis_ && !items.empty() ? spacing * static_cast<float>(items.size() - 1) : 0;
  const float extra = padding.Along(axis) + gaps;
  return LayoutSize{total.min + extra, total.preferred + extra, total.flexible};
}

void Stack::Arrange(int axis) { axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }

// The room is divided in two stages. With a total min of 100 and preferred of 200, a room of 150
// puts each item halfway between its own min and preferred. A room of 300 leaves 100 beyond the
// preferred total, which is split by flexible shares. Totals from Measure already contain padding
// and gaps, so they compare with the whole box, and padding comes off again before StartOf.
void Stack::ArrangeAlong(int axis) {
  const LayoutSize total = *Measure(axis);
  const float room = box().size()[axis];
  const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
  const float perFlexible = total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, towardsPreferred) + perFlexible * total.flexible;
  float start = StartOf(axis, used - padding.Along(axis));
  for (Box* item : Items()) {
    const LayoutSize size = SizeOf(*item, axis);
    const float length = Lerp(size.min, size.preferred, towardsPreferred) + perFlexible * size.flexible;
    PlaceItem(*item, axis, start, length);
    start += length + spacing;
  }
}

void Stack::ArrangeAcross(int axis) {
  const float room = box().size()[axis] - padding.Along(axis);
  for (Box* item : Items()) {
    const LayoutSize size = SizeOf(*item, axis);
    // A flexible item fills the room and another stops at its preferred size. Neither goes below
    // its min, even if it then sticks out.
    const float length = Clamp(room, size.min, size.flexible > 0 ? infinity : size.preferred);
    PlaceItem(*item, axis, StartOf(axis, length), length);
  }
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}
ENGINE_COMPONENT(GridLayout);

void GridLayout::Validate(Problems& problems) const {
  if (columns < 1) problems.Add("a grid needs at least one column");
}

std::optional<LayoutSize> GridLayout::Measure(int axis) const {
  const int count = static_cast<int>(Items().size()), perRow = std::max(columns, 1);
  // Seven items in three columns take three cells across and (7 + 2) / 3 = 3 rows. A column count
  // below 1 is treated as 1, which also keeps the division from failing.
  const float cells = static_cast<float>(axis == 0 ? std::min(count, perRow) : (count + perRow - 1) / perRow);
  const float length = padding.Along(axis) + cells * cellSize[axis] + std::max(cells - 1, 0.f) * spacing[axis];
  return LayoutSize{length, length};
}

void GridLayout::Arrange(int axis) {
  const float start = StartOf(axis, Measure(axis)->min - padding.Along(axis));
  const int perRow = std::max(columns, 1);
  for (int index = 0; Box * item : Items()) {
    // With three columns, index 4 lands in column 1 of row 1, counted from 0.
    const float cell = static_cast<float>(axis == 0 ? index % perRow : index / perRow);
    PlaceItem(*item, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

void FitContent::Describe(Type<FitContent>& type) {
  type.Order(Order::Engine)
      .Field("width", &FitContent::width)
      .Field("height", &FitContent::height)
      .Field("maxWidth", &FitContent::maxWidth);
}
ENGINE_COMPONENT(FitContent);

void FitContent::Fit(int axis) {
  if (!(axis == 0 ? width : height)) return;
  // Only the width has a cap; the height may grow as far as the content prefers.
  box().SetSize(axis, std::min(Layout::Measure(box(), axis).preferred, axis == 0 ? maxWidth : infinity));
}

void LayoutHint::Describe(Type<LayoutHint>& type) {
  type.Order(Order::Engine)
      .Field("min", &LayoutHint::min)
      .Field("preferred", &LayoutHint::preferred)
      .Field("flexible", &LayoutHint::flexible)
      .Field("ignore", &LayoutHint::ignore);
}
ENGINE_COMPONENT(LayoutHint);

void LayoutHint::Apply(LayoutSize& size, int axis) const {
  // Each axis is overridden on its own, and 0 counts as an override: only negative numbers leave
  // the measured size alone.
  if (min[axis] >= 0) size.min = min[axis];
  if (preferred[axis] >= 0) size.preferred = preferred[axis];
  if (flexible[axis] >= 0) size.flexible = flexible[axis];
}

}  // namespace engine
