#pragma once

#include <cstdint>

#include "engine/gfx/geometry.h"
#include "game/data/ids.h"

// The frames around popups and the parts of screens, in a side's colours. Side 0 is the side to move. A frame lies
// 10 pixels outside the rectangle it is given, and none is drawn for a rectangle under 20 pixels wide.
namespace qv {

enum class FrameGrowth : bool { Outward, None };

inline constexpr int kPopupFrameGrowth = 10;  // how far an outward frame lies outside its rectangle

void LoadPopupFrameArt();

void DrawPopupFrame(const Rect& rect, Side side = 0, FrameGrowth growth = FrameGrowth::Outward);
// Around the rectangle grown by the margins and cut to the screen.
void DrawPopupFrameMargin(const Rect& rect, int dx, int dy, Side side = 0);
// Only the border.
void DrawPopupBackground(const Rect& rect, const Rect* clip = nullptr, FrameGrowth growth = FrameGrowth::Outward);

enum class FrameShade : std::uint8_t { Dark = 0, Normal = 1, Light = 2 };

// What fills a styled frame: one of three tinted tiles, or a screen's picture. A picture's Soviet version has the next
// number.
enum FrameStyle : int {
  kFrameTile0 = 0,
  kFrameTile1 = 1,
  kFrameTile2 = 2,
  kFrameLosses = 3,
  kFrameProduction = 5,
  kFrameOrderOfBattle = 7,
  kFrameEventLog = 9,
  kFrameWeather = 11,
  kFrameVictory = 13,
  kFrameHotKeys = 15,
  kFrameMetrics = 17,
  kFrameTheaterBoxes = 19,
  kFrameAirDirectives = 21,
  kFrameAirDoctrine = 23,
  kFrameElementMap = 25,
  kFrameProductionCharts = 27,
};

// The side's version of a screen's picture.
int FramePicture(FrameStyle picture, Side side = 0);

void DrawPopupFrameStyled(const Rect& rect, Side side, FrameShade shade, int style = kFrameTile0,
                          FrameGrowth growth = FrameGrowth::Outward);
// The same for the map's detail displays, moved right by their offset.
void DrawPopupFrameOffset(const Rect& rect, Side side, FrameShade shade, int style = kFrameTile0,
                          FrameGrowth growth = FrameGrowth::Outward);

// A shaded bar in the colour.
void DrawBarBox(const Rect& rect, Color color);

}  // namespace qv
