/*
 * Fills the side panel with the turn summary: arrivals, losses, order of battle, logistics and
 * alerts, then the initiative bar in a campaign or a scoring summary otherwise. The sections go
 * into one shifted element list, so their coordinates count from the panel's left edge, and their
 * heights are fixed. Figures come from the recorded metrics, from the stored turn summary, and
 * from fresh counts of units, depots and pools. The alert switches and the exit button change
 * shared display flags and then rebuild the map.
 */
#include "ui/screens/bar/turn_summary.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/metrics/metrics.h"
#include "game/rules/city/element_pools.h"
#include "game/turn/units/arrivals.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/screens/bar/toolbar_button.h"
#include "ui/screens/game/victory_screen.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Men, guns, armour and aircraft.
struct ForceKind {
  int icon;
  MetricLineId losses;
  MetricLineId onMap;
  MetricLineId inBoxes;
  MetricLineId inTransfer;
  MetricLineId total;
  // Only the losses line uses these two positions, because there the kinds stand side by side; in
  // the order of battle each kind has a row of its own.
  int lossIconX;
  int lossX;
};

constexpr ForceKind kForceKinds[] = {
    {kMenImage, kMetricManpowerLosses, kMetricMapMen, kMetricBoxMen, kMetricTransferMen, kMetricTotalMen, 10, 40},
    {kGunsImage, kMetricGunLosses, kMetricMapGuns, kMetricBoxGuns, kMetricTransferGuns, kMetricTotalGuns, 120, 150},
    {kAfvImage, kMetricAfvLosses, kMetricMapAfv, kMetricBoxAfv, kMetricTransferAfv, kMetricTotalAfv, 230, 262},
    {kAircraftImage, kMetricTotalAircraftLosses, kMetricMapAircraft, kMetricBoxAircraft, kMetricTransferAircraft,
     kMetricTotalAircraft, 340, 370},
};

constexpr int kRowHeight = 18;

// As recorded in this turn of the side to move.
int Metric(MetricSetId set, MetricLineId line, Side subject) {
  // Sides count from 1 in the game record but from 0 in the metric's index. With side 1 to move
  // and side 2 as the subject, the pair is {0, 1}.
  return GetMetricValue(set, line, gGame.turn, {gGame.side - 1, subject - 1});
}

void AddIcon(int image, int x, int y) { AddImageById(image, x, y, x + 28, y + 15); }

// The line lies 13 pixels below the given y: AddRule(227) draws at 240, just above the heading at
// 245.
void AddRule(int y) { AddLine(10, y + 13, kWideSidePanelWidth - 20, y + 13, 0xFFAAAAAA); }

// Leaves the small font selected, which the rows after a heading rely on.
void AddHeading(int y, std::u16string_view text) {
  SelectFont(FONT_MAIN_TAB);
  AddText(10, y, text);
  SelectFont(FONT_SMALL);
}

void AddScreenButton(ToolbarIcon icon, void (*open)(), int y, std::u16string_view tooltip) {
  AddToolbarButton(icon, kAutoId, open, 10, y, {.stripe = kLegendOrangeColor}).Tooltip(tooltip);
}

void AddArrivals() {
  const int units = CountArrivedUnits(gGame.side);
  const int airGroups = CountArrivedAirGroups(gGame.side);
  // With no arrivals the schedule button is left out too, not just the two figures.
  if (units + airGroups < 1) return;
  AddScreenButton(ToolbarIcon::Reinforcements, ShowReinforcementScreen, 144,
                  u"Show Reinforcement/Withdrawal schedule {i}");
  SelectFont(FONT_SMALL);
  AddText(62, 144, u"grd  %d", units);
  AddText(62, 164, u"air  %d", airGroups);
}

void AddLosses() {
  AddHeading(188, u"FRIENDLY LOSSES");
  for (const ForceKind& kind : kForceKinds) {
    AddIcon(kind.icon, kind.lossIconX, 215);
    AddText(kind.lossX, 215, u"%d", LastTurnLosses(kind.losses, gGame.turn, gGame.side - 1));
  }
  AddRule(227);
}

void AddOrderOfBattle() {
  const Side own = gGame.side;
  const Side enemy = OtherSide(own);
  AddHeading(245, u" OB CHANGES");
  AddText(147, 251, own == kSideAxis ? u"---- Axis ----" : u"--- Soviet ---");
  AddText(350, 251, own == kSideAxis ? u"Soviet" : u"Axis");
  AddText(90, 270, u"Map");
  AddText(180, 270, u"TBs");
  AddText(230, 270, u"In Transfer");
  // The heading shifts with the enemy's side number: it stands at 350 for side 1 and at 354 for
  // side 2.
  AddText(350 + 4 * (enemy - 1), 270, u"Total");
  int y = 295;
  for (const ForceKind& kind : kForceKinds) {
    AddIcon(kind.icon, 10, y);
    AddTextRight(125, y, Format(u"%d", Metric(kMetricsOrderOfBattle, kind.onMap, own)));
    AddTextRight(205, y, Format(u"%d", Metric(kMetricsOrderOfBattle, kind.inBoxes, own)));
    AddTextRight(290, y, Format(u"%d", Metric(kMetricsOrderOfBattle, kind.inTransfer, own)));
    // Own forces are split by where they are, but the enemy gets a total only.
    AddTextRight(390, y, Format(u"%d", Metric(kMetricsOrderOfBattle, kind.total, enemy)));
    y += kRowHeight;
  }
  AddRule(361);
}

