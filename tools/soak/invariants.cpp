/*
 * Checks the game's global records against the rules that they must keep, and returns a line of
 * text for each breach. The Check functions each look at one area and report to a shared Findings.
 * FindBreaches runs them all and needs two earlier states: a TurnSnapshot taken just before the
 * turn is ended, and the Progress of the last check. After it the caller takes a new Progress for
 * the next round. FindBreachesAtStart leaves out the checks that need a past.
 */
#include "soak/invariants.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <numeric>
#include <set>
#include <span>
#include <string_view>

#include "game/combat/record/battle_record.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/save/block_list.h"
#include "game/save/blocks/block_table.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/victory/victory_conditions.h"

namespace qv::soak {
namespace {

constexpr int kFirstScratchUnit = 16'380;
constexpr int kLargestPool = 300'000'000;
constexpr int kLargestStore = 1'600'000;

// Gathers breaches instead of stopping at the first, so that one run shows everything wrong with a
// state.
class Findings {
 public:
  // `subject` is the id of the record concerned, or the hex as x * 1000 + y.
  void Expect(bool holds, std::string_view what, int subject = 0) {
    if (!holds) lines_.push_back(std::string(what) + " (" + std::to_string(subject) + ")");
  }
  void ExpectWithin(int value, int least, int most, std::string_view what, int subject = 0) {
    // Both bounds are allowed. The value goes into the text: mud of 12 at 138,171 reads "mud is 12
    // (138171)".
    if (value < least || value > most) Expect(false, std::string(what) + " is " + std::to_string(value), subject);
  }
  // Hands the lines over and leaves this object without them, so it is called last.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// Days since 1970 can be compared across the end of a month: 1941-07-06 is 7 more than 1941-06-29.
int DayNumber(Date date) {
  using namespace std::chrono;
  return sys_days(year(date.year) / date.month / date.day).time_since_epoch().count();
}

void CheckClock(Findings& found, const TurnSnapshot& before) {
  for (UnitId id : IdRange(1, kFirstScratchUnit))
    found.Expect(gUnits[id].fighting == 0, "a unit is still fighting", id);
  found.Expect(!gGame.logisticsRunning && !gGame.computerTurnActive, "a phase is still running");
  if (!gGame.gameOver) found.Expect(gGame.lossCause == LossCause::Combat, "losses are not put down to combat");
  // A game that ended during the side's moves has no end of the turn.
  if (before.gameOver) return;

  // A week passes only when the Soviets end their turn. From the Axis half of turn 1 the game goes
  // to the Soviet half on the same date, and from there to turn 2, 7 days later. When the Soviets
  // end the last turn, both turn and date must stay.
  const int weeks = before.side == kSideSoviet && before.turn < gGame.lastTurn ? 1 : 0;
  found.Expect(gGame.side == OtherSide(before.side), "the sides did not alternate");
  found.Expect(gGame.turn == before.turn + weeks, "the turn is wrong", gGame.turn);
  found.Expect(DayNumber(GetCurrentDate()) == DayNumber(before.date) + 7 * weeks, "the date is wrong");
  found.Expect(gGame.mapMode == MapMode::AirPlanning && !gGame.airPhaseDone,
               "the turn does not open with air planning");
}

void CheckUnits(Findings& found) {
  for (UnitId id : IdRange(1, kFirstScratchUnit)) {
    const unit_s& unit = gUnits[id];
    for (const elementSlot_s& slot : unit.sqd) {
      found.ExpectWithin(slot.u, 0, kGroundElementSlots - 1, "a slot's element", id);
      found.Expect(slot.num >= 0 && slot.dam >= 0, "a slot's count is negative", id);
    }
    found.ExpectWithin(unit.comPrep, 0, 100, "combat preparation", id);
    // The upper bound is the location number of the last city slot, not a unit id, so a city's
    // location is accepted here as well as a unit.
    found.ExpectWithin(unit.hhq, 0, LocationOfCity(kCitySlots - 1), "the higher HQ", id);
    found.ExpectWithin(unit.supplyDumpCity, -1, kCitySlots - 1, "the supply dump", id);
  }
}

void CheckHqIndex(Findings& found) {
  for (UnitId id : IdRange(1, kFirstScratchUnit)) {
    const int hq = gUnits[id].hhq;
    // Asks for the next unit under the HQ after id - 1, which must be the unit itself. For unit 57
    // the search starts after 56, and an answer of 60 means that 57 is not in the index. This
    // finds units that are missing, but not entries left over in the index.
    if (hq > 0) found.Expect(NextUnitUnder(hq, id - 1) == id, "a unit is missing from its HQ's index", id);
  }
}

// The units listed in the hex's chain. A chain longer than there are units comes round again and does not end.
std::vector<UnitId> ChainOf(Hex hex, bool& ends) {
  std::vector<UnitId> chain;
  UnitId link = HexFirstUnit(hex);
  // The test against kUnitSlots comes before the link is used as an index, so a wild link stops
  // the walk instead of reading outside the units.
  for (; link > 0 && link < kUnitSlots && std::ssize(chain) < kUnitSlots; link = gUnits[link].next) {
    chain.push_back(link);
  }
  // A link of 0 or less is the proper end. Stopping on a wild link or at the limit of length
  // leaves it above 0.
  ends = link <= 0;
  return chain;
}

// Looks from both sides. The first pass sees that every hex's chain ends, and the second that each
// unit on the map is in the chain of the hex it claims to be in.
void CheckStacks(Findings& found) {
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      bool ends = true;
      ChainOf(Hex{x, y}, ends);
      found.Expect(ends, "a hex's chain does not end", x * 1000 + y);
    }
  }
  for (UnitId id : IdRange(1, kFirstScratchUnit)) {
    const unit_s& unit = gUnits[id];
    // Units that are off the map, have no type or have yet to arrive need not be in a chain.
    if (unit.x <= 0 || unit.type <= 0 || unit.delay != 0) continue;
    bool ends = true;
    // Whether the chain ends is ignored here, since the first pass has reported that.
    const std::vector<UnitId> chain = ChainOf(unit.hex(), ends);
    // A count of 0 means that the unit is missing from its hex, and 2 that it is linked twice.
    found.ExpectWithin(static_cast<int>(std::ranges::count(chain, id)), 1, 1,
                       "the number of a unit's places in its hex's chain", id);
  }
}

// Without a baseline, fort points need only be in range.
void CheckHexes(Findings& found, std::span<const int> fortPointsBefore) {
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      const int subject = x * 1000 + y;
      const hexData_s& hex = gHexes(x, y);
      // Must match the order in which TakeTurnSnapshot walks the grid: column by column, with
      // kHexGridSize places to a column and not kMapRows.
      const int at = x * kHexGridSize + y;
      // Ending a turn may add one level's worth of points at most, and never take the hex above
      // 255. Any fall down to 0 is accepted.
      const int mostFortPoints =
          fortPointsBefore.empty() ? 255 : std::min(255, fortPointsBefore[at] + kFortPointsPerLevel);
      found.ExpectWithin(gHexControl(x, y).fortPoints, 0, mostFortPoints, "fort points", subject);
      found.ExpectWithin(hex.mud, 0, 9, "mud", subject);
      found.ExpectWithin(hex.snow, 0, 9, "snow", subject);
      found.ExpectWithin(hex.weather, 0, 5, "weather", subject);
      found.ExpectWithin(std::ranges::max(hex.ice), 0, kMaxIceLevel, "ice", subject);
    }
  }
}

