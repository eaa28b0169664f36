/*
 * Merges units that stand in one hex into a larger formation: a division or a corps.
 * BuildUpSelectedStack picks one unit of the selection and BuildUpUnit runs a BuildUp for it,
 * which finds the fitting Recipe, converts that unit to the new template and only then absorbs its
 * partners, so a failed conversion leaves the stack whole. Whatever is needed from the partners,
 * such as their records, Guards count or support units, has to be gathered before Absorb. A new
 * corps also costs admin points, while one put together again from its old parts is free.
 */
#include "game/rules/lifecycle/build_up.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_quality.h"
#include "game/state/selection.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

constexpr int kUnitsInCorps = 3;
constexpr int kBrigadesInRifleDivision = 2;
constexpr int kGuardsMajority = 2;
constexpr int kMobileCorpsExperiencePercent = 75;

// What is built, and from what.
struct Recipe {
  std::string_view formation;
  std::string_view component;
  std::string_view otherComponent = {};
  int corpsNumberOffset = 0;  // in unit_s::corps

  std::string Name(bool guards) const { return std::string(guards ? "Guards " : "").append(formation); }
};

constexpr Recipe kRifleCorps{"Rifle Corps", "Rifle Division", "Rifle Brigade"};
constexpr Recipe kRifleDivision{"Rifle Division", "Rifle Brigade"};
constexpr Recipe kAirborneDivision{"Airborne Division", "Airborne Brigade"};
constexpr Recipe kAirborneRifleDivision{"Rifle Division", "Airborne Brigade"};
// Cavalry corps are stored 1000 higher, so the 5th Cavalry Corps is 1005 and cannot be taken for
// the 5th Rifle Corps.
constexpr Recipe kCavalryCorps{"Cavalry Corps", "Cavalry Division", {}, 1000};
constexpr Recipe kTankCorps{"Tank Corps", "Tank Brigade"};
constexpr Recipe kMechanizedCorps{"Mechanized Corps", "Mechanized Brigade", "Motorized Brigade"};

// Why a corps whose template exists could not be built.
struct Obstacles {
  bool limit = false;
  bool adminPoints = false;
  bool noTemplate = false;
};

void ReportFailure(Side side, ToeId toe, const BuildQuota& quota, Obstacles obstacles) {
  std::u16string text = u"Can't build new unit.";
  if (obstacles.limit) {
    text += Format(u" ~ Too many \"%s\" units exist. Current: %d. Limit: %d", gObList[toe].suffix, quota.existing,
                   quota.limit);
  }
  if (obstacles.adminPoints)
    text += Format(u" ~ No Admin points. Admin points: %d. Cost: %d", gGame.adminPoints[side], quota.cost);
  if (obstacles.noTemplate) text += u" ~ No suitable OB found";
  ShowTimedMessage(text);
}

// What a corps remembers of one of the units that formed it.
struct DivisionRecord {
  // Empty when the unit matches neither component of the recipe; RememberDivisions then keeps the
  // number that the corps already holds.
  std::optional<int> number;
  int guards;
  int won;
  int lost;
};

// Until it ends, brigades stand in as numbered divisions, so that no two of them are given the same number.
class ProvisionalDivisions {
 public:
  ProvisionalDivisions() = default;
  // A copy would restore the saved brigades a second time.
  ProvisionalDivisions(const ProvisionalDivisions&) = delete;
  ProvisionalDivisions& operator=(const ProvisionalDivisions&) = delete;
  ~ProvisionalDivisions() {
    for (const auto& [id, brigade] : brigades_) CopyUnit(id, brigade);
  }

  int NumberFor(UnitId id) {
    unit_s& unit = gUnits[id];
    // Saved before the first change. The number stays assigned until the destructor runs, so the
    // next brigade is numbered while this one still holds its own.
    brigades_.emplace_back(id, unit);
    const bool guards = unit.guards == kEliteGuards || UnitNameContains(id, "Guards");
    if (const ToeId toe = FindToeLikeToe(unit.type, kRifleDivision.Name(guards), guards); toe > 0) unit.type = toe;
    AssignNextGuardsUnitNumber(id);
    return UnitNumberFromName(id);
  }

 private:
  std::vector<std::pair<UnitId, unit_s>> brigades_;
};

// One attempt to build up a unit from the stack that it stands in.
class BuildUp {
 public:
  explicit BuildUp(UnitId id) : id_(id), unit_(gUnits[id]), hex_(unit_.hex()) {
    // Listed once and not refreshed: after Absorb it still names units that have been merged away.
    ListUnitsInHex(hex_, SideFilter::All, &stack_);
  }

