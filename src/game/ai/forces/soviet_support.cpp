/*
 * Decides which support units a Soviet corps or rifle division asks for, and passes each request
 * on to ProvideSovietSupportUnit or TakeUnitFromOtherHq. One entry point serves a single unit: it
 * goes mostly by pool scores and fortified neighbours, then passes surplus units up to the HQ. The
 * other walks the counted units and goes mostly by enemy contact and the front's mode. Both admit
 * units through IsEligible and make their requests through a Requests object, which stops granting
 * once the unit has its share. The order of the requests is therefore their priority.
 */
#include "game/ai/forces/soviet_support.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/forces/unit_refit.h"
#include "game/ai/front/front_records.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/toe_counts.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Both fort limits are exclusive: a neighbour counts as fortified from 50 points and as a strong
// fort from 100.
constexpr int kFortifiedPoints = 49;
constexpr int kStrongFort = 99;
// These two serve both as the bar in IsEligible and as the number of support units that Requests
// fills up to.
constexpr int kCorpsSupport = 3;
constexpr int kDivisionSupport = 1;
// From this many regiments on the map, armour and cavalry still ask but with create false, while
// rifle units turn to other HQs instead.
constexpr int kSapperRegimentsToBuild = 200;
constexpr int kSapperBrigadesToBuild = 70;
constexpr int kLightSuBrigadesToBuild = 7;
constexpr int kMediumSuBrigadesToBuild = 4;
constexpr int kTerrainNoAttack = 16;

// Element classes whose pools decide the armour asked for.
constexpr int kPoolMediumTanks = 13;
constexpr int kPoolHeavyTanks = 14;
constexpr int kPoolMediumSuGuns = 60;
constexpr int kPoolMediumSuRegiments = 61;
constexpr int kPoolHeavySuGuns = 66;
constexpr int kPoolLightSuGuns = 67;
constexpr int kPoolLightSuRegiments = 39;

int Pool(int elementClass) { return ElementAvailabilityScore(elementClass, kNationSovietUnion); }
// True from October to March. SendSkiTroopsHome acts in exactly the other months, so a ski
// battalion asked for here is not sent away in the same season.
bool SkiSeason() { return gGame.month > 9 || gGame.month < 4; }
bool IsCorps(UnitId unit) { return UnitNameContains(unit, "Corps"); }

// Reads the stored tally instead of walking the attached units, so the answer is only as fresh as
// that tally.
int AttachedStrength(UnitId unit) { return gHqSupportTally[unit][kTallyOnMapSize]; }

// A corps with little or a rifle division with nothing of its own on the map, standing on the network.
bool IsEligible(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!IsUnitOnMap(id) || unit.delay >= 1 || unit.player != kSideSoviet) return false;
  // The bounds test must come first, because a position outside the grid cannot index the trace. A
  // trace value of 0 or less counts as off the network.
  if (!gSupplyTrace.contains(unit.x, unit.y) || gSupplyTrace(unit.x, unit.y) <= 0) return false;
  if (IsCorps(id)) return AttachedStrength(id) < kCorpsSupport;
  return UnitNameContains(id, "Rifle Division") && AttachedStrength(id) < kDivisionSupport;
}

// Anything that is not a corps gets the division's share, so callers check IsEligible first, which
// lets through only corps and rifle divisions.
int SupportWanted(UnitId unit) { return IsCorps(unit) ? kCorpsSupport : kDivisionSupport; }

enum class Branch { None, Tank, Mechanized, Cavalry, Rifle };

// The first match wins, so the order matters: a name holding both "Mechanized" and "Rifle" counts
// as Mechanized. A name with none of the four words gets no requests.
Branch BranchOf(UnitId unit) {
  if (UnitNameContains(unit, "Tank")) return Branch::Tank;
  if (UnitNameContains(unit, "Mechanized")) return Branch::Mechanized;
  if (UnitNameContains(unit, "Cavalry")) return Branch::Cavalry;
  if (UnitNameContains(unit, "Rifle")) return Branch::Rifle;
  return Branch::None;
}

// The templates of the kinds that the Soviet units ask for.
struct SupportToes {
  ToeId tankBrigade, heavyTankRegiment, separateTankRegiment, separateTankBattalion, pioneerBattalion, skiBattalion,
      heavySuRegiment, mediumSuRegiment, lightSuRegiment, sapperBrigade, lightSuBrigade, mediumSuBrigade,
      sapperRegiment, assaultSapperBrigade;
};

