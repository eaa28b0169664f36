/*
 * Fills in how a scenario is won, from the tables in its folder. SetVictoryConditions clears the
 * old conditions and then takes one of two ways: a campaign gets defaults, victory cities and
 * dated sudden endings, while other scenarios get objectives and prices for losses. The kind of
 * game must already be set, as ApplySettings does. The helpers write straight into the global
 * records, and those for a campaign append to lists, so the clearing has to come first.
 */
#include "game/data/game_record.h"
#include "game/turn/victory/victory_conditions.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

void ListObjectives(const Scenario& scenario) {
  BySide<int> listed{};
  for (const Row& row : scenario.Rows("objectives.txt")) {
    const Side side = row.Id("side", scenario.content.sides);
    // Slots are counted for each side apart: rows for Axis, Soviets, Axis get slots 0, 0 and 1.
    // The check below must come before the slot is used as an index.
    const int slot = listed[side]++;
    if (slot >= kObjectiveSlots) row.Fail("this side has too many objectives");
    gGame.objectiveCity[side][slot] = row.Id("place", scenario.content.places);
    row.Store("each turn", gGame.objectiveVpPerTurn[side][slot]);
    row.Store("at the end", gGame.objectiveEndBonus[side][slot]);
  }
}

void PriceLosses(const Scenario& scenario) {
  for (const Row& row : scenario.Rows("losses.txt")) {
    const Side side = row.Id("side", scenario.content.sides);
    int kind = 0;
    // The order of the columns is the order of the divisors: men are 0, aircraft 3. An empty cell
    // leaves its divisor alone but still uses up its number.
    for (const char* column : {"men", "guns", "armour", "aircraft"})
      row.Store(column, gGame.lossVpDivisor[side][kind++]);
  }
}

void ListVictoryCities(const Scenario& scenario) {
  for (const Row& row : scenario.Rows("victory_cities.txt")) {
    for (const std::string& name : row.List("places")) {
      AddVictoryCity(scenario.content.places.IdOf(name, row.place()));
      // Relies on AddVictoryCity having put the new city at the end. Every city listed in the row
      // gets the same points.
      row.Store("points", gVictoryConditions.victoryCities.back().vp);
    }
  }
}

// One row can give up to three entries that share its date. An empty cell gives no entry at all,
// which is not the same as a level of 0.
void ListSuddenEndings(const Scenario& scenario) {
  for (const Row& row : scenario.Rows("sudden_victory.txt")) {
    const VictoryDate date = VictoryDate::Of(row.DateAt("date"));
    for (Side side : kPlayingSides) {
      const char* const column = side == kSideAxis ? "Axis wins" : "Soviets win";
      if (!row.Has(column)) continue;
      gVictoryConditions.suddenVictoryLevels.push_back({static_cast<std::uint8_t>(side), 0, date});
      row.Store(column, gVictoryConditions.suddenVictoryLevels.back().vp);
    }
    if (!row.Has("Axis needs")) continue;
    gVictoryConditions.axisSuddenLosses.push_back({0, date});
    row.Store("Axis needs", gVictoryConditions.axisSuddenLosses.back().highWaterMark);
  }
}

}  // namespace

void SetVictoryConditions(const Scenario& scenario) {
  gVictoryConditions = {};
  for (Side side : kPlayingSides) gGame.vpWeight[side] = 100;
  if (gGame.IsCampaign()) {
    ApplyVictoryConditionDefaults();
    ListVictoryCities(scenario);
    ListSuddenEndings(scenario);
  } else {
    gGame.earlyEndSide = gGame.startingSide;
    ListObjectives(scenario);
    PriceLosses(scenario);
  }
}

}  // namespace qv
