/*
 * Runs a side's supply distribution: surplus elements go back first, reserve units are served
 * next, and then sweeps over the units fill them in rising percentages, from the preparation level
 * down to the lowest priority. In a sweep, UnitService takes one unit through status, early
 * replacements, need and administration checks, and then draws ammunition, fuel, supplies,
 * vehicles and further replacements. The steps share the unit's supplyDumpCity and its supply
 * record, so a depot found or a failure counted in one pass affects the later ones. The functions
 * after the distribution decide about staff success, missing strength and the depot for returns.
 */
#include "game/turn/supply/supply_distribution.h"

#include <algorithm>
#include <string_view>

#include "engine/random.h"
#include "game/air/aog/membership.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/phase_progress.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/stock_delivery.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/supply/toe_matching.h"

namespace qv {
namespace {

// One sweep over all units. Those of priority `level` are filled towards `percent` of their needs.
struct Pass {
  int level;
  int percent;
};

// No unit has this priority: its passes only prepare the units, and refit those in the best places.
constexpr int kPreparationLevel = 5;
constexpr int kPassStep = 20;
constexpr int kLastPassPercent = 110;

struct LevelAnnouncement {
  std::u16string_view text;
  int progress;
};
constexpr Array<LevelAnnouncement, kMaxSupplyPriority + 1> kAnnouncements = {{
    {u"Supplying Units: lowest priority", 78},
    {u"Supplying Units: low priority", 77},
    {u"Supplying Units: medium priority", 75},
    {u"Supplying Units: high priority", 73},
    {u"Supplying Units: highest priority", 69},
}};

// By priority, how far the passes of the other levels fill a unit.
constexpr Array<int, kMaxSupplyPriority + 1> kFillAtOtherLevels = {{30, 40, 50, 60, 70}};

constexpr int kMaxAdminFailures = 4;
constexpr int kWorkingDepotFreight = 100;
constexpr int kUnitsBetweenKeepAlives = 100;

bool HoldsAQuarterOfItsNeeds(const unit_s& unit) { return unit.sup >= unit.sNeed / 4 && unit.ammo >= unit.aNeed / 4; }

void ReturnSurplusElements(UnitId id) {
  int percent = 0;
  // Only the yes or no matters here; the percentage is not used afterwards. The call may also
  // change the unit's depot.
  if (!PickDepotForExcessReturn(id, percent)) return;
  // The needs are listed afresh for this unit before its slots are matched to TOE lines.
  ListUnitToeNeeds(id);
  for (int slot : IdRange(0, kElementSlots)) {
    const ElementId element = gUnits[id].sqd[slot].u;
    if (element <= 0 || ElementClass(element) == kClassAirSupport) continue;
    SendSlotExcessToPool(id, slot, UnitSlotToeIndex(id, slot, false));
  }
}

void SupplyReserve(std::span<const UnitId> units) {
  ShowPhaseProgress(u"Supplying Units in Reserve", 68);
  // The percentage is the outer loop, so refitting units rise together and the first one does not
  // drain the pools to 70 percent before the others get their share.
  for (int percent : {30, 50, 70}) {
    for (UnitId id : units) {
      if (!IsUnitInReserveBox(id)) continue;
      gUnits[id].inSupply = 1;
      if (IsRefitting(id)) SupplyUnitInTheaterBox(id, percent);
    }
  }
}

// One unit's turn in one pass.
class UnitService {
 public:
  UnitService(UnitId id, Pass pass)
      : id_(id), unit_(gUnits[id]), record_(gUnitSupply[id]), level_(pass.level), percent_(pass.percent) {}

  // The order matters. Status is settled first because the box and refit tests read it, and the
  // preparation level stops before any stock is drawn.
  void Run() {
    UpdateStatus();
    if (IsServedByItsBox()) return SupplyUnitInTheaterBox(id_, percent_);

    hex_ = GetUnitHex(id_);
    onMap_ = IsUnitOnMap(id_);
    if (IsInTheField() && (unit_.priority > kMaxSupplyPriority || unit_.withdraw)) unit_.priority = kMaxSupplyPriority;
    SendFirstReplacements();
    if (onMap_) SettleOnMap();

    ClearNegativeStocks(unit_);
    // Need is judged before RefitAtLocalDepot, so elements that arrive there do not cancel the
    // deliveries of this pass.
    const bool inNeed = IsInNeed();
    if (level_ == kPreparationLevel) return;
    RefitAtLocalDepot();
    // The roll stands last because failing it is counted; a unit that needs nothing or is not due
    // must not collect failures.
    if (!inNeed || !IsDue() || !PassesAdminRoll()) return;

    CheckDepot();
    RebuildFromNearbyDepot();
    DrawAmmunition();
    DrawFuel();
    DrawSupplies();
    DrawVehicles();
    SendReplacementsAfterSupply();
  }