// The results fill SupportToes by position, so this list must keep the order of the members. All
// of them are ToeId, so a swapped pair would still compile and hand out the wrong template. The
// caller supplies the lookup: by newest suffix for the single unit, by name for the front pass.
SupportToes LookUpToes(const std::function<ToeId(std::string_view)>& find) {
  return {find("Tank Brigade"),           find("Heavy Tank Regiment"),
          find("Separate Tank Regiment"), find("Separate Tank Battalion"),
          find("Pioneer Battalion"),      find("Ski Battalion"),
          find("Heavy SU Regiment"),      find("Medium SU Regiment"),
          find("Light SU Regiment"),      find("Sapper Brigade"),
          find("Light SU Brigade"),       find("Medium SU Brigade"),
          find("Sapper Regiment"),        find("Assault Engineer-Sapper Brigade")};
}

// One unit's requests: each is made while the unit lacks support and holds nothing of that template off the map.
class Requests {
 public:
  Requests(UnitId unit, int wanted, bool refit) : unit_(unit), wanted_(wanted), refit_(refit) {}

  // The count is taken afresh on each call, so units gained from earlier requests can close later
  // ones. A corps with 2 counted units is still open, with 3 it is closed. A template of 0 means
  // that the lookup found none and blocks the request, unless needsToe is false.
  bool Open(ToeId toe, bool needsToe = true) const {
    return (!needsToe || toe > 0) && CountSupportUnitsOfHq(unit_, false) < wanted_ &&
           !HasOffMapAttachedUnitOfToe(unit_, toe);
  }

  // Returns 0 when the request is closed, when its test fails and when nothing was provided, so
  // callers cannot tell these apart. A new unit is refitted only if both this call and the
  // Requests object ask for it.
  UnitId Ask(std::string_view kind, ToeId toe, bool test, bool create = true, bool refit = true,
             bool needsToe = true) const {
    if (!Open(toe, needsToe) || !test) return 0;
    const UnitId got = ProvideSovietSupportUnit(unit_, kind, toe, create);
    if (refit && refit_ && got > 0) AIRefitUnit(got, 100);
    return got;
  }

  // Sappers come from another HQ once there are many of them on the map.
  UnitId TakeOrAsk(std::string_view kind, ToeId toe, bool test, bool enoughBuilt) const {
    if (!Open(toe) || !test) return 0;
    // There is no fallback: when no other HQ has a suitable unit, the answer is 0 and nothing is
    // created. A unit taken over this way is not refitted here.
    if (enoughBuilt) return TakeUnitFromOtherHq(unit_, kind);
    return Ask(kind, toe, true);
  }

  UnitId unit() const { return unit_; }

 private:
  UnitId unit_;
  int wanted_;
  bool refit_;
};

void RequestCommonTail(const Requests& ask, const SupportToes& toes) {
  ask.Ask("Separate Tank Regiment", toes.separateTankRegiment, Pool(kPoolMediumTanks) > 100);
  ask.Ask("Light SU Regiment", toes.lightSuRegiment, Pool(kPoolLightSuRegiments) > 100);
  ask.Ask("Separate Tank Battalion", toes.separateTankBattalion, Pool(kPoolMediumTanks) > 100);
  // The last two arguments are create and refit: a ski battalion may be created but is not
  // refitted, even in the pass that refits the other kinds.
  ask.Ask("Ski Battalion", toes.skiBattalion, SkiSeason(), true, false);
}

// At the limit the request still goes out, but with create false, so ProvideSovietSupportUnit is
// told not to make a new regiment.
void RequestSapperRegiment(const Requests& ask, const SupportToes& toes, bool fortified) {
  const bool build = CountOnMapUnitsWithSuffix(kNationSovietUnion, "Sapper Regiment") < kSapperRegimentsToBuild;
  ask.Ask("Sapper Regiment", toes.sapperRegiment, fortified, build);
}

