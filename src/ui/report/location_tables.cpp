// The Location tab: a row per city of the side in play. "Storage" owns the 37 columns; "Industry" and "Depot" show
// the same column objects, each with its own cells filled and the others left out, so a sort or filter set in one
// holds in all three.

#include "ui/report/location_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "ui/editor/editor_screens.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/map_focus.h"
#include "ui/report/column_filters.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_tables.h"
#include "ui/report/unit_tables.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

// The position of the Location tab among the report's tabs; ShareStorageColumns looks there for
// "Storage", so moving the tab means changing this too.
constexpr int kLocationTab = 5;
// One cell for each of the columns 0 to 36, and the running number of the row behind them as
// element 37.
constexpr int kRowLength = 38;
constexpr int kSequenceElement = 37;

// The columns each table fills, by id.
constexpr int kFirstStorageColumn = 4;
constexpr int kLastStorageColumn = 13;
constexpr int kAfvColumn = 14;
constexpr int kAirColumn = 15;
constexpr int kLastProductionColumn = 29;
constexpr int kDepotColumn = 30;
constexpr int kFreightLostColumn = 33;
constexpr int kLastColumn = 36;

// Ground-element classes 101 to 114 are the city's industry, each with its own column from 16 on.
constexpr int kFirstIndustryClass = 101;
constexpr int kLastIndustryClass = 114;
constexpr int kFirstIndustryColumn = 16;
// Beyond this id a ground element of another class is no factory product.
constexpr int kHighestProductElement = 1479;
// A production cell packs two numbers: thousands count the factories, the remainder is the worst
// damage. Damage must therefore stay below 1,000, or it would read as another factory.
constexpr int kFactoryCountUnit = 1000;

constexpr int kHighestDepotPriority = 4;

constexpr std::array<std::u16string_view, 6> kDepotTypeNames = {u"-",           u"Railyard",     u"Import Port",
                                                                u"Export Port", u"National Src", u"Storage"};

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using ClickTextColumn = CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>;
using ClickNumberColumn = CRFilters<CRClickFunc<CRSort<CRColumn>>>;
using PlainTextColumn = CRStr<CRSort<CRColumn>>;

// The units attached to each city, air bases left out, and the units that draw supply from it, of either side:
// one pass over the units serves every row.
struct CityUnitCounts {
  std::vector<int> attached = std::vector<int>(kCitySlots, 0);
  std::vector<int> supplied = std::vector<int>(kCitySlots, 0);
};

// The contains tests guard the vectors, since a unit's city fields may hold a value that is no
// city. An air base is left out of the attached units but still counts among those supplied.
CityUnitCounts CountCityUnits() {
  CityUnitCounts counts;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits.get(id);
    if (locAll_s::contains(unit.atCity) && unit.hq != kHqAirBase) ++counts.attached[unit.atCity];
    if (locAll_s::contains(unit.supplyDumpCity)) ++counts.supplied[unit.supplyDumpCity];
  }
  return counts;
}

// The column a factory slot counts in and how many factories it adds; no column for a slot that counts nowhere.
struct FactoryCount {
  int column = 0;
  int count = 0;
};

// Sorts a slot by its product: negative is an aircraft, zero an empty slot, positive a ground
// element. The class test must come before the id test, or an industry element with a low id would
// be counted as an AFV. Class 103 goes to column 16 + 103 - 101 = 18, "Oil". Aircraft and AFV
// slots count as at least one factory, while an industry slot adds its size as it is, even 0.
std::optional<FactoryCount> CountFactorySlot(int product, int size) {
  if (product < 0) return FactoryCount{kAirColumn, std::max(size, 1)};
  if (product == 0) return std::nullopt;
  const int kind = gGroundElements.get(product).type;
  if (kind >= kFirstIndustryClass && kind <= kLastIndustryClass)
    return FactoryCount{kFirstIndustryColumn + kind - kFirstIndustryClass, size};
  if (product <= kHighestProductElement) return FactoryCount{kAfvColumn, std::max(size, 1)};
  return std::nullopt;
}