  // The first recipe that fits the unit's name and the count decides, and its failure ends the
  // attempt. Three movable rifle brigades therefore aim at a corps, and only two aim at a
  // division. CanUseForBuildUp comes after the count, so its message appears only when there was
  // something to build.
  bool Run() {
    if (IsComponentOf(kRifleCorps) && Movable("Rifle Division") + Movable("Rifle Brigade") >= kUnitsInCorps) {
      return CanUseForBuildUp(stack_) && FormCorpsOfDivisions(kRifleCorps, MakesGuardsRifleCorps());
    }
    if (IsComponentOf(kAirborneDivision) && Movable("Airborne Brigade") >= kUnitsInCorps) {
      return CanUseForBuildUp(stack_) && FormAirborneDivision();
    }
    // The date binds only the player; on the computer's turn rifle divisions can be formed
    // earlier.
    if (IsComponentOf(kRifleDivision) && Movable("Rifle Brigade") >= kBrigadesInRifleDivision &&
        (gGame.computerTurnActive || !DateIsBefore(1942, 5, 1))) {
      return CanUseForBuildUp(stack_) && FormRifleDivision();
    }
    if (IsComponentOf(kCavalryCorps) && Movable("Cavalry Division") >= kUnitsInCorps) {
      return CanUseForBuildUp(stack_) &&
             FormCorpsOfDivisions(kCavalryCorps, MovableGuards("Cavalry Division") >= kGuardsMajority);
    }
    if (IsComponentOf(kTankCorps) && Movable("Tank Brigade") >= kUnitsInCorps) {
      return CanUseForBuildUp(stack_) && FormMobileCorps(kTankCorps, MovableGuards("Guards Tank Brigade"));
    }
    if (IsComponentOf(kMechanizedCorps) &&
        Movable("Mechanized Brigade") + CountUnitsAtHexNamed(hex_, "Motorized Brigade") >= kUnitsInCorps) {
      return CanUseForBuildUp(stack_) && FormMobileCorps(kMechanizedCorps, MovableGuards("Motorized Brigade") +
                                                                               MovableGuards("Mechanized Brigade"));
    }
    return false;
  }

 private:
  int Movable(std::string_view text) const { return CountMovableUnitsAtHexNamed(hex_, text); }
  int MovableGuards(std::string_view text) const { return CountMovableGuardsUnitsAtHexNamed(hex_, text); }
  static bool IsNamed(UnitId id, std::string_view text) { return !text.empty() && UnitNameContains(id, text); }
  bool IsComponentOf(const Recipe& recipe) const {
    return IsNamed(id_, recipe.component) || IsNamed(id_, recipe.otherComponent);
  }
  std::span<const std::int32_t> Founders() const { return stack_.Ids().first(std::min(stack_.Size(), kUnitsInCorps)); }

  bool MakesGuardsRifleCorps() const {
    // One Guards division, one Guards brigade and one ordinary division do not add up to a Guards
    // corps, because divisions and brigades are counted apart. Two brigades of any grade suffice
    // when the unit itself is Guards.
    return (unit_.guards == kEliteGuards && Movable("Rifle Brigade") >= kGuardsMajority) ||
           Movable("Guards Rifle Division") >= kGuardsMajority || MovableGuards("Rifle Brigade") >= kGuardsMajority;
  }

  // The grade decides whether a Guards template is looked for. A failure leaves the unit as it was.
  bool Convert(std::string_view toeName, int grade, bool keepExperience = false) {
    const auto previous = std::exchange(unit_.guards, grade);
    if (ConvertUnitToToeByName(id_, toeName, keepExperience)) return true;
    unit_.guards = previous;
    return false;
  }

  // Converts within the build limit and the side's admin points, unless `exempt`; tells the player what stood in the
  // way.
  template <class Conversion>
  bool ConvertWithinQuota(ToeId toe, const BuildQuota& quota, bool exempt, Conversion convert) {
    Obstacles obstacles;
    // The computer's turn skips both checks. A missing template is reported only when neither
    // limit nor points stood in the way, since the conversion is not tried otherwise.
    if (!exempt && !gGame.computerTurnActive) {
      obstacles.limit = quota.IsFull();
      obstacles.adminPoints = !CheckAdminPoints(unit_.player, quota.cost);
    }
    if (!obstacles.limit && !obstacles.adminPoints) {
      if (convert()) return true;
      obstacles.noTemplate = true;
    }
    ReportFailure(unit_.player, toe, quota, obstacles);
    return false;
  }

  void Absorb(const Recipe& recipe) {
    AbsorbMatchingUnitsInHex(id_, recipe.component);
    if (!recipe.otherComponent.empty()) AbsorbMatchingUnitsInHex(id_, recipe.otherComponent);
  }

