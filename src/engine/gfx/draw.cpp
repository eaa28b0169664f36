/*
 * Draws images, rectangles, lines and circles on a canvas made for each operation from the current
 * target: the back buffer or, inside a ScopedDrawTarget, an image. Images, rectangles and circles
 * leave clipping to the canvas, while lines are first cut by stepping along them, so that the ends
 * left lie on the full line's pixels. A separate linked list holds overlay drawers, which run in
 * the order they were added.
 */
#include "engine/gfx/draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "platform/canvas.h"

namespace qv {
namespace {

using platform::Canvas;

constexpr int kOnScreen = -1;
constexpr int kMostLinePoints = 999'999;
constexpr int kLargestRadius = 1060;

int gTargetSlot = kOnScreen;
Point gTargetOrigin;

// Plain links, so that a drawer with static storage can still leave the list as the program ends.
EngDrawCallback_c* gFirstOverlay = nullptr;

Canvas TargetCanvas() {
  if (gTargetSlot == kOnScreen) {
    if (platform::Texture* screen = BackBuffer()) return {*screen, Canvas::Surface::Opaque};
  } else if (const imageSlot_s* image = FindImage(gTargetSlot)) {
    // Where the texture's corner lies in drawing coordinates. With the target origin at 100 and
    // the image starting at column 32 of its texture, this is 68, so drawing at 100 reaches column
    // 32.
    const Point textureOrigin{gTargetOrigin.x - image->source.left, gTargetOrigin.y - image->source.top};
    return Canvas(*image->texture, Canvas::Surface::Translucent, textureOrigin)
        .Clipped(Rect::FromSize(gTargetOrigin.x, gTargetOrigin.y, image->width, image->height));
  }
  // Takes the drawing when there is no back buffer or no such image, so callers need no check.
  // Static, because the canvas outlives this call.
  static platform::Texture nowhere(0, 0);
  return {nowhere, Canvas::Surface::Opaque};
}

// A line as the run of pixels that it steps through.
struct Segment {
  Point from;
  Point to;

