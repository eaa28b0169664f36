/*
 * Reforms the side's rifle, cavalry and anti-tank units in one walk over the unit slots. For each
 * unit, the like units in its hex are combined first; then a short-lived pass object tries the
 * reforming steps in turn and stops at the first that applies. The caps come from the current
 * period's row, and one set of counts is shared by the whole walk, so a formation made from one
 * unit limits what the next may become. The combining functions stand apart from those counts and
 * count the side's units for themselves.
 */
#include "game/ai/forces/soviet_infantry_formations.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/ai/enemy_distance.h"
#include "game/ai/forces/soviet_artillery.h"
#include "game/ai/forces/soviet_formation_rules.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/front/route_ratings.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/box_ids.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/toe_upgrades.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr int kFormationReplacements = 65;
constexpr int kShortGameTurns = 50;
constexpr int kLeastAntiTankBrigades = 30;

// The caps of each period of the build-up (see SovietFormationPeriod).
struct InfantryCaps {
  int spareRifleBrigades;  // the rifle brigades kept as they are
  int infantryForCorps;    // the infantry above which rifle corps are formed
  int infantryForDivisions;
  int rifleCorps;
  int cavalry;
  int cavalryCorps;
};

// One row for each value of SovietFormationPeriod, in the order of the struct's fields. A zero cap
// shuts its step: no rifle or cavalry corps are formed in 1941, and no new cavalry divisions from
// 1944.
constexpr InfantryCaps kCaps[] = {
    {90, 315, 500, 0, 95, 0},    {90, 315, 450, 41, 55, 14}, {50, 275, 170, 136, 40, 12},
    {30, 100, 125, 150, 34, 10}, {0, 0, 125, 150, 0, 10},    {0, 0, 125, 150, 0, 10},
};

bool From(int year, int month, int day) { return !DateIsBefore(year, month, day); }
int Count(std::string_view name) { return CountUnitsWithToeName(kNationSovietUnion, name); }
bool IsSoviet(UnitId id) { return gUnits[id].player == kSideSoviet; }
bool OnMap(UnitId id) { return gUnits[id].x > 0; }
int Row(UnitId id) { return gUnits[id].y; }
bool Named(UnitId id, std::string_view name) { return UnitNameContains(id, name); }
bool IsOrganised(const unit_s& unit) { return unit.type > 0 && unit.subTo < 1 && unit.withTurn[0] < 1; }
int HexCount(UnitId id, std::string_view name) { return CountUnitsAtHexNamed(GetUnitHex(id), name); }

// The line tests of this pass, which also want a unit that is whole.
bool IsFitForReform(UnitId id) { return gUnits[id].subTo < 1 && IsSovietUnitFitForReform(id); }

// Two worn units of a name in one hex become one, in the stronger one when that is whole.
void PairMerge(UnitId unit, std::string_view name) {
  const UnitId partner = FindUnitInHexByName(unit, name, true);
  if (partner <= 0) return;
  // One unit below full strength is enough for a merge. When both pass as full strength, both must
  // also stand under 50 percent: 45 and 40 merge, 45 and 60 stay apart.
  const bool worn = !IsUnitAtFullStrength(unit) || !IsUnitAtFullStrength(partner);
  if (!worn && (UnitToePercent(unit) >= 50 || UnitToePercent(partner) >= 50)) return;
  // The first argument of MergeUnits takes in the second, so the partner survives if it is at full
  // strength and the calling unit survives otherwise.
  if (IsUnitAtFullStrength(partner)) {
    MergeUnits(partner, unit);
  } else {
    MergeUnits(unit, partner);
  }
}

// The unit joins the first formation of the name in its hex with the same Guards status.
void JoinHexFormation(UnitId unit, std::string_view name) {
  if (const UnitId formation = FindUnitInHexByName(unit, name, true); formation > 0) MergeUnits(formation, unit);
}

void AbsorbAllInHex(UnitId unit, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) AbsorbHexUnitsByName(unit, name);
}

bool HasTwoInHex(UnitId unit, std::string_view first, std::string_view second) {
  // The two counts are added, so two units of one name do as well as one of each.
  return HexCount(unit, first) + HexCount(unit, second) >= 2;
}

// The number that gives the new cavalry division a designation of its own.
void NumberFreely(UnitId unit) {
  // Takes the lowest free number: with 1 and 2 in use the loop stops at 3. The name has to be set
  // before each search, because the search is made with the full name that the number gives.
  for (int number = 1; number < kUnitSlots; ++number) {
    SetUnitNumberName(unit, number);
    if (FindUnitWithDesignation(unit, UnitFullName(unit)) <= 0) return;
  }
}