  bool FormGuardsDivision(const Recipe& recipe) {
    // Nothing is absorbed unless the conversion succeeds, so FormAirborneDivision can try its
    // other recipe with all brigades still present.
    if (!Convert(recipe.Name(true), kEliteGuards)) return false;
    Absorb(recipe);
    AssignNextGuardsUnitNumber(id_);
    return true;
  }

  bool FormAirborneDivision() {
    // From January 1943 the airborne template is tried first and the rifle one is the fallback;
    // from March 1942 until then only the rifle one is tried, and earlier nothing is formed.
    return (!DateIsBefore(1943, 1, 1) && FormGuardsDivision(kAirborneDivision)) ||
           (!DateIsBefore(1942, 3, 1) && FormGuardsDivision(kAirborneRifleDivision));
  }

  bool ConvertBrigade(const Recipe& recipe, int guardsBrigades) {
    // Looks for the ordinary formation name even with a Guards majority; NumberAndGrade makes the
    // step to Guards afterwards.
    return Convert(recipe.formation, guardsBrigades >= kGuardsMajority ? unit_.guards : kEliteNone);
  }

  void NumberAndGrade(const Recipe& recipe, int guardsBrigades) {
    // The number is assigned while the grade is none; the Guards grade comes later and only if a
    // matching Guards template exists. Without one the formation stays ordinary despite its Guards
    // brigades.
    unit_.guards = kEliteNone;
    AssignNextGuardsUnitNumber(id_);
    if (guardsBrigades < kGuardsMajority || FindToeLikeToe(unit_.type, recipe.Name(true), true) == 0) return;
    unit_.guards = kEliteGuards;
    ConvertUnitToToeByName(id_, recipe.Name(true), /*keepExperience=*/false);
  }

  bool FormRifleDivision() {
    // Counted before the conversion and Absorb change the names and the stack that the count goes
    // by.
    const int guardsBrigades = MovableGuards("Rifle Brigade");
    if (!ConvertBrigade(kRifleDivision, guardsBrigades)) return false;
    Absorb(kRifleDivision);
    NumberAndGrade(kRifleDivision, guardsBrigades);
    return true;
  }

  bool FormMobileCorps(const Recipe& recipe, int guardsBrigades) {
    const ToeId toe = FindToeLikeToe(unit_.type, recipe.formation, /*guards=*/false);
    if (toe == 0) return false;
    const BuildQuota quota = BuildQuotaOf(toe);
    if (!ConvertWithinQuota(toe, quota, /*exempt=*/false, [&] { return ConvertBrigade(recipe, guardsBrigades); }))
      return false;
    Absorb(recipe);
    // Paid only after the conversion has succeeded; ConvertWithinQuota checks the points but takes
    // none.
    AdjustAdminPoints(unit_.player, -quota.cost);
    ScaleUnitExperience(id_, kMobileCorpsExperiencePercent);
    NumberAndGrade(recipe, guardsBrigades);
    return true;
  }

  std::vector<DivisionRecord> RecordDivisions(const Recipe& recipe) const {
    // Has to outlive the loop; leaving the function restores the brigades, after their division
    // numbers have gone into the records.
    ProvisionalDivisions provisional;
    std::vector<DivisionRecord> records;
    for (UnitId id : Founders()) {
      std::optional<int> number;
      if (IsNamed(id, recipe.component)) {
        number = UnitNumberFromName(id);
      } else if (IsNamed(id, recipe.otherComponent)) {
        number = provisional.NumberFor(id);
      }
      records.push_back({number, gUnits[id].guards, gUnits[id].won, gUnits[id].lost});
    }
    return records;
  }

  void RememberDivisions(const std::vector<DivisionRecord>& records) {
    for (std::size_t place = 0; place < records.size(); ++place) {
      const DivisionRecord& record = records[place];
      unit_.divn[place] = record.number.value_or(unit_.divn[place]);
      unit_.divGds[place] = record.guards;
      unit_.divWon[place] = record.won;
      unit_.divLost[place] = record.lost;
    }
  }

  // The corps from which all the founders were broken down, or 0.
  int FormerCorps() const {
    // Three founders of corps 1005 give 1005; 1005, 1005 and 7 give 0, and so does a stack of
    // fewer than three units.
    const int corps = gUnits[stack_.ids[0]].corps;
    const auto members = std::ranges::count_if(Founders(), [corps](UnitId id) { return gUnits[id].corps == corps; });
    return members == kUnitsInCorps ? std::max(corps, 0) : 0;
  }

