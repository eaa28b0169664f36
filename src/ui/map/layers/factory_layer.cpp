// One symbol for each kind of factory in a city.
#include <algorithm>
#include <optional>

#include "game/air/directive.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/orders/force_totals.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/selection.h"
#include "game/turn/units/unit_queries.h"
#include "ui/info/factory_panel.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// The rows of HexSymbolArt::factories.
enum FactoryKind {
  kAfv,
  kAircraft,
  kPort,
  kRailyard,
  kManpower,
  kResources,
  kOil,
  kFuel,
  kHeavyIndustry,
  kVehicles,
  kArmaments,
  kVWeapons,
  kVWeaponLaunch,
  kUBoats,
  kKindCount
};

// A city's symbols are all painted at the same point, so this order decides which one lies on top
// where they overlap: kHeavyIndustry is painted first and kPort last.
constexpr FactoryKind kDrawingOrder[] = {kHeavyIndustry, kFuel,      kUBoats,   kVWeapons,  kAfv,      kAircraft, kOil,
                                         kRailyard,      kArmaments, kVehicles, kResources, kManpower, kPort};

constexpr int kHeavyDamage = 50;

// A negative product is an aircraft number with its sign turned. For the rest the ground element's
// class decides: classes in the table, which starts at kClassManpower, have their own kind, and
// another class counts as kAfv unless it is 0 or the product is a special element, which get no
// symbol.
std::optional<FactoryKind> KindOfProduct(int product) {
  constexpr Array<FactoryKind, 13, kClassManpower> kOfClass = {{kManpower, kHeavyIndustry, kOil, kFuel, kFuel,
                                                                kResources, kArmaments, kVehicles, kRailyard, kPort,
                                                                kVWeapons, kVWeapons, kUBoats}};
  if (product < 0) return kAircraft;
  const int elementClass = gGroundElements.get(product).type;
  if (kOfClass.contains(elementClass)) return kOfClass[elementClass];
  if (elementClass == 0 || IsSpecialElementKind(product)) return {};
  return kAfv;
}

// A product counts from the first day of its month. Aircraft are looked up under the positive
// number.
bool IsIntroduced(int product) {
  if (product < 0) return !DateIsBefore(gAircraft.get(-product).year, gAircraft.get(-product).month, 1);
  return !DateIsBefore(gGroundElements.get(product).year, gGroundElements.get(product).month, 1);
}

// The filters apply only while the factory panel is shown. A slot for which FindFactory has no
// record passes them.
bool PassesNavigationFilter(CityId city, int slot) {
  const int record = gFactoryPanelShown ? FindFactory(city, slot) : -1;
  return record < 0 || MatchesFactoryFilters(gFactories[record]);
}

// By kind; empty for those that the city lacks.
Array<std::optional<int>, kKindCount> WorstDamage(CityId id) {
  const city_s& city = gCities[id];
  // For another side's city under fog the damage comes from GetLocationValueAsSeen, so the symbol
  // does not give away the true figure.
  const bool estimated = city.player != gGame.side && FogOfWarHides(LocationOfCity(id));
  Array<std::optional<int>, kKindCount> worst{};
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int product = city.factory[slot];
    const std::optional<FactoryKind> kind = city.fNum[slot] > 0 ? KindOfProduct(product) : std::nullopt;
    if (!kind || !IsIntroduced(product) || !PassesNavigationFilter(id, slot)) continue;
    // An undamaged factory stores 0, which is not the same as empty: 0 still draws a symbol. Two
    // slots of one kind with damage 0 and 60 leave 60.
    worst[*kind] = std::max(worst[*kind].value_or(0), estimated ? GetLocationValueAsSeen(id, slot) : city.damage[slot]);
  }
  return worst;
}

void DrawFactoriesOf(const MapPainter& map, CityId city) {
  // The symbols do not shrink below their size at the medium zoom, so at the far ones they overhang the hex.
  constexpr Array<Point, 7> kOverhangByLevel = {{{}, {16, 26}, {12, 18}, {}, {-1, 5}, {0, 7}, {0, 8}}};
  const float scale = static_cast<float>(std::max(MapZoom(), kZoomMedium)) / kZoomNear;
  const Point at =
      Shifted(map.Marker(gCities[city].hex()), -kOverhangByLevel[map.level].x, -kOverhangByLevel[map.level].y);
  const auto worst = WorstDamage(city);
  for (const FactoryKind kind : kDrawingOrder) {
    if (!worst[kind]) continue;
    // The last index picks the picture by damage: 0 gives picture 0, 1 to 49 give picture 1, and
    // from kHeavyDamage on it is picture 2.
    map.ScaledImage(gHexSymbols.factories[kind][*worst[kind] >= kHeavyDamage ? 2 : *worst[kind] > 0], at, scale);
  }
}

}  // namespace

// The side's own cities are drawn in each case. Enemy cities join them only while the factory
// panel is closed and either the reconnaissance by city is displayed or a city bombing directive
// is selected in air planning.
void DrawFactorySymbols() {
  const bool underRecon = gAirReconByCity && gAirInfoLayer == AirInfoLayer::ReconByCity;
  const bool plansRaid =
      gGame.mapMode == MapMode::AirPlanning && gAirTask.get(gSelectedAirDirective).type == kDirectiveBombCity;
  const bool showsEnemy = !gFactoryPanelShown && (underRecon || plansRaid);
  const MapPainter map;
  map.ForEachHex([&](Hex hex) {
    const CityId city = HexCityId(hex);
    const Side owner = gCities[city].player;
    if (city > 0 && (owner == gGame.side || (showsEnemy && owner == OtherSide(gGame.side)))) DrawFactoriesOf(map, city);
  });
}

}  // namespace qv
