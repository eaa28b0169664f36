/*
 * Draws four rows of pie charts, for resources, oil, supply and fuel, each row showing need, use,
 * production and store for the current side. Each build gathers the figures in loads, turns them
 * into pie charts in one shared list and sets up the scrolling area. Drawing only walks that list,
 * so it depends on a build having filled it. The scaling button flips a flag and invalidates the
 * window, because the radii are fixed during the build.
 */
#include <algorithm>
#include <array>
#include <list>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/orders/force_totals.h"
#include "game/rules/city/production_queries.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/supply/side_pools.h"
#include "game/window_keys.h"
#include "ui/screens/forces/production_views.h"
#include "ui/widgets/pie_chart.h"

namespace qv {
namespace {

constexpr Color kOrange = 0xFFFAA43A;
constexpr Color kYellow = 0xFFDECF3F;
constexpr Color kRed = 0xFFF15854;
constexpr Color kBlue = 0xFF5DA5DA;
constexpr Color kPurple = 0xFFB276B2;
constexpr Color kGreen = 0xFF60BD68;
constexpr Color kPink = 0xFFF17CB0;
constexpr Color kGrey = 0xFF4D4D4D;
constexpr Color kBrown = 0xFFB2912F;

constexpr int kFullRadius = 80;
constexpr int kChartWidth = 230;
constexpr int kChartHeight = 270;
constexpr int kFirstRowTop = 70;
constexpr int kRowPitch = 280;
constexpr int kFirstChartId = 100'000;
// Figures stay in loads up to the pie chart, which gets this as its divisor along with the "K"
// mark.
constexpr int kLoadsPerKiloton = 1000 * kLoadsPerTon;

// What SumSideProduction takes besides an element class.
constexpr int kAllGroundProduction = -1;
constexpr int kAllAirProduction = -2;

// Amounts here are in loads, so a source that counts pounds has to be converted first. The label
// is only a view; the literals used below live long enough, and text made on the fly would not.
struct Slice {
  std::u16string_view label;
  std::int64_t loads;
  Color color;
};

struct Chart {
  std::u16string_view title;
  std::vector<Slice> slices;

  // A 64-bit sum, used both to find the largest chart of a row and to size each pie against it.
  std::int64_t Total() const {
    std::int64_t total = 0;
    for (const Slice& slice : slices) total += slice.loads;
    return total;
  }
};

// Need, use, production and store of one commodity.
using ChartRow = std::array<Chart, 4>;

// The charts free their images as they go, so the image table is made first, to outlive them.
std::list<pieChart_c>& Charts() {
  [[maybe_unused]] static const int tableFirst = ImageCount();
  // A list keeps its elements in place as it grows, so a reference to one chart stays valid while
  // others are added.
  static std::list<pieChart_c> charts;
  return charts;
}

int Need(int elementClass) { return SumSideProduction(gGame.side, elementClass, 0); }
int Used(FactoryKind kind) { return SideFactoryOutputOfKind(gGame.side, kind); }
int Output(int elementClass) { return SideCommodityOutput(gGame.side, elementClass); }
int InCities(ResourceKind kind) { return SideCityStoreTotal(gGame.side, kind); }
// Needed and used upkeep come from the same query and differ only in the `stored` flag.
int UpkeepNeeded(StockKind kind) { return SideFactoryCapacity(gGame.side, kind, /*stored=*/false); }
int UpkeepUsed(StockKind kind) { return SideFactoryCapacity(gGame.side, kind, /*stored=*/true); }
// Units count in pounds; the division brings them to loads and drops the remainder.
std::int64_t UnitsNeed(StockKind kind) { return SideUnitNeeds(gGame.side, kind) / kPoundsPerLoad; }
std::int64_t UnitsHold(StockKind kind) { return SideUnitStocks(gGame.side, kind) / kPoundsPerLoad; }

// Counts units of the current side that are on the map or in a theater box, and leaves out the
// rest. The pounds are added up before the single division, so small amounts are not lost: with
// 500 pounds to a load, three units at 400 give 2 loads, whereas dividing each one first would
// give 0.
std::int64_t UnitUpkeep() {
  std::int64_t pounds = 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player != gGame.side) continue;
    if (IsUnitOnMap(id) || IsUnitInTheaterBox(id)) pounds += gUnitSupply[id].suppliesConsumed;
  }
  return pounds / kPoundsPerLoad;
}