  void TakeOverSupportUnits() const {
    for (UnitId founder : Founders()) {
      for (UnitId id : UnitsUnder(founder)) {
        if (IsSupportUnit(id) && gUnits[id].attachedToFort < 1) SetUnitHq(id, id_);
      }
    }
  }

  bool FormCorpsOfDivisions(const Recipe& recipe, bool guards) {
    const ToeId toe = FindToeLikeToe(unit_.type, recipe.formation, guards);
    if (toe == 0) return false;
    // Recorded before the conversion, since this unit may be one of the founders and its own
    // record is about to be rewritten.
    const std::vector<DivisionRecord> divisions = RecordDivisions(recipe);
    const int formerCorps = FormerCorps();
    // A corps put together again from its own parts is exempt from limit and cost, keeps its
    // experience and gets its old number back.
    const bool reformed = formerCorps > 0;
    const BuildQuota quota = BuildQuotaOf(toe);
    const auto convert = [&] { return Convert(recipe.Name(guards), guards ? kEliteGuards : kEliteNone, reformed); };
    if (!ConvertWithinQuota(toe, quota, reformed, convert)) return false;

    RememberDivisions(divisions);
    if (reformed) {
      unit_.name = OrdinalText(formerCorps - recipe.corpsNumberOffset);
    } else {
      AdjustAdminPoints(unit_.player, -quota.cost);
      AssignNextGuardsUnitNumber(id_);
      for (UnitId id : Founders()) ClearUnitCorps(id);
    }
    // Must precede Absorb, which merges away the founders whose support units are looked up here.
    TakeOverSupportUnits();
    Absorb(recipe);
    unit_.corps = 0;
    // The number is read from the unit's name, so this has to follow the naming above; the offset
    // turns it back into the stored form, 5 into 1005 for cavalry.
    ClearCorpsMembership(UnitNumberFromName(id_) + recipe.corpsNumberOffset, unit_.guards);
    return true;
  }

  UnitId id_;
  unit_s& unit_;
  Hex hex_;
  hexUnitList_s stack_;
};

std::vector<UnitId> SelectedUnits() {
  const hexUnitList_s& stack = gGame.selectedStack;
  std::vector<UnitId> selected;
  for (int i = 0; i < stack.Size(); ++i) {
    if (stack.flags[i] && UnitIds().contains(stack.ids[i])) selected.push_back(stack.ids[i]);
  }
  return selected;
}

void BuildUpFirstOf(const std::vector<UnitId>& units) {
  for (UnitId id : units) {
    const unit_s& unit = gUnits[id];
    // A part of a broken-down unit is left to SelectionCommonHq and ends the search, unless its
    // status is Static; a Static part is passed over.
    if (unit.subTo > 0 && gGame.unitStatus[id] != UnitStatus::Static) {
      SelectionCommonHq();
      return;
    }
    if (unit.x > 0 && unit.frozen == 0 && unit.subTo < 1 && unit.withdrawTurn < 1) {
      BuildUpUnit(id);
      return;
    }
  }
}

}  // namespace

void BuildUpSelectedStack() {
  const std::vector<UnitId> selected = SelectedUnits();
  if (selected.size() < 2) return;
  BuildUpFirstOf(selected);
  // The merges have changed the hex, so the stacks are rebuilt before the selection is listed
  // anew; the units that remain are then all selected.
  RebuildHexStacks();
  ListUnitsInHex(gSelectedHex, SideFilter::All, &gGame.selectedStack);
  gGame.selectedStack.flags.fill(1);
}

bool BuildUpUnit(UnitId unit) {
  WaitForPendingFloods();
  return gUnits.get(unit).x > 0 && BuildUp(unit).Run();
}

bool CanUseForBuildUp(const hexUnitList_s& list) {
  // One withdrawing unit anywhere in the list blocks the build-up, even if it would not take part.
  if (std::ranges::none_of(list.Ids(), [](UnitId id) { return gUnits[id].withTurn[0] > 0; })) return true;
  if (!gGame.computerTurnActive) ShowTimedMessage(u"Can't use withdrawing units for build up.");
  return false;
}

void AbsorbMatchingUnitsInHex(UnitId unit, std::string_view text) {
  const auto isPartner = [=](UnitId id) { return id != unit && UnitNameContains(id, text); };
  // Searches again after each merge, so it relies on MergeUnits taking the partner out of the hex.
  // A frozen partner ends the loop, leaving any further matches unmerged.
  while (const UnitId partner = FindUnitInHex(gUnits[unit].hex(), isPartner)) {
    if (gUnits[partner].frozen > 0) return;
    MergeUnits(unit, partner);
  }
}

}  // namespace qv
