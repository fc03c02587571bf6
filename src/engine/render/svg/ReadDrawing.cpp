/*
 * Turns SVG text into a Drawing, a list of flat pieces with their paints, morph matrices and sheet
 * numbers. The reader takes the unit and the frame from the root, then walks the tree with a Style
 * that is passed by value, so that what an element sets reaches its descendants but not its
 * siblings. A shape becomes a path in its own coordinates, and AddPiece takes it to the drawing's
 * space. Faulty values are reported with their line and replaced by a fallback, while malformed
 * XML gives an empty Drawing. A reader serves for one Read, which moves the result out.
 */
#include <pugixml.hpp>

#include "engine/content/Content.h"
#include "engine/content/Problems.h"
#include "engine/render/svg/Drawing.h"

namespace engine::svg {
namespace {

using Element = pugi::xml_node;

/// How far a curve may stray, in world units.
constexpr float curveTolerance = 0.004f;
// Counted along the way down from the root, and a jump through a `use` counts too. That is what
// stops a `use` that leads back to itself.
constexpr int deepestNesting = 32;

// Every word needs a space on both sides, the first and the last too, because IsKnown searches for
// the name with its spaces. So " x " is not found in " x1 y1 x2 y2 ".
constexpr std::string_view sharedAttributes =
    " id class transform fill fill-rule fill-opacity opacity stroke stroke-width stroke-opacity stroke-linecap"
    " stroke-linejoin data-material data-morph data-morph2 ";

// An element without an entry is reported and skipped together with its children. An empty list
// allows just the shared attributes.
const std::map<std::string_view, std::string_view> ownAttributes{
    {"svg", " xmlns viewBox width height data-unit data-thickness data-lift "},
    {"g", ""},
    {"use", " href x y "},
    {"path", " d "},
    {"rect", " x y width height rx ry "},
    {"circle", " cx cy r "},
    {"ellipse", " cx cy rx ry "},
    {"line", " x1 y1 x2 y2 "},
    {"polygon", " points "},
    {"polyline", " points "},
    {"linearGradient", " x1 y1 x2 y2 gradientUnits "},
    {"radialGradient", ""},
    {"stop", " offset stop-color stop-opacity "},
};

/// What an element passes on to those inside it.
struct Style {
  // From the element's own coordinates to the drawing's, with the unit and the flip of y included.
  Affine matrix{1};
  std::array<Affine, 2> morphed{Affine(1), Affine(1)};  ///< `matrix` in each blend shape.
  // Points at a literal or at an attribute value inside document_, so a Style must not outlive the
  // reader.
  std::string_view fill = "black";
  std::string_view stroke = "none";
  // `opacity` multiplies down the tree, whereas a nearer value of the other two replaces the outer
  // one.
  float opacity = 1, fillOpacity = 1, strokeOpacity = 1;
  float strokeWidth = 1;
  Cap cap = Cap::Butt;
  FillRule rule = FillRule::NonZero;
  int material = 0;
  // 0 means no sheet.
  int sheet = 0;
  // In the outer style that Visit gets, this is 0 for the root and 1 for its children.
  int nesting = 0;

  // The variants follow every ordinary transform, so they part from `matrix` only where a
  // data-morph comes in.
  void Transform(const Affine& by) {
    matrix *= by;
    for (Affine& variant : morphed) variant *= by;
  }
};

// Maps (0, 0) to `origin`, (1, 0) to `origin + xAxis` and (0, 1) to `origin + yAxis`; glm takes
// the columns in that order.
Affine Box(Vec2 origin, Vec2 xAxis, Vec2 yAxis) { return {Vec3(xAxis, 0), Vec3(yAxis, 0), Vec3(origin, 1)}; }

class DrawingReader {
 public:
  DrawingReader(std::string_view text, Problems& problems) : text_(text), file_(problems.where().file) {}

  Drawing Read() {
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    const Element root = document_.child("svg");
    if (!parsed || !root) {
      Problems::At(LineAt(parsed.offset), "malformed SVG: {}", parsed ? "no <svg>" : parsed.description());
      return {};
    }
    // The lower bound keeps the divisions below finite when the unit is given as 0 or less.
    drawing_.unit = std::max(Number(root, "data-unit", drawing_.unit), 1e-3f);
    drawing_.thickness = Number(root, "data-thickness") / drawing_.unit;
    drawing_.lift = Number(root, "data-lift", 1);
    rootIsFlat_ = root.attribute("class").value() == std::string_view("flat");
    Style style;
    // SVG's y points down and the drawing's points up, hence the minus. With a unit of 100, the
    // point (50, 200) becomes (0.5, -2).
    style.Transform(Box(Vec2(0), {1 / drawing_.unit, 0}, {0, -1 / drawing_.unit}));
    ReadFrame(root, style.matrix);
    Visit(root, style);
    return std::move(drawing_);
  }

