/*
 * Logs how many men there are and where: the moving side's pools, units and losses, or the
 * starting strength and turn-by-turn additions of Germany and of the Allies other than the Soviet
 * Union. The pool report prints and sums line by line. The two start reports first count units,
 * air crews and city factories into arrays indexed by turn, then hand these to one shared printer,
 * which turns them into running totals. Apart from the log, the code here only reads the game's
 * global tables.
 */
#include "game/turn/manpower_reports.h"

#include <algorithm>
#include <span>

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/number_text.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// Sets the range of the arrival arrays, 1 to 99; men due later than that appear in no column.
constexpr int kLastListedTurn = 99;
constexpr int kTurnsPerHeading = 13;
// Reaches beyond the listed turns, so the truck totals can include units whose men are not in the
// table.
constexpr int kTurnsOfCountedTrucks = 149;
constexpr int kLongestDelayOfCountedCrews = 2;
constexpr int kAlliedRecruitsPerTurn = 300;

constexpr NationId kAlliedRecruitingNations[] = {kNationPoland,      kNationUsa,         kNationBritain,
                                                 kNationCanada,      kNationIndia,       kNationFreeFrench,
                                                 kNationSouthAfrica, kNationAlliedItaly, kNationBrazil};

// Each figure that goes through Men joins the running total, so one object must serve one report
// and LossesAndTotal must come last.
class PoolReport {
 public:
  explicit PoolReport(std::u16string_view title) {
    Line(u"");
    Line(title);
  }

  void Line(std::u16string_view text) { AddGameEvent(LogCategory::Supply, text); }

  // Logging and adding are one act here: a figure logged twice would also count twice. Line leaves
  // the total untouched, which is why titles and rules use it directly.
  void Men(std::u16string_view owner, std::u16string_view label, int men) {
    Line(Format(u"%s %s %s", owner, label, FormatNumberGrouped(men)));
    total_ += men;
  }

  void Pools(std::u16string_view owner, PoolId pool) {
    Men(owner, u"manpower pool", gGroundPools[pool][kElementManpower]);
    Men(owner, u"manpower buf pool", gElementReturns[pool][kElementManpower]);
  }

  void Built(std::u16string_view owner, PoolId pool) {
    Men(owner, u"manpower built", gGroundBuilt[pool][kElementManpower]);
  }

  void LossesAndTotal(std::u16string_view owner, const MenLosses& losses) {
    Men(owner, u"men killed", losses.killed);
    Men(owner, u"men captured", losses.captured);
    Men(owner, u"men disabled", losses.disabled);
    Line(u"______________________");
    Line(Format(u"TOTAL: %s", FormatNumberGrouped(total_)));
    Line(u"");
  }

 private:
  int total_ = 0;
};

template <class... Args>
void StartLine(std::u16string_view format, const Args&... args) {
  AddGameEvent(LogCategory::TheaterBox, format, args...);
}

void BlankStartLine() { StartLine(u" "); }

// The men who arrive in each listed turn, from one source.
using MenByTurn = Array<int, kLastListedTurn, 1>;

// The delay serves as the arrival turn. Units already present, with a delay of 0 or less, and
// those due after turn 99 fall outside the array and are dropped silently.
void AddArrival(MenByTurn& arrivals, int turn, int men) {
  if (arrivals.contains(turn)) arrivals[turn] += men;
}

// Adds up the manpower factories of the cities that pass the test, as they stand now, and assumes
// the same number in each turn. A factory yields 8 men a turn up to turn 25, 7 up to turn 51 and 6
// after that. With 100 factories and 300 extra, turn 25 brings 1,100 men, turn 26 brings 1,000 and
// turn 52 brings 900.
template <class Test>
MenByTurn CityRecruits(Test counts, int extraPerTurn) {
  const ElementId manpower = FindGroundElementKindOfType(kClassManpower);
  int factories = 0;
  for (CityId id : CityIds()) {
    if (!counts(gCities[id])) continue;
    for (int slot : IdRange(0, kFactorySlots)) {
      if (gCities[id].factory[slot] == manpower) factories += gCities[id].fNum[slot];
    }
  }
  MenByTurn recruits{};
  for (int turn = 1; turn <= kLastListedTurn; ++turn) {
    recruits[turn] = (turn <= 25 ? 8 : turn <= 51 ? 7 : 6) * factories + extraPerTurn;
  }
  return recruits;
}

