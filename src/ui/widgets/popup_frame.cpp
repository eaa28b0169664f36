/*
 * Draws a frame in two layers: a tinted tile or a picture as the filling, then a border of eight
 * pieces over it. Images are looked up by a fixed id and loaded on first use, so LoadPopupFrameArt
 * merely brings the loading of the pieces forward. The width limit is tested on the rectangle as
 * given, before it is grown. DrawPopupFrame picks its set of pieces by side, while the styled
 * frames use the keyed set for both sides.
 */
#include "ui/widgets/popup_frame.h"

#include <algorithm>
#include <iterator>

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr int kNarrowestFrame = 20;
constexpr Color kMissingTileColor = 0xFF0000A0;

// Each set of images takes consecutive ids.
constexpr int kKeyedFrameIds = 3000;
constexpr int kPlainFrameIds = 3020;
constexpr int kStyleIds = 3040;
constexpr int kBarImageId = 3905;

// A piece's number indexes kPieceFiles and is added to the first id of its set, so both lists must
// keep the same order.
enum Piece { kBackground, kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft, kPieceCount };

constexpr std::u16string_view kPieceFiles[kPieceCount] = {u"popup_bg.bmp", u"popup_tl.tga", u"popup_t.tga",
                                                          u"popup_tr.tga", u"popup_r.tga",  u"popup_br.tga",
                                                          u"popup_b.tga",  u"popup_bl.tga", u"popup_l.tga"};
constexpr std::u16string_view kTileFiles[] = {u"popup_BGpm.bmp", u"popup_BG2.bmp", u"popup_BG3.bmp"};
// In the order of FrameStyle, where each name takes two numbers; a new picture has to be added to
// both in the same place.
constexpr std::u16string_view kPictureNames[] = {
    u"LossScreen",    u"ProdScreen",   u"ObScreen",        u"LogEventScreen", u"WeatherScreen",
    u"VictoryScreen", u"HotkeyScreen", u"MetricsScreen",   u"TBScreen",       u"ADSumScreen",
    u"AirDocScreen",  u"GdElMap",      u"ProdChartsScreen"};

constexpr int kFirstPicture = std::size(kTileFiles);
// Three tiles and 13 names with two versions each make 29, so valid styles run from 0 to 28.
constexpr int kStyleCount = kFirstPicture + 2 * std::size(kPictureNames);

int GuiImage(int id, std::u16string_view file, Color colorKey) {
  const int slot = ImageSlotById(id);
  // The file is loaded under the id that was looked up, so the next call finds its slot.
  return slot > 0 ? slot : LoadImageFile(Format(u"//gui//%s", file), id, colorKey);
}

int PieceImage(int piece, bool keyed) {
  // The same file is kept under two ids, once with the magenta colour key and once without.
  return GuiImage((keyed ? kKeyedFrameIds : kPlainFrameIds) + piece, kPieceFiles[piece],
                  keyed ? kMagentaKey : kNoColorKey);
}

// The pictures are large, so only the last one used stays loaded.
int PictureImage(int style) {
  for (int other = kFirstPicture; other < kStyleCount; ++other) {
    // Displays that take turns with two pictures therefore load one from its file at each change.
    if (other != style) FreeImageSlot(ProbeImageSlotById(kStyleIds + other));
  }
  const int picture = style - kFirstPicture;
  // Style 8 is picture 5: 5 / 2 selects the third name and the odd number adds "-1", giving
  // ObScreen-1.bmp.
  return GuiImage(kStyleIds + style, Format(u"%s%s.bmp", kPictureNames[picture / 2], picture % 2 == 1 ? u"-1" : u""),
                  kMagentaKey);
}

bool IsSoviet(Side side) { return (side == kSideNone ? gGame.side : side) == kSideSoviet; }

Color Tint(Side side, FrameShade shade) {
  const bool soviet = IsSoviet(side);
  if (shade == FrameShade::Normal) return GuiSideColor(soviet ? kSovietBackColor : kAxisBackColor);
  if (shade == FrameShade::Light) return GuiSideColor(soviet ? kSovietBackLightColor : kAxisBackLightColor);
  return GuiSideColor(soviet ? kSovietBackDarkColor : kAxisBackDarkColor);
}

Rect Outer(const Rect& rect, FrameGrowth growth) {
  return growth == FrameGrowth::Outward ? rect.Grown(kPopupFrameGrowth, kPopupFrameGrowth) : rect;
}

void Tile(int image, const Rect& area, const Rect& clip, Color tint = kWhite) {
  const int width = ImageWidth(image);
  const int height = ImageHeight(image);
  // An image without a size would keep the loops below from ever advancing.
  if (width < 1 || height < 1) return;
  const Rect visible = area.Intersection(clip);
  // Starts at the corner of the area, not of its visible part, so the pattern stays in place when
  // the clip changes.
  for (int y = area.top; y < visible.bottom; y += height) {
    for (int x = area.left; x < visible.right; x += width) DrawImage(image, x, y, &visible, tint);
  }
}

// Without its tile a frame still has to hide what lies behind it.
void FillWithTile(int image, const Rect& area, Color tint) {
  if (image > 0) {
    Tile(image, area, area, tint);
  } else {
    FillRect(area, kMissingTileColor);
  }
}

