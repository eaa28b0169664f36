// Air bases, interdiction and flak.
#include <algorithm>
#include <unordered_map>

#include "engine/text/draw_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_base.h"
#include "game/air/air_group_queries.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/unit/air_defence.h"
#include "game/state/selection.h"
#include "game/theatre/box_queries.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"
#include "ui/screens/bar/air_base_status.h"

namespace qv {
namespace {

// Fighters, bombers and the others.
using AircraftCounts = Array<int, 3>;

// The same test switches the bars of enemy bases in DrawAirBase and the whole of
// DrawAirBasePlates, so the two kinds of estimate come and go together.
bool ShowsRecon() { return gAirInfoLayer == AirInfoLayer::ReconByHex && !gAirReconByCity; }

// Takes the first three recon values in the order of AircraftCounts. DrawAircraftBars picks its
// colours by index, so that order has to match the one CountBasedAircraft fills in.
AircraftCounts EstimatedAircraft(UnitId base) {
  const auto& seen = gUnits[base].airBaseValues;
  return {seen[0], seen[1], seen[2]};
}

// Of every base that holds a group, in one pass.
std::unordered_map<UnitId, AircraftCounts> CountBasedAircraft() {
  // An entry appears with the first group counted at a base, so a base without such groups has
  // none. DrawAirBaseSymbols turns that into a null pointer.
  std::unordered_map<UnitId, AircraftCounts> counts;
  for (const AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // Groups without a base and those with a delay still running are not counted as present.
    if (group.base < 1 || group.delay > 0) continue;
    const int role = AirUnitRole(id);
    const int kind = IsRoleOfClass(role, AirRoleClass::Fighter) ? 0 : IsRoleOfClass(role, AirRoleClass::Bomber) ? 1 : 2;
    // Damaged and reserve aircraft take up room as well: 20 ready, 5 in reserve and 3 damaged add
    // 28.
    counts[group.base][kind] += group.ready + group.reserve + group.damaged;
  }
  return counts;
}

// Fighters, bombers and the others side by side, growing upwards from below the hex's position.
void DrawAircraftBars(const MapPainter& map, Hex hex, const AircraftCounts& aircraft) {
  using enum MapPainter::BarColour;
  constexpr int kAircraftPerSegment = 12;
  constexpr MapPainter::BarColour kColours[] = {Blue, Red, Yellow};
  for (int kind = 0; kind < aircraft.size(); ++kind) {
    const Point base = Shifted(map.Marker(hex), kind * MapPainter::kBarWidth, 6 * map.level);
    // The added 1 keeps small numbers visible: 1 to 11 aircraft give one segment, 12 give two.
    // Without the test a kind with no aircraft would get a segment too. A missing kind leaves its
    // place blank, because the position goes by the index.
    if (aircraft[kind] > 0) map.Bar(kColours[kind], base, aircraft[kind] / kAircraftPerSegment + 1);
  }
}

// While a directive is edited, the side's idle fields would only be in the way.
bool IsLeftOutOfPlanning(UnitId base) {
  // All the conditions must hold, so enemy bases are never left out, and the staging base of the
  // selected directive stays on the map even when it is empty.
  return gGame.mapMode == MapMode::AirPlanning && gEditedAirDirectiveType > 0 && gUnits[base].player == gGame.side &&
         base != gAirTask.get(gSelectedAirDirective).stagingBase && IsAirBaseEmpty(base, /*byTransfer=*/true);
}

// For an own base the bars show the real counts, for an enemy one only the recon estimate. `based`
// is null when no group was counted there; then neither the own bars nor the overload mark are
// drawn.
void DrawAirBase(const MapPainter& map, CityId id, const AircraftCounts* based) {
  const city_s& city = gCities[id];
  const bool own = gUnits[city.abUnit].player == gGame.side;
  if (own && based) DrawAircraftBars(map, city.hex(), *based);
  if (!own && ShowsRecon()) DrawAircraftBars(map, city.hex(), EstimatedAircraft(city.abUnit));

  const Point at = Shifted(map.Marker(city.hex()), 3 * map.level, 0);
  const Color color = HexHasVisibleUnit(city.hex()) ? kOverCounterColor : kWhite;
  map.Image(AirBaseSymbol(id, map.size, AirBaseStatusCode(id, gShowLogisticsInfo)), at, color);
  // CountBasedAircraft covers both sides, so `based` can be set for an enemy base too, and the fog
  // test is what keeps its overload from the player. Usage of exactly 100 percent is not marked
  // yet. The mark goes over the ordinary symbol at the same point.
  if (based && !FogOfWarHides(LocationOfCity(id)) && AirBaseUsagePercent(city.abUnit) > 100) {
    map.Image(AirBaseSymbol(id, map.size, kAirBaseOverloadedLook), at, color);
  }
}

// Draws up to two things that are independent of each other: the symbol with the number of groups,
// and below it the estimated number of aircraft. The first can appear without the second when the
// plate would lie above the clip area.
void DrawAirBasePlate(const MapPainter& map, Hex hex, UnitId base) {
  const int level = map.level;
  const Point marker = map.Marker(hex);
  const int groups = CountAirGroupsAtBase(base, kCountEachGroupOnce);
  if (groups > 0 && MapZoom() >= kZoomFar) {
    map.ScaledImage(gHexSymbols.airGroups[map.size][gGame.side == kSideSoviet], Shifted(marker, 2 * level, -3 * level),
                    0.8f);
    if (MapZoom() >= kZoomMedium) map.CentredNumber(FONT_NARROW, kWhite, Shifted(marker, 6 * level - 1, level), groups);
  }

  const AircraftCounts seen = EstimatedAircraft(base);
  const int aircraft = seen[0] + seen[1] + seen[2];
  // Multiplying before dividing keeps the tenths: a level of 5 gives 82 * 5 / 10 = 41, where 82 /
  // 10 * 5 would give 40.
  const Point centre = Shifted(marker, 6 * level, 82 * level / 10);
  // A base with groups but no estimated aircraft still gets a plate, which then reads 0.
  if ((aircraft < 1 && groups < 1) || centre.y < map.clip.top) return;
  const int font = MapZoom() >= kZoomMedium ? FONT_MEDIUM : FONT_HEADER;
  const std::u16string text = Format(u"%d", aircraft);
  const Size size = TextExtent(text, SelectFont(font));
  // One thick line serves as the background of the plate. It is a pixel wider than the text on
  // either side and has to be drawn before it.
  map.Line(Shifted(centre, -size.width / 2 - 1, 0), Shifted(centre, size.width / 2 + 1, 0), 0xCCFFFFFF,
           size.height - 4);
  map.CentredText(font, 0xFF425335, centre, text);
}

int InterdictionSymbol(const MapPainter& map, Hex hex, Side side) {
  // The Soviet cells of the sheet; the Axis ones follow them.
  enum Look { kPlain = 0, kAtSea = 3, kLasting = 7, kSlight = 10 };
  const int value = gHexes[hex].interdiction[side];
  // The order of the tests decides: a value below one level looks slight even at sea, and the
  // lasting look is for land only. Lasting means that the marker part exceeds half of the value,
  // rounded down: with a value of 9 a marker of 5 passes (4 < 5) and a marker of 4 does not.
  const Look look = value < kInterdictionPerLevel                      ? kSlight
                    : HexIsWater(hex)                                  ? kAtSea
                    : value / 2 < gHexes[hex].markerInterdiction[side] ? kLasting
                                                                       : kPlain;
  // The farthest zoom has no art of its own.
  return gHexSymbols.interdiction[std::min(map.size, kCounter18)][look + (side == kSideAxis)];
}

void DrawHexInterdiction(const MapPainter& map, Hex hex) {
  // The array starts at index 4, the lowest level it serves, so map.level is used without
  // subtracting anything.
  constexpr Array<Point, 3, 4> kNumberSpreadByLevel = {{{7, 6}, {8, 7}, {10, 9}}};
  const bool numbered = MapZoom() >= kZoomMedium;
  // Whole levels only. A side with some interdiction but less than one level gets a symbol and no
  // number.
  const auto levelOf = [hex](Side side) { return gHexes[hex].interdiction[side] / kInterdictionPerLevel; };
  // At sea, levels of 3 against 2 leave both sides faint, while 4 against 2 shows the first in
  // full white and the second faint. On land nothing is faint.
  const auto colorOf = [&](Side side) {
    // At sea only a lead of two levels counts.
    const bool faint = HexIsWater(hex) && levelOf(side) - levelOf(OtherSide(side)) < 2;
    return !faint ? kWhite : numbered ? 0xAAFFFFFF : 0x66FFFFFF;
  };
  for (const Side side : kPlayingSides) {
    if (gHexes[hex].interdiction[side] > 0)
      map.Image(InterdictionSymbol(map, hex, side), map.Marker(hex), colorOf(side));
  }
  // The numbers wait for a second pass, since otherwise the symbol of the later side could cover
  // the number of the earlier one.
  for (const Side side : kPlayingSides) {
    if (!numbered || levelOf(side) < 1) continue;
    const Point spread = kNumberSpreadByLevel[map.level];
    // The two numbers lie on opposite sides of a common centre, the Axis one to the lower left. At
    // level 4 the centre is (20, 20) and the spread (7, 6), which puts the Axis number at (13, 26)
    // and the Soviet one at (27, 14).
    const int sign = side == kSideAxis ? -1 : 1;
    const Point centre = Shifted(map.Marker(hex), 5 * map.level + sign * spread.x, 5 * map.level - sign * spread.y);
    map.CentredNumber(FONT_NARROW, colorOf(side), centre, levelOf(side));
  }
}

// Whether the side has any flak there.
bool DrawHexFlak(const MapPainter& map, Hex hex, Side side) {
  const bool withUnits = gFlakDisplay == FlakDisplay::InUnits;
  const int low = HexAirDefenceValue(hex, side, /*light=*/true, withUnits);
  const int high = HexAirDefenceValue(hex, side, /*light=*/false, withUnits);
  // Nothing has been drawn at this point, so the caller is free to try the other side on the same
  // hex.
  if (low < 1 && high < 1) return false;
  // One character at most, to fit the symbol: 0 gives a dash, 500 gives 0, 4700 gives 4, and
  // everything from 9000 up gives 9.
  const auto thousands = [](int value) { return value < 1 ? u"-" : Format(u"%d", std::min(value / 1000, 9)); };
  const Point corner = map.Corner(hex);
  const int below = 76 * map.level / 10;
  map.Image(gHexSymbols.flak[map.size][side == kSideSoviet], corner);
  map.CentredText(FONT_NARROW, kWhite, Shifted(corner, 6 * map.level, below), thousands(low));
  map.CentredText(FONT_NARROW, kWhite, Shifted(corner, 85 * map.level / 10, below), thousands(high));
  return true;
}

}  // namespace

void DrawAirBaseSymbols() {
  if (MapZoom() < kZoomFar) return;
  const MapPainter map;
  // Counted once before the walk over the hexes, so that the groups are not searched again for
  // every base.
  const auto aircraft = CountBasedAircraft();
  map.ForEachHex([&](Hex hex) {
    const CityId city = HexCityId(hex);
    const UnitId id = gCities[city].abUnit;
    const unit_s& base = gUnits.get(id);
    // The link between city and base must hold in both directions: the unit the city names has to
    // be an air base that names this city. Units whose delay has reached kDelayFirstEliminated are
    // passed over.
    if (city < 1 || base.hq != kHqAirBase || base.atCity != city || base.delay >= kDelayFirstEliminated) return;
    if (IsHexInTheaterBoxArea(hex) || IsLeftOutOfPlanning(id)) return;
    const auto based = aircraft.find(id);
    // The pointer reaches into `aircraft`, which is not changed during the walk and so keeps it
    // valid.
    DrawAirBase(map, city, based == aircraft.end() ? nullptr : &based->second);
  });
}

void DrawAirBasePlates() {
  if (!ShowsRecon()) return;
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    const city_s& city = gCities[HexCityId(hex)];
    // The unit id is checked against UnitIds first, because DrawAirBasePlate indexes gUnits with
    // it directly.
    if (city.player == OtherSide(gGame.side) && UnitIds().contains(city.abUnit) && IsHexOnMap(hex)) {
      DrawAirBasePlate(map, hex, city.abUnit);
    }
  });
}

void DrawInterdictionLayer() {
  const MapPainter map;
  map.ForEachHex([&](Hex hex) { DrawHexInterdiction(map, hex); });
}

void DrawFlakLayer() {
  if (MapZoom() < kZoomMedium) return;
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    // Only hexes with a city or a unit are asked for their air defence values.
    if ((HexCityId(hex) < 1 && HexFirstUnit(hex) < 1) || !map.Shows(hex)) return;
    // Both sides would draw at the same corner, so a hex shows one of them: the Soviet flak
    // appears only where the Axis has none.
    if (!DrawHexFlak(map, hex, kSideAxis)) DrawHexFlak(map, hex, kSideSoviet);
  });
}

}  // namespace qv