// A running total for each source, and their sum.
void LogAdditions(std::u16string_view title, std::u16string_view heading, std::span<const MenByTurn> sources) {
  BlankStartLine();
  BlankStartLine();
  StartLine(title);
  std::vector<int> running(sources.size());
  for (int turn = 1; turn <= kLastListedTurn; ++turn) {
    // True on turns 1, 14, 27 and so on, which repeats the heading above each block of 13 rows.
    if (turn % kTurnsPerHeading == 1) {
      BlankStartLine();
      StartLine(heading);
      BlankStartLine();
    }
    std::u16string line = Format(u"%2d", turn);
    int sum = 0;
    for (std::size_t column = 0; column < sources.size(); ++column) {
      running[column] += sources[column][turn];
      sum += running[column];
      line += Format(u"   %8d", running[column]);
    }
    StartLine(u"%s   %8d", line, sum);
  }
}

// Each pilot whose status is above kPilotNone stands for the whole crew of his group's aircraft:
// three pilots in a group with a crew of four add 12 men. The test sees the group, not the pilot.
template <class Test>
int CountAirCrews(Test counts) {
  int men = 0;
  for (const pilot_s& pilot : gPilots) {
    const airGroup_s& group = gAirGroups.get(pilot.group);
    if (pilot.status > kPilotNone && counts(group)) men += gAircraft[group.airType].crew;
  }
  return men;
}

// Counts just the units whose delay equals kDelayEastFront; larger delays are handled as box
// arrivals. A name that matches no unit gives 0.
int GermanMenHeldUnder(std::string_view hqName) {
  const UnitId hq = FindUnitByName(hqName, false);
  if (hq < 1) return 0;
  int men = 0;
  for (UnitId id : UnitsUnder(hq)) {
    if (gUnits[id].nat == kNationGermany && gUnits[id].delay == kDelayEastFront) men += CountUnitMen(id, true, true);
  }
  return men;
}

struct GermanForces {
  int menOnMap = 0;
  MenByTurn mapArrivals{};
  MenByTurn boxArrivals{};
  int mapTrucks = 0;
  int boxTrucks = 0;
};

// The delay field carries two timetables. Taken as it is, it gives the turn of arrival on the map;
// less kDelayEastFront, it gives the turn for the box columns, so a delay of kDelayEastFront + 3
// lands in row 3 of boxArrivals.
GermanForces CountGermanForces() {
  GermanForces forces;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.nat != kNationGermany) continue;
    const int men = CountUnitMen(id, true, true);
    const int boxDelay = unit.delay - kDelayEastFront;
    if (unit.delay < 1 && IsUnitOnMap(id)) forces.menOnMap += men;
    AddArrival(forces.mapArrivals, unit.delay, men);
    AddArrival(forces.boxArrivals, boxDelay, men);
    if (unit.delay > 0 && unit.delay <= kTurnsOfCountedTrucks) forces.mapTrucks += unit.truck;
    if (boxDelay > 0 && boxDelay <= kTurnsOfCountedTrucks) forces.boxTrucks += unit.truck;
  }
  return forces;
}

struct AlliedForces {
  int atStart = 0;
  MenByTurn arrivals{};
};

// Units are tested as records but crews by nation alone. Crews whose group is due within two turns
// count as present at the start; later ones are left out of the arrivals too.
template <class UnitTest, class NationTest>
AlliedForces CountAlliedForces(UnitTest countsUnit, NationTest countsCrewsOf) {
  AlliedForces forces;
  for (UnitId id : UnitIds()) {
    if (!countsUnit(gUnits[id])) continue;
    const int men = CountUnitMen(id, true, true);
    if (gUnits[id].delay < 1) forces.atStart += men;
    AddArrival(forces.arrivals, gUnits[id].delay, men);
  }
  forces.atStart += CountAirCrews(
      [&](const airGroup_s& group) { return group.delay <= kLongestDelayOfCountedCrews && countsCrewsOf(group.nat); });
  return forces;
}

AlliedForces CountForcesOf(NationId nation) {
  return CountAlliedForces([=](const unit_s& unit) { return unit.nat == nation; },
                           [=](NationId other) { return other == nation; });
}

bool IsListedApart(NationId nation) {
  return nation == kNationUsa || nation == kNationBritain || nation == kNationSovietUnion;
}

}  // namespace