void Cover(int image, const Rect& area) {
  const auto width = static_cast<float>(ImageWidth(image));
  const auto height = static_cast<float>(ImageHeight(image));
  // The larger ratio leaves no gap, and what sticks out is clipped. An 800 by 600 picture over a
  // 400 by 400 area is scaled by two thirds to about 533 by 400, losing some 66 pixels on either
  // side.
  const float scale = std::max(static_cast<float>(area.Width()) / width, static_cast<float>(area.Height()) / height);
  DrawImageScaled(image, area.left + (area.Width() - static_cast<int>(width * scale)) / 2,
                  area.top + (area.Height() - static_cast<int>(height * scale)) / 2, &area, kWhite, scale, scale);
}

void DrawBorder(const Rect& frame, const Rect& clip, bool keyed) {
  // Where a piece lies along one axis.
  enum Anchor { kStart, kEnd, kAlong };
  struct Placement {
    Piece piece;
    Anchor x;
    Anchor y;
  };
  // The corners come last because the edges run the full length of the frame and would otherwise
  // cover them.
  constexpr Placement kPlacements[] = {
      {kTop, kAlong, kStart},     {kBottom, kAlong, kEnd},   {kLeft, kStart, kAlong},     {kRight, kEnd, kAlong},
      {kTopLeft, kStart, kStart}, {kTopRight, kEnd, kStart}, {kBottomLeft, kStart, kEnd}, {kBottomRight, kEnd, kEnd}};
  for (const auto [piece, x, y] : kPlacements) {
    const int image = PieceImage(piece, keyed);
    // Begins as the whole frame and is narrowed on each anchored axis; an axis marked kAlong keeps
    // its full length and is filled by repeating the piece. A top right corner 24 wide in a frame
    // that ends at 300 gets 276 to 300.
    Rect area = frame;
    if (x == kStart) area.right = area.left + ImageWidth(image);
    if (x == kEnd) area.left = area.right - ImageWidth(image);
    if (y == kStart) area.bottom = area.top + ImageHeight(image);
    if (y == kEnd) area.top = area.bottom - ImageHeight(image);
    Tile(image, area, frame.Intersection(clip));
  }
}

}  // namespace

void LoadPopupFrameArt() {
  for (int piece = 0; piece < kPieceCount; ++piece) {
    PieceImage(piece, true);
    PieceImage(piece, false);
  }
}

void DrawPopupFrame(const Rect& rect, Side side, FrameGrowth growth) {
  // A rectangle 19 wide gets no frame, although growth would make it 39.
  if (rect.Width() < kNarrowestFrame) return;
  const Rect frame = Outer(rect, growth);
  const bool keyed = IsSoviet(side);
  FillWithTile(PieceImage(kBackground, keyed), frame, Tint(side, FrameShade::Normal));
  DrawBorder(frame, frame, keyed);
}

void DrawPopupFrameMargin(const Rect& rect, int dx, int dy, Side side) {
  DrawPopupFrame(rect.Grown(dx, dy).Intersection(ScreenRect()), side);
}

void DrawPopupBackground(const Rect& rect, const Rect* clip, FrameGrowth growth) {
  if (rect.Width() < kNarrowestFrame) return;
  const Rect frame = Outer(rect, growth);
  DrawBorder(frame, clip != nullptr ? *clip : frame, true);
}

// kFrameOrderOfBattle, 7, becomes 8 for the Soviet side.
int FramePicture(FrameStyle picture, Side side) { return picture + (IsSoviet(side) ? 1 : 0); }

void DrawPopupFrameStyled(const Rect& rect, Side side, FrameShade shade, int style, FrameGrowth growth) {
  if (rect.Width() < kNarrowestFrame) return;
  const Rect frame = Outer(rect, growth);
  // A style outside the range, or a picture that can't be loaded, leaves 0 here and falls back to
  // the first tile below.
  const int picture = style >= kFirstPicture && style < kStyleCount ? PictureImage(style) : 0;
  if (picture > 0) {
    Cover(picture, frame);
  } else {
    const int tile = style >= 0 && style < kFirstPicture ? style : kFrameTile0;
    FillWithTile(GuiImage(kStyleIds + tile, kTileFiles[tile], kMagentaKey), frame, Tint(side, shade));
  }
  DrawBorder(frame, frame, true);
}

void DrawPopupFrameOffset(const Rect& rect, Side side, FrameShade shade, int style, FrameGrowth growth) {
  DrawPopupFrameStyled(rect.Moved(gDetailOffsetX, 0), side, shade, style, growth);
}

void DrawBarBox(const Rect& rect, Color color) {
  const int image = GuiImage(kBarImageId, u"barBox.bmp", kNoColorKey);
  if (image == 0 || rect.IsEmpty()) return;
  // Squeezes the whole image into a column one pixel wide, which the loop repeats for each column
  // of the bar. The shading therefore varies only from top to bottom, and a bar 200 wide takes 200
  // draws.
  const float scaleX = 1 / static_cast<float>(ImageWidth(image));
  const float scaleY = static_cast<float>(rect.Height()) / static_cast<float>(ImageHeight(image));
  for (int x = rect.left; x < rect.right; ++x) DrawImageScaled(image, x, rect.top, &rect, color, scaleX, scaleY);
}

}  // namespace qv
