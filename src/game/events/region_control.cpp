/*
 * Surveys who holds a map region and whether it is on the map, and carries out changes of its
 * holder, box or presence. Surveys are remembered in the region's record until
 * ForgetMapRegionStates sets them to 0. SetMapRegionControl and SetMapRegionOffMap change all
 * hexes of the region before they evict units, and end with NoteMapExtentChanged, which renews
 * what was derived from the map.
 */
#include "game/events/region_control.h"

#include <algorithm>
#include <vector>

#include "engine/scoped_value.h"
#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/map_region.h"
#include "game/data/sides.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_areas.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

RegionControl SurveyControl(RegionId region) {
  if (gMapRegions[region].theaterBox != kBoxMap) return RegionControl::TheaterBox;
  const std::vector<Hex> hexes = HexesOfRegion(region);
  const auto holdsAny = [&](Side side) { return std::ranges::count(hexes, side, HexController) > 0; };
  const bool axis = holdsAny(kSideAxis);
  const bool soviet = holdsAny(kSideSoviet);
  const bool allied = holdsAny(kSideAlliedControl);
  // The flags add up as 0 or 1. Axis and neutral hexes together count as Axis, as neutral ones set
  // no flag; Axis and Soviet give 2 and a wholly neutral region 0, both Mixed.
  if (axis + soviet + allied != 1) return RegionControl::Mixed;
  return axis ? RegionControl::Axis : soviet ? RegionControl::Soviet : RegionControl::WesternAllies;
}

RegionPresence SurveyPresence(RegionId region) {
  if (gMapRegions[region].theaterBox != kBoxMap) return RegionPresence::OffMap;
  const std::vector<Hex> hexes = HexesOfRegion(region);
  // This test has to come first: for a region without hexes none_of and all_of are both true, and
  // the answer would turn into OnMap.
  if (std::ranges::none_of(hexes, IsHexOnMap)) return RegionPresence::OffMap;
  return std::ranges::all_of(hexes, IsHexOnMap) ? RegionPresence::OnMap : RegionPresence::Partly;
}

// The Western Allies run their trains on the Soviet network.
Side RailSlotOf(Side side) {
  if (side == kSideAlliedControl) return kSideSoviet;
  return IsPlayingSide(side) ? side : kSideNeutral;
}

void GiveHexToThirdParty(Hex hex, Side side) {
  auto& rail = gHexes[hex].rail;
  // Saved before the clear and before the owner changes, as the old owner picks the slot that the
  // lines are read from.
  const std::uint8_t lines = rail[RailSlotOf(HexOwner(hex))];
  rail.clear();
  rail[RailSlotOf(side)] = lines;
  gHexControl[hex].owner = gHexControl[hex].controller = static_cast<std::uint8_t>(side);
  if (const CityId city = HexCityId(hex); city > 0) gCities[city].player = static_cast<std::int16_t>(side);
}

void HandOverHex(Hex hex, Side side) {
  const Side owner = HexOwner(hex);
  if (owner != side && IsPlayingSide(side)) SetHexControl(hex, side, {.offMap = true, .water = true});
  if (owner != side && side >= kSideNeutral) GiveHexToThirdParty(hex, side);
  gSupplyTrace[hex] = 0;
  if (owner >= kSideNeutral) gHexes[hex].unusable = true;
}

std::vector<UnitId> UnitsAt(Hex hex) {
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  return {units.Ids().begin(), units.Ids().end()};
}

}  // namespace

RegionControl MapRegionControlSide(RegionId region) {
  std::uint8_t& known = gMapRegions[region].control;
  // 0 stands for not surveyed yet, so the hexes are walked once and the answer is kept.
  if (known == 0) known = static_cast<std::uint8_t>(SurveyControl(region));
  return static_cast<RegionControl>(known);
}

RegionPresence MapRegionOffMapState(RegionId region) {
  std::uint8_t& known = gMapRegions[region].offMap;
  if (known == 0) known = static_cast<std::uint8_t>(SurveyPresence(region));
  return static_cast<RegionPresence>(known);
}

void ForgetMapRegionStates() {
  for (mapRegion_s& region : gMapRegions) region.control = region.offMap = 0;
}

void SetMapRegionControl(RegionId region, Side side) {
  const BoxId box = gMapRegions[region].theaterBox;
  if (box != kBoxMap && gTheaterBoxes.contains(box)) gTheaterBoxes[box].EraseMember(region);
  // Both surveys must come before the hexes change hands and before theaterBox is reset, since
  // either would alter the answer.
  const bool wasInPlay = MapRegionOffMapState(region) != RegionPresence::OffMap;
  const RegionControl before = MapRegionControlSide(region);
  // An Axis region given to the Soviets counts as lost. A Mixed one does not, so its units stay,
  // and neither does one given to the side that already held it.
  const bool lostBySide = std::ranges::any_of(
      kPlayingSides, [&](Side holder) { return holder != side && before == ControlOfSide(holder); });

  const ScopedValue quiet(gMessagesSuppressed, true);
  const std::vector<Hex> hexes = HexesOfRegion(region);
  for (const Hex hex : hexes) HandOverHex(hex, side);
  if (wasInPlay && lostBySide) {
    // A second loop, so that no unit is evicted into a hex of the region that has yet to change
    // hands.
    for (const Hex hex : hexes) {
      if (IsHexOnMap(hex)) std::ranges::for_each(UnitsAt(hex), EvictUnitFromHex);
    }
  }
  gMapRegions[region].theaterBox = kBoxMap;
  NoteMapExtentChanged();
}

void MoveMapRegionToBox(RegionId region, BoxId box) {
  const BoxId previous = gMapRegions[region].theaterBox;
  gMapRegions[region].theaterBox = static_cast<std::uint8_t>(box);
  // Erasing before adding keeps a region listed when it is moved to the box it is already in.
  if (thBox_s* from = FindTheaterBox(previous)) from->EraseMember(region);
  if (thBox_s* to = FindTheaterBox(box)) to->AddMember(region);

  const Side side = gTheaterBoxes.get(box).player;
  // Control follows the box only when its side is a playing one and differs from that of the
  // previous box.
  if (!IsPlayingSide(side) || side == gTheaterBoxes.get(previous).player) return;
  const ScopedValue quiet(gMessagesSuppressed, true);
  for (const Hex hex : HexesOfRegion(region)) SetHexControl(hex, side, {.offMap = true});
}

void SetMapRegionOffMap(RegionId region, bool offMap) {
  // Nobody leaves until all of it is closed, so that nobody is moved to another of its hexes.
  std::vector<UnitId> stranded;
  for (const Hex hex : HexesOfRegion(region)) {
    // Reopening a region gathers nobody, so the eviction below then has nothing to do.
    if (offMap) std::ranges::copy(UnitsAt(hex), std::back_inserter(stranded));
    gHexes[hex].unusable = offMap;
  }
  std::ranges::for_each(stranded, EvictUnitFromHex);
  gMapRegions[region].theaterBox = kBoxMap;
  NoteMapExtentChanged();
}

// Has to follow any change of which hexes are in play, since stacks, path caches and drawn terrain
// would otherwise keep the old extent.
void NoteMapExtentChanged() {
  ForgetMapRegionStates();
  RebuildHexStacks();
  ClearPathCaches();
  gFrontend->InvalidateTerrainBatches();
}

}  // namespace qv
