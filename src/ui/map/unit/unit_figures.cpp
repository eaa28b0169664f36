/*
 * Fills the column of labelled figures on the left of the unit detail display. AddUnitFigures
 * makes one FigureColumn and hands it from helper to helper. Its row counter is the only layout
 * state, so the order of the calls is the order on screen, and a figure left out moves the later
 * ones up unless Skip holds its row. Values that can be altered or looked into carry a click
 * handler, the others are plain text. The figures are read from the unit's record while drawing,
 * and AddTransport can also write to it.
 */
#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/unit_commands.h"
#include "game/orders/unit_orders.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/units/forts.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/unit/unit_detail.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kValueLength = 20;
constexpr int kDefaultAirSupplyRange = 10;
// Indexed by air base size, which AddAirBase caps at 3: size 0 gives 1, size 2 gives 200 and size
// 5 gives 400.
constexpr Array<int, 4> kAirBaseCapacity{{1, 100, 200, 400}};

// The column of labelled values on the left of the display.
class FigureColumn {
 public:
  explicit FigureColumn(int line) : line_(line) {}

  ElementRef Add(std::u16string_view label, std::u16string value, ClickHandler click = nullptr) {
    return AddAt(kLeft, label, std::move(value), std::move(click));
  }
  void AddPair(std::u16string_view label, int held, int needed) { Add(label, Format(u"%d / %d", held, needed)); }
  void AddIndented(std::u16string_view label, std::u16string value) { AddAt(kLeft + 10, label, std::move(value), {}); }
  void Skip() { ++row_; }

 private:
  static constexpr int kLeft = 100;
  static constexpr int kRight = 290;

  ElementRef AddAt(int x, std::u16string_view label, std::u16string value, ClickHandler click) {
    // The row advances with each value placed. The first stands at 18 x line + 40, which is 328
    // for a line of 16.
    return AddLabelledValue(x, kRight, row_++ * line_ + 40, label, std::move(value), std::move(click));
  }

  int line_;
  int row_ = 18;
};

std::u16string CombatValueText(UnitId id) {
  // Routed comes before depleted, and either one replaces the numbers. Combat values are held in
  // hundredths, so 1250 and 900 read 12.50/9.00.
  if (gUnits[id].routed != 0) return u"ROUTED";
  if (TestUnitAndAttached(id)) return u"DEPLETED";
  const int attack = ShownCombatValue(id, CombatRole::Attack);
  return Format(u"%.2f/%.2f", attack / 100.0, ShownCombatValue(id, CombatRole::Defence) / 100.0);
}

void AddMaxToe(UnitId id, FigureColumn& column) {
  const unit_s& unit = gUnits[id];
  const std::u16string value = Format(u"%d", unit.maxTOE);
  // The value has no order for a unit with both withdraw and frozen set, or for one in an active
  // box. One of the two flags alone does not block it.
  if ((unit.withdraw != 0 && unit.frozen != 0) || IsUnitInActiveBox(id)) {
    column.Add(u"MAX TOE", value);
    return;
  }
  const std::u16string_view tooltip =
      ToeOf(unit).type == kToeTypeFort ? u"Set unit MAX TOE: 1-100%" : u"Set unit MAX TOE: 50-100%";
  column.Add(u"MAX TOE", value, OrderClick(SetMaxToePercent, id)).Tooltip(tooltip);
}

void AddStrength(UnitId id, FigureColumn& column) {
  // The row of the combat value stays empty for the others.
  if (gUnits[id].hq <= kHqNone) {
    column.Add(u"Combat Value", CombatValueText(id), ShowUnitToe);
  } else {
    column.Skip();
  }
  column.Add(u"TOE", Format(u"%d/%d", UnitToePercent(id, false), UnitToePercent(id, true)), ShowUnitToe)
      .Tooltip(u"Display unit TOE details");
  // An air base has neither MAX TOE nor the blank row after it, so its column goes on at row 20
  // where that of other units goes on at row 22.
  if (gUnits[id].hq == kHqAirBase) return;
  AddMaxToe(id, column);
  column.Skip();
}