 private:
  SourceLine LineAt(ptrdiff_t offset) const {
    return {file_, 1 + static_cast<int>(std::ranges::count(text_.substr(0, std::max<ptrdiff_t>(offset, 0)), '\n'))};
  }

  void Error(Element element, const std::string& message) const {
    Problems::At(LineAt(element.offset_debug()), "{}", message);
  }

  void BadValue(Element element, const char* name) const {
    Error(element, fmt::format("'{}' is not a valid {}", element.attribute(name).value(), name));
  }

  /// A percentage is a share of 1.
  float Number(Element element, const char* name, float fallback = 0) const {
    if (!element.attribute(name)) return fallback;
    const std::string_view text = element.attribute(name).value();
    const bool percent = text.ends_with('%');
    // The bool counts as one character, so "50%" is parsed as 50 and divided by 100 to give 0.5.
    const auto numbers = ParseNumbers(text.substr(0, text.size() - percent));
    if (numbers && numbers->size() == 1) return numbers->front() / (percent ? 100.f : 1.f);
    BadValue(element, name);
    return fallback;
  }

  Vec2 Point(Element element, const char* x, const char* y, Vec2 fallback = Vec2(0)) const {
    return {Number(element, x, fallback.x), Number(element, y, fallback.y)};
  }

  // The position of the value in `names` is cast to Enum, so the names must stand in the order of
  // the enumerators: "round" is at 1 in the list for the caps, and Cap::Round is 1.
  template <class Enum>
  Enum Choice(Element element, const char* name, std::initializer_list<std::string_view> names, Enum fallback) const {
    if (!element.attribute(name)) return fallback;
    const auto found = std::ranges::find(names, element.attribute(name).value());
    if (found != names.end()) return static_cast<Enum>(found - names.begin());
    BadValue(element, name);
    return fallback;
  }

  Affine Transform(Element element, const char* name) const {
    const std::optional<Affine> matrix = ParseTransform(element.attribute(name).value());
    if (!matrix) BadValue(element, name);
    return matrix.value_or(Affine(1));
  }

  // Searches the whole document, so targets inside defs are found, and the first match wins if an
  // id is repeated. The null node that comes back on failure tests as false.
  Element Linked(Element from, std::string_view link) const {
    const Element found = document_.find_node([&](Element candidate) {
      return link.size() > 1 && link.front() == '#' && link.substr(1) == candidate.attribute("id").value();
    });
    if (!found) Error(from, fmt::format("'{}' names nothing in this file", link));
    return found;
  }

  void ReadFrame(Element root, const Affine& matrix) {
    const auto box = ParseNumbers(root.attribute("viewBox").value());
    // Without a proper box the frame keeps its default, and the shapes are still read.
    if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0) return BadValue(root, "viewBox");
    const Vec2 corner((*box)[0], (*box)[1]);
    drawing_.frame = Rect::Nothing();
    // The flip of y swaps top and bottom, so the frame grows from nothing around both corners
    // instead of taking them as minimum and maximum.
    drawing_.frame.Include(Apply(matrix, corner));
    drawing_.frame.Include(Apply(matrix, corner + Vec2((*box)[2], (*box)[3])));
  }

  void Visit(Element element, const Style& outer) {
    const std::string_view name = element.name();
    // These draw nothing where they stand; gradients and the contents of defs are reached through
    // Linked.
    if (name == "defs" || name == "title" || name.ends_with("Gradient")) return;
    if (tooDeep_ || !IsKnown(element)) return;
    // Once this is set, the check above ends every later Visit, so the error is reported a single
    // time.
    tooDeep_ = outer.nesting > deepestNesting;
    if (tooDeep_) return Error(element, "nested too deeply; does it use itself?");
    Style style = StyleOf(element, outer);
    if (name == "svg" || name == "g") {
      for (const Element child : element.children()) Visit(child, style);
    } else if (name == "use") {
      // Comes after the element's own transform, so x and y are measured in the transformed
      // coordinates.
      style.Transform(Box(Point(element, "x", "y"), right2, up2));
      // The used element inherits from the `use`, not from the place where it is defined.
      if (const Element used = Linked(element, element.attribute("href").value())) Visit(used, style);
    } else {
      AddShape(element, style);
    }
  }

