/*
 * Draws through a cairo context on an ARGB32 image in memory. Shape methods extend the context's
 * path, painting methods such as Fill and Stroke use it up, and returning the canvas lets the
 * calls be chained. Scoped, and the methods built on it, restore colours, clip and coordinates
 * after a callback, but cairo keeps the path outside that saved state, so a path made before or
 * inside a scope carries across its ends. Blur and Grain go round the context and change the
 * pixels themselves.
 */
#include "art/paint/canvas.h"

#include <algorithm>
#include <array>

#include "art/paint/dice.h"

namespace qv::art {
namespace {

std::span<uint32_t> PixelsOf(cairo_surface_t* surface) {
  // Cairo may hold drawing back until the flush. The pixels can be taken as one unbroken run
  // because ARGB32 rows, at 4 bytes a pixel, have no padding.
  cairo_surface_flush(surface);
  const size_t count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)), count};
}

// A running mean over `count` pixels that lie `stride` apart, with the end pixels repeated beyond the ends.
void BlurLine(uint32_t* first, int count, int stride, int radius, std::vector<uint32_t>& copy) {
  copy.resize(count);
  // Results overwrite the line while the window still needs the old values behind it, so the sums
  // read from a copy.
  for (int i = 0; i < count; ++i) copy[i] = first[i * stride];
  std::array<int, 4> sums{};
  const auto add = [&](int index, int sign) {
    const uint32_t pixel = copy[std::clamp(index, 0, count - 1)];
    for (int channel = 0; channel < 4; ++channel) sums[channel] += sign * static_cast<int>(pixel >> 8 * channel & 255);
  };
  // Fills the window around pixel 0; after that each step drops one pixel and adds one. With
  // radius 1, a channel of 10, 20, 30 sums to 10 + 10 + 20 = 40, then 60, then 80. Adding the
  // radius before dividing by 3 rounds to the nearest, giving 13, 20, 27. The line needs at least
  // one pixel.
  for (int i = -radius; i <= radius; ++i) add(i, 1);
  for (int i = 0; i < count; ++i) {
    uint32_t pixel = 0;
    for (int channel = 0; channel < 4; ++channel) {
      pixel |= static_cast<uint32_t>((sums[channel] + radius) / (2 * radius + 1)) << 8 * channel;
    }
    first[i * stride] = pixel;
    add(i - radius, -1);
    add(i + radius + 1, 1);
  }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {}

Canvas& Canvas::Rect(Box box) {
  cairo_rectangle(Cairo(), box.x, box.y, box.width, box.height);
  return *this;
}

Canvas& Canvas::RoundRect(Box box, double radius) {
  // The corner centres. cairo_arc joins each arc to the last with a straight line, which draws the
  // sides, so the arcs must stay in clockwise order. The radius should not exceed half the shorter
  // side, or the centres change places.
  const Box centres = box.Inset(radius);
  cairo_new_sub_path(Cairo());
  cairo_arc(Cairo(), centres.Right(), centres.y, radius, -kPi / 2, 0);
  cairo_arc(Cairo(), centres.Right(), centres.Bottom(), radius, 0, kPi / 2);
  cairo_arc(Cairo(), centres.x, centres.Bottom(), radius, kPi / 2, kPi);
  cairo_arc(Cairo(), centres.x, centres.y, radius, kPi, 1.5 * kPi);
  cairo_close_path(Cairo());
  return *this;
}

Canvas& Canvas::Circle(Point centre, double radius) {
  Arc(centre, radius, 0, 2 * kPi);
  cairo_close_path(Cairo());
  return *this;
}

Canvas& Canvas::Ellipse(Box box) {
  // Adds a unit circle under a stretched scale. The scale is gone again before any Stroke, so the
  // line keeps an even width all round. Neither side may be zero, as cairo rejects a scale that
  // can't be inverted.
  return At(box.Centre(), 1, [&] {
    cairo_scale(Cairo(), box.width / 2, box.height / 2);
    Circle({}, 1);
  });
}

Canvas& Canvas::Arc(Point centre, double radius, double from, double to) {
  cairo_new_sub_path(Cairo());
  cairo_arc(Cairo(), centre.x, centre.y, radius, from, to);
  return *this;
}

Canvas& Canvas::Line(Point from, Point to) { return Polyline({from, to}); }

Canvas& Canvas::Polyline(const std::vector<Point>& points) {
  // Leaves no current point, so the first cairo_line_to acts as a move and no line runs in from an
  // earlier shape.
  cairo_new_sub_path(Cairo());
  for (const Point point : points) cairo_line_to(Cairo(), point.x, point.y);
  return *this;
}

Canvas& Canvas::Polygon(const std::vector<Point>& points) {
  Polyline(points);
  cairo_close_path(Cairo());
  return *this;
}

Canvas& Canvas::Star(Point centre, double radius, int tips, double waist) {
  std::vector<Point> points;
  for (int i = 0; i < 2 * tips; ++i)
    points.push_back(centre + Polar(i % 2 ? radius * waist : radius, kPi * i / tips - kPi / 2));
  return Polygon(points);
}

void Canvas::Use(Colour colour) { cairo_set_source_rgba(Cairo(), colour.red, colour.green, colour.blue, colour.alpha); }

Canvas& Canvas::Fill(Colour colour) {
  Use(colour);
  cairo_fill(Cairo());
  return *this;
}

Canvas& Canvas::FillPattern(cairo_pattern_t* pattern, const std::vector<std::pair<double, Colour>>& stops) {
  for (const auto& [share, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, share, colour.red, colour.green, colour.blue, colour.alpha);
  }
  cairo_set_source(Cairo(), pattern);
  // The context holds its own reference by now. This drops the caller's, so a pattern passed in
  // belongs to this method and must not be used afterwards.
  cairo_pattern_destroy(pattern);
  cairo_fill(Cairo());
  return *this;
}

Canvas& Canvas::FillGradient(Point from, Colour first, Point to, Colour last) {
  return FillGradient(from, to, {{0, first}, {1, last}});
}

Canvas& Canvas::FillGradient(Point from, Point to, const std::vector<std::pair<double, Colour>>& stops) {
  return FillPattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

Canvas& Canvas::FillRadial(Point centre, double radius, Colour inner, Colour outer) {
  return FillPattern(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius),
                     {{0, inner}, {1, outer}});
}

Canvas& Canvas::Stroke(Colour colour, double width, Ends ends) {
  Use(colour);
  cairo_set_line_width(Cairo(), width);
  cairo_set_line_cap(Cairo(), ends == Ends::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(Cairo(), ends == Ends::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_stroke(Cairo());
  return *this;
}

Canvas& Canvas::StrokeDashed(Colour colour, double width, const std::vector<double>& dashes, double offset) {
  // The scope keeps the dashes from staying on for later strokes. Flat ends keep each dash at its
  // given length.
  return Scoped([&] {
    cairo_set_dash(Cairo(), dashes.data(), static_cast<int>(dashes.size()), offset);
    Stroke(colour, width, Ends::Square);
  });
}

Canvas& Canvas::FillOutlined(Colour colour, Colour rim, double width) {
  Use(rim);
  // The line straddles the path, so it is drawn at twice the width and the fill then covers its
  // inner half: a rim of 1 is a 2-pixel line with 1 pixel left showing.
  cairo_set_line_width(Cairo(), 2 * width);
  cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(Cairo());
  return Fill(colour);
}

Canvas& Canvas::Erase() {
  return Scoped([&] {
    cairo_set_operator(Cairo(), CAIRO_OPERATOR_CLEAR);
    cairo_fill(Cairo());
  });
}

bool Canvas::PathFitsPicture() const {
  cairo_t* cairo = context_.get();
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(cairo, &left, &top, &right, &bottom);
  // All four corners are tested because under a turn any of them can be the outermost. The width
  // of a later stroke isn't counted.
  const std::array corners = {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}};
  return std::ranges::all_of(corners, [&](Point corner) {
    cairo_user_to_device(cairo, &corner.x, &corner.y);
    return corner.x >= 0 && corner.y >= 0 && corner.x <= Width() && corner.y <= Height();
  });
}

Box Canvas::PathBounds() const {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(context_.get(), &left, &top, &right, &bottom);
  return {left, top, right - left, bottom - top};
}

Canvas& Canvas::DropPath() {
  cairo_new_path(Cairo());
  return *this;
}

Canvas& Canvas::Clip() {
  cairo_clip(Cairo());
  return *this;
}

Canvas& Canvas::Clear(Colour colour) {
  return Scoped([&] {
    cairo_set_operator(Cairo(), CAIRO_OPERATOR_SOURCE);
    Use(colour);
    cairo_paint(Cairo());
  });
}

Canvas& Canvas::Draw(const Canvas& picture, Point at, double opacity) {
  return Scoped([&] {
    cairo_set_source_surface(Cairo(), picture.surface_.get(), at.x, at.y);
    cairo_paint_with_alpha(Cairo(), opacity);
  });
}

Canvas& Canvas::DrawScaled(const Canvas& picture, Box into, double opacity) {
  return Cell(into, [&] {
    cairo_scale(Cairo(), into.width / picture.Width(), into.height / picture.Height());
    cairo_set_source_surface(Cairo(), picture.surface_.get(), 0, 0);
    // Smoothing at the border would otherwise mix in the transparency outside the picture and
    // leave faded edges.
    cairo_pattern_set_extend(cairo_get_source(Cairo()), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(Cairo(), opacity);
  });
}

Canvas& Canvas::Stencil(const Canvas& picture, Point at, Colour colour) {
  Use(colour);
  cairo_mask_surface(Cairo(), picture.surface_.get(), at.x, at.y);
  return *this;
}

Canvas& Canvas::Scoped(const Drawing& drawing) {
  cairo_save(Cairo());
  drawing();
  cairo_restore(Cairo());
  return *this;
}

Canvas& Canvas::At(Point origin, double scale, const Drawing& drawing) {
  return Scoped([&] {
    cairo_translate(Cairo(), origin.x, origin.y);
    cairo_scale(Cairo(), scale, scale);
    drawing();
  });
}

Canvas& Canvas::Turned(Point origin, double angle, const Drawing& drawing) {
  return At(origin, 1, [&] {
    cairo_rotate(Cairo(), angle);
    drawing();
  });
}

Canvas& Canvas::Cell(Box cell, const Drawing& drawing) {
  return At({cell.x, cell.y}, 1, [&] {
    // Call with an empty path: shapes still waiting on it would join the rectangle and widen the
    // clip.
    Rect({0, 0, cell.width, cell.height}).Clip();
    drawing();
  });
}

Canvas& Canvas::Blur(int radius) {
  uint32_t* const pixels = PixelsOf(surface_.get()).data();
  const int width = Width();
  const int height = Height();
  std::vector<uint32_t> copy;
  // Three running means come close to a Gaussian. Each has a variance of r(r + 1) / 3, so together
  // the deviation is the root of r(r + 1), about 2.4 for radius 2. Columns are walked with the
  // picture's width as the stride.
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y) BlurLine(pixels + y * width, width, 1, radius, copy);
    for (int x = 0; x < width; ++x) BlurLine(pixels + x, height, width, radius, copy);
  }
  cairo_surface_mark_dirty(surface_.get());
  return *this;
}

Canvas& Canvas::Grain(double strength, int seed) {
  Dice dice("grain", seed);
  for (uint32_t& pixel : PixelsOf(surface_.get())) {
    const int alpha = static_cast<int>(pixel >> 24);
    // One change serves all three colours, so only the brightness moves. Channels are
    // premultiplied, so the change shrinks with alpha and the result is held between 0 and alpha:
    // at alpha 200 and strength 0.1 it is at most 20 either way, and clear pixels stay clear.
    const int change = static_cast<int>(dice.Real(-strength, strength) * alpha);
    uint32_t grained = pixel & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
      grained |= static_cast<uint32_t>(std::clamp(static_cast<int>(pixel >> shift & 255) + change, 0, alpha)) << shift;
    }
    pixel = grained;
  }
  cairo_surface_mark_dirty(surface_.get());
  return *this;
}

std::span<const uint32_t> Canvas::Pixels() const { return PixelsOf(surface_.get()); }

Canvas WithShadow(const Canvas& picture, Point offset, int blur, Colour shadow) {
  Canvas result(picture.Width(), picture.Height());
  // The blur affects the whole canvas, so the sharp picture goes on last. The result is no larger
  // than the picture, which needs a clear margin if the shadow isn't to be cut off.
  result.Stencil(picture, offset, shadow).Blur(blur).Draw(picture, {});
  return result;
}

}  // namespace qv::art
