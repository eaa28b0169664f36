/*
 * Holds the table of boxes and changes which map regions belong to a box. In the editor, adding a
 * region also hands its hexes, cities and rail to the box's side, while erasing a region leaves
 * them as they are.
 */
#include "game/theatre/theater_box.h"

#include <algorithm>
#include <utility>

#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_areas.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"

namespace qv {

Vector<thBox_s> gTheaterBoxes;

namespace {

void GiveHexToSide(Hex hex, Side side) {
  gHexControl[hex].owner = gHexControl[hex].controller = side;
  if (const CityId city = HexCityId(hex); city > 0) gCities[city].player = side;

  auto& rail = gHexes[hex].rail;
  // The other side's rail value replaces this side's own and is left at 0; if it was 0 already,
  // nothing moves.
  if (IsPlayingSide(side) && rail[OtherSide(side)] != 0) rail[side] = std::exchange(rail[OtherSide(side)], 0);
}

void GiveRegionToSide(RegionId region, Side side) {
  for (const Hex hex : HexesOfRegion(region)) GiveHexToSide(hex, side);
}

}  // namespace

void thBox_s::AddMember(RegionId region) {
  // A region is listed once, but adding it again in the editor still hands its hexes over.
  if (std::ranges::find(regions, region) == regions.end()) regions.push_back(region);
  if (gEditorActive) GiveRegionToSide(region, player);
}

void thBox_s::EraseMember(RegionId region) {
  if (const auto member = std::ranges::find(regions, region); member != regions.end()) regions.erase(member);
}

void ResetAllTheaterBoxSettings() {
  for (thBox_s& box : gTheaterBoxes) box.ResetSettings();
}

}  // namespace qv