// The running counts of the pass.
struct InfantryCounts {
  // The order of these fields matters, since members are initialised as declared and the later
  // ones use the earlier. A corps weighs as three: 200 divisions, 60 brigades and 20 corps give an
  // infantry of 320.
  int rifleBrigades = CountOnMapUnitsWithSuffix(kNationSovietUnion, "Rifle Brigade");
  int rifleCorps = Count("Rifle Corps");
  int infantry = Count("Rifle Division") + rifleBrigades + 3 * rifleCorps;
  int cavalryCorps = Count("Cavalry Corps");
  int cavalry = Count("Cavalry Division") + 3 * cavalryCorps;
};

// Works on one unit and lives for one turn of the loop, while the counts it refers to outlive it.
// The steps read the strength that Run sets, so they are reached only through Run.
class InfantryFormationPass {
 public:
  InfantryFormationPass(UnitId id, InfantryCounts& counts, const InfantryCaps& caps)
      : id_(id), unit_(gUnits[id]), counts_(counts), caps_(caps) {}

  // The first of the steps that applies; at most one.
  void Run() {
    if (!IsSoviet(id_) || unit_.type <= 0) return;
    strength_ = SovietUnitStrength(id_);
    // The step that gathers a corps from the hex comes before the one in the line, which would
    // otherwise convert a strong division alone and leave its neighbours behind.
    if (CavalryDivision() || CavalryCorps() || RifleDivision() || RifleCorpsFromHex()) return;
    if (RifleCorpsInLine() || RifleCorpsInBox()) return;
    DisbandSurplusAntiTank();
  }

 private:
  bool SpareRifleBrigades() const { return counts_.rifleBrigades > caps_.spareRifleBrigades; }
  bool WantsRifleCorps() const {
    // A side with little infantry still builds up to half the cap. In 1942, with a cap of 41 and a
    // mark of 315, an infantry of 300 allows a corps while there are 19 of them, but not at 20.
    return (counts_.infantry > caps_.infantryForCorps || counts_.rifleCorps < caps_.rifleCorps / 2) &&
           counts_.rifleCorps < caps_.rifleCorps;
  }

  void CompleteRifleCorps() {
    AssignNextUnitNumber(id_);
    unit_.maxTOE = kFormationReplacements;
    SendSovietUnitToRefit(id_);
    ++counts_.rifleCorps;
  }

  bool CavalryDivision() {
    if (counts_.cavalry >= caps_.cavalry || !SpareRifleBrigades() || !IsFitForReform(id_)) return false;
    // Strength is TOE percent plus morale, so 60 percent with a morale of 40 just passes. The new
    // division stays in its hex, unlike a new corps.
    if (Row(id_) <= 99 || strength_ <= 99 || !Named(id_, "Rifle Brigade")) return false;
    // Without the template the brigade waits for it rather than being taken by a later step.
    if (!UpgradeSovietUnitToToe(id_, "Cavalry Division")) return true;
    ++counts_.cavalry;
    NumberFreely(id_);
    return true;
  }

  bool CavalryCorps() {
    // These are looser tests than IsFitForReform: contact with the enemy does not rule the
    // division out, and a strength of 50 is enough.
    if (counts_.cavalryCorps >= caps_.cavalryCorps || !IsOrganised(unit_) || !OnMap(id_)) return false;
    if (unit_.inSupply == 0 || Row(id_) <= 104 || strength_ <= 49 || !Named(id_, "Cavalry Division")) return false;
    if (!UpgradeSovietUnitToToe(id_, "Cavalry Corps")) return false;
    AssignNextUnitNumber(id_);
    SendSovietUnitToRefit(id_);
    ++counts_.cavalryCorps;
    return true;
  }

  bool RifleDivision() {
    if (!SpareRifleBrigades() || counts_.infantry >= caps_.infantryForDivisions || !IsFitForReform(id_)) return false;
    if (Row(id_) <= 100 || !From(1941, 11, 24) || !Named(id_, "Rifle Brigade")) return false;
    // Conversion comes before the absorbing, so a side without the template loses no brigades to a
    // merge that leads nowhere.
    if (!ConvertUnitToToeByName(id_, "Rifle Division", false)) return false;
    AbsorbHexUnitsByName(id_, "Rifle Brigade");
    AssignNextUnitNumber(id_);
    --counts_.rifleBrigades;
    // The count rises by four for each division, which closes the step early. With a mark of 500
    // and a count of 490, three conversions lead to 494, 498 and 502, and the fourth is refused.
    counts_.infantry += 4;
    unit_.maxTOE = kFormationReplacements;
    return true;
  }

