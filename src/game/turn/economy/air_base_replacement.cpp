// Keeps the ground crews of the air bases at the strength that their groups call for.

#include <algorithm>
#include <map>

#include "game/data/city.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "game/turn/economy/air_base_load.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"

namespace qv {
namespace {

constexpr int kFillStep = 5;
// Below this step, any slot may take men who are still on their way to the pool.
constexpr int kFirstStepFromPoolOnly = 50;

struct MenReceived {
  std::map<ElementId, int> menByElement;
  std::map<UnitId, int> menByBase;
};

// One base's dealings with the pools. Its load does not change meanwhile.
class AirBaseCrews {
 public:
  AirBaseCrews(UnitId id, int load)
      : id_(id), base_(gUnits[id]), load_(load), supportElement_(FindAircraftElementKind(base_.nat)) {
    ResizeAutomaticAirBase(id, load);
  }

  void ReleaseAirBaseExcess() {
    // Weighted and without the damaged, so tired crews do not count as surplus.
    const int support = CountUnitAircraftElements(id_, /*weighted=*/true, /*withDamaged=*/false);
    for (int line = 0; line < kElementSlots; ++line) {
      elementSlot_s& slot = base_.sqd[line];
      // Must come before the id check, since for a nation without an air support element it sets
      // the slot's element to 0, which the check then passes over.
      const bool airSupport = AdoptAirSupport(slot);
      if (!ElementIds().contains(slot.u)) continue;
      if (airSupport && base_.maxTOE > 1) {
        ReleaseAirSupport(slot, support - AirSupportTarget(line));
      } else {
        // A TOE limit of 1, which an automatic base has when its load is 0, empties the slot
        // altogether.
        ReleaseSurplus(slot, base_.maxTOE > 1 ? ToeTarget(line) : 0);
      }
    }
  }

  // For a single group only air support is sent, and squad by squad, so that what can be had arrives.
  void Replenish(int percent, bool forOneGroup, MenReceived* tally) {
    for (int line = 0; line < kElementSlots; ++line) {
      elementSlot_s& slot = base_.sqd[line];
      const bool airSupport = AdoptAirSupport(slot);
      if (!ElementIds().contains(slot.u) || (forOneGroup && !airSupport)) continue;
      const int missing = (airSupport ? AirSupportTarget(line) : ToeTarget(line)) - ElementsInSlot(slot);
      if (missing < 1) continue;

      // The share is taken of what is still missing at this step, with a floor of 1: 40 missing at
      // 5 percent asks for 2, then 38 at 10 percent for 3, and at 100 percent for the whole rest.
      const int wanted = std::max(missing * percent / 100, 1);
      const Order order = {slot, airSupport, airSupport || percent < kFirstStepFromPoolOnly};
      BuildIfShort(order, wanted);
      if (!CanMan(order, wanted)) continue;
      const int portion = forOneGroup ? 1 : wanted;
      for (int asked = 0; asked < wanted; asked += portion) {
        if (!Receive(order, portion, tally)) break;
      }
    }
  }

 private:
  struct Order {
    elementSlot_s& slot;
    bool takesReturningElements;
    bool takesReturningMen;
  };

  // Air support of any nation becomes that of the base's. Answers whether the slot holds air support.
  bool AdoptAirSupport(elementSlot_s& slot) const {
    if (slot.u < 1 || ElementClass(slot.u) != kClassAirSupport) return false;
    slot.u = static_cast<std::int16_t>(supportElement_);
    return true;
  }

  int ToeTarget(int line) const { return base_.maxTOE * ToeOf(base_).sqdNum[line] / 100; }

  // An automatic base wants one air support element per point of load, whatever its TOE line says.
  // Other bases take their TOE limit as a percentage of that line.
  int AirSupportTarget(int line) {
    if (!base_.autoAvSupport) return ToeTarget(line);
    SetAirBaseTargetPercent(id_, load_);
    ResizeAutomaticAirBase(id_, load_);
    return load_;
  }

  std::int32_t& ReturningMen() const { return CommodityIn(gElementReturns, base_.nat, kClassManpower); }

  // Releases pass a negative count, so the figures are net of what the bases gave up.
  void CountReplacements(ElementId element, int count) const {
    gReplacementCounts.ground.turn[base_.player][element] += count;
    gReplacementCounts.ground.total[base_.player][element] += count;
  }

  // Half of the surplus goes straight back into the pools.
  void ReleaseAirSupport(elementSlot_s& slot, int surplus) {
    if (surplus < 1) return;
    // With a surplus of 36, half of it is 18 and the rest stays with the base. A surplus of 1
    // rounds down to none.
    int count = surplus / 2;
    if (slot.num >= count) {
      slot.num -= count;
    } else {
      count = slot.dam / 2;
      slot.dam = 0;
    }
    const int men = count * gGroundElements[slot.u].men;
    gUnitSupply[id_].replacementsReceived -= men;
    // These go into the pools themselves and can be drawn on again in the same run, while
    // ReleaseSurplus puts its elements and men into the returns.
    PoolOf(slot.u) += count;
    ManpowerOf(base_.nat) += men;
    CountReplacements(slot.u, -count);
  }

