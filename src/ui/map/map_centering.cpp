/*
 * Picks the hex that the map should show, either for the side in play or for a theatre box.
 * Campaigns of an expansion other than ThisGame use a weighted mean of the Axis front; other games
 * take the mean of the side's units on the map, then the unit hex nearest to it. Both gather their
 * sums in MeanHex, which returns a given hex when nothing was counted.
 */
#include "ui/map/map_centering.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/ai/unit_values.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/theater_box.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

class MeanHex {
 public:
  void Add(Hex hex, int weight = 1) {
    x_ += hex.x * weight;
    y_ += hex.y * weight;
    weight_ += weight;
  }
  // The weight test also prevents a division by zero. Fractions are dropped, so columns 3 and 4
  // average to 3.
  Hex ValueOr(Hex none) const { return weight_ > 0 ? Hex{x_ / weight_, y_ / weight_} : none; }

 private:
  int x_ = 0;
  int y_ = 0;
  int weight_ = 0;
};

// A hex of the front counts once, and once more for each of its first two defenders that is German.
int FrontWeight(Hex hex) {
  if (HexOwner(hex) != kSideAxis || HexIsWater(hex) || !HexInEnemyZoc(hex, kSideAxis)) return 0;
  hexUnitList_s units;
  const int count = ListCombatUnitsInHex(hex, SideFilter::All, &units);
  // The count is tested before the entry is read, so a hex with fewer than two defenders is
  // handled too.
  const auto isGerman = [&](int entry) { return entry < count && gUnits[units.ids[entry]].nat == kNationGermany; };
  return isGerman(0) ? (isGerman(1) ? 3 : 2) : 1;
}

Hex MiddleOfFront() {
  constexpr Hex kSicily{131, 296};
  constexpr int kSouthOfFrance = 220;
  if (DateIsBefore(1943, 7, 15)) return kSicily;
  const MapLimits& limits = gGame.mapLimits;
  // Rows beyond 220 are left out only while this sum is positive; a map that ends sooner keeps its
  // own limit.
  const int south = limits.south > kSouthOfFrance && SumNation27Side2UnitSize() > 0 ? kSouthOfFrance : limits.south;
  MeanHex mean;
  for (const int x : IdRange(limits.west, limits.east)) {
    for (const int y : IdRange(limits.north, south)) mean.Add({x, y}, FrontWeight({x, y}));
  }
  return mean.ValueOr(kSicily);
}

Hex MiddleOfForces() {
  std::vector<Hex> places;
  MeanHex mean;
  for (const UnitId id : CountedUnitIds()) {
    if (gUnits[id].player != gGame.side || !IsUnitOnMap(id)) continue;
    mean.Add(places.emplace_back(GetUnitHex(id)));
  }
  const MapLimits& limits = gGame.mapLimits;
  const Hex middle = mean.ValueOr({(limits.west + limits.east) / 2, (limits.north + limits.south) / 2});
  const auto distance = [middle](Hex hex) { return std::abs(hex.x - middle.x) + std::abs(hex.y - middle.y); };
  // The mean may fall on an empty hex: units in columns 10 and 30 average to 20. The nearest
  // unit's hex is taken instead, and the first listed wins a tie.
  return places.empty() ? middle : std::ranges::min(places, {}, distance);
}

}  // namespace

void CenterMapOnOwnForces() {
  const bool followsFront = gGame.IsCampaign() && gGame.expansion != Expansion::ThisGame;
  ShowHexOnMap(followsFront ? MiddleOfFront() : MiddleOfForces());
}

void CenterMapOnTheaterBox(BoxId box) {
  const thBox_s* record = FindTheaterBox(box);
  // An unknown or inactive box leaves both zoom and position as they are.
  if (box < 1 || record == nullptr || !record->active) return;
  const Hex centre = record->mapRect.Centre();
  ZoomMapIn(kZoomMedium);
  ShowHexOnMap({centre.x - 2, centre.y - 10}, true);
}

}  // namespace qv