// Each cell adds up its slots' factories and keeps the worst damage among them.
void FillProduction(const city_s& city, CrRow& row) {
  // Several slots may land in one cell. Size 2 with damage 10 gives 2,010; a second slot of size 1
  // with damage 25 makes it 3,010, then 3,025, which FormatProductionCount shows as "3 (25)". The
  // cell has to start at 0, as LocationRow leaves it.
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const std::optional<FactoryCount> counted = CountFactorySlot(city.factory[slot], city.fNum[slot]);
    if (!counted) continue;
    int& value = row[counted->column];
    value += kFactoryCountUnit * counted->count;
    const int damage = city.damage[slot];
    // Swaps the old remainder for the larger damage and leaves the thousands alone; adding the
    // damages up instead could carry into the factory count.
    if (damage > 0 && damage > value % kFactoryCountUnit) value = value - value % kFactoryCountUnit + damage;
  }
}

// Fills columns 30 to 36 in the order the constructor adds them. Freight is divided by 4 like the
// stocks; the vehicle counts are not.
void FillDepot(const city_s& city, int unitsSupplied, CrRow& row) {
  row[30] = city.depot;
  row[31] = city.priority;
  row[32] = city.freight / 4;
  row[33] = city.freightLost / 4;
  row[34] = city.trucks;
  row[35] = city.trucksUsed;
  row[36] = unitsSupplied;
}

// Builds the full 38 cells for each of the tables, because they share one set of columns and a
// cell must keep its position. Stocks are filled for all three kinds; just the production and
// depot cells depend on the kind and otherwise stay 0.
CrRow LocationRow(CityId id, const city_s& city, LocationRows kind, const CityUnitCounts& units, int sequence) {
  CrRow row(kRowLength, 0);
  row[0] = id;
  row[1] = city.nat;
  // The hex column holds the city id too, because FormatCityHex looks the coordinates up from it.
  row[2] = id;
  // A population of 0 is a real value and is kept; a negative one leaves the cell empty.
  row[3] = city.pop >= 0 ? city.pop : kCrEmptyCell;
  row[4] = city.abUnit > 0 ? city.abSize : kCrEmptyCell;
  row[5] = units.attached[id];
  // Stocks are kept in quarter loads.
  const std::array<int, 8> stocks = {city.supplyStore,   city.supplyReq,   city.fuelStore, city.fuelReq,
                                     city.resourceStore, city.resourceReq, city.oilStore,  city.oilReq};
  // The eight stocks fill columns 6 to 13, each store followed by its need. The division drops the
  // remainder, so 7 quarter loads show as 1.
  for (std::size_t i = 0; i < stocks.size(); ++i) row[6 + i] = stocks[i] / 4;
  if (kind == LocationRows::Industry) FillProduction(city, row);
  if (kind == LocationRows::Depot) FillDepot(city, units.supplied[id], row);
  row[kSequenceElement] = sequence;
  return row;
}