void CheckStocks(Findings& found) {
  for (Side side : {kSideAxis, kSideSoviet}) {
    // Read as they stand: the functions that change the pools keep them in range, and so would hide a breach.
    for (int elementClass : {kClassSupply, kClassFuel, kClassOil, kClassResources}) {
      const ElementId kind = FindGroundElementKindOfType(elementClass);
      // No element of this class means no pool to look at, and the id would be no use as an index.
      if (kind > 0) {
        found.ExpectWithin(gGroundPools[MainNationOf(side)][kind], 0, kLargestPool, "a resource pool", side);
      }
    }
    found.Expect(gGame.adminPoints[side] <= 9999, "too many admin points", side);
    // The lowest entry speaks for the whole ledger, so a side gets one line however many entries
    // are negative.
    found.Expect(std::ranges::min(gGame.damagedElementLedger[side]) >= 0, "the damaged ledger is negative", side);
  }
  if (gGame.gameOver) return;
  for (CityId id : CityIds()) {
    found.Expect(std::max(gCities[id].oilStore, gCities[id].resourceStore) <= kLargestStore, "a store overflows", id);
  }
}

void CheckLists(Findings& found) {
  found.Expect(gLog.size() <= 8191, "the log is too long", gLog.size());
  // The count is kept apart from the list, so the two must be seen to agree.
  found.Expect(gBattleCount == std::ssize(gBattles) && gBattleCount <= kMaxBattles, "the battle count", gBattleCount);
  for (const battleRecord_s& battle : gBattles) {
    found.Expect(battle.IsFree() || battle.result != kBattleInProgress, "a battle has no result",
                 battle.x * 1000 + battle.y);
  }

  std::set<CityId> booked;
  for (const FreightLedgerRow& row : gTurnFreightLedger) {
    // Rows without a location are not in use, and several of them are no duplicate.
    if (row.location <= 0) continue;
    // The insertion reports false when the location is already in the set, which is how a second
    // row shows.
    found.Expect(booked.insert(row.location).second, "a location has two ledger rows", row.location);
    // Uses of 30, 0 and 12 must stand beside a used figure of 42.
    found.Expect(row[LedgerColumn::Used] == std::reduce(row.usage.begin(), row.usage.end()),
                 "used freight differs from its uses", row.location);
  }
}