void RequestHqChange(UnitId id) {
  if (!CheckHqChangeAllowed(id)) return;
  // This only starts the choice; the HQ itself is not changed here. The flags are set before the
  // message pump and the redraw, so both already run in pick mode.
  gPickHqMode = true;
  gNoDetailShown = false;
  PumpMessages();
  RefreshMap();
}

// The HQ above the unit's own, passing over an army.
int OperationalHq(const unit_s& hq) {
  // Only one army is passed over. If hq answers to an army, the result is that army's own hhq,
  // which can be 0, and the caller tests for that.
  const unit_s& next = gUnits.get(hq.hhq);
  return next.hq == kHqArmy ? next.hhq : hq.hhq;
}

void AddChainOfCommand(UnitId id, FigureColumn& column) {
  const unit_s& unit = gUnits[id];
  if (unit.hhq < 1 || unit.hq == kHqAirBase) return;
  // The hhq can also denote a city location, and such a unit gets no HHQ row.
  if (!IsCityLocation(unit.hhq)) {
    const std::u16string name = ShortUnitName(unit.hhq, kValueLength);
    if (IsHqChangeOffered(id)) {
      column.Add(u"HHQ", name, [id] { RequestHqChange(id); });
    } else {
      // The suffix marks an HQ that cannot be changed from this row.
      column.Add(u"HHQ", name + u"-*");
    }
  }
  // The city row takes the place of the OHQ row, so a unit does not get both. The OHQ row is still
  // added, with an empty value, when there is nothing above or only a city location.
  if (unit.atCity > 0 && IsAntiAircraftUnit(id)) {
    column.Add(u"At City", Format(u"%.20s", gCities.get(unit.atCity).name));
  } else if (const unit_s& hq = gUnits.get(unit.hhq); hq.hq >= kHqArmy) {
    const int above = OperationalHq(hq);
    column.Add(u"OHQ", above > 0 && !IsCityLocation(above) ? ShortUnitName(above, kValueLength) : u"");
  }
}

void AddStocks(UnitId id, FigureColumn& column) {
  const unit_s& unit = gUnits[id];
  // Stocks are held in pounds and shown in whole tons. The division drops the rest, so less than a
  // ton shows as 0. Support is not a weight and is shown unscaled.
  column.AddPair(u"Supply/Need", unit.sup / kPoundsPerTon, unit.sNeed / kPoundsPerTon);
  column.AddPair(u"Fuel/Need", unit.fuel / kPoundsPerTon, unit.fNeed / kPoundsPerTon);
  column.AddPair(u"Ammo/Need", unit.ammo / kPoundsPerTon, unit.aNeed / kPoundsPerTon);
  column.AddPair(u"Support/Need", unit.support, unit.sptNeed);
  if (unit.hq != kHqAirBase) return;
  const int present = CountUnitAircraftElements(id, true, false);
  column.AddPair(u"Air Support/Need", present, AirBaseSupportLoad(id));
}

void AddTransport(UnitId id, FigureColumn& column) {
  unit_s& unit = gUnits[id];
  const bool cutOff = unit.inSupply == 0 || unit.inSupply == kSuppliedOffNetwork;
  if (unit.hq == kHqAirBase && cutOff && gGame.mapMode == MapMode::AirTransport) {
    // Drawing writes to the record here, which is why the unit is taken by non-const reference: a
    // range of 0 becomes 10 and stays so. A negative airSupplyTons leaves the row without an
    // order.
    if (unit.airSupplyRg == 0) unit.airSupplyRg = kDefaultAirSupplyRange;
    column.Add(u"Air Supply Range", Format(u"%d", unit.airSupplyRg),
               unit.airSupplyTons >= 0 ? ClickHandler(OrderClick(SetAirSupplyRange, id)) : nullptr);
    return;
  }
  const int tons = UnitLoadCost(id) / kLoadsPerTon;
  // Permanently motorized units and HQs have one figure. The others get a second one, from
  // UnitLoadCost with its flag set.
  if (unit.motorized == kMotorizedPermanent || unit.hq > kHqNone) {
    column.Add(u"Transport Cost", Format(u"%d", tons));
  } else {
    column.AddPair(u"Transport Cost", tons, UnitLoadCost(id, true) / kLoadsPerTon);
  }
}

