/*
 * Builds the popup that details the supply of the selected unit: its stocks against its needs, the
 * depots that served it, and what it received and consumed. BuildUnitSupplyDetailWindow checks the
 * unit and then adds the three sections from its unit and supply records. Each section starts at a
 * fixed height that matches a rule drawn by DrawUnitSupplyDetailWindow, so the two must be changed
 * together. Rows sets the lines within a section, one label and up to six cells each.
 */
#include "ui/screens/game/supply_detail.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/object_code.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "game/window_keys.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kLabelRight = 150;
// The left edges of the cells. Rows::Add takes one for each cell, blank ones included, so a line
// must not have more than six.
constexpr std::array kColumns{180, 235, 290, 345, 400, 455};
// Stocks are held in pounds and shown in whole thousands, so 12500 appears as 12.
constexpr int kPoundsPerFigure = 1000;
constexpr int kLeastShownInTons = 4000;

void CloseUnitSupplyDetail() {
  if (gReturnScreen == kWindowMap) return ReturnToMap(kWindowUnitSupplyDetail);
  ClosePanel(kWindowUnitSupplyDetail);
  // The selection is dropped only on the way to another screen; a return to the map keeps the unit
  // selected.
  gSelectedUnit = 0;
  OpenPanelCentered(gReturnScreen);
  gRedrawPending = true;
}

std::u16string Number(int value) { return Format(u"%d", value); }
std::u16string IfPositive(int value) { return value > 0 ? Number(value) : u""; }
// The part is 64 bits wide so that multiplying by 100 can't overflow. The result is cut down, so 3
// of 8 gives [37%], and a whole of 0 gives a blank instead of a division by zero.
std::u16string Share(std::int64_t part, int whole) { return whole > 0 ? Format(u"[%d%%]", part * 100 / whole) : u""; }

// Lines of a label and its cells, one under the other.
class Rows {
 public:
  explicit Rows(int top) : y_(top) {}

  // An empty cell prints nothing but still uses up its column, so {} serves as a gap. The label
  // ends at kLabelRight and is cut to 138 pixels, which keeps 12 free at the left edge.
  void Add(std::u16string label, std::initializer_list<std::u16string> cells = {}) {
    if (!label.empty()) AddTextRight(kLabelRight, y_, TruncateToWidth(label, kLabelRight - 12));
    int column = 0;
    for (const std::u16string& cell : cells) {
      if (!cell.empty()) AddText(kColumns[column], y_, cell);
      ++column;
    }
    Skip();
  }
  void Skip() { y_ += pitch_; }

 private:
  int y_;
  // Creating the rows also selects the small font, so no other font may be selected until the last
  // line is added.
  int pitch_ = SelectLineFont(FONT_SMALL, 2);
};

// Answers the y of the next line, with the body font selected.
int AddHeading(int y, std::u16string text) {
  SelectFont(FONT_HEADER);
  AddText(20, y, text);
  return y + SelectLineFont(FONT_SMALL, 2);
}

void AddStatus(const unit_s& unit, const supply_s& supply) {
  const int y = AddHeading(80, u"Current Status");
  AddText(20, y, u"Priority");
  AddText(75, y, u"%d", unit.priority);
  Rows rows(y + 20);
  rows.Add({}, {u"In Unit", {}, {}, u"Required", u"Used", u"Attrition"});
  const auto addStock = [&rows](const char16_t* label, int held, int need) {
    // The share is worked out from the thousands shown: 4500 held of 6000 needed arrive as 4 and 6
    // and give [66%]. A need below 1000 arrives as 0 and shows no share.
    rows.Add(label, {Number(held), Share(held, need), {}, Number(need)});
  };
  addStock(u"supplies", unit.sup / kPoundsPerFigure, unit.sNeed / kPoundsPerFigure);
  addStock(u"fuel", unit.fuel / kPoundsPerFigure, unit.fNeed / kPoundsPerFigure);
  addStock(u"ammo", unit.ammo / kPoundsPerFigure, unit.aNeed / kPoundsPerFigure);
  rows.Add(u"vehicles", {Number(unit.truck),
                         Share(unit.truck, unit.vNeed),
                         {},
                         Number(unit.vNeed),
                         IfPositive(supply.vehiclesUsed),
                         IfPositive(supply.vehicleAttrition)});
  // Support is counted in units of its own, so it isn't divided, and the line is left out when
  // none is required.
  if (supply.supportRequired > 0) addStock(u"support", supply.supportInUnit, supply.supportRequired);
}

const thBox_s* SupplyingBox(const supply_s& supply) {
  const int code = supply.depotCity[0];
  // The first depot code tells the kind of supplier in its high part; for a theater box the low
  // part is the number of the box. Null means that the depots are listed by city.
  return HexCodeHigh(code) == kObjectTheaterBox ? FindTheaterBox(HexCodeLow(code)) : nullptr;
}

