// Odds against results: each row fights the same seeded battles of infantry divisions on a short front, so that rows
// differ only in the forces, the kind of attack and the ground. Its counters are the shares of battles won, halted and
// called off, the mean odds shown before the fire and left at its end, the mean elements and men that each side lost,
// and how many lost elements the loss tables missed. QUORVANE_ODDS_BATTLES sets the battles a row (50 unless set).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/combat/record/battle_record.h"
#include "game/save/random_streams.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

enum class River { None, Minor, Major };

struct Setting {
  int attackers;
  int defenders;
  AttackKind kind;
  int fortPoints = 0;
  River river = River::None;
  int terrain = kTerrainClear;
  const char* ground = "";
};

class Front : public BattlefieldTest {
 public:
  explicit Front(const Setting& setting) {
    attackers = AddDivisions(kSideAxis, kStart, setting.attackers);
    AddDivisions(kSideSoviet, kTarget, setting.defenders);
    AddLand(kTarget, kTarget, kSideSoviet, setting.terrain);
    // Streets help only where a city stands.
    if (setting.terrain != kTerrainClear) AddCity("Town", kTarget, kSideSoviet);
    gHexControl[kTarget].fortPoints = setting.fortPoints;
    if (setting.river != River::None) AddRiver(kStart, kDirectionEast, setting.river == River::Major);
    TraceSupply();
  }

  // The ready and damaged elements of each side.
  static SidePair<int> Elements() {
    SidePair<int> elements{};
    for (UnitId id : CountedUnitIds()) {
      if (IsPlayingSide(gUnits[id].player)) elements[gUnits[id].player] += ElementsOf(id);
    }
    return elements;
  }

  std::vector<UnitId> attackers;

 private:
  void TestBody() override {}
};

bool AttackerWon(const battleRecord_s& battle) {
  return battle.result == kBattleRetreated || battle.result == kBattleShattered ||
         battle.result == kBattleSurrendered || battle.result == kBattleRouted;
}

double Ratio(std::int64_t attack, std::int64_t defence) {
  return defence > 0 ? static_cast<double>(attack) / static_cast<double>(defence) : 0;
}

void FightBattles(benchmark::State& state, const Setting& setting) {
  int battles = 0;
  int won = 0;
  int halted = 0;
  int calledOff = 0;
  int unbooked = 0;
  double shownOdds = 0;
  double finalOdds = 0;
  SidePair<double> lost{};
  SidePair<double> menLost{};
  for (auto _ : state) {
    state.PauseTiming();
    const Front front(setting);
    const SidePair<int> before = Front::Elements();
    FixRandomSeed(static_cast<std::uint32_t>(2 * ++battles));  // the streams ignore the lowest bit
    state.ResumeTiming();
    const battleRecord_s battle = Front::Attack(front.attackers, setting.kind);
    state.PauseTiming();
    if (battle.IsFree()) state.SkipWithError("No battle");
    won += AttackerWon(battle) ? 1 : 0;
    halted += battle.haltRange > 0 ? 1 : 0;
    calledOff += battle.result == kBattleScouted ? 1 : 0;
    shownOdds += Ratio(battle.attackerValue, battle.defenderValue);
    finalOdds += Ratio(battle.attackerFinalValue, battle.defenderFinalValue);
    const SidePair<int> after = Front::Elements();
    for (Side side : kPlayingSides) {
      lost[side] += before[side] - after[side];
      menLost[side] += battle.menLost[side];
      unbooked += std::abs(before[side] - after[side] - Front::ElementsBookedAsLost(side));
    }
    state.ResumeTiming();
  }
  const auto percent = [battles](int count) { return 100.0 * count / battles; };
  state.counters["shown_odds"] = shownOdds / battles;
  state.counters["final_odds"] = finalOdds / battles;
  state.counters["won_pct"] = percent(won);
  state.counters["halted_pct"] = percent(halted);
  state.counters["called_off_pct"] = percent(calledOff);
  state.counters["attacker_lost"] = lost[kSideAxis] / battles;
  state.counters["defender_lost"] = lost[kSideSoviet] / battles;
  state.counters["attacker_men_lost"] = menLost[kSideAxis] / battles;
  state.counters["defender_men_lost"] = menLost[kSideSoviet] / battles;
  state.counters["unbooked"] = unbooked;
}

std::vector<Setting> Settings() {
  const std::pair<int, int> forces[] = {{1, 3}, {1, 2}, {1, 1}, {3, 2}, {2, 1}, {3, 1}, {6, 1}};
  std::vector<Setting> settings;
  for (AttackKind kind : {AttackKind::Deliberate, AttackKind::Hasty}) {
    for (auto [attackers, defenders] : forces) settings.push_back({attackers, defenders, kind});
  }
  for (int attackers : {2, 3, 6}) {
    const auto add = [&](Setting setting) {
      setting.attackers = attackers;
      setting.defenders = 1;
      setting.kind = AttackKind::Deliberate;
      settings.push_back(setting);
    };
    add({.fortPoints = 100, .ground = "fort 1"});
    add({.fortPoints = 300, .ground = "fort 3"});
    add({.river = River::Minor, .ground = "minor river"});
    add({.river = River::Major, .ground = "major river"});
    add({.terrain = kTerrainCity, .ground = "city"});
    add({.terrain = kTerrainUrban, .ground = "urban"});
  }
  return settings;
}

// The row's name, numbered so that the rows sort in the order of the table.
std::string RowName(int row, const Setting& setting) {
  char name[80];
  std::snprintf(name, sizeof name, "BattleOdds/%02d %d v %d %s%s%s", row, setting.attackers, setting.defenders,
                setting.kind == AttackKind::Hasty ? "hasty" : "deliberate", *setting.ground != '\0' ? ", " : "",
                setting.ground);
  return name;
}

int BattlesARow() {
  const char* text = std::getenv("QUORVANE_ODDS_BATTLES");
  const int battles = text == nullptr ? 0 : std::atoi(text);
  return battles > 0 ? battles : 50;
}

const bool kRegistered = [] {
  int row = 0;
  for (const Setting& setting : Settings()) {
    benchmark::RegisterBenchmark(RowName(++row, setting).c_str(), FightBattles, setting)
        ->Iterations(BattlesARow())
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace qv