 private:
  bool IsInTheField() const { return unit_.delay < 1 && unit_.theaterBox < 1; }
  bool IsBelow(const Stock& stock, int target) const { return unit_.*stock.held < target; }
  int Target(const Stock& stock) const { return PercentOf(unit_.*stock.need, percent_); }

  // A unit that stands ready for an offensive stocks up on fuel and ammunition.
  int PreparationPercent() const {
    const bool preparing = unit_.priority == kMaxSupplyPriority && unit_.comPrep > 0 && unit_.moved <= 0;
    // A comPrep of 60 gives 130 percent.
    return preparing ? 100 + unit_.comPrep / 2 : 100;
  }
  int PreparedTarget(const Stock& stock) const { return PercentOf(Target(stock), PreparationPercent()); }

  // What one delivery brings; every failure of the staff makes it less.
  int Portion(const Stock& stock) const { return unit_.*stock.need / (record_.adminFailures + 5); }

  void Deliver(const Stock& stock, int pounds, int ceilingPercent) {
    // The ceiling caps what the unit ends up holding. With a need of 1,000, a ceiling of 130 and
    // 1,200 held, at most 100 more is asked for, whatever the portion. Above the ceiling the room
    // turns negative.
    const int room = PercentOf(unit_.*stock.need, ceilingPercent) - unit_.*stock.held;
    DeliverStock(id_, stock, std::min(pounds, room), percent_);
  }

  // For a unit in an active box the status follows its TOE strength in each pass, so it leaves
  // refit once it reaches 65 percent.
  void UpdateStatus() {
    UnitStatus& status = gGame.unitStatus[id_];
    if (IsUnitLoadedForSupply(id_)) status = UnitStatus::None;
    if (IsUnitInActiveBox(id_)) status = UnitToePercent(id_) < 65 ? UnitStatus::Refit : UnitStatus::None;
  }

  // In a reserve box a unit is served at the level of its own priority, or at any level while it
  // refits; in an active box it is served in every pass.
  bool IsServedByItsBox() const {
    return IsUnitInReserveBox(id_) ? unit_.priority == level_ || IsRefitting(id_) : IsUnitInActiveBox(id_);
  }

  bool IsWornSupportUnitOfComputer() const {
    return level_ == kMaxSupplyPriority && IsInTheField() && gGame.IsComputerRun(unit_.player) && IsSupportUnit(id_) &&
           (unit_.priority == kMaxSupplyPriority || !IsUnitAtFullStrength(id_));
  }

  // The first case that fits is the only one used. It comes before the need and administration
  // checks, so these replacements do not depend on a staff roll.
  void SendFirstReplacements() {
    if (IsRefitting(id_) && IsUnitAtNationalSource(id_) && HasToeLineAtOrBelow(id_, unit_.maxTOE)) {
      SendReplacementsToUnit(id_, 100);
    } else if (IsWornSupportUnitOfComputer()) {
      gGame.unitStatus[id_] = UnitStatus::Refit;
      SendReplacementsToUnit(id_, 70);
    } else if (unit_.hq > kHqNone && HasToeLineAtOrBelow(id_, unit_.maxTOE)) {
      SendReplacementsToUnit(id_, 100);
    }
  }

  void SettleOnMap() {
    const UnitId hq = HigherHq(id_);
    // The headquarters' priority replaces the unit's own in every pass, except for headquarters,
    // delayed units and withdrawing units.
    if (hq > 0 && unit_.hq < 1 && unit_.delay < 1 && !unit_.withdraw) unit_.priority = gUnits[hq].priority;
    if (percent_ == kFirstPassPercent) {
      const int trace = gSupplyTrace.get(hex_);
      // No path gives 0, while any path gives at least 1, so 0 stays a clear sign of being cut
      // off. The cap is 255.
      unit_.inSupply = trace < 1 ? 0 : std::min(trace / kTracePerMovePoint + 1, 255);
      if (unit_.hq == kHqAirBase && trace > 0) ReturnSpareVehicles();
    }
    // A headquarters without a depot takes over that of a subordinate at most five hexes away.
    if (hq > 0 && gUnits[hq].hq > kHqNone && gUnits[hq].supplyDumpCity == 0 && DistanceUnitToHex(hq, hex_) < 6) {
      gUnits[hq].supplyDumpCity = unit_.supplyDumpCity;
    }
  }

