/*
 * Chooses air bases for the computer's air commands and moves their groups there.
 * MoveAllAirDivsToFollowHq goes through the AOGs from level rank 2 down to 0 and hands each that
 * passes ShouldMoveAirDivToFollowHq to MoveAirDivToFollowHq, which takes it and the linked AOGs
 * under it kind by kind. For each of them FindAirBaseNear picks a base in up to seven passes with
 * looser and looser conditions, and BaseAirGroupsOfAirDiv moves the groups. The order of the moves
 * matters, because the load of a base decides whether it is still open to later commands.
 */
#include "game/ai/air/air_basing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_group_moves.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// The kinds of command in the order they are based: those that must sit closest to the front first.
constexpr std::array<int, 13> kBasingOrder = {11, 8, 1, 2, 3, 0, 10, 9, 4, 12, 6, 5, 7};
constexpr int kNearKinds = 6;  // the first kinds of the order take the plain radius, the others 5 more
constexpr int kRetreatReach = 9;
constexpr int kTransportReach = 10;
constexpr int kFreeBaseRings = 30;
constexpr int kFarBase = 50;          // hex steps from the follow HQ
constexpr int kReserveDistance = 20;  // groups that end this far from their base go to the reserve
constexpr std::uint8_t kThreatMark = 1;

// The air base of the location on the hex, when the side may use it; 0 otherwise.
UnitId UsableBaseAt(Hex hex, Side side) {
  if (HexController(hex) != side || IsAIRestrictedHex(hex)) return 0;
  const CityId city = HexCityId(hex);
  if (city <= 0 || gCities[city].player != side || !IsCityOnMap(city)) return 0;
  const UnitId base = gCities[city].abUnit;
  // Location and unit must name each other: a unit that is gone, is delayed or sits at another
  // location does not count as this one's base.
  if (base <= 0 || !gUnits.contains(base) || gUnits[base].delay > 0 || gUnits[base].atCity != city) return 0;
  return base;
}

// The candidate bases around the origin, in the order of the scan: columns west to east, rows south to north.
// The ring scan asks about each candidate again and again; what does not change in a pass is worked out once.
struct BaseCandidate {
  Hex hex;
  UnitId base;
  mutable int load = -1;
  mutable int enemy = -1;

  // -1 marks a value not worked out yet. The cached load holds only while no group moves, which is
  // so during one search.
  int Load() const {
    if (load < 0) load = AirBaseUsagePercent(base);
    return load;
  }
  // The window counts only in the first call; later calls return the cached distance. That is
  // right within a pass, where the window stays the same, and is why each pass needs fresh
  // candidates.
  int EnemySteps(Side side, int window) const {
    if (enemy < 0) enemy = DistanceToNearestEnemy(hex, side, window);
    return enemy;
  }
};

std::vector<BaseCandidate> BasesAround(Hex origin, Side side, int halfWidth) {
  std::vector<BaseCandidate> found;
  for (CityId id : CityIds()) {
    const Hex hex = gCities[id].hex();
    // Only the columns widen from pass to pass; the rows stay within 10 of the origin.
    if (std::abs(hex.x - origin.x) > halfWidth || std::abs(hex.y - origin.y) > 10) continue;
    if (const UnitId base = UsableBaseAt(hex, side); base > 0) found.push_back({.hex = hex, .base = base});
  }
  std::ranges::sort(found, [](const BaseCandidate& a, const BaseCandidate& b) {
    return a.hex.x != b.hex.x ? a.hex.x < b.hex.x : a.hex.y > b.hex.y;
  });
  return found;
}

struct BaseSearch {
  Hex origin;
  Side side;
  int radius;
  bool transport;
  int window;  // grows each pass

  // The base taken at once in the pass, if this candidate is one.
  bool Takes(const BaseCandidate& candidate, int pass, int reach, int enemy) const {
    const city_s& city = gCities[HexCityId(candidate.hex)];
    const int load = candidate.Load();
    // From the third pass on, a Soviet base west of column 155 is taken whatever its load or its
    // distance from the enemy.
    if (side == kSideSoviet && pass >= 2 && candidate.hex.x < 155) return true;
    // The last pass halves the distance asked for. Like the rule above, it comes before the test
    // for enemy neighbours and so overrides it.
    if (pass == 6) {
      if (transport && enemy >= reach / 2 && city.depot >= 1 && city.freight >= 40) return true;
      if (side == kSideSoviet && enemy >= reach / 2) return true;
    }
    if (HasEnemyNeighbourHex(candidate.hex, side)) return false;
    // The Axis wants a band of distances that widens with each pass, and allows more load. With a
    // reach of 8 in pass 2 the enemy must be 7 to 17 steps away and the load below 100 percent.
    if (side == kSideAxis) return reach - pass < enemy && enemy < pass + 2 * reach && load < 50 + 25 * pass;
    // Here the distance has no upper limit, but the base must lie within 10 steps of the origin.
    // The load limit goes from 65 to 100 to 135 percent over the first three passes.
    return enemy >= reach && MapHexSteps(origin, candidate.hex) <= 10 && load < 65 + 35 * pass;
  }