  // An unknown attribute is reported but doesn't stop the element from being read; only an unknown
  // element gives false.
  bool IsKnown(Element element) const {
    const auto own = ownAttributes.find(element.name());
    if (own == ownAttributes.end()) {
      Error(element, fmt::format("<{}> is not supported", element.name()));
      return false;
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string word = fmt::format(" {} ", attribute.name());
      const auto lists = [&](std::string_view words) { return words.find(word) != std::string_view::npos; };
      if (lists(sharedAttributes) || lists(own->second)) continue;
      Error(element, fmt::format("<{}> has no attribute '{}'", element.name(), attribute.name()));
    }
    return true;
  }

  Style StyleOf(Element element, Style style) {
    enum class Paper { Sheet, Flat, Inherited };
    // The post-increment compares the outer nesting, so 1 means a direct child of the root. Such a
    // child gets a new sheet unless the root is flat, and deeper elements share it unless their
    // class says otherwise.
    const Paper usual = style.nesting++ == 1 && !rootIsFlat_ ? Paper::Sheet : Paper::Inherited;
    const Paper paper = Choice(element, "class", {"paper", "flat"}, usual);
    if (paper != Paper::Inherited) style.sheet = paper == Paper::Sheet ? ++sheets_ : 0;

    style.Transform(Transform(element, "transform"));
    style.morphed[0] *= Transform(element, "data-morph");
    style.morphed[1] *= Transform(element, "data-morph2");
    if (element.attribute("fill")) style.fill = element.attribute("fill").value();
    if (element.attribute("stroke")) style.stroke = element.attribute("stroke").value();
    style.opacity *= Number(element, "opacity", 1);
    style.fillOpacity = Number(element, "fill-opacity", style.fillOpacity);
    style.strokeOpacity = Number(element, "stroke-opacity", style.strokeOpacity);
    style.strokeWidth = Number(element, "stroke-width", style.strokeWidth);
    style.cap = Choice(element, "stroke-linecap", {"butt", "round", "square"}, style.cap);
    style.rule = Choice(element, "fill-rule", {"nonzero", "evenodd"}, style.rule);
    style.material = Choice(element, "data-material", {"0", "1", "2", "3"}, style.material);
    return style;
  }

  // The path is in the element's own coordinates, and so is `tolerance`.
  Path PathOf(Element element, float tolerance) const {
    const std::string_view name = element.name();
    if (name == "circle") return {Ellipse(Point(element, "cx", "cy"), Point(element, "r", "r"), tolerance)};
    if (name == "ellipse") return {Ellipse(Point(element, "cx", "cy"), Point(element, "rx", "ry"), tolerance)};
    if (name == "line") return {{{Point(element, "x1", "y1"), Point(element, "x2", "y2")}}};
    if (name == "rect") {
      const Vec2 corner = Point(element, "x", "y");
      // Each radius falls back on the other. With rx = 3 and no ry, the inner Point gives (0, 3)
      // and the outer one (3, 3).
      const Vec2 radii = Point(element, "rx", "ry", Point(element, "ry", "rx"));
      return {RoundedRect({corner, corner + Point(element, "width", "height")}, radii, tolerance)};
    }
    const char* attribute = name == "path" ? "d" : "points";
    // A list of points is read as a path: "0,0 4,0 4,3" becomes "M0,0 4,0 4,3", in which the pairs
    // after the first are lines by SVG's rules. A polygon also gets the Z that closes it.
    const std::string commands = fmt::format("{}{}{}", name == "path" ? "" : "M", element.attribute(attribute).value(),
                                             name == "polygon" ? "Z" : "");
    const std::optional<Path> path = ParsePath(commands, tolerance);
    if (!path) BadValue(element, attribute);
    return path.value_or(Path{});
  }

  void AddShape(Element element, const Style& style) {
    // The root of the area's factor serves as the factor for lengths. With a unit of 100 and no
    // transforms the determinant is -0.0001, the scale 0.01 and the tolerance 0.4 SVG units.
    const float scale = std::sqrt(std::abs(glm::determinant(style.matrix)));
    // A shape squashed to no area has a matrix without an inverse, which AddPiece needs.
    if (scale == 0) return;
    const float tolerance = curveTolerance / scale;
    const Path path = PathOf(element, tolerance);
    std::vector<Contour> area;
    Rect box = Rect::Nothing();
    for (const Polyline& line : path) {
      area.push_back(line.points);
      for (const Vec2 point : line.points) box.Include(point);
    }
    // The fill goes in before the stroke, since SVG paints the stroke on top. It may take `area`
    // away because the stroke is built from `path`.
    if (style.fill != "none") {
      AddPiece(std::move(area), style.rule, PaintOf(element, style.fill, box, style.fillOpacity), style);
    }
    if (style.stroke != "none") {
      AddPiece(Stroke(path, style.strokeWidth, style.cap, tolerance), FillRule::NonZero,
               PaintOf(element, style.stroke, box.Grown(style.strokeWidth / 2), style.strokeOpacity), style);
    }
  }