void WriteManpowerPoolReport(std::u16string_view title) {
  if (!gDeveloperMode) return;
  PoolReport report(title);
  if (gGame.side == kSideAxis) {
    report.Pools(u"German", kNationGermany);
    report.Pools(u"Axis Generic", kNationAxisGeneric);
    report.Built(u"German", kNationGermany);
    report.Men(u"German", u"men in units", CountMenInUnitsOfNation(kNationGermany));
    report.Built(u"Axis Generic", kNationAxisGeneric);
    report.LossesAndTotal(u"German", gGame.menLosses[kSideAxis]);
    report.Line(u"");
  } else {
    report.Pools(u"Soviet", kNationSovietUnion);
    report.Built(u"Soviet", kNationSovietUnion);
    report.Men(u"Soviet", u"men in units", CountMenInUnitsOfNation(kNationSovietUnion));
    report.LossesAndTotal(u"Soviet", gGame.menLosses[kSideSoviet]);
  }
}

// Units without a type, still due to arrive, or neither on the map nor in a theatre box are passed
// over.
int CountMenInUnitsOfNation(NationId nation) {
  int men = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type < 1 || unit.delay > 0 || unit.nat != nation) continue;
    if (IsUnitOnMap(id) || IsUnitInTheaterBox(id)) men += CountUnitMen(id, false, true);
  }
  return men;
}

void LogAlliedManpowerAtStart() {
  const AlliedForces us = CountForcesOf(kNationUsa);
  const AlliedForces british = CountForcesOf(kNationBritain);
  // The crews' test has only the nation to go by, so it relies on the order of the nation ids to
  // leave out those up to kNationBulgaria.
  const AlliedForces other =
      CountAlliedForces([](const unit_s& unit) { return unit.player == kSideSoviet && !IsListedApart(unit.nat); },
                        [](NationId nation) { return nation > kNationBulgaria && !IsListedApart(nation); });
  const auto recruits = [](const city_s& city) {
    return city.player == kSideSoviet && std::ranges::count(kAlliedRecruitingNations, city.nat) > 0;
  };

  BlankStartLine();
  StartLine(u"ALLIED MANPOWER AT START      %d", us.atStart + british.atStart + other.atStart);
  StartLine(u"US ARMY MANPOWER AT START     %d", us.atStart);
  StartLine(u"BRITISH MANPOWER AT START     %d", british.atStart);
  StartLine(u"OTHER MANPOWER AT START       %d", other.atStart);
  const MenByTurn sources[] = {us.arrivals, british.arrivals, other.arrivals,
                               CityRecruits(recruits, kAlliedRecruitsPerTurn)};
  LogAdditions(u"ALLIED MANPOWER ADDITIONS", u"TURN     USR        UKR        UNR       CITY       TOTAL ", sources);
}

void LogGermanManpowerAtStart() {
  const GermanForces forces = CountGermanForces();
  const int westCrews = CountAirCrews([](const airGroup_s& group) {
    return group.nat == kNationGermany && group.delay <= kLongestDelayOfCountedCrews;
  });
  const int eastCrews = CountAirCrews(
      [](const airGroup_s& group) { return group.nat == kNationGermany && group.delay == kDelayEastFront; });
  const auto recruits = [](const city_s& city) { return city.nat == kNationGermany; };

  BlankStartLine();
  StartLine(u"WEST FRONT MANPOWER AT START  %d", forces.menOnMap + westCrews);
  StartLine(u"EAST FRONT MANPOWER AT START  %d", GermanMenHeldUnder("OKH") + eastCrews);
  StartLine(u"NORWAY MANPOWER AT START      %d", GermanMenHeldUnder("Norway Army"));
  StartLine(u"FINLAND MANPOWER AT START     %d", GermanMenHeldUnder("20th Mountain Army"));
  StartLine(u"BALKANS MANPOWER AT START     %d", GermanMenHeldUnder("Army Group F"));
  // German recruits depend on the city's nation alone, whichever side holds it, and no flat number
  // is added.
  const MenByTurn sources[] = {forces.mapArrivals, forces.boxArrivals, CityRecruits(recruits, 0)};
  LogAdditions(u"GERMAN MANPOWER ADDITIONS", u"TURN    WFR        EFR        CITY       TOTAL ", sources);
  BlankStartLine();
  StartLine(u"Trucks in Reinforcements WF:     %d ", forces.mapTrucks);
  StartLine(u"Trucks in Reinforcements EF:     %d ", forces.boxTrucks);
  BlankStartLine();
}

}  // namespace qv