std::u16string UnitTrucksText() {
  int held = 0;
  int needed = 0;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // Empty slots, the other side's units and units still delayed are left out of both sums.
    if (unit.type < 1 || unit.player != gGame.side || unit.delay > 0) continue;
    // Trucks in use are added to those at hand. A unit with truck 20, trucksUsed 5 and vNeed 30
    // adds 25 to the first figure and 30 to the one in brackets.
    held += unit.truck + unit.trucksUsed;
    needed += unit.vNeed;
  }
  return Format(u"%d (%d)", held, needed);
}

void AddLogistics() {
  const Side side = gGame.side;
  const auto& summary = gGame.turnSummary;
  const auto number = [](int value) { return Format(u"%d", value); };
  const auto addColumn = [](int iconX, int valueX) {
    // The returned function keeps its own y and moves it on after each call, giving rows at 404,
    // 422, 440 and 458. Each column made by addColumn starts afresh at 404, so the two run side by
    // side. It must be mutable for y to change.
    return [=, y = 404](int icon, std::u16string_view label, const std::u16string& value) mutable {
      AddIcon(icon, iconX, y);
      AddText(iconX + 35, y, label);
      AddText(valueX, y, value);
      y += kRowHeight;
    };
  };
  AddHeading(379, u"LOGISTICS");
  auto addTrucks = addColumn(10, 90);
  addTrucks(kTrucksImage, u"Units", UnitTrucksText());
  addTrucks(kTrucksImage, u"Depots", number(CountDepotTrucks(side)));
  // The amount passed is 0 because only the returned pool figure is wanted here; the repair line
  // does the same.
  addTrucks(kTrucksImage, u"Pool", number(AdjustType108Pool(side, 0)));
  addTrucks(kRepairImage, u"Repair", number(AdjustType96Pool(side, 0)));
  auto addReceipt = addColumn(210, 320);
  addReceipt(kSuppliesImage, u"Tons Rec", Format(u"%d (%d)", summary.supplyReceived, summary.supplyNeeded));
  addReceipt(kFreightImage, u"Tons Rec", number(summary.replacementFreight));
  addReceipt(kMenImage, u"Men Rec", number(summary.replacementMen));
  addReceipt(kFuelImage, u"Tons Dif", number(Metric(kMetricsProduction, kMetricFuelStores, side)));
  AddRule(470);
}

// Clearing the other mode each time means that a click leaves at most one kind of frame on. Any
// nonzero mode counts as on and goes to 0, and the map is rebuilt only after both values are set.
void ToggleFrames(std::uint8_t& mode, std::uint8_t& other) {
  mode = mode == 0 ? 1 : 0;
  other = 0;
  RebuildMap();
}

void ToggleSupplyFrames() { ToggleFrames(gSupplyFrameMode, gToeFrameMode); }
void ToggleToeFrames() { ToggleFrames(gToeFrameMode, gSupplyFrameMode); }

// Wide enough for "STRENGTH ALERTS" to stand clear of the borders; the picture grows in height with it, and any wider
// the two buttons would touch.
constexpr int kAlertSwitchRight = 425;

void AddAlertSwitch(int y, std::u16string_view label, std::u16string_view tooltip, void (*toggle)(), bool on) {
  SelectFont(FONT_HEADER_SMALL);
  AddImageButton(CommandImage(gGame.side, CommandLook::Plain), kAutoId, toggle, 330, y, kAlertSwitchRight);
  // The label is light red while its frames are on and yellow while they are off.
  AppendText(label).Color(on ? 0xFFFF6666 : 0xFFFFFF66).Tooltip(tooltip);
}

void AddAlerts() {
  const auto& counts = gGame.turnSummary;
  const auto add = [](int column, int row, std::u16string_view label, int count) {
    const int y = 513 + kRowHeight * row;
    AddText(column == 0 ? 10 : 210, y, label);
    AddText(column == 0 ? 160 : 370, y, u"%d", count);
  };
  AddHeading(488, u"COMBAT UNIT ALERTS");
  add(0, 0, u"Total On Map", counts.onMap);
  add(0, 1, u"Low Supply  (<75%)", counts.lowSupply);
  add(0, 2, u"Critical Supply  (<50%)", counts.criticalSupply);
  add(0, 3, u"Isolated", counts.isolated);
  // This column starts at row 1 because the strength switch takes up the place of row 0, at y 513.
  add(1, 1, u"Understrength  (<65%)", counts.understrength);
  add(1, 2, u"Unready", counts.unready);
  add(1, 3, u"Depleted  (<10%)", counts.depleted);
  AddAlertSwitch(495, u"SUPPLY ALERTS", u"Show supply alerts.", ToggleSupplyFrames, gSupplyFrameMode != 0);
  AddAlertSwitch(513, u"STRENGTH ALERTS", u"Show strength alerts.", ToggleToeFrames, gToeFrameMode != 0);
  AddRule(581);
}

void CloseTurnSummary() {
  // The flag is cleared before the rebuild, so that the rebuild runs with the new value.
  gTurnSummaryShown = false;
  RebuildMapAndBar();
}

}  // namespace

void AddTurnSummaryPanel() {
  // The shift applies while this object lives, so it has to stay in scope until the last element
  // is added.
  const ScopedElementList panel(*CurrentElementList(), {ScreenWidth() - kWideSidePanelWidth, 0});
  AddArrivals();
  SelectFont(FONT_LARGE);
  AddText(140, 145, u"TURN SUMMARY");
  AddLosses();
  AddOrderOfBattle();
  AddLogistics();
  AddAlerts();
  if (gGame.IsCampaign()) {
    DrawInitiativeBar({80, 599, 430, 799});
  } else {
    AddScoringSummary(0, 460);
  }
  AddScreenButton(ToolbarIcon::Victory, ShowVictoryScreen, 655, u"Show Victory screen {v}");
  AddImageButton(ExitImage(gGame.side), kAutoId, CloseTurnSummary, kWideSidePanelWidth - 37, 143);
}

}  // namespace qv
