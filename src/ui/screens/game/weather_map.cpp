/*
 * Paints the whole map in miniature into a stored image, then draws that image with the pressure
 * systems and the scenario's limits on top. Painting multiplies each hex's terrain colour by the
 * tint of the chosen overlay; drawing only copies the result, so the image must be prepared first
 * and with the same choice of present or estimated weather. A forecast runs the game's own weather
 * step one turn ahead and then puts the map's weather and the date back.
 */
#include "ui/screens/game/weather_map.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/scoped_font.h"
#include "engine/scoped_value.h"
#include "engine/text/draw_text.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/weather.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/turn_machine.h"
#include "game/turn/weather/front_painting.h"
#include "game/turn/weather/weather.h"
#include "platform/texture.h"
#include "ui/editor/map_edit_state.h"
#include "ui/image_ids.h"
#include "ui/widgets/outline.h"

namespace qv {
namespace {

constexpr Point kMapOffset{30, 70};
constexpr int kHexWidth = 2;
constexpr Color kUnknownColor = 0x88ffffff;
constexpr Color kLandColor = 0xffe6e6d2;
constexpr Color kDesertColor = 0xfff0d9a0;
constexpr Color kWaterColor = 0xff5a86b8;

// Indexed from 1, because climate zones count from 1 to 8.
constexpr Array<Color, 8, 1> kClimateColors{
    {0x8885d7bb, 0x8863764f, 0x8871a735, 0x887ef230, 0x88618d62, 0x8894a980, 0x88997c46, 0x88cf915e}};
constexpr Array<Color, kWeatherCount> kAirColors{
    {0x88baa179, 0x883787e8, 0x8808378f, 0x8880d6d3, 0x88d4f1ff, 0x8834454d}};
constexpr Array<Color, kGroundConditionCount> kGroundColors{
    {0x888fb97a, 0x88b9a37a, 0x8887755d, 0x88bcb9ff, 0x88a2e6fd, 0x88e6f6ff}};
constexpr Array<Color, 3> kRoadColors{{0x88f17c0a, 0x88f1de0a, 0x88dbe9bf}};

// Within the miniature.
constexpr Point PlaceOf(int x, int y) { return {kHexWidth * x, y * 18 / 10}; }

// Picks whose saved forecast is used; a side other than the Soviet counts as the Axis.
Side Forecaster() { return gGame.side == kSideSoviet ? kSideSoviet : kSideAxis; }

// Leaves the forecast in `gWeather.lastWeather`, and the map's weather as it was.
void PrepareForecast() {
  std::vector<std::uint8_t> present;
  present.reserve(gHexes.size());
  for (const hexData_s& hex : gHexes) present.push_back(hex.weather);
  // The weather step works on the live game, so the date is moved on before it runs. These guards
  // put turn and date back when the function ends.
  const ScopedValue turn(gGame.turn), day(gGame.day), month(gGame.month), year(gGame.year);
  AdvanceGameDate();
  SetWeather(WeatherUpdate::Redraw);
  // The weather was saved in the order of `gHexes` and returns in the same order, one value for
  // each hex.
  auto saved = present.begin();
  for (hexData_s& hex : gHexes) hex.weather = *saved++;
}

Color TerrainColor(int terrain) {
  if (terrain == kTerrainWater || terrain == kTerrainFerry) return kWaterColor;
  return terrain == kTerrainSand || terrain == kTerrainDesert ? kDesertColor : kLandColor;
}

Color TintOf(Hex position, WeatherOverlay overlay, bool estimated) {
  const hexData_s& hex = gHexes[position];
  const bool inPlay = IsHexOnMap(position);
  // Hexes in play become opaque; the others keep the palette's partial alpha and look faded.
  const auto tint = [=](int value) {
    const Color color = WeatherOverlayColor(overlay, value);
    return inPlay ? SetColourAlpha(color, 0xff) : color;
  };
  switch (overlay) {
    // Roads keep the alpha of their palette, in play or not.
    case WeatherOverlay::Road: return WeatherOverlayColor(overlay, hex.roadSystem);
    case WeatherOverlay::Ground: return tint(HexGroundCondition(position));
    // Only the air weather has an estimated form here; the ground condition is read from the map
    // as it stands in both views.
    case WeatherOverlay::Air: return tint(estimated ? gWeather.lastWeather[position] : hex.weather);
    case WeatherOverlay::Climate:
      if (hex.climate != kClimateNone) return tint(hex.climate);
      break;
    case WeatherOverlay::None: break;
  }
  // White leaves the terrain colour as it is when multiplied, so only the alpha tells hexes in
  // play from the rest.
  return SetColourAlpha(kWhite, inPlay ? 0xff : 0xbb);
}

Color Tinted(Color base, Color tint) {
  // Each channel is scaled by the tint and rounded down: land's red of 230 under a tint of 133
  // gives 230 * 133 / 255, or 119. The alpha is the tint's alone.
  return Argb(AlphaOf(tint), RedOf(base) * RedOf(tint) / 255, GreenOf(base) * GreenOf(tint) / 255,
              BlueOf(base) * BlueOf(tint) / 255);
}

Color FrontColor(int airMass, int slot) {
  const bool early = slot <= 5;
  switch (airMass) {
    case kAirMassPolarMaritime: return early ? 0xdd3843d3 : 0xdd3863d3;
    case kAirMassTropicalMaritime: return 0xdd38bfd3;
    case kAirMassArcticMaritime: return 0xdd5823e0;
    case kAirMassPolarContinental: return early ? 0xddde23e0 : 0xddfe23e0;
    case kAirMassTropicalContinental: return 0xdde06623;
    default: return 0xddff2222;
  }
}

// The miniature as it lies on the screen.
struct Miniature {
  Rect area;