  void ReturnSpareVehicles() {
    const int spare = unit_.truck - unit_.vNeed;
    if (spare <= 0) return;
    // The unit gives up the trucks before the pool gains them, so later passes find no surplus and
    // do not return it twice.
    unit_.truck = unit_.vNeed;
    ReturnTrucksToPool(spare, unit_.player);
    CreditDepotForTrucks(unit_.supplyDumpCity, spare);
  }

  bool IsInNeed() const {
    return HasToeLineAtOrBelow(id_, percent_) || IsBelow(kAmmoStock, PreparedTarget(kAmmoStock)) ||
           IsBelow(kFuelStock, PreparedTarget(kFuelStock)) || IsBelow(kSupplyStock, Target(kSupplyStock)) ||
           unit_.truck + unit_.trucksUsed < PercentOf(unit_.vNeed, percent_) || TestUnitAndAttached(id_);
  }

  // A depot under the unit replaces its earlier choice if it has at least 100 loads of freight.
  // Refit elsewhere than at a national source also needs more than a quarter of supplies and
  // ammunition and stops after the 70 percent pass.
  void RefitAtLocalDepot() {
    const CityId local = HexCityId(hex_);
    const city_s& city = gCities.get(local);
    if (city.depot == kDepotNone || city.freight < kWorkingDepotFreight) return;
    unit_.supplyDumpCity = local;
    if (city.depot == kDepotNationalSource && (IsRefitting(id_) || TestUnitAndAttached(id_))) {
      SendReplacementsToUnit(id_, 100);
    } else if (IsRefitting(id_) && percent_ <= 80 && unit_.sup > unit_.sNeed / 4 && unit_.ammo > unit_.aNeed / 4) {
      SendReplacementsToUnit(id_, percent_ + kPassStep);
    }
  }

  bool IsDue() const {
    if (!onMap_ || unit_.supplyDumpCity < 0 || record_.adminFailures >= kMaxAdminFailures) return false;
    if (unit_.hq == kHqNavalTaskForce || (unit_.hq == kHqAirBase && unit_.priority == 0)) return false;
    // The 110 percent pass is kept for units that have not moved and are not next to enemy ground.
    if (percent_ == kLastPassPercent && (unit_.moved > 0 || IsUnitAtTheFront(id_))) return false;
    // At its own level a unit joins all the passes. At other levels one of priority 3 has a limit
    // of 60 and so joins those of 10, 30 and 50. The clamp keeps an odd priority inside the table.
    return unit_.priority == level_ ||
           percent_ <= kFillAtOtherLevels[std::clamp<int>(unit_.priority, 0, kMaxSupplyPriority)];
  }

  // Headquarters skip the roll. For others a failure costs this pass and also shrinks later
  // portions through Portion; after four, IsDue shuts the unit out.
  bool PassesAdminRoll() {
    if (unit_.hq > kHqNone || UnitAdminRoll(id_, true) >= 2) return true;
    ++record_.adminFailures;
    return false;
  }

  void CheckDepot() {
    if (!IsHexTraced(hex_)) {
      unit_.supplyDumpCity = 0;
      UnitDeliveryRoute(id_).pathCost = -1;
    }
    // Before the last pass a missing depot is left at 0, since the delivery functions search for
    // one themselves.
    if (unit_.supplyDumpCity == 0 && percent_ >= kLastPassPercent) {
      unit_.supplyDumpCity = FindSupplyDepotForUnit(0, id_, 1);
    }
  }

  // With a maxTOE of 80, a line at or below 40 percent triggers replacements up to 40, provided
  // that a depot found for 1,000 loads lies within three hexes.
  void RebuildFromNearbyDepot() {
    const int half = unit_.maxTOE / 2;
    if (unit_.hq > kHqNone || !HasToeLineAtOrBelow(id_, half)) return;
    const CityId depot = FindSupplyDepotForUnit(0, id_, 1000);
    if (depot > 0 && MapHexSteps(hex_, CityHex(depot)) < 4) SendReplacementsToUnit(id_, half);
  }

  void DrawAmmunition() {
    // The trigger is held at 125 percent of the need: in the 110 percent pass a comPrep of 50
    // would otherwise raise it to about 137.
    if (!IsBelow(kAmmoStock, std::min(PreparedTarget(kAmmoStock), PercentOf(unit_.aNeed, 125)))) return;
    const int portion = Portion(kAmmoStock) * (IsUnitObType7Or17Or18(id_) ? 2 : 1);
    Deliver(kAmmoStock, PercentOf(portion, PreparationPercent()), unit_.comPrep < 100 ? 130 : 180);
  }

