/*
 * Cuts the frames and flags of counters out of their sheets and draws them around a rectangle,
 * clipped to the map window. `BuildButtonArtSets` fills the shared tables, and the draw functions
 * need it to have run. A `FramePainter` then places the corners at the outer edge and tiles the
 * sides between them. Flags are tiled the same way, downwards only.
 */
#include "ui/map/art/counter_frames.h"

#include <string_view>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "game/data/table.h"
#include "ui/map/art/art_sheet.h"
#include "ui/map/hex_screen_position.h"

namespace qv {
namespace {

constexpr Color kTranslucent = 0x88FFFFFF;
constexpr int kTallCounter = 54;  // from this height on, a counter has the wide flag

struct FlagStrip {
  int top = 0;
  int middle = 0;
  int bottom = 0;
};
// The order is that of the strips on the sheet, from left to right, because `LoadFlags` fills them
// by position.
enum FlagWidth { kFlag10, kFlag8, kFlag6, kFlag4, kFlagWidths };
using Flags = Array<FlagStrip, kFlagWidths>;

Array<CounterFrame, 5> gFrames;
Flags gRedFlags;
Flags gWhiteFlags;

int CutPiece(const ArtSheet& sheet, int id, Size size, Point start) {
  int slot = 0;
  sheet.CutInto({&slot, 1}, {id, 1, size, start});
  return slot;
}

// The pieces of a frame's sheet, in the order of CounterFrame. They take the ids that follow the sheet's.
constexpr std::pair<Size, Point> kFramePieces[] = {{{8, 8}, {0, 0}},   {{8, 8}, {33, 0}}, {{8, 8}, {0, 33}},
                                                   {{8, 8}, {33, 33}}, {{25, 8}, {8, 0}}, {{25, 8}, {8, 33}},
                                                   {{8, 25}, {0, 8}},  {{8, 25}, {33, 8}}};

// The id is raised before each cut, so sheet 19600 gives pieces 19601 to 19608. The sheets in
// `BuildButtonArtSets` are 10 ids apart, which leaves room for these eight.
void CutFrameSheet(std::u16string_view suffix, int id) {
  const ArtSheet sheet(Format(u"//Gui//frame%s.tga", suffix), id);
  for (const auto& [size, start] : kFramePieces) sheet.Cut({++id, 1, size, start});
}

CounterFrame FrameOf(const ButtonImageSet& set) {
  const auto [topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right] = set.images;
  return {topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right, set.highlightColor};
}

CounterFrame LoadFrame(std::u16string_view suffix, int id) {
  CutFrameSheet(suffix, id);
  return FrameOf(LoadButtonImageSet(id));
}

// Each strip is 2 pixels narrower than the last and 1 pixel apart from it, so they start at x 0,
// 11, 20 and 27. With three pieces a strip, sheet 19700 uses the ids 19701 to 19712.
Flags LoadFlags(std::u16string_view colour, int id) {
  const ArtSheet sheet(Format(u"//Gui//AOG-%s flag.tga", colour), id);
  Flags flags;
  int x = 0;
  int width = 10;
  for (FlagStrip& strip : flags) {
    const auto next = [&](int y, int height) { return CutPiece(sheet, ++id, {width, height}, {x, y}); };
    strip = {.top = next(0, 4), .middle = next(5, 2), .bottom = next(8, 4)};
    x += width + 1;
    width -= 2;
  }
  return flags;
}

int Width(int piece) { return ImageWidth(piece); }
int Height(int piece) { return ImageHeight(piece); }

// Draws the pieces of a frame whose outer edge is given.
class FramePainter {
 public:
  FramePainter(const CounterFrame& frame, const Rect& outer, Color color)
      : frame_(frame), outer_(outer), color_(color) {}

  // The repeat loops step by these two sizes, and a step of 0 would never end. Callers must ask
  // before they draw.
  bool HasArt() const { return Width(frame_.top) > 0 && Height(frame_.left) > 0; }

  void DrawUpperLeft() const {
    DrawImage(frame_.topLeft, outer_.left, outer_.top, &clip_, color_);
    RepeatAcross(frame_.top, outer_.top);
    RepeatDown(frame_.left, outer_.left);
  }