  // Whether the candidate may serve when nothing better turns up in the pass.
  bool Serves(const BaseCandidate& candidate, int pass, int ring, int reach, int enemy) const {
    const int steps = MapHexSteps(origin, candidate.hex);
    // The enemy must be farther away than the reach, and the steps to the base plus those from
    // there to the enemy must stay below the window, which counts as 50 at most.
    if (reach >= enemy || steps > ring || steps + enemy >= std::min(window, 50)) return false;
    const bool threatened = IsHexThreatened(candidate.base, candidate.hex) != 0;
    // A side effect of the search: threatened bases at least `reach` steps from the origin are
    // marked in the grid, even when they are then refused.
    if (threatened && steps >= reach) gAIMarkGrid[candidate.hex] = kThreatMark;
    // Passes 0 and 1 want a base that is unthreatened and lightly loaded, passes 2 to 4 drop the
    // load limit, and passes 5 and 6 accept a threatened base too.
    if (pass > 4) return true;
    if (pass >= 2) return !threatened;
    const int load = candidate.Load();
    return (load == 0 || load < 50 + 5 * pass) && !threatened;
  }
};

const airDiv_c* DivOf(AirDivId aog) { return gAirDivs.Find(aog); }

// The AOG itself, or one of its children or grandchildren.
bool IsWithin(AirDivId aog, AirDivId top) {
  // Tests the AOG, its parent and its grandparent. The limit also ends the walk should the parent
  // links form a circle.
  for (AirDivId level = aog, up = 0; level > 0 && up < 3; ++up) {
    if (level == top) return true;
    const airDiv_c* div = DivOf(level);
    level = div ? div->parent : 0;
  }
  return false;
}

// Called after the groups have moved, so the usage is measured with the base's new state. Setting
// the percentage to 1 starts the work and, being no longer 0, keeps a later call from starting it
// again.
void MaybeEnlargeBase(UnitId base, const airDiv_c& div) {
  const CityId city = gUnits[base].atCity;
  if (city <= 0) return;
  city_s& location = gCities[city];
  if (location.abSize < 2 && location.abBuildPct == 0 && div.stance == kStanceFlexible &&
      AirBaseUsagePercent(base) > 79) {
    location.abBuildPct = 1;
  }
}

}  // namespace

UnitId FindAirBaseNear(Hex hex, Side side, int radius, bool transport) {
  const int enemy = DistanceToNearestEnemy(hex, side, 21);
  BaseSearch search{hex, side, radius, transport, 5 * std::max(enemy, radius)};
  const int reach = radius + (transport ? kTransportReach : 0);
  for (int pass = 0; pass <= 6; ++pass) {
    const int widest = pass == 0 ? 11 : 6 * pass + 11;
    if (pass > 0) search.window += 6;
    // Pass 0 looks 22 columns to each side, pass 1 looks 34 and pass 6 looks 94. The list is built
    // anew because both the columns and the window for the enemy distance have grown.
    const std::vector<BaseCandidate> candidates = BasesAround(hex, side, 2 * widest);
    const BaseCandidate* fallback = nullptr;
    for (int ring = widest; ring >= 1; --ring) {
      for (const BaseCandidate& candidate : candidates) {
        if (std::abs(candidate.hex.x - hex.x) > 2 * ring) continue;
        const int distance = candidate.EnemySteps(side, std::min(search.window, 50));
        // Takes does not ask about the ring, and the widest ring already spans the whole list. The
        // first match in scan order is therefore returned, the westernmost one, which need not be
        // the nearest.
        if (search.Takes(candidate, pass, reach, distance)) return candidate.base;
        // The first base that serves is kept, but the scan goes on, since a base that Takes
        // accepts still goes before it. The pointer is valid only in this pass, as it points into
        // `candidates`.
        if (!fallback && search.Serves(candidate, pass, ring, reach, distance)) fallback = &candidate;
      }
    }
    if (fallback) return fallback->hex.x < 1 ? 0 : fallback->base;
  }
  return 0;
}

namespace {

// The nearest usable base of the side around the hex loaded below the percentage; square rings, columns outer.
UnitId FindAirBaseLoadedBelow(Hex hex, Side side, int percent) {
  for (int ring = 0; ring <= kFreeBaseRings; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        // Skips the inside of the square, which smaller rings have covered. Ring 0 is the hex
        // itself.
        if (std::max(std::abs(x - hex.x), std::abs(y - hex.y)) != ring) continue;
        const UnitId base = UsableBaseAt({x, y}, side);
        if (base > 0 && AirBaseUsagePercent(base) < percent) return base;
      }
    }
  }
  return 0;
}

}  // namespace

UnitId FindFreeAirBaseNear(Hex hex, Side side) { return FindAirBaseLoadedBelow(hex, side, 100); }