  void AddPiece(std::vector<Contour> contours, FillRule rule, Paint paint, const Style& style) {
    const Affine toLocal = glm::inverse(style.matrix);
    Piece piece{std::move(contours), rule, std::move(paint), style.material, style.sheet};
    for (Contour& contour : piece.contours) {
      for (Vec2& point : contour) point = Apply(style.matrix, point);
    }
    // The paint was set up for local points, but the contours have just left that space. The
    // product first takes a point back to it.
    piece.paint.toGradient *= toLocal;
    for (Gradient::Stop& stop : piece.paint.colors.stops) {
      // A plain colour is a single stop, so this covers both kinds of paint.
      stop.color.a *= style.opacity;
      // Its own shadow would show through it.
      if (stop.color.a < 1) piece.sheet = 0;
    }
    for (size_t i = 0; i < piece.morphs.size(); ++i) {
      // The contours are already in the drawing's space, so a morph undoes `matrix` before it
      // applies the variant.
      if (style.morphed[i] != style.matrix) piece.morphs[i] = style.morphed[i] * toLocal;
    }
    drawing_.pieces.push_back(std::move(piece));
  }

  Color ColorOf(Element element, std::string_view text, float opacity) const {
    const std::optional<Color> color = Content::ParseColor(text == "white" ? "#fff" : text == "black" ? "#000" : text);
    if (!color) Error(element, fmt::format("'{}' is not a colour", text));
    return color.value_or(Color::magenta) * Color::white.WithAlpha(opacity);
  }

  Paint PaintOf(Element element, std::string_view text, const Rect& box, float opacity) const {
    constexpr std::string_view url = "url(";
    if (!text.starts_with(url) || !text.ends_with(')')) return {.colors = {{{0, ColorOf(element, text, opacity)}}}};
    const Element gradient = Linked(element, text.substr(url.size(), text.size() - url.size() - 1));
    Paint paint;
    if (gradient) IsKnown(gradient);
    for (const Element stop : gradient.children("stop")) {
      IsKnown(stop);
      const float earliest = paint.colors.stops.empty() ? 0 : paint.colors.stops.back().time;
      // Offsets can't run backwards: stops at 0.6 and then 0.4 both end up at 0.6.
      paint.colors.stops.push_back(
          {Clamp(Number(stop, "offset"), earliest, 1),
           ColorOf(stop, stop.attribute("stop-color").value(), opacity * Number(stop, "stop-opacity", 1))});
    }
    if (gradient && paint.colors.stops.empty()) Error(element, fmt::format("'{}' is not a gradient with stops", text));
    paint.kind = gradient.name() == std::string_view("radialGradient") ? Paint::Kind::Radial : Paint::Kind::Linear;
    if (paint.kind == Paint::Kind::Radial && element.name() != std::string_view("circle") &&
        element.name() != std::string_view("ellipse")) {
      Error(element, "a radial gradient can only fill a circle or an ellipse");
    }
    const Affine fromGradient = GradientSpace(gradient, paint.kind, box);
    // A box without width or height can make the matrix singular; toGradient then keeps its
    // default.
    if (std::isnormal(glm::determinant(fromGradient))) paint.toGradient = glm::inverse(fromGradient);
    return paint;
  }

  // Gives the matrix from the gradient's space to the shape's. For a linear gradient from x1 = 0
  // to x2 = 1 over a box from x = 10 to x = 50, 0 lands on 10, 0.5 on 30 and 1 on 50.
  Affine GradientSpace(Element gradient, Paint::Kind kind, const Rect& box) const {
    if (kind == Paint::Kind::Radial) return Box(box.center(), {box.extents().x, 0}, {0, box.extents().y});
    const Vec2 from = Point(gradient, "x1", "y1"), along = Point(gradient, "x2", "y2", right2) - from;
    // The index is cast to bool, so "userSpaceOnUse", at 0, gives false.
    const bool ofBox = Choice(gradient, "gradientUnits", {"userSpaceOnUse", "objectBoundingBox"}, true);
    return (ofBox ? Box(box.min, {box.width(), 0}, {0, box.height()}) : Affine(1)) *
           Box(from, along, Perpendicular(along));
  }

  std::string_view text_;
  std::string_view file_;
  pugi::xml_document document_;
  Drawing drawing_;
  // The last number handed out; the first sheet is 1.
  int sheets_ = 0;
  bool rootIsFlat_ = false;
  bool tooDeep_ = false;  ///< Ends the reading: a group that uses itself several times would take for ever.
};

}  // namespace

Drawing ReadDrawing(std::string_view text, Problems& problems) { return DrawingReader(text, problems).Read(); }

}  // namespace engine::svg
