/*
 * Fills gNations in two steps: plain defaults go into the slots first, then three tables overwrite
 * what their rows name. One shared loop walks each table, finds the nations that a row stands for
 * and hands each record to the reader for that table, so a row for several nations is applied to
 * each in turn. Where two rows set the same value, the later one wins.
 */
#include <algorithm>
#include <cstdint>

#include "game/data/nation.h"
#include "game/data/terrain.h"
#include "scenario/database/cells.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

constexpr int kDefaultMorale = 50;
constexpr int kDefaultProduction = 100;
constexpr std::uint32_t kDefaultColor = 0xA0A0A0;

// IdRange stops before its second number, so the + 1 is what keeps the last war year in.
constexpr IdRange WarYears() { return {kFirstWarYear, kLastWarYear + 1}; }

// The tables have the years of the campaign; the years before and after repeat the nearest.
std::string YearColumn(int year) { return std::to_string(std::clamp(year, 1941, 1945)); }

// A nation, arm or product that the tables leave out keeps these values: morale 50 and production
// 100 in each war year.
void SetDefaults(NationId id) {
  nation_s& nation = gNations[id];
  nation.name = gNationNames[id];
  nation.color = kDefaultColor;
  for (int year : WarYears()) {
    nation.groundMorale[year].fill(kDefaultMorale);
    nation.airMorale[year].fill(kDefaultMorale);
    nation.navalMorale[year].fill(kDefaultMorale);
    std::fill_n(nation.prodMultiplier[year].begin(), kProductionRowCount, kDefaultProduction);
  }
}

void ReadNation(const Row& row, nation_s& nation) {
  static const NameIndex roads("road system", {{"poor", kRoadPoor}, {"average", kRoadAverage}, {"good", kRoadGood}});
  nation.roadSystem = row.Id("roads", roads);
  const std::vector<int> rgb = NumbersAt(row, "colour", 3, 0, 255);
  // Red lands in the highest of the three bytes: 255, 128, 0 gives 0xFF8000. The limit of 255
  // keeps one part from spilling into its neighbour.
  nation.color = rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

void ReadMorale(const Row& row, nation_s& nation) {
  static const NameIndex arms("arm", {{"ground", 0}, {"air", 1}, {"naval", 2}});
  // Indexed by the numbers in arms, so both lists must keep the same order.
  MoraleTable* const tables[] = {&nation.groundMorale, &nation.airMorale, &nation.navalMorale};
  MoraleTable& morale = *tables[row.Id("arm", arms)];
  for (int year : WarYears()) std::ranges::copy(NumbersAt(row, YearColumn(year), 4, 1, 99), morale[year].begin());
}

void ReadProduction(const Row& row, nation_s& nation) {
  static const NameIndex products("product", {{"manpower", kProductionRowManpower},
                                              {"armaments", kProductionRowArmaments},
                                              {"vehicles", kProductionRowVehicles},
                                              {"supply", kProductionRowSupply},
                                              {"resources", kProductionRowResource},
                                              {"fuel", kProductionRowFuel},
                                              {"oil", kProductionRowOil},
                                              {"synthetic fuel", kProductionRowSyntheticFuel}});
  const int product = row.Id("product", products);
  for (int year : WarYears()) nation.prodMultiplier[year][product] = row.Int(YearColumn(year), 0, INT16_MAX);
}

void ReadTableOfNations(const Content& content, std::string_view table, void (*read)(const Row&, nation_s&)) {
  for (const Row& row : content.Rows(table)) {
    for (NationId nation : NationsAt(row)) read(row, gNations[nation]);
  }
}

}  // namespace

void LoadNations(const Content& content) {
  // Must come first, as it would wipe out what the tables enter.
  for (NationId id : IdRange(0, kNationSlots)) SetDefaults(id);
  ReadTableOfNations(content, "database/nations.txt", ReadNation);
  ReadTableOfNations(content, "database/morale.txt", ReadMorale);
  ReadTableOfNations(content, "database/production.txt", ReadProduction);
}

}  // namespace qv
