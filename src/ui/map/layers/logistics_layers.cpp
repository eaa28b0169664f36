// The depots and the state of the railways.
#include <algorithm>

#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/turn/freight/depot_network.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

constexpr int kBestGrade = 4;
constexpr Array<Color, kBestGrade + 1> kGradeColors = {{0xFFEF3F10, 0xFFD68C30, 0xFFEFD210, 0xFF35B338, 0xFF17F406}};

enum RailLook { kInNetwork, kBeyondNetwork, kDamaged, kDestroyed };

// The far zooms have room only for a dot in the grade's colour.
void DrawDepotMark(const MapPainter& map, Point corner, int digit, int grade) {
  constexpr Array<Point, 7> kPlaceByLevel = {{{}, {10, 0}, {20, 6}, {}, {28, 20}, {32, 24}, {35, 24}}};
  const Point centre = Shifted(corner, kPlaceByLevel[map.level].x, kPlaceByLevel[map.level].y);
  // The clamp keeps a grade outside 0 to 4 inside the colour table, while the digit is still drawn
  // as it is.
  const Color color = kGradeColors[std::clamp(grade, 0, kBestGrade)];
  if (MapZoom() >= kZoomMedium) return map.CentredNumber(FONT_NARROW, color, centre, digit);
  map.CentredText(MapZoom() == kZoomFar ? FONT_LARGE : FONT_MEDIUM, color, centre, u".");
}

// Less than 100 tons shows no segment. From there on there is one, and one more for each full
// 20,000 tons: 45,000 tons make 3.
int StockSegments(int loads) {
  const int tons = loads / kLoadsPerTon;
  return tons < 100 ? 0 : tons / 20'000 + 1;
}

// What came in, what is stored, what went out, and what could be handled.
void DrawStockBars(const MapPainter& map, Point corner, CityId id) {
  using enum MapPainter::BarColour;
  const auto& ledger = gCitySupply[id].ledger;
  const std::pair<MapPainter::BarColour, int> bars[] = {{Green, ledger[kLedgerReceived]},
                                                        {Blue, gCities[id].freight},
                                                        {Red, ledger[kLedgerUsed] + ledger[kLedgerToUnits]},
                                                        {Yellow, LocationTransportCapacity(id, /*afterDamage=*/true)}};
  Point base = Shifted(corner, 5 * map.level + 32, 4 * map.level + 14);
  for (const auto& [colour, loads] : bars) {
    map.Bar(colour, base, StockSegments(loads));
    base.x += MapPainter::kBarWidth;
  }
}

void DrawDepot(const MapPainter& map, Hex hex, CityId id) {
  city_s& city = gCities[id];
  const int rating = LocationStockRating(hex);
  // In a hex that the side does not control, a depot under fog is left out altogether unless its
  // stock rating is at least 1.
  if (HexController(hex) != gGame.side && FogOfWarHides(LocationOfCity(id)) && rating < 1) return;
  const Point corner = map.Corner(hex);
  // Each depot type has two pictures, the second for a Soviet city, so type 3 in Soviet hands uses
  // index 5. Types count from 1: the caller must have ruled out kDepotNone, which would give a
  // negative index.
  map.Image(gHexSymbols.depots[map.size].get(2 * (city.depot - 1) + (city.player == kSideSoviet)), corner);
  // Another side's depot shows its stock rating in place of a priority. The grade falls by one for
  // every two points, so a rating of 6 gives grade 1 and the fullest depots are the reddest.
  if (city.player != gGame.side) return DrawDepotMark(map, corner, rating, kBestGrade - rating / 2);

  // Drawing changes the game's data here: outside the editor the priority of the side's own
  // national source is set to 0, before the mark below reads it.
  if (city.depot == kDepotNationalSource && !gEditorActive) city.priority = 0;
  DrawDepotMark(map, corner, city.priority, city.priority);
  if (MapZoom() >= kZoomFar) DrawStockBars(map, corner, id);
}

}  // namespace

// The test for kDepotNone is what makes the picture index in DrawDepot valid, so it has to stay
// ahead of that call.
void DrawLogisticsLayer() {
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    const CityId city = HexCityId(hex);
    if (city > 0 && gCities[city].depot != kDepotNone && map.Shows(hex) && !IsHexInTheaterBoxArea(hex)) {
      DrawDepot(map, hex, city);
    }
  });
}

void DrawRailDamageLayer() {
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    const hexData_s& data = gHexes[hex];
    // Only hexes where the current side has a rail value are marked; the railways of the other
    // side alone do not show.
    if (data.rail.get(gGame.side) == 0 || !map.Shows(hex)) return;
    const int damage = data.railDamage;
    // Damage comes before the network: from 100 on the line is destroyed, from 1 to 99 damaged,
    // and only an undamaged hex is asked whether it is connected.
    const RailLook look = damage >= 100          ? kDestroyed
                          : damage > 0           ? kDamaged
                          : IsOnRailNetwork(hex) ? kInNetwork
                                                 : kBeyondNetwork;
    const Point at = map.Marker(hex);
    map.Image(gHexSymbols.railStatus[map.size][look], MapZoom() >= kZoomMedium ? Shifted(at, 2, 5) : at);
    // The number is written only for partial damage and at the near zooms. A destroyed line has
    // its own picture and needs none.
    if (look == kDamaged && MapZoom() >= kZoomNear) {
      map.CentredNumber(FONT_NARROW, kBlack, Shifted(at, 6 * map.level - 2, 6 * map.level), damage);
    }
  });
}

}  // namespace qv