ChartRow ResourceCharts() {
  // The order is need, use, production, store, as in the other rows, because a chart's place in
  // the array decides its column. The pool figure is read through the adjusting call with a change
  // of 0.
  return {{{u"Resource Need (t)",
            {{u"Heavy Industry", Need(kClassHeavyIndustry), kOrange},
             {u"Railyards", Need(kClassRailyard), kYellow},
             {u"Synthetic Fuel", Need(kClassSyntheticFuel), kRed}}},
           {u"Resource Used (t)",
            {{u"Heavy Industry", Used(kFactoryHeavyIndustry), kOrange},
             {u"Synthetic Fuel", Used(kFactorySyntheticFuel), kRed}}},
           {u"Resource Produced (t)", {{u"Production", Output(kClassResources), kOrange}}},
           {u"Resource Store (t)",
            {{u"In Cities", InCities(ResourceKind::Resource), kOrange},
             {u"In Pool", AdjustResourcePool(gGame.side, 0), kYellow}}}}};
}

ChartRow OilCharts() {
  return {
      {{u"Oil Need (t)", {{u"Fuel Refinery", Need(kClassFuelPlant), kBlue}}},
       {u"Oil Used (t)", {{u"Fuel Refinery", Used(kFactoryFuel), kBlue}}},
       {u"Oil Produced (t)", {{u"Production", Output(kClassOil), kBlue}}},
       {u"Oil Store (t)",
        {{u"In Pool", AdjustOilPool(gGame.side, 0), kPurple}, {u"In Cities", InCities(ResourceKind::Oil), kBlue}}}}};
}

// Need takes ground and air production as one figure each through the two negative codes. Use has
// no such codes, so it adds two factory kinds for each: chassis and ground, airframe and aircraft.
// Only the slices that come from units needed a conversion from pounds.
ChartRow SupplyCharts() {
  return {{{u"Supply Need (t)",
            {{u"Supply Units", UnitsNeed(StockKind::Supply), kGreen},
             {u"Ammo Units", UnitsNeed(StockKind::Ammo), kBlue},
             {u"Gnd Prod", Need(kAllGroundProduction), kPink},
             {u"Air Prod", Need(kAllAirProduction), kRed},
             {u"Vehicles", Need(kClassTruck), kOrange},
             {u"Armaments", Need(kClassArmaments), kGrey},
             {u"Factory Upkeep", UpkeepNeeded(StockKind::Supply), kPink}}},
           {u"Supply Used (t)",
            {{u"Gnd Prod", Used(kFactoryChassis) + Used(kFactoryGround), kGreen},
             {u"Air Prod", Used(kFactoryAirframe) + Used(kFactoryAircraft), kOrange},
             {u"Fort Build", gGame.fortTonsUsed[gGame.side], kPurple},
             {u"Vehicles", Used(kFactoryVehicles), kBrown},
             {u"Armaments", Used(kFactoryArmaments), kGrey},
             {u"Unit Upkeep", UnitUpkeep(), kBlue},
             {u"Factory Upkeep", UpkeepUsed(StockKind::Supply), kPink}}},
           {u"Supply Prod (t)", {{u"Heavy Industry", Output(kClassHeavyIndustry), kGreen}}},
           {u"Supply Store (t)",
            {{u"In Pool", AdjustSupplyPool(gGame.side, 0), kGreen},
             {u"In Cities", InCities(ResourceKind::Supply), kBrown},
             {u"Supply Units", UnitsHold(StockKind::Supply), kGrey},
             {u"Ammo Units", UnitsHold(StockKind::Ammo), kBlue}}}}};
}