  void DrawFuel() {
    if (!IsBelow(kFuelStock, Target(kFuelStock)) || !IsHexTraced(hex_)) return;
    Deliver(kFuelStock, PercentOf(Portion(kFuelStock), PreparationPercent()) * (unit_.motorized ? 2 : 1), 130);
  }

  void DrawSupplies() {
    // Dividing by 75 and not by 100 sets the trigger above the pass: the 30 percent pass draws
    // below 40 percent of the need, the 90 percent pass below 120. The product is made in 64 bits
    // to avoid overflow.
    if (unit_.sup >= std::int64_t{unit_.sNeed} * percent_ / 75) return;
    const bool marches = !unit_.motorized && !IsUnitObType7Or17Or18(id_);
    Deliver(kSupplyStock, Portion(kSupplyStock) * (marches ? 2 : 1), 130);
  }

  void DrawVehicles() {
    const std::int64_t held = std::int64_t{unit_.truck} + unit_.trucksUsed;
    // Vehicles are drawn up to the 90 percent pass. Multiplying both sides, instead of dividing,
    // loses nothing to rounding.
    if (percent_ < 95 && held * 100 < std::int64_t{unit_.vNeed} * percent_ && IsHexTraced(hex_)) {
      DeliverVehicles(id_, percent_);
    }
  }

  void SendReplacementsAfterSupply() {
    if (!IsHexTraced(hex_) || !HoldsAQuarterOfItsNeeds(unit_)) return;
    // Each call is a new roll, so the tests below do not share one result.
    const auto roll = [this] { return UnitAdminRoll(id_, false); };
    if (!IsRefitting(id_) && !(roll() > 0 && percent_ >= 70 && record_.noTrucksAt == 0)) return;
    // A refitting unit may be sent elements twice. In the 70 percent pass good rolls aim first at
    // 90 and then at 110.
    SendReplacementsToUnit(id_, roll() < 1 ? percent_ : percent_ + kPassStep);
    if (!IsRefitting(id_)) return;
    if (roll() >= 2) {
      SendReplacementsToUnit(id_, percent_ + 2 * kPassStep);
    } else if (roll() > 0) {
      SendReplacementsToUnit(id_, percent_ + kPassStep);
    }
  }