// The public constructor makes the columns; the protected one, used by the two derived tables,
// makes none and leaves them to ShareStorageColumns. As the column objects are shared, so are
// their widths: each BuildRows must set the width of every column again, since the table built
// before it may have hidden some.
class CRLocation : public CRTable {
 public:
  CRLocation() : CRTable(u"Storage") {
    AddColumn<ClickTextColumn>(kCrMatchFilter, ShowLocationFromReport, FormatLocationName, NextColumnId(), u"City Name",
                               4);
    AddColumn<TextColumn>(0, FormatNationAbbrev, NextColumnId(), u"Nat", u"Nation", 2);
    AddColumn<PlainTextColumn>(FormatCityHex, NextColumnId(), u"Hex", u"City Hex", 3);
    AddColumn<TextColumn>(kCrRangeFilter, FormatNumberOrDash, NextColumnId(), u"Pop", u"Population", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, FormatNumberOrDash, NextColumnId(), u"AB Size",
                          u"Air base size", 2);
    AddNumber(u"SU", u"Support units attached");
    AddNumber(u"Sup", u"Supply storage");
    AddNumber(u"SupR", u"Supply requirements");
    AddNumber(u"Fuel", u"Fuel storage");
    AddNumber(u"FuelR", u"Fuel requirements");
    AddNumber(u"Res", u"Resource storage");
    AddNumber(u"ResR", u"Resource requirements");
    AddNumber(u"Oil", u"Oil storage");
    AddNumber(u"OilR", u"Oil requirements");
    AddProduction(u"AFV", u"AFV production");
    AddProduction(u"Air", u"Aircraft production");
    // From here to "UBP" the order is that of the industry classes 101 to 114, columns 16 to 29.
    // CountFactorySlot computes the column from the class, so none of these may be moved or
    // dropped, not even the ones of width 0.
    AddProduction(u"Man", u"Manpower production");
    AddProduction(u"HI", u"Heavy Industry production");
    AddProduction(u"Oil", u"Oil production");
    AddProduction(u"Fuel", u"Fuel production");
    AddProduction(u"SFuel", u"Synthetic Fuel production");
    AddProduction(u"Res", u"Resource production");
    AddProduction(u"Arm", u"Armamanents production");
    AddProduction(u"Veh", u"Vehicle production");
    AddProduction(u"Rail", u"Railyard");
    AddProduction(u"Port", u"Port");
    // The V-weapon and U-boat factories are counted but never shown.
    AddProduction(u"VW", u"V-Weapon production", 0);
    AddProduction(u"VW-L", u"V-Weapon launch site", 0);
    AddProduction(u"UB", u"U-Boat production", 0);
    AddProduction(u"UBP", u"U-Boat pen site", 0);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, FormatDepotType, NextColumnId(), u"Depot", 2);
    AddColumn<ClickNumberColumn>(kCrListFilter, PromptDepotPriority, NextColumnId(), u"Priority", u"Depot priority", 2);
    AddNumber(u"Freight", u"Freight");
    AddNumber(u"Freight Lost", u"Freight Lost");
    AddNumber(u"Unused Veh", u"Unused Vehicles");
    AddNumber(u"Used Veh", u"Used Vehicles");
    AddNumber(u"UnitSup", u"Units Supplied");
    AttachFilterDefs({{1, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Nation", {}, {}, showQuickFilters)}});
  }

  void BuildRows() override {
    ShowColumnsExcept(kAfvColumn, kLastColumn);
    FillLocationRows(*this, LocationRows::Storage);
  }
  std::int32_t TableId() const override { return tableId; }
  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%d Locations", visibleRows);
  }

 protected:
  explicit CRLocation(std::u16string name) : CRTable(std::move(name)) {}

  // Every column at its own width, but those from `first` to `last`, which this table leaves out.
  void ShowColumnsExcept(int first, int last) {
    // Setting the default width is what brings back a column that another table has hidden. A
    // column whose default is 0 stays out of sight.
    for (const auto& column : columns) {
      column->width = column->id >= first && column->id <= last ? 0 : column->defaultWidth;
    }
  }
  // Has to follow ShowColumnsExcept, which would give the column its width back. The bound covers
  // a table that has not received its columns yet.
  void HideColumn(int id) {
    if (id < static_cast<int>(columns.size())) columns[id]->width = 0;
  }
  // Takes the columns of "Storage", made first in the Location tab.
  void ShareStorageColumns() {
    // With no such tab or no "Storage" table the columns are left as they are. The table is found
    // by its name, so the text here must match the one the public constructor passes.
    if (gCrReport.tabs.size() <= kLocationTab) return;
    for (const auto& table : gCrReport.tabs[kLocationTab]->tables) {
      if (table->name != u"Storage") continue;
      // "Storage" itself has nothing to take over, so sharing with itself is skipped.
      if (table.get() != this) ShareColumns(*this, *table);
      return;
    }
  }

  std::int32_t tableId = 0;

 private:
  void AddNumber(std::u16string heading, std::u16string longHeading) {
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), std::move(heading), std::move(longHeading), 2);
  }
  void AddProduction(std::u16string heading, std::u16string longHeading, int width = 2) {
    AddColumn<PlainTextColumn>(FormatProductionCount, NextColumnId(), std::move(heading), std::move(longHeading),
                               width);
  }
};

class CRLocationIndustry : public CRLocation {
 public:
  CRLocationIndustry() : CRLocation(u"Industry") {}

  // Sharing comes first, for until then this table may have no columns to size. Storage columns 4
  // to 13 go in one range and depot columns 30 to 36 one by one, which leaves the city's own
  // columns and production.
  void BuildRows() override {
    ShareStorageColumns();
    ShowColumnsExcept(kFirstStorageColumn, kLastStorageColumn);
    for (int id = kDepotColumn; id <= kLastColumn; ++id) HideColumn(id);
    FillLocationRows(*this, LocationRows::Industry);
  }
  std::int32_t TableId() const override { return industryTableId; }