  Point At(int x, int y) const { return {area.left + PlaceOf(x, y).x, area.top + PlaceOf(x, y).y}; }
  void Outline(int x1, int y1, int x2, int y2, Color color) const {
    // Clipping to the miniature keeps a zone that reaches past the map from being drawn over the
    // rest of the screen.
    DrawRectOutline(Rect{At(x1, y1).x, At(x1, y1).y, At(x2, y2).x, At(x2, y2).y}.Intersection(area), color);
  }
};

// A label stands on land, sea and the other fronts' colours alike, so it is ringed with white or, when it is light
// itself, with black.
void DrawLabel(Point origin, std::u16string_view label, const Rect& clip, Color color) {
  constexpr int kDarkLabel = 100;
  const Color ring = ColourLuminance(color) < kDarkLabel ? kWhite : kBlack;
  // The text is drawn eight times in the ring colour, one pixel off in each direction, and the
  // label itself must come last to lie on top.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx != 0 || dy != 0) DrawGuiText(origin.x + dx, origin.y + dy, label, &clip, ring);
    }
  }
  DrawGuiText(origin.x, origin.y, label, &clip, color);
}

void DrawFront(const Miniature& map, const weatherFront_s& front, int slot) {
  const Color color = FrontColor(front.airMass, slot);
  Point centre = map.At(front.x, front.y);
  // While weather zones are edited, inactive systems are drawn as well, with both of their areas
  // outlined and the circle moved to the middle of the origin area. Otherwise an inactive system
  // is skipped.
  if (IsMapEditing(MapEditMode::WeatherZone)) {
    for (const frontArea_s& area : {front.origin, front.target}) map.Outline(area.x1, area.y1, area.x2, area.y2, color);
    centre = map.At((front.origin.x1 + front.origin.x2) / 2, (front.origin.y1 + front.origin.y2) / 2);
  } else if (!IsFrontActive(front)) {
    return;
  }
  // A negative strength counts as 0. Rows lie 0.9 of a hex width apart here but 0.866 in a regular
  // hex grid, so a round system must be drawn slightly taller: strength 30 gives radii of 60 and
  // 62.
  const int radius = kHexWidth * std::max<int>(front.strength, 0);
  DrawEllipse(centre, radius, radius * 900 / 866, color, map.area);

  const bool high = front.airMass == kAirMassPolarContinental || front.airMass == kAirMassTropicalContinental;
  const std::u16string label =
      Format(u"%s (%s)-%d", high ? u"H" : u"L", gAirMassCodes[front.airMass], slot < 5 ? 1 : 2);
  const Size size{TextWidth(label), TextHeight()};
  DrawLabel(FrontLabelOrigin(centre, size, map.area), label, map.area, SetColourAlpha(color, 0xff));
}

}  // namespace