  const UnitId id_;
  unit_s& unit_;
  supply_s& record_;
  const int level_;
  const int percent_;
  Hex hex_;
  bool onMap_ = false;
};

void RunPass(std::span<const UnitId> units, Pass pass) {
  for (int visited = 0; UnitId id : units) {
    // A sweep can take long, so the frontend is called after every hundredth unit, skipped ones
    // included.
    if (++visited % kUnitsBetweenKeepAlives == 0) gFrontend->KeepAlive();
    if (gUnits[id].delay < 1 || gUnits[id].delay == kDelayEastFront) UnitService(id, pass).Run();
  }
}

// A depot that has the freight to handle elements, or failing that any within reach; 0 when there is none.
CityId FindReplacementDepot(UnitId id) {
  const CityId own = gUnits[id].supplyDumpCity;
  if (own > 0 && gCities.get(own).freight >= kWorkingDepotFreight) return own;
  const CityId stocked = FindSupplyDepotForUnit(0, id, kWorkingDepotFreight);
  return stocked > 0 ? stocked : FindSupplyDepotForUnit(0, id, 0);
}

// Stores and support squads say nothing about a unit's strength, and small weapon teams only now and then.
bool CountsTowardsStrength(ElementId element) {
  const int typeCode = ElementClass(element);
  if (typeCode == kClassSupply || typeCode == kClassFuel || typeCode == kClassSupportSquad) return false;
  // The more men a team has, the likelier it is to count. Because chance is involved,
  // HasToeLineAtOrBelow can answer differently for an unchanged unit.
  return GroundElementCategory(element) != kCategoryInfantryWeapon || RandomFromOne(10) < gGroundElements[element].men;
}

}  // namespace

void DistributeUnitSupply(Side side) {
  // The trucks drive between the units and their depots over the same roads, and no unit moves meanwhile.
  const RememberedStepPrices truckRoads(kTruckPseudoUnit, side);
  const SharedEnemyZones zones(side);
  RefreshAirBaseSupplyPriority(side);
  std::vector<UnitId> units = UnitsOfSide(side);
  // Surplus goes back before anything is handed out, so the pools can pass it on in the same
  // distribution.
  for (UnitId id : units) ReturnSurplusElements(id);
  SupplyReserve(units);

  // Being served first is an advantage, so the order changes every turn.
  if (gGame.turn % 2 != 0) std::ranges::reverse(units);
  for (int level = kPreparationLevel; level >= 0; --level) {
    if (kAnnouncements.contains(level)) ShowPhaseProgress(kAnnouncements[level].text, kAnnouncements[level].progress);
    // Level 0 ends with the 30 percent pass, since its limit is 40; level 1 ends at 50, level 2 at
    // 70, level 3 at 90, and the two highest at 110.
    const int lastPercent = std::min((level + 2) * kPassStep, kLastPassPercent);
    for (int percent = kFirstPassPercent; percent <= lastPercent; percent += kPassStep)
      RunPass(units, {level, percent});
  }
}

// Answers a count of successes that callers compare with their own thresholds; it can be -1 when
// nothing succeeds and the side's level takes one off. Air bases get 3 without a roll. For other
// units the support figures are recorded even when the depot settles the result.
int UnitAdminRoll(UnitId id, bool withPreparation) {
  const unit_s& unit = gUnits[id];
  if (unit.hq == kHqAirBase) return 3;
  gUnitSupply[id].supportInUnit = unit.support;
  gUnitSupply[id].supportRequired = unit.sptNeed;
  // The higher the depot's code, the more often the unit gets its two successes without further
  // checks.
  if (const CityId city = HexCityId(GetUnitHex(id)); city > 0 && RandomBelow(4) < gCities[city].depot) return 2;

  int successes = IsUnitInTopCommandList(id) ? 1 : 0;
  if (LeaderAdminCheck(id)) ++successes;
  // A unit with its full support passes every time; with 30 of 60 it passes about half the time.
  if (unit.support >= RandomBelow(unit.sptNeed)) ++successes;
  if (gUnits.get(unit.hhq).hq == kHqConstruction) ++successes;
  if (withPreparation && successes < 2 && RandomBelow(100) < unit.comPrep) ++successes;

  const int adminLevel = gGame.options.get(unit.player).adminLevel;
  // An administration level of 100 or more never loses a success here, and one above the normal
  // level may gain one.
  if (RandomBelow(100) > adminLevel) return successes - 1;
  return RandomBelow(adminLevel) > kNormalLevel ? successes + 1 : successes;
}

bool HasToeLineAtOrBelow(UnitId id, int percent) {
  // The needs must be listed for this unit before counts and lines are read, as they may still
  // belong to another unit.
  ListUnitToeNeeds(id);
  const auto present = ElementCountsByLine(id, true);
  const unit_s& unit = gUnits[id];
  for (int slot : IdRange(0, kElementSlots)) {
    if (unit.sqd[slot].u <= 0 || !CountsTowardsStrength(unit.sqd[slot].u)) continue;
    const int line = UnitSlotToeIndex(id, slot, false);
    const int authorised = line < 0 ? 0 : AuthorisedOnLine(id, line);
    // Strength is taken over the whole line, so elements spread over several slots count together.
    // The division rounds down: 7 of 9 make 77, which a percentage of 77 reaches.
    if (authorised > 0 && percent >= present[line] * 100 / authorised) return true;
  }
  return false;
}

// A true answer does not promise a depot: units in a theatre box and units whose earlier search
// failed get it without one. The percentage is raised for support units, and to 100 at a local
// depot for refitting units or those at a national source.
bool PickDepotForExcessReturn(UnitId id, int& percent) {
  unit_s& unit = gUnits[id];
  if (unit.theaterBox > kBoxMap) return IsUnitInTheaterBox(id);
  const Hex hex = GetUnitHex(id);
  if (unit.delay > 0 || !IsHexTraced(hex) || unit.routed || unit.hq == kHqAirBase) return false;

  percent = std::min(percent, 100);
  if (const CityId local = HexCityId(hex); gCities.get(local).depot != kDepotNone) {
    unit.supplyDumpCity = local;
    if (IsRefitting(id) || IsUnitAtNationalSource(id) || IsSupportUnit(id)) percent = 100;
  } else {
    if (IsSupportUnit(id)) percent = (percent + 100) / 2;
    if (unit.supplyDumpCity < 0) return true;
  }

  const CityId depot = FindReplacementDepot(id);
  if (depot <= 0) {
    unit.supplyDumpCity = -1;
    return false;
  }
  // The farther the depot, the likelier the return fails this time. The depot is then not stored,
  // so a distant one is adopted only on success.
  const int reach = RandomBelow(50);
  if (reach < RandomBelow(MapHexSteps(hex, CityHex(depot)))) return false;
  unit.supplyDumpCity = depot;
  return true;
}

}  // namespace qv