void RequestForArmour(const Requests& ask, const SupportToes& toes, bool fortified, bool mechanized, int mediumSu) {
  RequestSapperRegiment(ask, toes, fortified);
  ask.Ask("Tank Brigade", toes.tankBrigade, Pool(kPoolMediumTanks) > 300);
  if (mechanized) {
    ask.Ask("Medium SU Brigade", toes.mediumSuBrigade, Pool(kPoolMediumSuGuns) > 200,
            mediumSu < kMediumSuBrigadesToBuild);
  }
  ask.Ask("Heavy Tank Regiment", toes.heavyTankRegiment, Pool(kPoolHeavyTanks) > 100);
  // The final false switches off the template test, so this request goes out even when the lookup
  // found no pioneer template. The rifle list does require one.
  ask.Ask("Sapper Battalion", toes.pioneerBattalion, true, true, true, false);
  const auto medium = [&] { ask.Ask("Medium SU Regiment", toes.mediumSuRegiment, Pool(kPoolMediumSuRegiments) > 100); };
  const auto heavy = [&] { ask.Ask("Heavy SU Regiment", toes.heavySuRegiment, Pool(kPoolHeavySuGuns) > 100); };
  // The order decides who gets the last free place: with 2 of 3 filled, a mechanized corps tries
  // the heavy regiment first and a tank corps the medium one.
  if (mechanized) {
    heavy();
    medium();
  } else {
    medium();
    heavy();
  }
  ask.Ask("Separate Tank Battalion", toes.separateTankBattalion, Pool(kPoolMediumTanks) > 100);
}

void RequestForRifles(const Requests& ask, const SupportToes& toes, bool fortified, int lightSu, int sapperBrigades) {
  const UnitId brigade =
      ask.TakeOrAsk("Sapper Brigade", toes.sapperBrigade, fortified, sapperBrigades >= kSapperBrigadesToBuild);
  // A regiment is asked for only when no brigade came. Without a fortified neighbour the brigade
  // is 0 as well, but then the regiment's own test fails too.
  if (brigade == 0) {
    const bool enough = CountOnMapUnitsWithSuffix(kNationSovietUnion, "Sapper Regiment") >= kSapperRegimentsToBuild;
    ask.TakeOrAsk("Sapper Regiment", toes.sapperRegiment, fortified, enough);
  }
  ask.Ask("Light SU Brigade", toes.lightSuBrigade, Pool(kPoolLightSuGuns) > 200, lightSu < kLightSuBrigadesToBuild);
  // Rifle units need a score above 500 where armour and cavalry need 300, so as the pool shrinks
  // they are the first to stop asking for tank brigades.
  ask.Ask("Tank Brigade", toes.tankBrigade, Pool(kPoolMediumTanks) > 500);
  ask.Ask("Sapper Battalion", toes.pioneerBattalion, toes.pioneerBattalion > 0);
  RequestCommonTail(ask, toes);
}

// Only the unit's first few units on the map stay with it; the rest go to its HQ.
void PassSurplusOnMapUnits(UnitId unit, int kept) {
  int counted = 0;
  const int hq = gUnits[unit].hhq;
  for (UnitId id = NextUnitUnder(unit, 0); id > 0;) {
    // The successor is read before SetUnitHq moves the current unit away, so the move cannot break
    // the walk.
    const UnitId next = NextUnitUnder(unit, id);
    // Units off the map are neither counted nor moved, because the map test comes before the
    // increment. With kept at 3 and five units on the map, the fourth and fifth go to the HQ; with
    // kept at 0 all five go.
    if (IsUnitOnMap(id) && ++counted > kept) SetUnitHq(id, hq);
    id = next;
  }
}

void SendSkiTroopsHome(UnitId unit) {
  if (gGame.month < 4 || gGame.month > 9) return;
  const UnitId stavka = FindUnitByName("STAVKA", false);
  for (UnitId id = NextUnitUnder(unit, 0); id > 0;) {
    const UnitId next = NextUnitUnder(unit, id);
    if (UnitNameContains(id, "Ski")) SetUnitHq(id, stavka);
    id = next;
  }
}

// --- The per-turn pass ---

