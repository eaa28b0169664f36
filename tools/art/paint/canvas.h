#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "art/paint/colour.h"
#include "art/paint/geometry.h"

namespace qv::art {

enum class Face { Regular, Medium, Bold, Light, Condensed, CondensedBold };
enum class Align { Left, Centre, Right };
enum class Ends { Round, Square };

struct TextStyle {
  double size = 12;
  Face face = Face::Regular;
  Align align = Align::Centre;
  double tracking = 0;  // extra pixels between letters
};

// How tall Roboto's capitals are, as a share of the size. Text is set by the middle of its capitals.
inline constexpr double kCapitalHeight = 0.711;

// A picture being drawn, transparent at first. Shapes are added to a path, which the next painting call uses up:
//   canvas.RoundRect(box, 4).Fill(paper).Icon("train", box.Centre(), 24).Fill(ink);
class Canvas {
 public:
  using Drawing = std::function<void()>;

  Canvas(int width, int height);

  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }
  Box Bounds() const { return {0, 0, static_cast<double>(Width()), static_cast<double>(Height())}; }

  Canvas& Rect(Box box);
  Canvas& RoundRect(Box box, double radius);
  Canvas& Circle(Point centre, double radius);
  Canvas& Ellipse(Box box);
  // Clockwise, in radians from the east.
  Canvas& Arc(Point centre, double radius, double from, double to);
  Canvas& Line(Point from, Point to);
  Canvas& Polyline(const std::vector<Point>& points);
  Canvas& Polygon(const std::vector<Point>& points);
  Canvas& Star(Point centre, double radius, int tips = 5, double waist = 0.382);
  // SVG path data with the commands M, L, H, V, C, Q and Z, absolute or relative; "O x y r" adds a circle.
  Canvas& Path(std::string_view data);
  // One line of UTF-8. `at.y` is the middle of the capitals.
  Canvas& Text(std::string_view text, Point at, const TextStyle& style);
  // A glyph of the Material Icons font by its name. An unknown name throws.
  Canvas& Icon(std::string_view name, Point centre, double size);

  Canvas& Fill(Colour colour);
  Canvas& FillGradient(Point from, Colour first, Point to, Colour last);
  // Along the line from `from` to `to`, through each colour at its share of the way there, in order.
  Canvas& FillGradient(Point from, Point to, const std::vector<std::pair<double, Colour>>& stops);
  Canvas& FillRadial(Point centre, double radius, Colour inner, Colour outer);
  Canvas& Stroke(Colour colour, double width, Ends ends = Ends::Round);
  Canvas& StrokeDashed(Colour colour, double width, const std::vector<double>& dashes, double offset = 0);
  // Fills the path, with a rim of `width` outside it.
  Canvas& FillOutlined(Colour colour, Colour rim, double width);
  // Makes the inside of the path transparent.
  Canvas& Erase();
  // Whether the path lies wholly on the picture, wherever the coordinates have been moved.
  bool PathFitsPicture() const;
  // The box around the path, in the present coordinates.
  Box PathBounds() const;
  // Drops the path unpainted.
  Canvas& DropPath();
  // Confines painting to the path until the enclosing Scoped, At or Cell ends.
  Canvas& Clip();

  Canvas& Clear(Colour colour);
  Canvas& Draw(const Canvas& picture, Point at, double opacity = 1);
  Canvas& DrawScaled(const Canvas& picture, Box into, double opacity = 1);
  // Paints `colour` wherever the picture is opaque.
  Canvas& Stencil(const Canvas& picture, Point at, Colour colour);

  // Each runs `drawing` and then restores the clip and the coordinates.
  Canvas& Scoped(const Drawing& drawing);
  Canvas& At(Point origin, double scale, const Drawing& drawing);
  Canvas& Turned(Point origin, double angle, const Drawing& drawing);
  // Clipped to one cell of a sheet, with the origin at its corner.
  Canvas& Cell(Box cell, const Drawing& drawing);

  // Close to a Gaussian blur of that deviation in pixels.
  Canvas& Blur(int radius);
  // Lightens and darkens each pixel at random by up to `strength` (of 1), like the tooth of paper.
  Canvas& Grain(double strength, int seed = 0);

  // Premultiplied 0xAARRGGBB, row by row.
  std::span<const uint32_t> Pixels() const;
  cairo_t* Cairo() { return context_.get(); }

 private:
  Canvas& FillPattern(cairo_pattern_t* pattern, const std::vector<std::pair<double, Colour>>& stops);
  void Use(Colour colour);

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

// The picture over its own soft shadow.
Canvas WithShadow(const Canvas& picture, Point offset, int blur, Colour shadow);

}  // namespace qv::art