// The two producers here are consumers in earlier rows: the refinery uses oil, and the synthetic
// fuel plants use resources.
ChartRow FuelCharts() {
  return {
      {{u"Fuel Need (t)",
        {{u"Fuel Units", UnitsNeed(StockKind::Fuel), kGrey},
         {u"Factory Upkeep", UpkeepNeeded(StockKind::Fuel), kBlue}}},
       {u"Fuel Used (t)", {{u"Factory Upkeep", UpkeepUsed(StockKind::Fuel), kBlue}}},
       {u"Fuel Prod (t)",
        {{u"Fuel Refinery", Output(kClassFuelPlant), kBlue}, {u"Synthetic Fuel", Output(kClassSyntheticFuel), kGrey}}},
       {u"Fuel Store (t)",
        {{u"Fuel Units", UnitsHold(StockKind::Fuel), kGrey},
         {u"In Pool", AdjustFuelPool(gGame.side, 0), kBlue},
         {u"In Cities", InCities(ResourceKind::Fuel), kGreen}}}}};
}

void AddChartRow(const ChartRow& row, int y) {
  // Starting at 1 keeps the division below valid when all four charts of a row are empty.
  std::int64_t largest = 1;
  for (const Chart& chart : row) largest = std::max(largest, chart.Total());
  int x = 15;
  for (const Chart& chart : row) {
    // Ids follow from the number of charts already in the list, so the sixteen charts get 100000
    // to 100015. This relies on the list being emptied before each build.
    const int id = kFirstChartId + static_cast<int>(Charts().size());
    // With scaling on, the radius grows in step with the total, measured against the largest chart
    // of the same row: 1000 loads beside a largest of 4000 give 80 * 1000 / 4000 = 20. An empty
    // chart gets radius 0. Rows are not comparable with each other. With scaling off, every pie
    // has the full radius.
    const int radius = gChartScaling ? static_cast<int>(kFullRadius * chart.Total() / largest) : kFullRadius;
    pieChart_c& pie = Charts().emplace_back();
    for (const Slice& slice : chart.slices) {
      // Label and title are copied into strings here, so the pie no longer depends on the row,
      // which is gone after the build.
      pie.AddSlice({std::u16string(slice.label), static_cast<double>(slice.loads), slice.color});
    }
    pie.Setup(id, std::u16string(chart.title), radius, Rect::FromSize(x, y, kChartWidth, kChartHeight), kWhite,
              kLoadsPerKiloton, u"K");
    // The step is the chart width plus a gap of 10, which puts the four charts at 15, 255, 495 and
    // 735.
    x += 240;
  }
}

void ToggleChartScaling() {
  gChartScaling = !gChartScaling;
  InvalidateWindow(kWindowProduction);
}

}  // namespace

void BuildProductionCharts() {
  // Without this, a rebuild would add sixteen more charts behind the old ones, and both sets would
  // be drawn.
  Charts().clear();
  int y = kFirstRowTop;
  // The rows start at 70, 350, 630 and 910, so what does not fit the panel is reached by
  // scrolling.
  for (const ChartRow& row : {ResourceCharts(), OilCharts(), SupplyCharts(), FuelCharts()}) {
    AddChartRow(row, y);
    y += kRowPitch;
  }
  const int bottom = gCurrentPanel->height;
  SelectFont(FONT_MEDIUM);
  AddText(40, 12, u"Production Charts");
  SelectFont(FONT_SMALL);
  AddTextButton(kAutoId, ToggleChartScaling, 40, bottom - 28, gChartScaling ? u"Scaling ON" : u"Scaling OFF");
  // The area ends above the scaling button, which starts at `bottom - 28` and so stays in place
  // while the charts move.
  SetScrollArea(kScrollVertical, 12, 60, 990, bottom - 34);
  // The charts scroll a whole row at a time, so that the legend at the foot of a box is never cut through its
  // letters; only the last step, to the end, may stop between rows, and it leaves the last row whole.
  gCurrentPanel->elements->vertical.style.step = kRowPitch;
}

void DrawProductionCharts() {
  // The pies are not elements of the panel; DrawProductionWindow calls this after its frames, so
  // the charts lie on top of them.
  for (pieChart_c& chart : Charts()) chart.Draw();
}

}  // namespace qv