void RequestAtTheFront(UnitId id, const SupportToes& toes) {
  const unit_s& unit = gUnits[id];
  // The false means that units gained in this pass are not refitted here.
  const Requests ask(id, SupportWanted(id), false);
  const bool zoc = HexInEnemyZoc(unit.hex(), unit.player);
  // A unit counts as active only when its front number has a record and that record has a mode.
  // The contains test must come before the lookup.
  const bool active =
      unit.front > 0 && gFrontRecords.contains(unit.front) && gFrontRecords[unit.front].mode != FrontMode::None;
  const bool both = zoc && active;
  const bool strongFort = MaxEnemyFortValueAcrossHexsides(unit.hex(), unit.player) > kStrongFort;
  // True from 1 September 1941 on. Before that date, cavalry and rifle units do not ask for tank
  // brigades here, while tank and mechanized units may.
  const bool lateEnough = !DateIsBefore(1941, 9, 1);
  const auto request = [&](std::string_view kind, ToeId toe, bool test) { ask.Ask(kind, toe, test); };
  switch (BranchOf(id)) {
    case Branch::Tank:
      request("Tank Brigade", toes.tankBrigade, both);
      request("Heavy Tank Regiment", toes.heavyTankRegiment, active);
      request("Pioneer Battalion", toes.pioneerBattalion, both && strongFort);
      request("Medium SU Regiment", toes.mediumSuRegiment, active);
      request("Heavy SU Regiment", toes.heavySuRegiment, active);
      break;
    case Branch::Mechanized:
      request("Tank Brigade", toes.tankBrigade, both);
      request("Pioneer Battalion", toes.pioneerBattalion, both && strongFort);
      request("Medium SU Regiment", toes.mediumSuRegiment, active);
      request("Heavy SU Regiment", toes.heavySuRegiment, active);
      request("Heavy Tank Regiment", toes.heavyTankRegiment, active);
      break;
    case Branch::Cavalry:
      request("Tank Brigade", toes.tankBrigade, lateEnough && both);
      // The one request in this switch that depends on a pool score instead of the situation at
      // the front.
      request("Separate Tank Regiment", toes.separateTankRegiment, Pool(kPoolMediumTanks) > 100);
      request("Light SU Regiment", toes.lightSuRegiment, true);
      request("Ski Battalion", toes.skiBattalion, both && SkiSeason());
      break;
    case Branch::Rifle:
      request("Tank Brigade", toes.tankBrigade, lateEnough && both);
      if (IsCorps(id)) {
        // A corps that already holds a pioneer battalion off the map does not ask for the assault
        // brigade. This is settled before the pioneer request below, so a battalion gained there
        // has no influence on it.
        const bool hasPioneers = toes.pioneerBattalion > 0 && HasOffMapAttachedUnitOfToe(id, toes.pioneerBattalion);
        request("Assault Engineer-Sapper Brigade", toes.assaultSapperBrigade, both && strongFort && !hasPioneers);
      }
      request("Pioneer Battalion", toes.pioneerBattalion, both && strongFort);
      request("Separate Tank Regiment", toes.separateTankRegiment, both);
      request("Ski Battalion", toes.skiBattalion, both && SkiSeason());
      request("Light SU Regiment", toes.lightSuRegiment, true);
      break;
    case Branch::None: break;
  }
}

}  // namespace

int CountOnMapUnitsWithSuffix(NationId nation, std::string_view text) {
  int count = 0;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // The type test comes first, so units without a template never reach the suffix lookup.
    if (unit.type > 0 && unit.nat == nation && IsUnitOnMap(id) && ToeSuffixContains(unit.type, text)) ++count;
  }
  return count;
}

// Terrain and rivers play no part here, unlike in MaxEnemyFortValueAcrossHexsides: a fort behind
// an impassable river still counts.
bool HasEnemyFortifiedNeighbour(Hex hex, Side side) {
  return std::ranges::any_of(Hexsides(hex), [side](const Hexside& edge) {
    return IsHexOnMap(edge.to) && HexController(edge.to) == OtherSide(side) &&
           gHexControl.get(edge.to).fortPoints > kFortifiedPoints;
  });
}

int MaxEnemyFortValueAcrossHexsides(Hex hex, Side side) {
  int strongest = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    // The map test must come first, since the terrain and control lookups after it need a real
    // hex.
    if (!IsHexOnMap(edge.to) || HexIsWater(edge.to) || HexTerrain(edge.to) == kTerrainNoAttack) continue;
    if (HexController(edge.to) != OtherSide(side)) continue;
    // Compares by the order of RiverClass, so this class and those ranked above it all block the
    // hexside.
    if (HexsideRiverClass(edge.direction, edge.from, edge.to) >= RiverClass::Impassable) continue;
    strongest = std::max<int>(strongest, gHexControl.get(edge.to).fortPoints);
  }
  return strongest;
}