Point FrontLabelOrigin(Point centre, Size label, const Rect& map) {
  // Clear of the frame's inner half and of the label's own ring.
  constexpr int kMargin = 3;
  const auto within = [](int start, int length, int low, int high) {
    // The lower bound is applied last, so a label too long for the frame still shows its start.
    // Between 3 and 97, a label of length 20 starting at 90 moves to 77, and one starting at -5
    // moves to 3.
    return std::max(low, std::min(start, high - length));
  };
  return {within(centre.x - label.width / 2, label.width, map.left + kMargin, map.right - kMargin),
          within(centre.y - label.height / 2, label.height, map.top + kMargin, map.bottom - kMargin)};
}

Color WeatherOverlayColor(WeatherOverlay overlay, int value) {
  // A value outside the palette gets a neutral colour instead of an invalid index.
  const auto pick = [value](const auto& colors) { return colors.contains(value) ? colors[value] : kUnknownColor; };
  switch (overlay) {
    case WeatherOverlay::Climate: return pick(kClimateColors);
    case WeatherOverlay::Air: return pick(kAirColors);
    case WeatherOverlay::Ground: return pick(kGroundColors);
    case WeatherOverlay::Road: return kRoadColors.get(value);
    case WeatherOverlay::None: break;
  }
  return 0;
}

void PrepareWeatherMap(WeatherOverlay overlay, bool estimated) {
  if (estimated && !gWeather.savedFrontsValid[Forecaster()]) PrepareForecast();

  constexpr Point kExtent = PlaceOf(kMapColumns + 1, kMapRows);
  // The picture is painted anew under the same id, so the earlier one gives up its slot first.
  FreeImageSlot(ProbeImageSlotById(kWeatherMapImage));
  const imageSlot_s* image = FindImage(CreateBlankTexture(kExtent.x, kExtent.y, kWeatherMapImage));
  if (image == nullptr) return;
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      const Color color = Tinted(TerrainColor(gHexes(x, y).terrain), TintOf({x, y}, overlay, estimated));
      const Point corner = PlaceOf(x, y);
      for (int row = corner.y; row < PlaceOf(x, y + 1).y; ++row) {
        // Odd rows are shifted by one pixel, half a hex, which is why the texture is one column
        // wider than the map.
        std::ranges::fill_n(image->texture->MutableRow(row) + corner.x + y % 2, kHexWidth, color);
      }
    }
  }
}

void DrawWeatherMap(Point corner, bool estimated) {
  constexpr Point kExtent = PlaceOf(kMapColumns, kMapRows);
  const Miniature map{Rect::FromSize(corner.x + kMapOffset.x, corner.y + kMapOffset.y, kExtent.x, kExtent.y)};
  DrawImage(-kWeatherMapImage, map.area.left, map.area.top);

  const ScopedFont restoreFont;
  SelectFont(FONT_HEADER);
  // The systems must match the painted weather, so `estimated` has to be the value given when the
  // picture was prepared.
  const WeatherFronts& fronts = estimated ? gWeather.savedFronts[Forecaster()] : gWeather.fronts;
  for (int slot = 0; slot < kWeatherFrontSlots; ++slot) {
    if (fronts[slot].airMass != kAirMassNone) DrawFront(map, fronts[slot], slot);
  }
  const MapLimits& limits = gGame.mapLimits;
  map.Outline(limits.west, limits.north, limits.east, limits.south, 0xbb000000);
  DrawRectOutline(map.area, 0xdd555555, 3);
}

}  // namespace qv