  bool RifleCorpsFromHex() {
    if (!WantsRifleCorps() || !IsFitForReform(id_) || Row(id_) <= 100 || !From(1942, 6, 1)) return false;
    if (strength_ <= 99 || !Named(id_, "Rifle Division")) return false;
    if (!HasTwoInHex(id_, "Rifle Division", "Rifle Brigade")) return false;
    if (!ConvertUnitToToeByName(id_, "Rifle Corps", false)) return false;
    // The neighbours must be absorbed before CompleteRifleCorps, which takes the unit off the map
    // and so out of their hex.
    AbsorbAllInHex(id_, {"Rifle Division", "Rifle Brigade"});
    CompleteRifleCorps();
    return true;
  }

  bool RifleCorpsInLine() {
    if (!From(1942, 7, 1) || !WantsRifleCorps() || !IsFitForReform(id_) || Row(id_) <= 100) return false;
    if (strength_ <= 99 || !Named(id_, "Rifle Division")) return false;
    // No second unit is needed here. A division that passed the tests ends its turn in the pass
    // even when the template is lacking; it then stays a division.
    if (UpgradeSovietUnitToToe(id_, "Rifle Corps")) CompleteRifleCorps();
    return true;
  }

  // A division refitting in the reserve box stands off the map, so it is taken wherever its row; one still on its way
  // is not counted yet and waits until it has arrived.
  bool RifleCorpsInBox() {
    // Neither strength nor supply is asked of a division in the box, only that it has arrived and
    // is not leaving or subordinated.
    if (!From(1942, 7, 1) || !WantsRifleCorps() || !IsOrganised(unit_) || unit_.delay >= 1) return false;
    if (unit_.theaterBox != kBoxSovietReserve || OnMap(id_) || !Named(id_, "Rifle Division")) return false;
    if (UpgradeSovietUnitToToe(id_, "Rifle Corps")) CompleteRifleCorps();
    return true;
  }

  // From 1943 thirty anti-tank brigades are enough; the weak ones beyond them, away from the enemy, go.
  void DisbandSurplusAntiTank() {
    if (unit_.withdraw >= 1 || !From(1943, 1, 1) || Row(id_) <= 104 || !OnMap(id_) || unit_.type <= 0) return;
    if (UnitEnemyDistance(id_, 3) <= 2 || unit_.inSupply == 0) return;
    // Either failing counts as weak: a full brigade with a morale of 59 may go, and so may a worn
    // one with a morale of 90.
    if (unit_.morale >= 60 && IsUnitAtFullStrength(id_)) return;
    if (!Named(id_, "AT Artillery Brigade") || Count("AT Artillery Brigade") < kLeastAntiTankBrigades) return;
    if (CanDisbandUnit(id_)) DisbandUnit(id_);
  }

  UnitId id_;
  // Refers to the unit's own record, so a conversion made through the id shows here at once and
  // writes go straight to the unit.
  unit_s& unit_;
  InfantryCounts& counts_;
  const InfantryCaps& caps_;
  int strength_ = 0;
};

// More than one combat unit of the side on the unit's hex.
bool HasCompanyInHex(UnitId unit) { return ListCombatUnitsInHex(GetUnitHex(unit), SideFilter::Current) >= 2; }

}  // namespace

void BuildSovietInfantryFormations() {
  FloodFromSafestSourceCity(kSideSoviet);
  BuildSovietSupportArtillery();
  // Counted after the artillery builder has run, so that its new and merged units are already in
  // place.
  InfantryCounts counts;
  const InfantryCaps& caps = kCaps[SovietFormationPeriod()];
  for (const UnitId id : UnitIds()) {
    CombineSovietFormationsInHex(id);
    InfantryFormationPass(id, counts, caps).Run();
  }
}

void CombineSovietFormationsInHex(UnitId unit) {
  if (!IsSoviet(unit) || !OnMap(unit)) return;
  hexUnitList_s units;
  if (ListSideCombatUnitsInHex(GetUnitHex(unit), kSideSoviet, &units, true) <= 1) return;
  for (int i = 0; i < units.Size(); ++i) {
    // The list is taken once, before any merging, so it can still name a unit that an earlier turn
    // of this loop has merged into another.
    const UnitId each = units.ids[i];
    CombineSovietRifleUnits(each);
    CombineSovietMobileCorps(each);
    CombineSovietCavalry(each);
  }
}