void AddDepots(const supply_s& supply) {
  const int y = AddHeading(260, Format(u"Turn %d Supply Details", gGame.turn));
  AddText(20, y, u"Depots");
  Rows rows(295);
  rows.Add({}, {u"Range", u"MP", u"FrRec", u"FrLost", u"VehRec"});
  const auto tons = [](int loads) { return Number(loads / kLoadsPerTon); };
  if (const thBox_s* box = SupplyingBox(supply)) {
    // A box has no range or movement cost to show, so dashes stand there, and this one line
    // replaces the list of depots.
    return rows.Add(Format(u"%s Depot", box->name),
                    {u"-", u"-", tons(supply.depotFreightReceived[0]), tons(supply.depotFreightLost[0]),
                     Number(supply.depotVehiclesReceived[0] + supply.depotVehiclesReceived[1])});
  }
  for (int slot = 0; slot < kDepotSlots; ++slot) {
    const int received = supply.depotFreightReceived[slot];
    const int lost = supply.depotFreightLost[slot];
    const int vehicles = supply.depotVehiclesReceived[slot];
    if (CityIds().contains(supply.depotCity[slot]) && received + lost + vehicles > 0) {
      rows.Add(FormatLocationName(supply.depotCity[slot]),
               {Number(supply.depotRange[slot]), Number(supply.depotMp[slot]), tons(received), tons(lost),
                Number(vehicles)});
    } else {
      // An unused slot still takes a line, so the section keeps its height and the depots keep
      // their places.
      rows.Add(u" --- ");
    }
  }
}

void AddReceipts(const unit_s& unit, const supply_s& supply) {
  Rows rows(AddHeading(425, u"Received"));
  const auto addStock = [&rows](const char16_t* label, int pounds, int need) {
    // Unlike in the status section, the share is taken from the full pounds: 4500 received of 6000
    // needed shows 4 and [75%].
    rows.Add(label, {Number(pounds / kPoundsPerFigure), Share(pounds, need)});
  };
  addStock(u"supplies", supply.suppliesReceived, unit.sNeed);
  addStock(u"fuel", supply.fuelReceived, unit.fNeed);
  addStock(u"ammo", supply.ammoReceived, unit.aNeed);
  rows.Add(u"vehicles from pool", {Number(supply.vehiclesFromPool), Share(supply.vehiclesFromPool, unit.vNeed)});
  rows.Add(u"replacements",
           {Number(supply.replacementsReceived), Format(u"[%d freight]", supply.replacementFreight / kLoadsPerTon)});
  rows.Skip();
  // Small amounts stay in pounds, where tons would round away too much: 3999 is shown as it is,
  // 4000 and more in tons.
  const bool inTons = supply.suppliesConsumed >= kLeastShownInTons;
  rows.Add(u"supplies consumed",
           {Number(supply.suppliesConsumed / (inTons ? kPoundsPerTon : 1)), inTons ? u"tons" : u"lbs"});
  rows.Add(u"admin failures", {Number(supply.adminFailures), Format(u"[penalty:%d]", supply.adminPenalty)});
  rows.Skip();
  rows.Add(u"no freight", {Number(supply.noFreightAt)});
  rows.Add(u"no trucks", {Number(supply.noTrucksAt)});
  rows.Add(u"no fuel", {Number(supply.noFuelAt)});
  rows.Add(u"no supply", {Number(supply.noSupplyAt)});
  rows.Add(u"no manpower", {Number(supply.noManpowerAt)});
}

}  // namespace

void BuildUnitSupplyDetailWindow(int window) {
  BeginPopupScreen(window, {256, 34}, {512, 720});
  AddScreenExitButton(CloseUnitSupplyDetail);
  SelectFont(FONT_MEDIUM);
  AddText(20, 10, u"UNIT SUPPLY DETAIL");
  const unit_s& unit = gUnits.get(gSelectedUnit);
  // Leaves only the title and the exit button when no valid unit is selected, so the popup can
  // still be closed. The lookups below rely on both checks.
  if (!UnitIds().contains(gSelectedUnit) || !gObList.contains(unit.type)) return;

  SelectFont(FONT_HEADER);
  // The HQ test comes first, so an HQ is never labeled as support.
  const char16_t* role = IsHqLevel(unit.hq) ? u" (HQ)" : IsSupportUnit(gSelectedUnit) ? u" (support)" : u"";
  AddText(60, 40, u"%s %s%s", unit.name, ToeOf(unit).suffix, role);
  const supply_s& supply = gUnitSupply[gSelectedUnit];
  AddStatus(unit, supply);
  AddDepots(supply);
  AddReceipts(unit, supply);
}

void DrawUnitSupplyDetailWindow(int window) { PanelFrames(window).Below(81).Below(257).Below(422); }

}  // namespace qv