// CheckProgress compares these by position and reports the position, so the order is part of the
// meaning: 0 is the high-water mark, 1 whether the game is over, 2 and 3 the Axis killed and
// captured, then the Axis elements, then the same for the Soviets. As gameOver counts as 0 or 1, a
// finished game that resumes shows as a total that fell.
std::vector<std::int64_t> RunningTotals() {
  std::vector<std::int64_t> totals{gVictoryConditions.axisHighWaterMark, gGame.gameOver};
  for (Side side : {kSideAxis, kSideSoviet}) {
    totals.push_back(gGame.menLosses[side].killed);
    totals.push_back(gGame.menLosses[side].captured);
    totals.insert(totals.end(), gGame.elementLosses.total[side].begin(), gGame.elementLosses.total[side].end());
  }
  return totals;
}

// The earlier figures must come from TakeProgress, because the loop runs to the length of the new
// list and reads the old one at the same positions. The initiative may stay or pass from the Axis
// to the Soviets, but not come back.
void CheckProgress(Findings& found, const Progress& before) {
  const Progress now = TakeProgress();
  for (int i = 0; i < std::ssize(now.runningTotals); ++i) {
    found.Expect(now.runningTotals[i] >= before.runningTotals[i], "a total fell", i);
  }
  found.Expect(now.initiative == before.initiative || (before.initiative == kSideAxis && now.initiative == kSideSoviet),
               "the initiative changed other than from the Axis to the Soviets", now.initiative);
}

}  // namespace

Progress TakeProgress() { return {gVictoryConditions.initiativePlayer, RunningTotals()}; }

TurnSnapshot TakeTurnSnapshot() {
  TurnSnapshot snapshot{gGame.side, gGame.turn, GetCurrentDate(), gGame.gameOver, {}};
  // Takes every place of the grid in storage order, which CheckHexes relies on to find a hex
  // again.
  for (const hexControl_s& hex : gHexControl) snapshot.fortPoints.push_back(hex.fortPoints);
  return snapshot;
}

std::vector<std::string> FindBreaches(const TurnSnapshot& before, const Progress& lastChecked) {
  Findings found;
  CheckClock(found, before);
  CheckUnits(found);
  CheckHqIndex(found);
  CheckStacks(found);
  CheckHexes(found, before.fortPoints);
  CheckStocks(found);
  CheckLists(found);
  CheckProgress(found, lastChecked);
  return found.Take();
}

std::vector<std::string> FindBreachesAtStart() {
  Findings found;
  CheckUnits(found);
  CheckHqIndex(found);
  CheckStacks(found);
  // The empty baseline lifts the limit on growth, leaving the range of 0 to 255.
  CheckHexes(found, {});
  CheckStocks(found);
  CheckLists(found);
  return found.Take();
}

// FNV-1a, eight bytes at a time.
std::uint64_t StateChecksum() {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (int block : kFullSaveBlocks) {
    const SaveBlockData data(block);
    const auto bytes = data.Bytes();
    for (std::size_t at = 0; at < bytes.size(); at += sizeof hash) {
      // Cleared for each word, so that a short tail is filled up with zeros: a block of 13 bytes
      // gives one full word and one of 5 bytes and 3 zeros.
      std::uint64_t word = 0;
      // Copied because the bytes need not be aligned for a 64-bit read. The tail copies only what
      // is left.
      std::memcpy(&word, &bytes[at], std::min(sizeof word, bytes.size() - at));
      hash = (hash ^ word) * 0x100000001b3;
      // A multiplication carries differences upwards only, so the high half is folded back into
      // the low half.
      hash ^= hash >> 32;
    }
  }
  return hash;
}

}  // namespace qv::soak