void CombineSovietMobileCorps(UnitId unit) {
  if (!From(1942, 6, 1) || !IsSoviet(unit) || !OnMap(unit) || Row(unit) <= 12) return;
  const int tankCorps = Count("Tank Corps");
  const int mechanizedCorps = Count("Mechanized Corps");
  const bool fromSeptember1942 = From(1942, 9, 1);
  // Above 10 mechanized or 30 tank corps, worn corps are paired; up to those numbers, the branches
  // below gather brigades into new or existing corps instead.
  if (Named(unit, "Mechanized Corps") && mechanizedCorps > 10) return PairMerge(unit, "Mechanized Corps");
  if (Named(unit, "Tank Corps") && tankCorps > 30) return PairMerge(unit, "Tank Corps");
  // The conversion is the last condition because it changes the unit. If it fails, nothing has
  // been altered and the branches below still get their try.
  if (tankCorps <= 30 && Named(unit, "Tank Brigade") && HasTwoInHex(unit, "Motorized Brigade", "Tank Brigade") &&
      ConvertUnitToToeByName(unit, "Tank Corps", false)) {
    AbsorbAllInHex(unit, {"Tank Brigade", "Motorized Brigade"});
    return AssignNextUnitNumber(unit);
  }
  if (fromSeptember1942 && mechanizedCorps <= 10 && Named(unit, "Motorized Brigade") &&
      HasTwoInHex(unit, "Motorized Brigade", "Tank Brigade") &&
      ConvertUnitToToeByName(unit, "Mechanized Corps", false)) {
    AbsorbAllInHex(unit, {"Motorized Brigade", "Tank Brigade"});
    return AssignNextUnitNumber(unit);
  }
  // From September 1942 loose brigades join a mechanized corps in their hex; before that month
  // they join a tank corps.
  if (fromSeptember1942 && mechanizedCorps <= 10 &&
      UnitNameContainsAny(unit, {"Tank Brigade", "Mechanized Brigade", "Motorized Brigade"})) {
    return JoinHexFormation(unit, "Mechanized Corps");
  }
  if (!fromSeptember1942 && tankCorps <= 30 && UnitNameContainsAny(unit, {"Tank Brigade", "Motorized Brigade"})) {
    JoinHexFormation(unit, "Tank Corps");
  }
}

void CombineSovietCavalry(UnitId unit) {
  if (!From(1941, 8, 1) || !IsSoviet(unit) || Row(unit) < 105 || !Named(unit, "Cavalry")) return;
  if (gUnits[unit].hq > 0 || !HasCompanyInHex(unit)) return;
  if (Named(unit, "Cavalry Corps") && OnMap(unit) && Row(unit) > 102) {
    // Pairing starts at 20 corps, and for divisions below at 50; under those numbers worn cavalry
    // stays separate.
    if (Count("Cavalry Corps") > 19) PairMerge(unit, "Cavalry Corps");
  } else if (Named(unit, "Cavalry Division") && Count("Cavalry Division") > 49) {
    PairMerge(unit, "Cavalry Division");
  }
}

void CombineSovietRifleUnits(UnitId unit) {
  if (!From(1941, 8, 1) || !IsSoviet(unit) || Row(unit) < 15 || !Named(unit, "Rifle")) return;
  if (gUnits[unit].hq > 0 || !HasCompanyInHex(unit) || !OnMap(unit)) return;
  const int strength = CountSovietRifleStrength();
  // A game of fewer than 50 turns lifts the strength thresholds from the tests that name it, so
  // merging there does not wait for the side to grow large.
  const bool shortGame = gGame.lastTurn < kShortGameTurns;
  const bool above12 = Row(unit) > 12;
  if (Row(unit) > 14 && Named(unit, "Rifle Corps") && Count("Rifle Corps") > 99) {
    return PairMerge(unit, "Rifle Corps");
  }
  // The first branch that fits ends the call, even if no partner is found. In summer 1942 of a
  // long game, a division looks for a pair at a strength of 520, joins a corps at 400, and at 320
  // joins another division only if worn.
  if (above12 && Named(unit, "Rifle Division") && (shortGame || strength > 500)) {
    return PairMerge(unit, "Rifle Division");
  }
  if (Named(unit, "Rifle Brigade") && HexCount(unit, "Rifle Brigade") >= 2 && strength > 300 &&
      ConvertUnitToToeByName(unit, "Rifle Division", false)) {
    AbsorbHexUnitsByName(unit, "Rifle Brigade");
    return AssignNextUnitNumber(unit);
  }
  if (above12 && From(1942, 4, 1) && UnitNameContainsAny(unit, {"Rifle Division", "Rifle Brigade"}) &&
      (shortGame || strength > 350)) {
    return JoinHexFormation(unit, "Rifle Corps");
  }
  if (above12 && From(1941, 11, 25) && Named(unit, "Rifle Brigade") && (shortGame || strength > 350)) {
    return JoinHexFormation(unit, "Rifle Division");
  }
  if (above12 && Named(unit, "Rifle Division") && !IsUnitAtFullStrength(unit) && (shortGame || strength > 300)) {
    JoinHexFormation(unit, "Rifle Division");
  }
}

// Corps weigh two here but three in InfantryCounts, so the two totals cannot be compared: 100
// brigades, 180 divisions and 30 corps make 340.
int CountSovietRifleStrength() { return Count("Rifle Brigade") + Count("Rifle Division") + 2 * Count("Rifle Corps"); }

}  // namespace qv