void BaseAirGroupsOfAirDiv(AirDivId aog, UnitId base, UnitId hq, bool keepBase) {
  const airDiv_c* div = DivOf(aog);
  if (!div || base <= 0) return;
  // Works on a sorted copy: the lowest group ids get the first base, and the loops do not depend
  // on the AOG's own list staying unchanged during the moves.
  std::vector<AirGroupId> groups = div->groups;
  std::ranges::sort(groups);
  const Hex first = GetUnitHex(base);
  UnitId target = base;
  AirGroupId last = 0;
  for (AirGroupId group : groups) {
    MoveAirGroupToBase(group, target, aog, hq);
    ++gAirGroups[group].traveled;
    last = group;
    if (!keepBase && AirBaseUsagePercent(target) > 80) {
      // The search starts from the first base each time and accepts any load below 100 percent, so
      // a usable first base at 85 percent is chosen again. If nothing is found the target stays,
      // and the remaining groups go there regardless.
      if (const UnitId next = FindFreeAirBaseNear(first, div->player); next > 0) target = next;
    }
  }
  if (last == 0 || gAirGroups[last].base <= 0) return;
  // The last group stands for all: its actual base is compared with the final target, and at 20
  // steps or more every group goes to the reserve.
  if (DistanceUnitToUnit(gAirGroups[last].base, target) >= kReserveDistance) {
    for (AirGroupId group : groups) SendAIAirGroupToReserve(group);
  }
}

void MoveAirDivToFollowHq(AirDivId aog) {
  const airDiv_c* top = DivOf(aog);
  if (!top) return;
  const UnitId follow = top->followHq;
  const CityId port = top->navalPort;
  if (follow <= 0 && port <= 0) return;
  const Hex origin = follow > 0 ? GetUnitHex(follow) : CityHex(port);
  // The side comes from gGame and not from the AOG; commands of another player fail the test below
  // and do not move.
  const Side side = gGame.side;
  // Half the distance to the enemy, but at least 3: an enemy 14 steps away gives 7, one 4 steps
  // away gives 3.
  const int radius = std::max(3, DistanceToNearestEnemy(origin, side, 16) / 2);
  for (std::size_t order = 0; order < kBasingOrder.size(); ++order) {
    const int kind = kBasingOrder[order];
    const int kindRadius = order < kNearKinds ? radius : radius + 5;
    for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
      const airDiv_c& div = gAirDivs.divs[id];
      // The tests for above 0 keep two AOGs without an HQ, or without a port, from counting as
      // linked.
      const bool linked = (follow > 0 && div.followHq == follow) || (port > 0 && div.navalPort == port);
      if (!linked || ClassifyAirCommand(id) != kind || !IsWithin(id, aog) || !div.IsUsable()) continue;
      if (div.player != side || !AirDivStanceAllowsAI(id)) continue;
      // With a radius of 7, a near kind asks for 7 steps, a later kind for 12, and a later kind in
      // retreat for 21. FindAirBaseNear adds 10 more for transports.
      const int reach = kindRadius + (div.stance == kStanceRetreat ? kRetreatReach : 0);
      const UnitId base = FindAirBaseNear(origin, side, reach, kind == kAirCommandTransport);
      if (base < 1 || !IsUnitOnMap(base) || MapHexSteps(origin, GetUnitHex(base)) >= kFarBase) continue;
      // Transport commands keep all their groups on the one base, however full it gets.
      BaseAirGroupsOfAirDiv(id, base, follow, kind == kAirCommandTransport);
      MaybeEnlargeBase(base, gAirDivs.divs[id]);
    }
  }
}

bool ShouldMoveAirDivToFollowHq(AirDivId aog, Side side, int rank) {
  const airDiv_c& div = gAirDivs.divs[aog];
  if (div.player != side || div.LevelRank() != rank || div.CountAirGroups(true) < 1) return false;
  if (div.followHq <= 0 && div.navalPort <= 0) return false;
  if (!AirDivStanceAllowsAI(aog) || !div.IsUsable() || ClassifyAirCommand(aog) == kAirCommandTransport) return false;
  // An AOG with the same stance, HQ and port as its parent is left to the parent's move, which
  // reaches down to linked AOGs. Rank 2 skips this comparison.
  if (rank < 2) {
    if (const airDiv_c* parent = DivOf(div.parent); parent && parent->stance == div.stance &&
                                                    parent->followHq == div.followHq &&
                                                    parent->navalPort == div.navalPort) {
      return false;
    }
  }
  // A port is enough by itself; only an AOG without one needs its HQ on the map and on the right
  // side.
  if (div.navalPort > 0) return true;
  const Hex at = GetUnitHex(div.followHq);
  return at.x > 0 && at.y > 0 && IsUnitOnMap(div.followHq) && gUnits[div.followHq].player == side;
}

void MoveAllAirDivsToFollowHq(Side side) {
  for (int rank = 2; rank >= 0; --rank) {
    for (AirDivId aog = 1; aog < gAirDivs.Count(); ++aog) {
      // The test is made just before each move, so it sees what the moves of higher commands have
      // changed.
      if (!ShouldMoveAirDivToFollowHq(aog, side, rank)) continue;
      gAirDivs.Refresh();
      MoveAirDivToFollowHq(aog);
    }
  }
}

}  // namespace qv
