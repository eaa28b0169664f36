// Reference tables over the scenario's equipment records, for both sides: a row per record, a column per field.

#include "ui/report/equipment_tables.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/rules/hex/sides.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/info/info_screens.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_tables.h"
#include "ui/report/unit_tables.h"

namespace qv {
namespace {

// A build limit this high means none.
constexpr std::uint32_t kNoBuildLimit = 999'999;
// Factories are not weapons to compare.
constexpr int kDeviceTypeFactory = 14;
// Airframes are not listed.
constexpr int kListedAircraftTypes = 13;
// The ground table lists categories from this one down to 1, so category 0 does not appear.
constexpr int kHighestGroundCategory = 9;

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using ClickColumn = CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>;
using PlainClickColumn = CRClickFunc<CRStr<CRSort<CRColumn>>>;

// Records whose nation belongs to neither of the two sides are left out of the ground and aircraft
// tables.
bool IsPlayingNation(int nation) {
  const Side side = NationSide(nation);
  return side == kSideAxis || side == kSideSoviet;
}

// Rows hold ids and codes, and functions like this one make the text from them. The category
// indexes the array directly, so it must be a valid one; BuildRows supplies 1 to 9.
std::u16string FormatGroundClassName(int category) { return ToWide(gGroundClassGroupNames[category]); }
std::u16string FormatGroundTypeName(int code) { return ToWide(gGroundTypes.get(code).name.view()); }
std::u16string FormatDeviceName(int device) { return ToWide(gDevices.get(device).name.view()); }
std::u16string FormatDeviceTypeName(int code) { return ToWide(gDeviceTypeNames[code]); }
std::u16string FormatSideName(int side) { return ToWide(gSideNames[side]); }

int GroundUpgradeKey(int id, const ground_s& element) {
  // An upgrade below 1, or to the element itself, counts as none: element 40 with upgrade 0 or 40
  // gets the empty cell, with upgrade 41 it gets 41.
  return element.upgrade < 1 || element.upgrade == id ? kCrEmptyCell : element.upgrade;
}

int BuildLimitKey(const ground_s& element) {
  // The cast makes a negative limit very large, so one comparison covers both cases: -1 becomes
  // 4294967295 and gives the empty cell, while 500 stays 500.
  return static_cast<std::uint32_t>(element.buildLimit) >= kNoBuildLimit ? kCrEmptyCell : element.buildLimit;
}

// A comparison from a cell starts afresh: nothing of the other kind, and the pick list kept to the left item's kind.
int CompareElements(ElementId left, ElementId right) {
  ResetCompareChoices();
  OpenElementCompare(left, right);
  return 0;
}

int CompareAircraft(AircraftId left, AircraftId right) {
  ResetCompareChoices();
  OpenAircraftCompare(left, right);
  return 0;
}

// A table of plain numbers after its text columns: each number column has a range filter and two units' width.
class CrEquipmentTable : public CRTable {
 public:
  using CRTable::CRTable;

  std::int32_t TableId() const override { return tableId; }

 protected:
  // Ids are handed out in the order of these calls, and a column reads the row value at its id.
  // The calls in a constructor must therefore match the order of the values passed to AddRow; a
  // column added in one place alone shifts the ones after it.
  void AddNumber(std::u16string heading, std::u16string longHeading) {
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), std::move(heading), std::move(longHeading), 2);
  }
  void AddTextColumn(CrTextFunction text, int flags, std::u16string heading, std::u16string longHeading, int width) {
    AddColumn<TextColumn>(flags, std::move(text), NextColumnId(), std::move(heading), std::move(longHeading), width);
  }
  // The dates of service, then the upgrade, whose cell compares it with the row's own item.
  template <class Compare, class Name>
  void AddDatesAndUpgrade(Compare compare, Name name) {
    // Both dates arrive as one number, 100 * year + month, and the match filter works on their
    // text.
    AddTextColumn(FormatEquipDate, kCrMatchFilter, u"SDate", u"Start Date", 2);
    AddTextColumn(FormatEquipDate, kCrMatchFilter, u"EDate", u"End Date", 2);
    // This column type has no filter layer, so the upgrade can be sorted and clicked but not
    // filtered.
    AddColumn<PlainClickColumn>(compare, name, NextColumnId(), u"Upg", u"Upgrade", 4);
  }
  // The caption, "274 Ground Elements" and the like, in the report's caption font.
  void DrawCount(int x, int y, const std::u16string& text) const {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%s", text);
  }

