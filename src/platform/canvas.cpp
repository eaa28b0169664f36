/*
 * Draws fills, copies, lines and sprites into a texture, in coordinates shifted by an origin and
 * limited by a clip rectangle. Drawing methods first cut their area to the clip, then reach the
 * pixels through PixelAt, which checks nothing. Translucent drawing goes through Blend, which
 * picks the routine for the surface. Sprites take the cheapest way that fits: a direct blend, a
 * resampled copy blended the same way, or sampling pixel by pixel for rotation, negative scales
 * and huge sizes.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/blend.h"

namespace qv::platform {
namespace {

// A sprite scaled beyond this is sampled where it shows, in place of being resampled whole.
constexpr double kLargestScaledCopy = 36'000'000;
// Keeps positions computed from absurd scales within the range of int.
constexpr float kFarAway = 1e8F;

constexpr auto kWhiteRun = [] {
  std::array<Color, 256> run{};
  run.fill(kWhite);
  return run;
}();

// NaN is caught first, since clamping would let it through to lround.
int Round(float value) { return std::isnan(value) ? 0 : int(std::lround(std::clamp(value, -kFarAway, kFarAway))); }

struct Position {
  float x;
  float y;
};

// Converts between a sprite's own pixels and those of the plane it is placed in.
class SpriteMapping {
 public:
  explicit SpriteMapping(const SpritePlacement& placement)
      : offset_{placement.x, placement.y},
        scale_{placement.mirrored ? -placement.scaleX : placement.scaleX, placement.scaleY},
        pivot_{float(placement.pivot.x), float(placement.pivot.y)},
        cos_(std::cos(placement.rotation)),
        sin_(std::sin(placement.rotation)) {}

  // Undoes the placement in reverse order: offset, scale, then the turn with the sine negated.
  // Neither scale may be zero, which DrawSprite ensures beforehand.
  Position ToSprite(Position placed) const {
    return Turn({(placed.x - offset_.x) / scale_.x, (placed.y - offset_.y) / scale_.y}, -sin_);
  }

  Rect Bounds(float width, float height) const {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Starts inside out, so the first corner replaces all four edges.
    Rect bounds{kMax, kMax, -kMax, -kMax};
    for (const Position corner : {Position{0, 0}, {width, 0}, {0, height}, {width, height}}) {
      const Position turned = Turn(corner, sin_);
      const int x = Round(turned.x * scale_.x + offset_.x);
      const int y = Round(turned.y * scale_.y + offset_.y);
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                std::max(bounds.bottom, y)};
    }
    // Rounding can pull a corner inwards by half a pixel, so the box is widened.
    return bounds.Grown(1, 1);
  }

 private:
  Position Turn(Position point, float sine) const {
    const float dx = point.x - pivot_.x;
    const float dy = point.y - pivot_.y;
    return {pivot_.x + dx * cos_ - dy * sine, pivot_.y + dx * sine + dy * cos_};
  }

  Position offset_;
  Position scale_;
  Position pivot_;
  float cos_;
  float sin_;
};

// Interpolates between the four nearest pixels; those outside the source rectangle are transparent.
Color Sample(const Texture& texture, const Rect& source, Position at) {
  // The test is written as a negation so that NaN, which fails every comparison, also ends up
  // transparent. It also keeps the conversions to int below within range.
  if (!(at.x > -1 && at.y > -1 && at.x < float(source.Width() + 1) && at.y < float(source.Height() + 1))) {
    return kTransparent;
  }
  // Pixel centres lie at halves: x = 2.5 falls wholly on pixel 2, while x = 3 is shared equally by
  // pixels 2 and 3.
  const float left = std::floor(at.x - 0.5F);
  const float top = std::floor(at.y - 0.5F);
  const Position fraction{at.x - 0.5F - left, at.y - 0.5F - top};
  float alpha = 0;
  float red = 0;
  float green = 0;
  float blue = 0;
  for (const Point step : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    const Point pixel{source.left + int(left) + step.x, source.top + int(top) + step.y};
    if (!source.Contains(pixel)) continue;
    const Color color = texture.Pixel(pixel.x, pixel.y);
    // Weighing by alpha keeps the hidden colour of transparent pixels out of the mix. Halfway
    // between opaque red and a transparent pixel the result is alpha 128 with red still 255.
    const float weight = (step.x == 1 ? fraction.x : 1 - fraction.x) * (step.y == 1 ? fraction.y : 1 - fraction.y) *
                         float(AlphaOf(color));
    alpha += weight;
    red += weight * float(RedOf(color));
    green += weight * float(GreenOf(color));
    blue += weight * float(BlueOf(color));
  }
  // Such an alpha would round to 0, and leaving here also avoids a division by zero below.
  if (alpha < 0.5F) return kTransparent;
  return Argb(int(alpha + 0.5F), int(red / alpha + 0.5F), int(green / alpha + 0.5F), int(blue / alpha + 0.5F));
}

}  // namespace

// The origin is where the texture's top left pixel lies in canvas coordinates: with origin (100,
// 50), drawing at (100, 50) touches pixel (0, 0). The canvas keeps a pointer, so the texture must
// outlive it.
Canvas::Canvas(Texture& target, Surface surface, Point origin)
    : target_(&target), surface_(surface), origin_(origin), clip_(target.Bounds().Moved(origin.x, origin.y)) {}

// Clips can only shrink, so a canvas handed on cannot draw outside its parent's area.
Canvas Canvas::Clipped(const Rect& clip) const {
  Canvas narrowed = *this;
  narrowed.clip_ = clip_.Intersection(clip);
  return narrowed;
}

// The point must lie within the clip, which never exceeds the texture.
Color* Canvas::PixelAt(int x, int y) const { return target_->MutableRow(y - origin_.y) + (x - origin_.x); }

void Canvas::Blend(Color* destination, const Color* source, int count, Color tint) const {
  (surface_ == Surface::Opaque ? BlendOverOpaque : BlendOverTranslucent)(destination, source, count, tint);
}

// Where the part of `source` that the texture holds shows, when the source's corner is put at `position`.
Rect Canvas::Placed(const Texture& texture, const Rect& source, Point position) const {
  // Cutting the source does not shift what is left: with source.left = -5 and position.x = 10, the
  // texture's column 0 shows at 15.
  return source.Intersection(texture.Bounds())
      .Moved(position.x - source.left, position.y - source.top)
      .Intersection(clip_);
}

// Replaces pixels, alpha included, where Shade would blend.
void Canvas::Fill(const Rect& area, Color color) {
  const Rect shown = area.Intersection(clip_);
  if (shown.IsEmpty()) return;
  Color* firstRow = PixelAt(shown.left, shown.top);
  std::fill_n(firstRow, shown.Width(), color);
  for (int y = shown.top + 1; y < shown.bottom; ++y) std::copy_n(firstRow, shown.Width(), PixelAt(shown.left, y));
}

void Canvas::Copy(const Texture& texture, const Rect& source, Point position) {
  const Rect shown = Placed(texture, source, position);
  if (shown.IsEmpty()) return;
  // The reverse of the move in Placed, giving the texture's pixels that belong to the visible
  // part.
  const Rect from = shown.Moved(source.left - position.x, source.top - position.y);
  // A copy downwards within one texture must take the lowest row first.
  const bool bottomFirst = shown.top - origin_.y > from.top;
  for (int i = 0; i < shown.Height(); ++i) {
    const int row = bottomFirst ? shown.Height() - 1 - i : i;
    // Source and destination may overlap within a row when a texture is copied onto itself, which
    // memcpy does not allow.
    std::memmove(PixelAt(shown.left, shown.top + row), texture.Row(from.top + row) + from.left,
                 shown.Width() * sizeof(Color));
  }
}

// White multiplied by the tint is the colour itself, so the sprite blending serves for plain areas
// too. A width of 600 is done in runs of 256, 256 and 88.
void Canvas::Shade(const Rect& area, Color color) {
  constexpr int kRun = kWhiteRun.size();
  const Rect shown = area.Intersection(clip_);
  for (int y = shown.top; y < shown.bottom; ++y) {
    for (int x = shown.left; x < shown.right; x += kRun) {
      Blend(PixelAt(x, y), kWhiteRun.data(), std::min(kRun, shown.right - x), color);
    }
  }
}

void Canvas::DrawLine(Point from, Point to, Color color, float width) {
  // Subtracting as doubles avoids integer overflow between distant points.
  const bool steep = std::abs(double(to.y) - from.y) > std::abs(double(to.x) - from.x);
  // From here on x is the longer axis, and it grows.
  if (steep) {
    from = {from.y, from.x};
    to = {to.y, to.x};
  }
  if (from.x > to.x) std::swap(from, to);
  const auto shade = [&](const Rect& run) {
    Shade(steep ? Rect{run.top, run.left, run.bottom, run.right} : run, color);
  };

  // The first case also covers a line of a single point, where the division would be 0 / 0.
  const double slope = from.y == to.y ? 0 : (double(to.y) - from.y) / (double(to.x) - from.x);
  // Thickness is measured along the shorter axis, so slanted lines need more: width 3 at 45
  // degrees gives 4.24, rounded to 4.
  const int thickness = width <= 1 ? 1 : Round(width * float(std::hypot(1.0, slope)));
  // Steps outside the clip are skipped, yet topAt still reckons from the true start, so clipping
  // does not shift the line.
  const int first = std::max(from.x, steep ? clip_.top : clip_.left);
  const int last = std::min(to.x, (steep ? clip_.bottom : clip_.right) - 1);
  const auto topAt = [&](int x) { return int(std::lround(from.y + slope * (double(x) - from.x))) - thickness / 2; };
  // Neighbouring columns with the same top become one rectangle. From (0, 0) to (5, 2) the tops
  // are 0, 0, 1, 1, 2, 2, which makes three rectangles. No column is shaded twice, so a
  // translucent colour stays even.
  for (int x = first; x <= last;) {
    const int start = x;
    const int top = topAt(x);
    while (++x <= last && topAt(x) == top) continue;
    shade({start, top, x, top + thickness});
  }
}

void Canvas::DrawSprite(const Texture& texture, const Rect& source, Point position, Color tint) {
  const Rect shown = Placed(texture, source, position);
  // A texture is not drawn onto itself, as blending would read pixels already changed.
  if (shown.IsEmpty() || AlphaOf(tint) == 0 || &texture == target_) return;
  const Rect from = shown.Moved(source.left - position.x, source.top - position.y);
  for (int row = 0; row < shown.Height(); ++row) {
    Blend(PixelAt(shown.left, shown.top + row), texture.Row(from.top + row) + from.left, shown.Width(), tint);
  }
}

void Canvas::DrawSprite(const Texture& texture, const Rect& source, const SpritePlacement& placement, Color tint) {
  const Rect part = source.Intersection(texture.Bounds());
  if (part.IsEmpty() || placement.scaleX == 0 || placement.scaleY == 0 || &texture == target_) return;

  const Size size{Round(float(part.Width()) * placement.scaleX), Round(float(part.Height()) * placement.scaleY)};
  // A negative scale makes a negative size, which only the sampled way can draw. The pivot matters
  // there alone, since without rotation it cancels out.
  const bool upright = placement.rotation == 0 && size.width >= 0 && size.height >= 0;
  if (!upright || double(size.width) * size.height > kLargestScaledCopy) {
    DrawSampled(texture, part, placement, tint);
    return;
  }
  // A mirrored sprite ends at its position: at x = 100 and 40 wide, it covers 60 to 99.
  const Point corner{Round(placement.x) - (placement.mirrored ? size.width : 0), Round(placement.y)};
  // Tested before Scaled is called, so a sprite out of view costs no resampling. A size rounded to
  // zero also stops here.
  if (Rect::FromSize(corner.x, corner.y, size.width, size.height).Intersection(clip_).IsEmpty()) return;
  if (size == Size{part.Width(), part.Height()} && !placement.mirrored) {
    DrawSprite(texture, part, corner, tint);
  } else {
    // The copy is already mirrored, so it is drawn like any plain sprite.
    const Texture& scaled = texture.Scaled(part, size, placement.mirrored);
    DrawSprite(scaled, scaled.Bounds(), corner, tint);
  }
}

void Canvas::DrawSampled(const Texture& texture, const Rect& source, const SpritePlacement& placement, Color tint) {
  const SpriteMapping mapping(placement);
  const Rect shown = mapping.Bounds(float(source.Width()), float(source.Height())).Intersection(clip_);
  if (shown.IsEmpty()) return;
  std::vector<Color> line(shown.Width());
  for (int y = shown.top; y < shown.bottom; ++y) {
    for (int x = shown.left; x < shown.right; ++x) {
      // Goes from each visible pixel's centre back into the sprite, so enlarging or turning it
      // leaves no holes.
      line[x - shown.left] = Sample(texture, source, mapping.ToSprite({float(x) + 0.5F, float(y) + 0.5F}));
    }
    Blend(PixelAt(shown.left, y), line.data(), shown.Width(), tint);
  }
}

}  // namespace qv::platform