  // The lower right corner takes its x from the width of the upper right one and its y from the
  // height of the lower left one, so the corners must match in size.
  void DrawLowerRight() const {
    const int right = outer_.right - Width(frame_.topRight);
    const int bottom = outer_.bottom - Height(frame_.bottomLeft);
    DrawImage(frame_.bottomLeft, outer_.left, bottom, &clip_, color_);
    DrawImage(frame_.topRight, right, outer_.top, &clip_, color_);
    DrawImage(frame_.bottomRight, right, bottom, &clip_, color_);
    RepeatAcross(frame_.bottom, outer_.bottom - Height(frame_.bottom));
    RepeatDown(frame_.right, outer_.right - Width(frame_.right));
  }

 private:
  // Leaves out the corners' width at both ends, so that a translucent edge does not show twice
  // where it would cross a corner.
  Rect EdgeClip() const { return outer_.Grown(-Width(frame_.topLeft), 0).Intersection(clip_); }

  void RepeatAcross(int piece, int y) const {
    const Rect edges = EdgeClip();
    for (int x = edges.left; x < edges.right; x += Width(frame_.top)) DrawImage(piece, x, y, &edges, color_);
  }

  void RepeatDown(int piece, int x) const {
    const int corner = Height(frame_.topLeft);
    const Rect edges =
        Rect{outer_.left, outer_.top + corner, outer_.right, outer_.bottom - corner + 1}.Intersection(clip_);
    for (int y = edges.top; y < edges.bottom; y += Height(frame_.left)) DrawImage(piece, x, y, &edges, color_);
  }

  const CounterFrame& frame_;
  Rect outer_;
  Color color_;
  Rect clip_ = MapClipRect();
};

}  // namespace

const CounterFrame& CounterFrameOf(CounterFrameKind kind) { return gFrames[kind]; }

void BuildButtonArtSets() {
  // `CounterFrameOf` indexes by kind, so this order must be that of `CounterFrameKind`.
  gFrames = {LoadFrame(u"-green", 19600), LoadFrame(u"-red", 19610), LoadFrame(u"-white", 19620),
             LoadFrame(u"-highlight", 19630), LoadFrame(u"sShadow", 19640)};
  gRedFlags = LoadFlags(u"red", 19700);
  gWhiteFlags = LoadFlags(u"white", 19720);
}

// The frame reaches 2 pixels out to the left and top but 1 to the right and bottom: a counter from
// 100 to 150 gets edges at 98 and 151.
void DrawFrame(const CounterFrame& frame, const Rect& rect, bool translucent) {
  const FramePainter painter(frame, {rect.left - 2, rect.top - 2, rect.right + 1, rect.bottom + 1},
                             translucent ? kTranslucent : kWhite);
  if (!painter.HasArt()) return;
  painter.DrawUpperLeft();
  painter.DrawLowerRight();
}

void DrawFrameShadow(const CounterFrame& frame, const Rect& rect, int offset) {
  const Rect shifted = Rect{rect.left, rect.top + 1, rect.right + 3, rect.bottom + 4}.Moved(offset, offset);
  const FramePainter painter(frame, shifted, frame.shadow);
  if (painter.HasArt()) painter.DrawLowerRight();
}

void DrawFlagStrip(CounterFrameKind kind, const Rect& rect) {
  if (kind != CounterFrameKind::Red && kind != CounterFrameKind::White) return;
  const Flags& flags = kind == CounterFrameKind::Red ? gRedFlags : gWhiteFlags;
  const FlagStrip& strip = flags[rect.Height() >= kTallCounter ? kFlag8 : kFlag6];
  // Also keeps the loop below from stepping by 0.
  if (Height(strip.middle) < 1) return;

  const Rect clip = rect.Intersection(MapClipRect());
  // The middle fills what the two ends leave. With ends of 4, a flag 41 high has 33 rows for
  // pieces of 2, so the 17th is cut in half by `middleClip` and does not run into the bottom
  // piece.
  const Rect middle{rect.left, rect.top + Height(strip.top), rect.right, rect.bottom - Height(strip.bottom)};
  const Rect middleClip = middle.Intersection(clip);
  DrawImage(strip.top, rect.left, rect.top, &clip);
  for (int y = middle.top; y < middle.bottom; y += Height(strip.middle))
    DrawImage(strip.middle, rect.left, y, &middleClip);
  DrawImage(strip.bottom, rect.left, middle.bottom, &clip);
}

}  // namespace qv