void AddVehicles(const unit_s& unit, FigureColumn& column) {
  column.AddPair(u"Vehicles/Need", unit.truck, unit.vNeed);
  if (unit.hq == kHqAirBase || unit.hq == kHqNavalTaskForce) return;
  // With an empty label the value stands alone in its row. For a unit that is not motorized the
  // number is the mtzType of its template.
  column.Add({}, unit.motorized > kMotorizedNone ? u"MOTORIZED" : Format(u"NON-MOTORIZED (%d)", ToeOf(unit).mtzType));
}

std::u16string SupplyStatusText(UnitId id) {
  // A unit off the map, with x below 1, has an empty status. Of the states, kSuppliedOffNetwork
  // and 0 must be tested before the last line, which takes whatever remains as in supply.
  if (GetUnitX(id) < 1) return {};
  const int state = gUnits[id].inSupply;
  if (state == kSuppliedOffNetwork) return u"Beach/Air Supply";
  if (state == 0) return u"ISOLATED";
  return gDeveloperMode ? Format(u"In Supply (%d)", state) : u"In Supply";
}

void AddAirBase(UnitId id, FigureColumn& column) {
  const int size = gCities.get(gUnits[id].atCity).abSize;
  // A full base is reported by the marker kFull, which is turned into 0 below before it is
  // displayed.
  const int room = gAirDivs.GetAirBase(id).FreeCapacity(false, false);
  column.Add(u"Air Base", {});
  column.AddIndented(u"size", Format(u"%d", size));
  column.AddIndented(u"capacity (total/free)",
                     Format(u"%d / %d", kAirBaseCapacity[std::min(size, 3)], room == airBase_c::kFull ? 0 : room));
  column.AddIndented(u"damage", Format(u"%d", gUnits[id].dam));
}

void AddWithdrawals(UnitId id, FigureColumn& column) {
  // Cut to 20 characters, the same length as the HQ names, to fit the column.
  const std::u16string schedule = FormatUnitBoxCommitments(id, 2).substr(0, kValueLength);
  if (HasClearableTransfers(id)) {
    column.Add(u"Withdraw", schedule, OrderClick(ClearUnitTransfers, id)).Tooltip(u"Clear all unit transfers");
  } else {
    column.Add(u"Withdraw", schedule);
  }
}

}  // namespace

void AddUnitFigures(UnitId id, int line) {
  const unit_s& unit = gUnits[id];
  FigureColumn column(line);
  AddStrength(id, column);
  AddChainOfCommand(id, column);
  column.Skip();
  column.Add(u"Morale", Format(u"%d (%d)", unit.morale, UnitNationalMorale(unit.nat, id, false)));
  column.Add(u"Nation", Format(u"%.20s", gNationNames[unit.nat]));
  column.Skip();
  AddStocks(id, column);
  column.Skip();
  if (unit.hq <= kHqNone) {
    // The sum is taken before dividing, so remainders add up: 37 and 8 make 45 and show as 4,
    // where dividing each first would give 3.
    column.Add(u"Construction Value", Format(u"%d", (UnitConstructionValue(id) + AttachedConstructionValue(id)) / 10));
  }
  AddTransport(id, column);
  column.Skip();
  AddVehicles(unit, column);
  column.Add(u"Supply status", SupplyStatusText(id));
  // An air base shows its own block here and no withdrawals, even if withTurn is set.
  if (unit.hq == kHqAirBase) {
    AddAirBase(id, column);
  } else if (unit.withTurn[0] > 0) {
    AddWithdrawals(id, column);
  }
}

}  // namespace qv
