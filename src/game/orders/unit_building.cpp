/*
 * Lists the templates a side can build, prices them and creates the units. BuildUnits takes a free
 * slot, forms an empty unit from the template, charges admin points and, for combat units, merges
 * the given source units into it. A source below 1 stands for a part that is missing and has to be
 * paid for. Costs and limits follow the template that GetObUpgradeTarget returns, while the unit
 * itself is formed from the requested one or its guards variant.
 */
#include "game/orders/unit_building.h"

#include <algorithm>
#include <utility>

#include "engine/text/unicode.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/guards.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/toe_counts.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_quality.h"

namespace qv {
namespace {

constexpr UnitId kFirstBuildSlot = 1800;
constexpr int kFullyMotorized = 3;  // oblist_s::mtzType
constexpr int kLowestStartingMorale = 20;
constexpr int kHighestStartingMorale = 50;
constexpr int kSpecialistMorale = 5;
constexpr int kNewMobileCorpsExperience = 75;  // percent
constexpr int kCavalryCorpsNumbers = 1000;

UnitId FindFreeBuildSlot() {
  for (UnitId id : IdRange(kFirstBuildSlot, kUnitSlots)) {
    const unit_s& unit = gUnits[id];
    // A slot is free when it has no template, or when its unit's delay lies in the reusable range.
    // 0 means that all build slots are taken.
    if (unit.type < 1 || (unit.delay >= kDelayFirstReusable && unit.delay <= kDelayLastReusable)) return id;
  }
  return 0;
}

int HqLevelOf(const oblist_s& toe) {
  switch (toe.type) {
    case kToeTypeCorpsHq: return kHqCorps;
    case kToeTypeArmyHq: return kHqArmy;
    case kToeTypeArmyGroupHq: return kHqArmyGroup;
    default: return kHqNone;
  }
}

int StartingMorale(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int national = UnitNationalMorale(unit.nat, 0, /*randomize=*/true);
  // A national morale of 60 at half the normal level gives 30. At twice the level it gives 120,
  // which is cut to 50.
  int morale = std::clamp(national * gGame.options[unit.player].moraleLevel / kNormalLevel, kLowestStartingMorale,
                          kHighestStartingMorale);
  if (UnitNameContains(id, "Ski")) {
    // Each 1 September that has passed adds 5, so in October 1943 the bonus is 10. It comes after
    // the clamp and can lift morale above 50.
    for (int winter : {1942, 1943, 1944}) morale += DateIsBefore(winter, 9, 1) ? 0 : kSpecialistMorale;
  }
  return morale + (UnitNameContains(id, "Rocket") ? kSpecialistMorale : 0);
}

void FormEmptyUnit(UnitId id, ToeId toeId, bool guards) {
  const oblist_s& toe = gObList[toeId];
  // The slot may still hold an earlier unit, so it and its supply record are wiped before any
  // field is set.
  ClearUnit(id);
  gUnitSupply[id] = {};
  unit_s& unit = gUnits[id];
  unit.guards = guards ? kEliteGuards : kEliteNone;
  unit.nat = toe.nat;
  unit.player = NationSide(toe.nat);
  unit.type = toeId;
  unit.hq = HqLevelOf(toe);
  unit.motorized = toe.mtzType == kFullyMotorized ? kMotorizedPermanent : kMotorizedNone;
  unit.hidden = 1;
  unit.maxTOE = 100;
  gGame.unitStatus[id] = UnitStatus::Refit;
  // StartingMorale reads the unit's nation and side, so both must be set by now. The experience
  // below in turn builds on this morale.
  unit.morale = StartingMorale(id);
  unit.inSupply = 1;
  unit.theaterBox = ReserveBoxOf(unit.player);
  for (int slot = 0; slot < kElementSlots; ++slot) {
    unit.sqd[slot].u = toe.sqd[slot];
    // Morale 45 gives 45 / 2 + 5 = 27, rounded down. Empty element slots get no experience.
    if (toe.sqd[slot] > 0) unit.sqd[slot].exp = unit.morale / 2 + 5;
  }
  unit.name = ToNarrow(FormatUnitOrdinalName(1, toeId, guards));
  // gUnitCount stays one past the highest slot in use; filling a lower slot does not change it.
  gUnitCount = std::max(gUnitCount, id + 1);
}

// A corps remembers its divisions, so that it can be broken down into them again.
void RecordDivisions(UnitId id, const BuildSources& sources, bool cavalry) {
  unit_s& corps = gUnits[id];
  for (int part = 0; part < std::ssize(sources); ++part) {
    if (sources[part] < 1) continue;
    const unit_s& division = gUnits[sources[part]];
    corps.divn[part] = UnitNumberFromName(sources[part]);
    corps.divGds[part] = division.guards;
    corps.divWon[part] = division.won;
    corps.divLost[part] = division.lost;
  }
  // Cavalry corps are numbered from 1000 up, so the 3rd is looked up as 1003 and is not confused
  // with rifle corps 3.
  ClearCorpsMembership(UnitNumberFromName(id) + (cavalry ? kCavalryCorpsNumbers : 0), corps.guards);
}

// The steps before the merge depend on their place. Scaling then affects only the new unit's own
// starting experience, and the divisions' names, guards status and records are read while they are
// still separate units.
void AssembleFormation(UnitId id, const BuildSources& sources) {
  const auto& suffix = ToeOf(id).suffix;
  if (suffix.contains("Tank Corps") || suffix.contains("Mechanized Corps")) {
    ScaleUnitExperience(id, kNewMobileCorpsExperience);
  } else if (suffix.contains("Rifle Corps") || suffix.contains("Cavalry Corps")) {
    RecordDivisions(id, sources, suffix.contains("Cavalry Corps"));
  }
  for (UnitId source : sources) {
    if (source > 0) MergeUnits(id, source);
  }
}

int CostOfNewParts(ToeId governing, const BuildSources& sources) {
  const auto& parts = gObList.get(governing).buildFrom;
  int cost = 0;
  // A template whose first part is empty is not built from parts and adds nothing. If two of three
  // parts are supplied, only the third is paid for.
  for (int part = 0; parts[0] > 0 && part < std::ssize(sources); ++part) {
    if (sources[part] < 1) cost += OBDatedValue(parts[part]);
  }
  return cost;
}

}  // namespace

bool IsBuildTemplateAvailable(ToeId toe) {
  const ToeId chain = gObList.get(toe).chainId;
  // The buildable flag is read from the head of the template's chain, but the dates from the
  // template itself.
  return ToeIds().contains(chain) && gObList[chain].buildable != 0 && IsTemplateInDateWindow(toe);
}

std::vector<ToeId> ListBuildTemplates(Side side) {
  std::vector<ToeId> templates;
  for (ToeId id : ToeIds()) {
    const oblist_s& toe = gObList[id];
    if (toe.type < 1 || toe.type >= kToeTypeCount || toe.type == kToeTypeFort) continue;
    if (toe.formSize > kFormSizeHighCommand || toe.nat < 1 || NationSide(toe.nat) != side) continue;
    if (IsBuildTemplateAvailable(id)) templates.push_back(id);
  }
  // Templates are ordered by type, then by formation size; equal ones keep the order in which they
  // were found.
  std::ranges::stable_sort(templates, {}, [](ToeId id) { return std::pair(gObList[id].type, gObList[id].formSize); });
  return templates;
}

int CountUnitsTowardBuildLimit(ToeId toe) {
  const ToeId governing = GetObUpgradeTarget(toe);
  // Units waiting in theater boxes count along with those on the map, so a newly built one uses up
  // the limit at once.
  return CountUnitsOfOB(governing, ToeCountMode::InTheaterBoxes) + CountUnitsOfOB(governing, ToeCountMode::OnMap);
}

int UnitBuildCost(ToeId toe, std::span<const BuildSources> sources) {
  const ToeId governing = GetObUpgradeTarget(toe);
  int cost = 0;
  for (const BuildSources& parts : sources) cost += OBDatedValue(governing) + CostOfNewParts(governing, parts);
  return cost;
}

void BuildUnits(ToeId toe, std::span<const BuildSources> sources) {
  const ToeId governing = GetObUpgradeTarget(toe);
  for (const BuildSources& parts : sources) {
    const UnitId id = FindFreeBuildSlot();
    // When the slots run out the loop stops; units already built remain and have been paid for.
    if (id == 0) break;
    ToeId variant = toe;
    // UseGuardsTemplate can replace the variant, which is why it works on a copy. The price still
    // follows the requested template.
    const bool guards = UseGuardsTemplate(variant, parts);
    FormEmptyUnit(id, variant, guards);
    gGame.adminPoints[gGame.side] -= OBDatedValue(governing);
    // Taking back the last move would refund the points and leave the new unit in its box.
    gUndoAllowed = false;
    // Units of other classes are complete at this point: they take in no sources and pay for no
    // parts.
    if (gObList[variant].obClass != kToeClassCombat) continue;
    AssembleFormation(id, parts);
    gGame.adminPoints[gGame.side] -= CostOfNewParts(governing, parts);
  }
  // Once is enough for the whole batch, and it also runs when the loop stopped early.
  RebuildHexStacks();
}

}  // namespace qv
