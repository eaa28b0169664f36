/*
 * Builds the table of attributes that event conditions and actions can name, with their value
 * ranges and permitted uses. Compact constant rows are kept per object type, and the factory
 * damage rows, alike for locations, nations and regions, are generated from one list of
 * categories. BuildAttributes joins them in display order on the first call to EventAttributes,
 * and the result stays unchanged after that. FindEventAttribute searches this table by code
 * without asking for the object type, so a code must be unique across all types.
 */
#include "game/events/event_attributes.h"

#include <array>
#include <vector>

namespace qv {
namespace {

// These masks combine usage bits, so one number tells the editor both whether a condition may test
// a row and which action operators may change it. Here 1 | 2 gives 3: testable, and settable to a
// value.
constexpr int kTestOrSet = kUsageCondition | kUsageSetTo;
constexpr int kAdjust = kUsageAdd | kUsageSubtract;
constexpr int kSetOrRoll = kUsageSetTo | kUsageSetToDie;
constexpr int kAddOrRoll = kUsageAdd | kUsageAddDie;
constexpr int kSetOrAdd = kSetOrRoll | kAddOrRoll;
// Adds up to 4 + 8 + 256 + 512 = 780: add and subtract, each with a fixed amount or a die, but
// neither testing nor setting.
constexpr int kAdjustOrRoll = kAdjust | kUsageAddDie | kUsageSubtractDie;

// Pairs the kind of value with the picker, so that a row names both with one word and the two
// cannot be combined by mistake.
struct ValueForm {
  EventValueKind kind;
  int picker;
};
constexpr ValueForm kNumber{EventValueKind::Number, 0};
constexpr ValueForm kFlag{EventValueKind::Flag, 0};
// A theater box is stored as a plain number, so it is compared and clamped like one; the picker
// type only changes how it is chosen.
constexpr ValueForm kBox{EventValueKind::Number, kObjectTheaterBox};

// Constant form of a table entry. Both texts are views, which keeps the rows constexpr; whoever
// builds a Row at run time must keep its texts alive until AddRows has run.
struct Row {
  int code;
  std::u16string_view name;
  ValueForm form;
  int minimum;
  int maximum;
  int usage;
  std::u16string_view description;
};

// Row order is the order of display, not of codes, and can be changed freely, because lookups go
// by code. The date limits use the same YYYYMMDD form that a condition computes from the current
// date, so the two compare directly.
constexpr Row kScenarioRows[] = {
    {3, u"Date", kNumber, 19410622, 19451231, kUsageCondition, u"Scenario Date (YYYYMMDD)"},
    {7, u"Turn", kNumber, 1, 250, kUsageCondition, u"Scenario Turn (1 - 250)"},
    {2, u"Current Player", kNumber, 1, 2, kUsageCondition, u"Current player 1 - Axis, 2 - Soviet"},
    {4, u"Year", kNumber, 1941, 1945, kUsageCondition, u"Scenario Year (1941 - 1945)"},
    {5, u"Month", kNumber, 1, 12, kUsageCondition, u"Scenario Month (1-12)"},
    {6, u"Day", kNumber, 1, 31, kUsageCondition, u"Scenario Day (1-31)"},
    {8, u"Axis Event VP", kNumber, 0, 99999, kTestOrSet | kAdjust, u"Axis Event Victory Points"},
    {9, u"Soviet Event VP", kNumber, 0, 99999, kTestOrSet | kAdjust, u"Soviet Event Victory Points"},
    {11, u"AP AXIS", kNumber, 1, 99999, kTestOrSet | kAdjust, u"Axis Admin Points"},
    {12, u"AP SOVIET", kNumber, 1, 99999, kTestOrSet | kAdjust, u"Soviet Admin Points"},
};

// Usage differs from row to row: the active state can be tested but not changed, while Disband can
// be set but not tested.
constexpr Row kUnitRows[] = {
    {2004, u"Is Active", kFlag, 0, 1, kUsageCondition, u"Is unit active on map?"},
    {2007, u"Delay", kNumber, 0, 999, kTestOrSet, u"Unit Delay (0-999)"},
    {2005, u"Theater Box", kBox, 0, 14, kTestOrSet, u"Theater Box unit is located"},
    {2006, u"Locked In TB", kFlag, 0, 1, kTestOrSet, u"Unit locked in Theater box?"},
    {2008, u"Disband", kFlag, 0, 1, kUsageSetTo, u"Disband unit?"},
};

// The last digits run parallel to the unit codes: 3004 to 3007 stand for the same properties as
// 2004 to 2007.
constexpr Row kAirGroupRows[] = {
    {3004, u"Is Active", kFlag, 0, 0, kUsageCondition, u"Is air group active on map?"},
    {3007, u"Delay", kNumber, 0, 999, kTestOrSet, u"Delay (0-999)"},
    {3005, u"Theatre Box", kBox, 0, 14, kTestOrSet, u"Theatre Box air group is located"},
    {3006, u"Locked In TB", kFlag, 0, 1, kTestOrSet, u"Air group locked in Theater box?"},
};

// The factory damage rows for locations are added after this one, with codes from 10100, so they
// do not appear here.
constexpr Row kLocationRows[] = {
    {10000, u"Owning Player", kNumber, 1, 2, kUsageCondition, u"Owning player of the location. 1 - Axis, 2 - Soviet"},
};

// The surrender row must stay first, since BuildAttributes splits this array after one row to
// insert the factory damage there. Those generated rows take codes 20002 to 20020, so a new row
// here must keep clear of them. Surrender has the range 1 to 1, so choosing it turns whatever
// value was there into 1.
constexpr Row kNationRows[] = {
    {20001, u"Surrendered", kFlag, 1, 1, kTestOrSet, u"Nation surrendered?"},
    {20050, u"SU Partisan Atk", kNumber, 0, 100, kAddOrRoll, u"Intensity of Soviet partisan attack"},
    {20051, u"Manpower Pool", kNumber, 0, 10000000, kSetOrRoll | kAdjustOrRoll, u"Nation manpower pool"},
    {20100, u"Ground Morale Mod", kNumber, 0, 100, kAdjust, u"Ground unit national morale modifier"},
    {20101, u"Air Morale Mod", kNumber, 0, 100, kAdjust, u"Air unit national morale modifier"},
    {20102, u"Navy Morale Mod", kNumber, 0, 100, kAdjust, u"Naval unit national morale modifier"},
    {20103, u"Manpower Prod Mod", kNumber, 0, 10000, kAdjust, u"Manpower production modifier"},
    {20104, u"Armaments Prod Mod", kNumber, 0, 10000, kAdjust, u"Armaments production modifier"},
    {20105, u"Vehicles Prod Mod", kNumber, 0, 10000, kAdjust, u"Vehicles production modifier"},
    {20106, u"Supply Prod Mod", kNumber, 0, 10000, kAdjust, u"Supply production modifier"},
    {20107, u"Resource Prod Mod", kNumber, 0, 10000, kAdjust, u"Resource production modifier"},
    {20108, u"Fuel Prod Mod", kNumber, 0, 10000, kAdjust, u"Fuel production modifier"},
    {20109, u"Oil Prod Mod", kNumber, 0, 10000, kAdjust, u"Oil production modifier"},
    {20110, u"Synth Fuel Prod Mod", kNumber, 0, 10000, kAdjust, u"Synthetic Fuel production modifier"},
};

// Can be set by an action but not tested, in line with the flag getter for conditions, which has
// no case for hexes.
constexpr Row kHexRows[] = {
    {12000, u"Hex On Map", kFlag, 0, 80000, kUsageSetTo, u"Hex on map"},
};

// The evacuation and destruction rows pack two numbers into one: the percentage times 100 plus the
// nation. So 2512 means 25 percent for nation 12, the lower limit 100 is 1 percent for all
// nations, and 10099 is 100 percent for nation 99. Conditions read the defense percentages and
// requirements by their offset in a run of codes, so each of these groups has to stay consecutive
// and in the same order of kinds.
constexpr Row kTheaterBoxRows[] = {
    {13003, u"Is Active?", kFlag, 0, 0, kTestOrSet, u"Is theater box active?"},
    {13004, u"Ground Combat", kNumber, 0, 5, kTestOrSet, u"Ground Combat intensity in Theater Box (0-5)"},
    {13005, u"Air Combat", kNumber, 0, 5, kTestOrSet, u"Air Combat intensity in Theater Box (0-5)"},
    {13010, u"Evac Gnd Pct", kNumber, 100, 10099, kUsageSetTo,
     u"Evacuate units from TB pct [xxxYY: 'xxx' pct val,'YY' nation (00 - all)]"},
    {13011, u"Evac Air Pct", kNumber, 100, 10099, kUsageSetTo,
     u"Evacuate air units from TB pct [xxxYY: 'xxx' pct val,'YY' nation (00 - all)]"},
    {13012, u"Dest Gnd Pct", kNumber, 100, 10099, kUsageSetTo,
     u"Destroy units from TB pct [xxxYY: 'xxx' pct val,'YY' nation (00 - all)]"},
    {13013, u"Dest Air Pct", kNumber, 100, 10099, kUsageSetTo,
     u"Destroy air units from TB pct [xxxYY: 'xxx' pct val,'YY' nation (00 - all)]"},
    {13014, u"Ground Defense Pct", kNumber, 0, 999999, kUsageCondition, u"Ground Defense Pct"},
    {13015, u"Air Defense Pct", kNumber, 0, 999999, kUsageCondition, u"Air Defense Pct"},
    {13016, u"Night Air Defense Pct", kNumber, 0, 999999, kUsageCondition, u"Night Air Defense Pct"},
    {13017, u"Naval Defense Pct", kNumber, 0, 999999, kUsageCondition, u"Naval Defense Pct"},
    {13018, u"Ground Def Req", kNumber, 0, 999999, kTestOrSet, u"Ground Defense Requirement"},
    {13019, u"Air Def Req", kNumber, 0, 999999, kTestOrSet, u"Air Defense Requirement"},
    {13020, u"Night Air Def Req", kNumber, 0, 999999, kTestOrSet, u"Night Air Defense Requirement"},
    {13021, u"Naval Def Req", kNumber, 0, 999999, kTestOrSet, u"Naval Defense Requirement"},
};

// Box, control and off-map rows can be tested. Rail use, interdiction and recon have no condition
// bit and can only be changed by actions. Further codes from 18100 belong to the generated factory
// damage rows.
constexpr Row kMapRegionRows[] = {
    {18000, u"Theatre Box", kBox, 0, 14, kTestOrSet, u"Theatre box map region belongs to"},
    {18001, u"AX Control", kFlag, 1, 1, kTestOrSet, u"Map region control is set to Axis"},
    {18003, u"SU Control", kFlag, 1, 1, kTestOrSet, u"Map region control is set to Soviet"},
    {18004, u"WA Control", kFlag, 1, 1, kTestOrSet, u"Map region control is set to Western Allied"},
    {18005, u"Off Map", kFlag, 0, 1, kTestOrSet, u"Map region is off map"},
    {18010, u"AX Rail Use", kNumber, 0, 60000, kSetOrAdd, u"Axis rail usage in the region"},
    {18011, u"AX Interdict", kNumber, 0, 99, kSetOrAdd, u"Axis interdiction in the region"},
    {18012, u"AX Recon", kNumber, 0, 99, kSetOrAdd, u"Axis recon values in the region"},
    {18013, u"SU Rail Use", kNumber, 0, 60000, kSetOrAdd, u"Soviet rail usage in the region"},
    {18014, u"SU Interdict", kNumber, 0, 99, kSetOrAdd, u"Soviet interdiction in the region"},
    {18015, u"SU Recon", kNumber, 0, 99, kSetOrAdd, u"Soviet recon values in the region"},
    {18016, u"SU Partisan Atk", kNumber, 0, 100, kAddOrRoll, u"Intensity of Soviet partisan attack"},
};

// The six date codes from 19002 to 19007 are consecutive because conditions turn them into an
// index of date fields. The last two rows are for actions only: one shifts a date by days, the
// other counts days from the current date.
constexpr Row kGameEventRows[] = {
    {19000, u"Active", kFlag, 0, 1, kTestOrSet, u"Game event active?"},
    {19001, u"Probability", kNumber, 0, 100, kTestOrSet | kUsageAdd, u"Game event probability (0-100)"},
    {19002, u"Year", kNumber, 1941, 1945, kTestOrSet, u"Game event year (1941-1945)"},
    {19003, u"Month", kNumber, 1, 12, kTestOrSet, u"Game event month (1-12)"},
    {19004, u"Day", kNumber, 1, 31, kTestOrSet, u"Game event day (1-31)"},
    {19005, u"Year Expire", kNumber, 1941, 1945, kTestOrSet, u"Game event expire year (1941-1945)"},
    {19006, u"Month Expire", kNumber, 1, 12, kTestOrSet, u"Game event expire month (1-12)"},
    {19007, u"Day Expire", kNumber, 1, 31, kTestOrSet, u"Game event expire day (1-31)"},
    {19008, u"Change date of event", kNumber, 0, 3650, kAdjustOrRoll, u"Change date of event in days"},
    {19009, u"Set date of event", kNumber, 0, 3650, kSetOrRoll, u"Set date of event to current date + offset in days"},
};

// The maximum of -1 works as "no limit" because ClampToAttributeRange compares unsigned, where -1
// is 4294967295. The value is four packed bytes and can be negative as an int, so an ordinary
// upper limit would damage it.
constexpr Row kStrategicBombingRows[] = {
    {30000, u"Dmg Factories", kNumber, 0, -1, kSetOrAdd, u""},
};

// Short label for the list and the phrase that opens the longer description of the same category.
struct FactoryCategoryText {
  std::u16string_view name;
  std::u16string_view factories;
};

// The position of an entry is part of the codes that events store: Airframe at index 4 is 10104
// for a location, 18104 for a region and 20006 for a nation. Inserting or reordering entries would
// make stored events point at other categories. The array size is fixed by the constant, so one
// entry too many fails to compile, while one too few leaves a blank row at the end.
constexpr std::array<FactoryCategoryText, kFactoryDamageCategories> kFactoryCategories = {{
    {u"ALL Fact Dmg", u"ALL"},
    {u"GND Dmg", u"Ground element"},
    {u"CHASSIS Dmg", u"Ground chassis"},
    {u"AIR Dmg", u"Aircraft"},
    {u"AIRFRAME Dmg", u"Airframe"},
    {u"HI Dmg", u"Heavy Industry"},
    {u"ARM Dmg", u"Armaments"},
    {u"VEH Dmg", u"Vehicle"},
    {u"RES Dmg", u"Resource"},
    {u"OIL Dmg", u"Oil"},
    {u"FUEL Dmg", u"Fuel"},
    {u"SFUEL Dmg", u"Synthetic Fuel"},
    {u"MAN Dmg", u"Manpower"},
    {u"PORT Dmg", u"Port"},
    {u"RAIL Dmg", u"Railyard"},
    {u"VW-L Dmg", u"V-Weapon Launcher"},
    {u"VW Dmg", u"V-Weapon"},
    {u"SUB Dmg", u"Submarine"},
    {u"SUB PEN Dmg", u"Submarine pen"},
}};

using Attributes = std::vector<eventAttribute_s>;

// Appends the rows in the order given. The description is copied into a string owned by the table,
// but the name stays a view, so names must outlive the table, as string literals do.
void AddRows(Attributes& table, EventObjectType type, std::span<const Row> rows) {
  for (const Row& row : rows) {
    table.push_back({type, row.code, row.name, row.form.kind, row.minimum, row.maximum, row.form.picker, row.usage,
                     std::u16string(row.description)});
  }
}

// Generates one row per category with consecutive codes from firstCode. With the place "location",
// the third category gets code 10102 and the description "Ground chassis factories damage in the
// location".
void AddFactoryDamage(Attributes& table, EventObjectType type, int firstCode, std::u16string_view place) {
  int code = firstCode;
  for (const FactoryCategoryText& category : kFactoryCategories) {
    const auto description = std::u16string(category.factories).append(u" factories damage in the ").append(place);
    // The row's description is a view of the local string above. That is enough because AddRows
    // copies it before this pass of the loop ends.
    const Row row{code++, category.name, kNumber, 0, 100, kSetOrAdd, description};
    AddRows(table, type, {&row, 1});
  }
}

// The order of these calls is the order of the finished table, so moving one changes what the
// editor shows but not what a code means.
Attributes BuildAttributes() {
  Attributes table;
  AddRows(table, kObjectScenario, kScenarioRows);
  AddRows(table, kObjectUnit, kUnitRows);
  AddRows(table, kObjectAirGroup, kAirGroupRows);
  AddRows(table, kObjectLocation, kLocationRows);
  AddFactoryDamage(table, kObjectLocation, kLocationFactoryDamage, u"location");
  // A nation's factories are listed straight after its surrender.
  AddRows(table, kObjectNation, std::span(kNationRows).first(1));
  // Inserted between the two halves of the nation rows; its codes continue directly from the
  // surrender code, 20001.
  AddFactoryDamage(table, kObjectNation, kNationFactoryDamage, u"nation");
  AddRows(table, kObjectNation, std::span(kNationRows).subspan(1));
  AddRows(table, kObjectHex, kHexRows);
  AddRows(table, kObjectTheaterBox, kTheaterBoxRows);
  AddRows(table, kObjectMapRegion, kMapRegionRows);
  AddFactoryDamage(table, kObjectMapRegion, kRegionFactoryDamage, u"region");
  AddRows(table, kObjectGameEvent, kGameEventRows);
  AddRows(table, kObjectStratBombFrom, kStrategicBombingRows);
  return table;
}

}  // namespace

std::span<const eventAttribute_s> EventAttributes() {
  // Built once, on the first call, and const from then on. The vector never grows afterwards, so
  // spans and row pointers handed out earlier stay valid.
  static const Attributes table = BuildAttributes();
  return table;
}

// A linear search, which returns a pointer into the shared table: callers may keep it but do not
// own it.
const eventAttribute_s* FindEventAttribute(int code) {
  for (const eventAttribute_s& row : EventAttributes()) {
    if (row.attribute == code) return &row;
  }
  return nullptr;
}

}  // namespace qv