 private:
  std::int32_t industryTableId = 0;
};

class CRLocationDepot : public CRLocation {
 public:
  CRLocationDepot() : CRLocation(u"Depot") {}

  void BuildRows() override {
    ShareStorageColumns();
    // Hides stocks and production in one range, 4 to 29, so that the depot columns follow straight
    // after the population.
    ShowColumnsExcept(kFirstStorageColumn, kLastProductionColumn);
    // Freight lost is shown in developer mode only; its cell is filled either way.
    if (!gDeveloperMode) HideColumn(kFreightLostColumn);
    FillLocationRows(*this, LocationRows::Depot);
  }
  std::int32_t TableId() const override { return depotTableId; }

 private:
  std::int32_t depotTableId = 0;
};

}  // namespace

// The units are counted once before the loop and handed to each row. A city is listed by the
// player who holds it, not by its nation, which is only required to be above 0. The running number
// rises for listed cities alone and so has no gaps.
void FillLocationRows(CRTable& table, LocationRows kind) {
  const CityUnitCounts units = CountCityUnits();
  int sequence = 0;
  for (const CityId id : CityIds()) {
    const city_s& city = gCities.get(id);
    if (city.nat <= 0 || city.player != gGame.side) continue;
    table.AddRow(LocationRow(id, city, kind, units, sequence++));
  }
}

// The id is checked before the lookup, and an x of 0 or less is taken as a city without a place on
// the map.
std::u16string FormatCityHex(int city) {
  if (!locAll_s::contains(city)) return u"-";
  const city_s& location = gCities.get(city);
  return location.x > 0 ? Format(u"%d,%d", location.x, location.y) : std::u16string(u"-");
}

// Undoes the packing of FillProduction: 3,025 splits into 3 and 25, and 3,000 gives plain "3". A
// cell without factories reads "0".
std::u16string FormatProductionCount(int value) {
  const int damage = value % kFactoryCountUnit;
  if (damage > 0) return Format(u"%d (%d)", value / kFactoryCountUnit, damage);
  return Format(u"%d", value / kFactoryCountUnit);
}

// A type beyond the table has no name of its own.
std::u16string FormatDepotType(int type) { return CrCodeText(kDepotTypeNames, type); }

// The city is selected before the branch, so both ways out leave it selected. The editor branch
// returns early and does not go back to the map.
int ShowLocationFromReport(int city) {
  gSelectedCity = city;
  // The editor's own record screen comes back to the report when it closes.
  if (gEditorActive) {
    OpenCityInEditor(city);
    return 0;
  }
  ReturnToMap(kWindowCommandersReport);
  ShowHexOnMap(gCities.get(city).hex());
  ShowCityDetail(city);
  return 0;
}

// Depot types outside the range from railyard to export port get no prompt, so a click on a
// national source or a storage depot does nothing.
int PromptDepotPriority(int city) {
  const int depot = gCities.get(city).depot;
  if (depot < kDepotRailyard || depot > kDepotExportPort) return 0;
  // A cancelled prompt leaves the priority as it was.
  const std::optional<int> priority = AskOptionalInteger(u"Set Supply Priority: 0-4");
  // The bounds are checked on the full integer, before the cast to a byte below could turn a large
  // entry into a small valid one. An entry out of range is dropped without a message.
  if (!priority || *priority < 0 || *priority > kHighestDepotPriority) return 0;
  gCities[city].priority = static_cast<std::int8_t>(*priority);
  // Asks for a repaint of the current screen after the change; the early returns above changed
  // nothing and skip it.
  InvalidateWindow(gCurrentScreen);
  return 0;
}

std::shared_ptr<CRTable> MakeCrStorageTable() { return std::make_shared<CRLocation>(); }
std::shared_ptr<CRTable> MakeCrIndustryTable() { return std::make_shared<CRLocationIndustry>(); }
std::shared_ptr<CRTable> MakeCrDepotTable() { return std::make_shared<CRLocationDepot>(); }

}  // namespace qv
