/*
 * Applies the editor's changes of nation, region, control and sea zone to the map. Control is
 * written in one place, SetControl, which keeps the owner, the controller and the player of the
 * hex's city in step. Rail is moved separately: painting carries it from the old owner's side to
 * the new one, while switching gives it to the Soviet side for both of its control values.
 */
#include "game/orders/hex_brushes.h"

#include <utility>
#include <vector>

#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_areas.h"
#include "game/rules/hex/hex_queries.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

// Whose rail a control value goes with.
constexpr Side RailSideOf(int control) { return control > kSideNeutral ? kSideSoviet : control; }

// Reports false when there is nothing to move, which lets a caller try another side. Rail moved
// from a side to itself stays as it was.
bool MoveRail(Hex hex, Side from, Side to) {
  auto& rail = gHexes[hex].rail;
  if (!rail.contains(from) || !rail.contains(to) || rail[from] == 0) return false;
  rail[to] = std::exchange(rail[from], 0);
  return true;
}

void SetControl(Hex hex, int control) {
  gHexControl[hex].owner = gHexControl[hex].controller = static_cast<std::uint8_t>(control);
  if (const CityId city = HexCityId(hex); city > 0) gCities[city].player = static_cast<std::int16_t>(control);
}

void SetControlWithSovietRail(Hex hex, int control) {
  SetControl(hex, control);
  // Neutral rail is taken over just where the Axis had none.
  if (!MoveRail(hex, kSideAxis, kSideSoviet)) MoveRail(hex, kSideNeutral, kSideSoviet);
}

}  // namespace

void PaintHexNation(Hex hex, NationId nation) {
  if (!HexIsWater(hex)) gHexes[hex].nation = static_cast<std::int16_t>(nation);
}

void PaintHexRegion(Hex hex, RegionId region) {
  if (HexIsWater(hex) == (gMapRegions.get(region).water != 0)) gHexes[hex].region = static_cast<std::int16_t>(region);
}

void PaintHexControl(Hex hex, int control) {
  if (HexIsWater(hex) || TheaterBoxOfHex(hex) > 0) return;
  // Has to come before SetControl, which overwrites the owner that is read here.
  MoveRail(hex, RailSideOf(HexOwner(hex)), RailSideOf(control));
  SetControl(hex, control);
}

void PaintHexSeaZone(Hex hex, int zone) {
  if (zone != 0 && !HexIsWater(hex) && !HexHasPort(hex)) return;
  gHexes[hex].seaZone = static_cast<std::int16_t>(zone);
  ForgetCachedSeaZones(hex);
}

void SwitchHexControl(Hex hex, int control) {
  if (TheaterBoxOfHex(hex) <= 0) SetControlWithSovietRail(hex, control);
}

void SwitchRegionControl(RegionId region, int control) {
  mapRegion_s& record = gMapRegions[region];
  // The box drops the region from its members while the region still knows its box; the link is
  // cleared after that.
  if (thBox_s* box = FindTheaterBox(record.theaterBox); box != nullptr && record.theaterBox > 0) {
    box->EraseMember(region);
  }
  record.theaterBox = 0;
  record.control = static_cast<std::uint8_t>(control);
  for (const Hex hex : HexesOfRegion(region)) SetControlWithSovietRail(hex, control);
}

void UpdateRegionCenter(RegionId region) {
  if (!gMapRegions.contains(region)) return;
  std::vector<Hex> hexes = HexesOfRegion(region);
  // Hexes with y 0 are left out, as they would pull the mean towards the edge.
  std::erase_if(hexes, [](Hex hex) { return hex.y == 0; });
  Hex sum;
  for (const Hex hex : hexes) sum = {sum.x + hex.x, sum.y + hex.y};
  // A count of 1 for an empty list avoids a division by zero. Otherwise fractions are dropped: (3,
  // 4), (4, 4) and (4, 6) sum to (11, 14) and give (3, 4).
  const int count = hexes.empty() ? 1 : static_cast<int>(hexes.size());
  gMapRegions[region].centerX = sum.x / count;
  gMapRegions[region].centerY = sum.y / count;
}

}  // namespace qv