  int64_t Steps() const { return std::max(std::abs(int64_t{to.x} - from.x), std::abs(int64_t{to.y} - from.y)); }
  bool HasPoints() const { return Steps() > 0 && Steps() < kMostLinePoints; }
  Point At(int64_t step) const {
    return {from.x + int((to.x - from.x) * step / Steps()), from.y + int((to.y - from.y) * step / Steps())};
  }
};

// Walks inwards from both ends to the first points inside. For (0, 0) to (10, 4) and a clip
// holding columns 3 to 7, the result is (3, 1) to (7, 2). The second walk needs no bound, as the
// first has found a point inside.
std::optional<Segment> ClipSegment(const Segment& segment, const Rect* clip) {
  if (clip == nullptr || (clip->Contains(segment.from) && clip->Contains(segment.to))) return segment;
  if (!segment.HasPoints()) return std::nullopt;
  int64_t first = 0;
  int64_t last = segment.Steps();
  while (first <= last && !clip->Contains(segment.At(first))) ++first;
  if (first > last) return std::nullopt;
  while (!clip->Contains(segment.At(last))) --last;
  return Segment{segment.At(first), segment.At(last)};
}

// From the top of the circle round to its right, each point once.
std::vector<Point> QuarterCircle(int radius) {
  const int diagonal = int(radius / std::numbers::sqrt2);
  const auto across = [radius](int along) { return int(std::sqrt(radius * radius - along * along) + 0.5); };
  std::vector<Point> points;
  for (int x = 0; x <= diagonal; ++x) points.push_back({x, across(x)});
  for (int y = diagonal; y >= 0; --y) points.push_back({across(y), y});
  // The two runs can meet in one point: radius 3 gives (2, 2) at the end of the first and the
  // start of the second.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

}  // namespace

Canvas CurrentCanvas(const Rect* clip) { return clip != nullptr ? TargetCanvas().Clipped(*clip) : TargetCanvas(); }

ScopedDrawTarget::ScopedDrawTarget(int slot, Point origin)
    : previousSlot_(std::exchange(gTargetSlot, ResolveImage(slot))),
      previousOrigin_(std::exchange(gTargetOrigin, origin)) {}

ScopedDrawTarget::~ScopedDrawTarget() {
  gTargetSlot = previousSlot_;
  gTargetOrigin = previousOrigin_;
}

bool DrawImage(int image, int x, int y, const Rect* clip, Color color, const ImageTransform& transform) {
  const imageSlot_s* found = FindImage(image);
  if (found != nullptr) DrawImageEx(*found, x, y, clip, color, transform);
  return found != nullptr;
}

void DrawImageScaled(int image, int x, int y, const Rect* clip, Color color, float scaleX, float scaleY) {
  DrawImage(image, x, y, clip, color, {.scaleX = scaleX, .scaleY = scaleY});
}

void DrawImageEx(const imageSlot_s& image, int x, int y, const Rect* clip, Color color,
                 const ImageTransform& transform) {
  if (!image.texture) return;
  const float zoom = float(transform.zoom) / kNaturalZoom;
  const float scaleX = transform.scaleX != 0 ? transform.scaleX : zoom;
  const float scaleY = transform.scaleY != 0 ? transform.scaleY : zoom;
  // An odd width shifts a mirrored image by one more: 5 wide with its origin at 2, it is offset by
  // 3 instead of -2, before scaling.
  const int offsetX = transform.mirror ? image.origin.x + image.width % 2 : -image.origin.x;
  const platform::SpritePlacement placement{.x = float(x) + float(offsetX) * scaleX,
                                            .y = float(y) - float(image.origin.y) * scaleY,
                                            .scaleX = scaleX,
                                            .scaleY = scaleY,
                                            .mirrored = transform.mirror,
                                            .rotation = transform.rotation,
                                            .pivot = {image.width / 2, image.height / 2}};
  // Only an image whose parent is 0 takes the caller's source; others keep their own part of the
  // texture.
  const Rect& source = image.parent == 0 && transform.source != nullptr ? *transform.source : image.source;
  CurrentCanvas(clip).DrawSprite(*image.texture, source, placement, color);
}

Rect FillRect(const Rect& rect, Color color, const Rect* clip) {
  Canvas canvas = CurrentCanvas(clip);
  canvas.Fill(rect, color);
  return rect.Intersection(canvas.Clip());
}

void ShadeRect(const Rect& rect, Color color, const Rect* clip) { CurrentCanvas(clip).Shade(rect, color); }

bool DrawLine(int x1, int y1, int x2, int y2, Color color, const Rect* clip, float width) {
  const std::optional<Segment> segment = ClipSegment({{x1, y1}, {x2, y2}}, clip);
  if (segment) TargetCanvas().DrawLine(segment->from, segment->to, color, width);
  return segment.has_value();
}

bool DrawDashedLine(int x1, int y1, int x2, int y2, Color color, const Rect* clip, float width) {
  const std::optional<Segment> segment = ClipSegment({{x1, y1}, {x2, y2}}, clip);
  if (!segment || !segment->HasPoints()) return false;
  Canvas canvas = TargetCanvas();
  const int64_t dash = std::max(int(width), 1);
  // Dashes and gaps are as long as the line is wide. At width 3, a line of 10 steps gets steps 0
  // to 2 and 6 to 8.
  for (int64_t step = 0; step <= segment->Steps(); step += 2 * dash) {
    canvas.DrawLine(segment->At(step), segment->At(std::min(step + dash - 1, segment->Steps())), color, width);
  }
  return true;
}

void DrawCircle(int x, int y, int radius, Color color, const Rect* clip, bool filled) {
  if (radius < 0 || radius > kLargestRadius) return;
  Canvas canvas = CurrentCanvas(clip);
  // No pixel is drawn twice, which a translucent colour would show.
  const auto drawRows = [&](int left, int right, int rise) {
    canvas.Shade({x + left, y - rise, x + right + 1, y - rise + 1}, color);
    if (rise != 0) canvas.Shade({x + left, y + rise, x + right + 1, y + rise + 1}, color);
  };
  const std::vector<Point> quarter = QuarterCircle(radius);
  for (size_t i = 0; i < quarter.size(); ++i) {
    const auto [reach, rise] = quarter[i];
    if (!filled) {
      drawRows(reach, reach, rise);
      if (reach != 0) drawRows(-reach, -reach, rise);
    } else if (i + 1 == quarter.size() || quarter[i + 1].y != rise) {
      // Only the last, widest point of a row draws it: of (0, 5), (1, 5) and (2, 5) at radius 5,
      // the row from -2 to 2.
      drawRows(-reach, reach, rise);
    }
  }
}

// Finds the link that points to this drawer, or else the null link at the end. So adding a listed
// drawer again changes nothing, and the destructor can unlink it by overwriting that link.
EngDrawCallback_c** EngDrawCallback_c::LinkInList() {
  EngDrawCallback_c** link = &gFirstOverlay;
  while (*link != nullptr && *link != this) link = &(*link)->next_;
  return link;
}

EngDrawCallback_c::~EngDrawCallback_c() { *LinkInList() = next_; }

void AddOverlayDrawer(EngDrawCallback_c& drawer) { *drawer.LinkInList() = &drawer; }

void RunOverlayDrawers() {
  // The next link is read after Draw, so a drawer has to outlast its own call.
  for (EngDrawCallback_c* drawer = gFirstOverlay; drawer != nullptr; drawer = drawer->next_) drawer->Draw();
}

}  // namespace qv