UnitId TakeUnitFromOtherHq(UnitId target, std::string_view text) {
  const NationId nation = gUnits[target].nat;
  // Each level is a full walk over the units, so a unit under a higher HQ is taken before one that
  // comes earlier in the list but serves a lower HQ. Units whose HQ has a level outside this range
  // are not taken.
  for (int level = kHqHighCommand; level <= kHqCorps; ++level) {
    for (const UnitId id : CountedUnitIds()) {
      const unit_s& unit = gUnits[id];
      // NamesUnit has to pass before the HQ number is used as an index on the next line.
      if (unit.nat != nation || unit.delay >= 1 || !NamesUnit(unit.hhq) || unit.hhq == target) continue;
      if (gUnits[unit.hhq].hq != level || !UnitNameContains(id, text) || TestUnitAndAttached(id, false)) continue;
      // Returning straight after the move means that the walk never goes on over a changed
      // attachment.
      SetUnitHq(id, target);
      return id;
    }
  }
  return 0;
}

void AssignSovietSupportToUnit(UnitId unit) {
  if (gGame.side != kSideSoviet) return;
  // Runs before the eligibility test, so units that get no support also give up their ski troops.
  SendSkiTroopsHome(unit);
  // These three counts are taken once, before any request, and stay fixed for the whole call.
  const int lightSu = CountUnitsWithToeName(kNationSovietUnion, "Light SU Brigade");
  const int mediumSu = CountUnitsWithToeName(kNationSovietUnion, "Medium SU Brigade");
  const int sapperBrigades = CountOnMapUnitsWithSuffix(kNationSovietUnion, "Sapper Brigade");
  // Stays 0 for a unit that is not eligible, so PassSurplusOnMapUnits then hands on all its units
  // on the map.
  int wanted = 0;
  if (IsEligible(unit)) {
    const SupportToes toes =
        LookUpToes([](std::string_view name) { return FindNewestToeBySuffix(kNationSovietUnion, name); });
    // The release must come before the count below, so that units let go no longer fill places.
    if (AttachedStrength(unit) > 0) ReleaseOffMapUnitsOfUnit(unit);
    wanted = SupportWanted(unit);
    // Leaves before the surplus step too, so a unit that already has its share keeps its units on
    // the map.
    if (CountSupportUnitsOfHq(unit, false) >= wanted) return;
    const Requests ask(unit, wanted, true);
    const bool fortified = HasEnemyFortifiedNeighbour(gUnits[unit].hex(), kSideSoviet);
    switch (BranchOf(unit)) {
      case Branch::Tank: RequestForArmour(ask, toes, fortified, false, mediumSu); break;
      case Branch::Mechanized: RequestForArmour(ask, toes, fortified, true, mediumSu); break;
      case Branch::Cavalry:
        RequestSapperRegiment(ask, toes, fortified);
        ask.Ask("Tank Brigade", toes.tankBrigade, Pool(kPoolMediumTanks) > 300);
        RequestCommonTail(ask, toes);
        break;
      case Branch::Rifle: RequestForRifles(ask, toes, fortified, lightSu, sapperBrigades); break;
      case Branch::None: break;
    }
  }
  PassSurplusOnMapUnits(unit, wanted);
}

void AssignSovietSupportToFrontUnits() {
  // Looked up once for the whole pass, since the templates are the same for all units.
  const SupportToes toes = LookUpToes([](std::string_view name) { return FindToeByName(kNationSovietUnion, name); });
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    // Repeats tests of IsEligible, because the release below must also be limited to Soviet units
    // on the network, and it applies to units that IsEligible would turn down.
    if (!IsUnitOnMap(id) || unit.delay >= 1 || unit.player != kSideSoviet) continue;
    if (!gSupplyTrace.contains(unit.x, unit.y) || gSupplyTrace(unit.x, unit.y) <= 0) continue;
    if (!IsCorps(id) && !UnitNameContains(id, "Rifle Division")) {
      ReleaseOffMapUnitsOfUnit(id);
      continue;
    }
    if (!IsEligible(id)) continue;
    if (AttachedStrength(id) > 0) ReleaseOffMapUnitsOfUnit(id);
    RequestAtTheFront(id, toes);
  }
}

}  // namespace qv