  // The damaged leave first.
  void ReleaseSurplus(elementSlot_s& slot, int kept) {
    const int count = ElementsInSlot(slot) - kept;
    if (count < 1) return;
    // With 10 elements, of which 3 are damaged and 5 are to be kept, the 3 damaged and 2 sound
    // ones go.
    const int damaged = std::min<int>(slot.dam, count);
    slot.dam -= damaged;
    slot.num -= count - damaged;

    const ground_s& element = gGroundElements[slot.u];
    if (const CityId depot = base_.supplyDumpCity; CityIds().contains(depot)) {
      const int freight = count * element.loadCost / 2;
      gCities[depot].freight += freight;
      AddToLocationLedger(depot, freight, LedgerColumn::Received);
    }
    ReturnsOf(slot.u) += count;
    ReturningMen() += count * element.men;
    CountReplacements(slot.u, -count);
  }

  // The returns must cover the whole count, because a request is not split between the returns and
  // the pool.
  static bool ComesFromReturns(const Order& order, int count) {
    return order.takesReturningElements && ReturnsOf(order.slot.u) >= count;
  }

  bool IsMannedFromReturns(const Order& order, int men) const {
    return order.takesReturningMen && ReturningMen() >= men;
  }

  // Armaments are charged to the element's nation, whereas the men in CanMan and Receive come from
  // that of the base.
  static void BuildIfShort(const Order& order, int count) {
    if (PoolOf(order.slot.u) >= count || ComesFromReturns(order, count)) return;
    const ground_s& element = gGroundElements[order.slot.u];
    Withdraw(ArmamentsOf(element.nat), count * element.buildCost);
    PoolOf(order.slot.u) += count;
  }

  bool CanMan(const Order& order, int count) const {
    const int men = count * gGroundElements[order.slot.u].men;
    return ManpowerOf(base_.nat) >= men || IsMannedFromReturns(order, men);
  }

  // False when nothing arrived.
  bool Receive(const Order& order, int portion, MenReceived* tally) {
    const ElementId element = order.slot.u;
    const int count = TakeElementsFromPool(id_, element, portion, /*withFreight=*/false);
    if (count < 1) return false;
    const int men = count * gGroundElements[element].men;
    order.slot.num += count;
    // What is booked from here on is the count that TakeElementsFromPool answered, not the portion
    // asked for. Returns go before the pool when the order allows them and they suffice.
    Withdraw(ComesFromReturns(order, count) ? ReturnsOf(element) : PoolOf(element), count);
    Withdraw(IsMannedFromReturns(order, men) ? ReturningMen() : ManpowerOf(base_.nat), men);
    CountReplacements(element, count);
    if (tally) {
      tally->menByElement[element] += men;
      tally->menByBase[id_] += men;
    }
    return true;
  }

  const UnitId id_;
  unit_s& base_;
  const int load_;
  // Initialised from base_, so it has to be declared after it.
  const ElementId supportElement_;
};

std::vector<UnitId> AirBasesOnMap(Side side) {
  std::vector<UnitId> bases = UnitsOfSide(side);
  std::erase_if(bases,
                [](UnitId id) { return gUnits[id].hq != kHqAirBase || gUnits[id].delay > 0 || !IsUnitOnMap(id); });
  return bases;
}

// One template serves both tallies, whose ids are plain integers. Only positive entries get a line
// of their own, but the total adds them all.
template <class NameOf>
void LogMen(const std::map<int, int>& menById, NameOf nameOf) {
  int total = 0;
  for (const auto& [id, men] : menById) {
    if (men > 0) AddGameEvent(LogCategory::Replacement, u"%s: %d men", nameOf(id), men);
    total += men;
  }
  AddGameEvent(LogCategory::Replacement, u"Total: %d men", total);
}

void LogReplacements(const MenReceived& tally) {
  AddGameEvent(LogCategory::Replacement, u"");
  AddGameEvent(LogCategory::Replacement, u"AIR BASE REPLACEMENT DETAILS");
  LogMen(tally.menByElement, [](ElementId element) { return gGroundElements[element].name.view(); });
  AddGameEvent(LogCategory::Replacement, u"");
  LogMen(tally.menByBase, FormatUnitName);
}

}  // namespace

// The group is counted into the load even if it is based elsewhere, so its crews can be sent ahead
// of it. A group id above 0 also limits the delivery to air support.
void ReplenishAirBase(UnitId base, AirGroupId group, int percent) {
  AirBaseCrews(base, AirBaseSupportLoad(base, /*planning=*/false, group)).Replenish(percent, group > 0, nullptr);
}

void RunAirBaseReplacement(Side side) {
  const std::vector<UnitId> bases = AirBasesOnMap(side);
  const Vector<int> loads = AirBaseSupportLoads(kBasedAndIncomingAirGroups);
  // Each base releases before the first one is filled, so that freed crews can serve the bases
  // that lack them.
  for (UnitId id : bases) AirBaseCrews(id, loads[id]).ReleaseAirBaseExcess();

  // Small steps share out a shortage among the bases of one priority.
  MenReceived tally;
  // A priority runs through all its steps before the next lower one starts, so bases of high
  // priority may leave little for the rest.
  for (int priority = kMaxSupplyPriority; priority >= 0; --priority) {
    for (int percent = kFillStep; percent <= 100; percent += kFillStep) {
      for (UnitId id : bases) {
        if (gUnits[id].priority != priority || gUnits[id].maxTOE <= 1) continue;
        AirBaseCrews(id, loads[id]).Replenish(percent, /*forOneGroup=*/false, &tally);
      }
    }
  }

  // Comes last, when no more elements move in or out in this run.
  for (UnitId id : bases) SetUnitSupplyRequirement(id);
  LogReplacements(tally);
}

}  // namespace qv