  std::int32_t tableId = 0;
};

constexpr int kQuickList = kCrQuickFilter | kCrListFilter;

// Ground elements of both sides, with 19 columns and a running number as the 20th value of each
// row. The number has no column; it lets the table return to the order of building.
class CREquipGnd : public CrEquipmentTable {
 public:
  CREquipGnd() : CrEquipmentTable(u"Ground") {
    // The value of this column is the element's id, from which come the name shown, the comparison
    // opened by a click and the side used by the Player filter.
    AddColumn<ClickColumn>(kCrMatchFilter, ShowGroundCompare, FormatGroundElementName, NextColumnId(),
                           u"Ground Element", 4);
    AddTextColumn(FormatNationAbbrev, kQuickList, u"Nat", u"Nation", 2);
    AddTextColumn(FormatGroundClassName, kQuickList, u"Class", u"Ground Class", 2);
    AddTextColumn(FormatGroundTypeName, kQuickList, u"Type", u"Ground Element Type", 4);
    AddDatesAndUpgrade(ShowGroundUpgradeCompare, FormatGroundElementName);
    AddNumber(u"Men", u"Men in Ground Element");
    AddNumber(u"Speed", u"Speed of Ground Element");
    AddNumber(u"Size", u"Size of Ground Element");
    AddNumber(u"Fuel", u"Fuel use");
    AddNumber(u"Ammo", u"Ammo use");
    AddNumber(u"Relib", u"Reliability");
    AddNumber(u"BCost", u"Build cost");
    // Unlike its neighbours this number has a text function, because BuildLimitKey may give the
    // empty cell. It keeps a range filter like the plain number columns.
    AddTextColumn(FormatNumberOrDash, kCrRangeFilter, u"BldLim", u"Build limit", 2);
    AddNumber(u"FArm", u"Front armor");
    AddNumber(u"SArm", u"Side armor");
    AddNumber(u"TArm", u"Top armor");
    AddNumber(u"LdCost", u"Load cost");
    // The leading 0 and 2 are column positions and must follow if columns are moved. The Player
    // filter has no column of its own: it sits on the element's name and derives the side from the
    // id there. The other filter belongs to the class column.
    AttachFilterDefs({
        {0, CRFilterDef(kCrListFilter, u"Player", FormatSideName, GroundElementSide, showQuickFilters)},
        {2, CRFilterDef(kQuickList, u"Ground Element Class", {}, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    int sequence = 0;
    // The slots are gone through once per category, which groups the rows from category 9 down to
    // 1 and keeps id order within each group.
    for (int category = kHighestGroundCategory; category >= 1; --category) {
      for (int id = 0; id < kGroundElementSlots; ++id) {
        const ground_s& element = gGroundElements.get(id);
        // Slots without a type or a name hold nothing to list.
        if (element.type <= 0 || element.name.view().empty() || GroundElementCategory(id) != category ||
            !IsPlayingNation(element.nat)) {
          continue;
        }
        // The values stand in the order of the columns. A date joins year and month, so June 1942
        // is 194206 and later dates are larger numbers. The load cost is a quarter of the
        // record's, with the remainder dropped: 10 gives 2.
        AddRow({id,
                element.nat,
                category,
                element.type,
                element.year * 100 + element.month,
                element.last * 100 + element.lastMonth,
                GroundUpgradeKey(id, element),
                element.men,
                element.speed,
                element.size,
                element.fuelUse,
                element.supplyUse,
                element.relib,
                element.buildCost,
                BuildLimitKey(element),
                element.armor,
                element.sideArmor,
                element.topArmor,
                element.loadCost / 4,
                sequence++});
      }
    }
  }

  // The caption counts visibleRows, not the rows built.
  void DrawCaption(int x, int y) override { DrawCount(x, y, Format(u"%d Ground Elements", visibleRows)); }
};

// Aircraft of both sides, with 21 columns and the running number after them. Upgrade and build
// limit go into the row as the record has them, without the empty cell that the ground table uses.
class CREquipAir : public CrEquipmentTable {
 public:
  CREquipAir() : CrEquipmentTable(u"Aircraft") {
    AddColumn<ClickColumn>(kCrMatchFilter, ShowAircraftCompare, FormatAircraftTypeName, NextColumnId(), u"Aircraft", 4);
    AddTextColumn(FormatNationAbbrev, kQuickList, u"Nat", u"Nation", 2);
    AddTextColumn(FormatAirGroupTypeName, kQuickList, u"Type", u"Plane Type", 4);
    AddTextColumn(FormatAirProfileName, kCrMatchFilter, u"Air Profile", u"Air Profile", 4);
    AddDatesAndUpgrade(ShowAircraftUpgradeCompare, FormatAircraftTypeName);
    AddNumber(u"Crew", u"Men in crew");
    AddNumber(u"SpdMax", u"Max Speed");
    AddNumber(u"SpdCrs", u"Cruise speed");
    AddNumber(u"Climb", u"Climb rate");
    AddNumber(u"M Alt", u"MAx Altitude");
    AddNumber(u"Load", u"Max Load");
    AddNumber(u"Endur", u"Endurance");
    AddNumber(u"Rng", u"Range");
    AddNumber(u"Ammo", u"Ammo use");
    AddNumber(u"Fuel", u"Fuel use");
    AddNumber(u"BldCost", u"Build cost");
    AddNumber(u"BldLim", u"Build limit");
    AddNumber(u"Arm", u"Armor");
    AddNumber(u"Rel", u"Reliability");
    // Position 0 is the aircraft's id, which AircraftSide turns into a side, and position 2 is the
    // plane type; both must follow a change in the order of the columns.
    AttachFilterDefs({
        {0, CRFilterDef(kCrListFilter, u"Player", FormatSideName, AircraftSide, showQuickFilters)},
        {2, CRFilterDef(kQuickList, u"Plane type", {}, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    int sequence = 0;
    // One pass per type groups the rows by type, 0 to 12, in id order within a type. Models of
    // type 13 or higher match no pass and so are not listed.
    for (int type = 0; type < kListedAircraftTypes; ++type) {
      // Slot 0 is skipped; id 0 is what ShowAircraftCompare passes when there is no second
      // aircraft.
      for (int id = 1; id < kAircraftSlots; ++id) {
        const aircraft_s& model = gAircraft.get(id);
        if (model.nat <= 0 || model.name.view().empty() || model.type != type || !IsPlayingNation(model.nat)) {
          continue;
        }
        AddRow({id,
                model.nat,
                model.type,
                model.airProfile,
                model.year * 100 + model.month,
                model.lastYear * 100 + model.lastMonth,
                model.upgrade,
                model.crew,
                model.maxSpeed,
                model.cruSpeed,
                model.climb,
                model.maxAlt,
                model.maxLoad,
                model.endurance,
                model.range,
                model.sortieAmmo,
                model.sortieFuel,
                model.buildCost,
                model.buildLimit,
                model.armor,
                model.relib,
                sequence++});
      }
    }
  }

  void DrawCaption(int x, int y) override { DrawCount(x, y, Format(u"%d Aircraft", visibleRows)); }
};

// Weapons in plain id order, in a single pass, with 15 columns and the running number after them.
// The rows carry no nation, so there is no Player filter here, and the name opens no comparison.
class CREquipDevice : public CrEquipmentTable {
 public:
  CREquipDevice() : CrEquipmentTable(u"Weapons") {
    AddTextColumn(FormatDeviceName, kCrMatchFilter, u"Weapon", u"Weapon", 4);
    AddTextColumn(FormatDeviceTypeName, kQuickList, u"Type", u"Weapon Type", 4);
    AddNumber(u"Load", u"Load Cost");
    AddNumber(u"Eff", u"Effect");
    AddNumber(u"Rng", u"Range");
    AddNumber(u"Acc", u"Accuracy");
    AddNumber(u"MaxCeil", u"Max Ceiling");
    AddNumber(u"RoF", u"Rate of Fire");
    AddNumber(u"Blast", u"Blast");
    AddNumber(u"AAir", u"Anti-Air");
    AddNumber(u"ASoft", u"Anti-Soft");
    AddNumber(u"AArm", u"Anti-Armor");
    AddNumber(u"Pen", u"Penetration");
    AddNumber(u"HEAT", u"HEAT rating");
    AddNumber(u"HVAP", u"HVAP");
  }

  void BuildRows() override {
    int sequence = 0;
    for (int id = 1; id < kDeviceSlots; ++id) {
      const device_s& device = gDevices.get(id);
      // Factories and unnamed slots use up no running number, so the sequence has no gaps.
      if (device.type == kDeviceTypeFactory || device.name.view().empty()) continue;
      AddRow({id, device.type, device.loadCost, device.effect, device.rg, device.acc, device.ceiling, device.rof,
              device.blast, device.antiAir, device.antiSoft, device.antiArmor, device.pen, device.heat, device.hvap,
              sequence++});
    }
  }

  void DrawCaption(int x, int y) override { DrawCount(x, y, Format(u"%d Weapons", visibleRows)); }
};

}  // namespace

// Splits the joined date again: 194206 gives month 6 and 1942 - 1900 = 42, shown as "6-42". The
// month is not padded with a zero.
std::u16string FormatEquipDate(int key) { return Format(u"%d-%d", key % 100, key / 100 - 1900); }

std::u16string FormatGroundElementName(int element) {
  // Ids of 0 or less give a dash before any record is read, so an element without an upgrade does
  // not show the name of slot 0.
  return element <= 0 ? u"-" : ToWide(gGroundElements.get(element).name.view());
}

std::u16string FormatAirProfileName(int profile) {
  return profile <= 0 ? u"-" : ToWide(gAirTypes.get(profile).name.view());
}

// Serves the Player filter: the id leads to the record, its nation, and that nation's side.
int GroundElementSide(int element) { return NationSide(gGroundElements.get(element).nat); }
int AircraftSide(int model) { return NationSide(gAircraft.get(model).nat); }

int ShowGroundCompare(int element) { return CompareElements(element, 0); }
// The upgrade is read from the record of the row's element and not from the cell. An element whose
// upgrade is 0 therefore opens just as from its name, with 0 on the right.
int ShowGroundUpgradeCompare(int element) { return CompareElements(element, gGroundElements.get(element).upgrade); }
int ShowAircraftCompare(int model) { return CompareAircraft(model, 0); }
int ShowAircraftUpgradeCompare(int model) { return CompareAircraft(model, gAircraft.get(model).upgrade); }

// Every call makes a new table with its own sorts and filters; the tab that receives it keeps it
// alive.
std::shared_ptr<CRTable> MakeCrGroundEquipmentTable() { return std::make_shared<CREquipGnd>(); }
std::shared_ptr<CRTable> MakeCrAircraftEquipmentTable() { return std::make_shared<CREquipAir>(); }
std::shared_ptr<CRTable> MakeCrWeaponTable() { return std::make_shared<CREquipDevice>(); }

}  // namespace qv
