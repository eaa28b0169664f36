#pragma once

#include <string_view>

#include "engine/gfx/geometry.h"
#include "engine/gui/scoped_font.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/zoom.h"

namespace qv {

constexpr Point Shifted(Point point, int dx, int dy) { return {point.x + dx, point.y + dy}; }
constexpr Point Shifted(Point point, int both) { return Shifted(point, both, both); }

// A symbol lets the counter under it show through.
inline constexpr Color kOverCounterColor = 0x88FFFFFF;

// What a layer draws with: the map window as it stands for the length of one draw. All points are on the screen, and
// all drawing stays inside the window. The current font comes back when it ends.
class MapPainter {
 public:
  const int level = ZoomLevel();
  const int cell = HexPixels();
  const CounterSize size = MapCounterSize();
  const Point origin = MapOrigin();
  const Rect clip = MapClipRect();
  const HexRect view = GetVisibleHexRect();

  Point Corner(Hex hex) const { return OnScreen(HexCorner(hex)); }
  Point Marker(Hex hex) const { return OnScreen(HexMarkerPos(hex)); }
  Point Counter(Hex hex) const { return OnScreen(HexCounterPos(hex)); }
  Point Centre(Hex hex) const { return Shifted(Marker(hex), cell / 2); }
  // Whether the hex's corner lies in the window.
  bool Shows(Hex hex) const { return clip.Contains(Corner(hex)); }

  // From the south-east, so that what reaches right of and below a hex lies over its neighbours.
  template <class Draw>
  void ForEachHex(Draw draw) const {
    for (int y = view.y1; y >= view.y0; --y) {
      for (int x = view.x1; x >= view.x0; --x) draw(Hex{x, y});
    }
  }

  // A slot or a negated id; 0 draws nothing.
  void Image(int image, Point at, Color color = kWhite) const;
  void ScaledImage(int image, Point at, float scale, Color color = kWhite) const;
  void Text(int font, Color color, Point at, std::u16string_view text) const;
  void CentredText(int font, Color color, Point centre, std::u16string_view text) const;
  void CentredNumber(int font, Color color, Point centre, int number) const;
  void Line(Point from, Point to, Color color, int width = 2) const;
  void Ring(Point centre, int radius, Color color) const;
  void Dot(Point centre, int radius, Color color) const;
  // Shades the hex, leaving its outline free or, `full`, not. kTransparent draws nothing.
  void Tint(Hex hex, Color color, bool full = false) const;

  // In the order of their art.
  enum class BarColour { Red, Yellow, Blue, Green };
  static constexpr int kBarWidth = 6;
  // A column of up to ten segments that grows upwards from its base.
  void Bar(BarColour colour, Point base, int segments) const;

 private:
  Point OnScreen(Point inWindow) const { return Shifted(inWindow, origin.x, origin.y); }

  ScopedFont font_;
};

}  // namespace qv
