// The units editor's column of fields: a label at x 401 and, at x 541, the value that a click changes.

#include <algorithm>
#include <cstdint>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/nation.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/unit_edits.h"
#include "game/editor/unit_records.h"
#include "game/rules/date_steps.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/units/unit_actions.h"
#include "ui/editor/units/units_editor.h"

namespace qv {

namespace {

// Draws one column of the units editor for the unit in gSelectedUnit and writes the edits back
// into gUnits. AddUnitFieldColumn first corrects the record, then runs helpers that read the unit
// and place their widgets by fixed row numbers. Values edited here go through AddValue or
// AddFieldDropDown, which change the field and then call RefreshUnitsEditor. The actions from
// unit_actions.h sit on plain text buttons, because they rebuild the screen themselves. Prompts
// for the unit's own numbers take hold of the record before asking and write only if they can
// still get it afterwards.
constexpr int kLabelX = 401;
constexpr int kValueX = 541;

constexpr std::u16string_view kHqKindShort[] = {u"None",  u"High Comm", u"AG/Front",  u"Army",
                                                u"Corps", u"Air Base",  u"Construct", u"Amphib HQ"};
constexpr std::u16string_view kHqKindItems[] = {u"0 - None",  u"1 - High Comm", u"2 - AG/Front",  u"3 - Army",
                                                u"4 - Corps", u"5 - Air Base",  u"6 - Construct", u"7 - Amphib HQ"};
constexpr std::u16string_view kSpecialShort[] = {u"None",         u"Guards", u"Axis-Elite", u"SS-Elite",
                                                 u"SS-Non-Elite", u"LW",     u"LW-Elite",   u"AL-Elite"};
constexpr std::u16string_view kMotorizationItems[] = {u"NON-MOTORIZED", u"MOTORIZED", u"TEMP-MOTORIZED (1 TURN)",
                                                      u"TEMP-MOTORIZED (MULTI TURNS)"};
// The stored status byte, as the editor names it.
constexpr std::u16string_view kStatusNames[] = {u"Mobile",   u"Fixed", u"Hold",    u"Assemble",
                                                u"Position", u"Refit", u"Reserve", u"Static"};
// Nations that only show in the list when the unit already has one.
constexpr int kUnlistedNations[] = {14, 31, 33, 34, 35, 36, 39};

unit_s& Current() { return gUnits[gSelectedUnit]; }
AskedRecord<decltype(gUnits)> AskAboutCurrent() { return AskAbout(gUnits, gSelectedUnit); }

// With a step of 14, row 12 lies at y 168. A helper that shows nothing leaves a gap and does not
// pull later rows up.
int Row(int step, int row) { return row * step; }

bool IsBox(int box) { return box >= 1 && box < gTheaterBoxes.size(); }

// Binds a drop-down to one field of one record. Both closures keep a reference to the field after
// this call returns, so it must outlive the list: pass a member of a gUnits record, not of a local
// copy. A choice is written to the unit the column was built for.
template <class Field>
ElementRef AddFieldDropDown(Field& field, int id, int x, int y, std::vector<dropDownTextItem> items) {
  const auto get = [&field] { return static_cast<int>(field); };
  const auto set = [&field](int value) {
    field = static_cast<Field>(value);
    RefreshUnitsEditor();
  };
  return BuildValueDropDown(get, set, id, x, y, std::move(items), kDropDownRefreshes);
}

// The click runs the edit and then refreshes the editor, so the edit functions here do not refresh
// on their own. An action that rebuilds the screen itself belongs on AddTextButton.
template <class Text, class... Args>
ElementRef AddValue(int id, void (*edit)(), int x, int y, const Text& text, const Args&... args) {
  return AddTextButton(
      id,
      [edit] {
        edit();
        RefreshUnitsEditor();
      },
      x, y, text, args...);
}

// --- The prompts of the column ---

void EditUnitMorale() {
  // Taken before the prompt, so that the answer goes to the unit it was asked about. Get is tested
  // for null below, and without a record the answer is dropped.
  const auto asked = AskAboutCurrent();
  const auto morale = static_cast<int16_t>(PromptInteger(u"Enter Unit Morale (10-99)"));
  // An answer outside 10 to 99 becomes 10 and is not brought to the nearer end: 99 stays 99, while
  // 100 and 9 both give 10.
  if (unit_s* unit = asked.Get()) unit->morale = morale < 10 || morale >= 100 ? int16_t{10} : morale;
}

void EditUnitDetection() {
  const auto asked = AskAboutCurrent();
  const auto level = static_cast<uint8_t>(PromptInteger(u"Enter Unit Detect Level (0-10)"));
  if (unit_s* unit = asked.Get()) {
    unit->detect = std::min<uint8_t>(level, 10);
    // The flag follows the level: 0 sets it and a higher level clears it. A typed 15 is stored as
    // 10 and clears the flag.
    unit->hidden = level == 0 ? 1 : 0;
  }
}

void EditMaxToe() {
  const auto asked = AskAboutCurrent();
  const bool airBase = asked.asked().hq == kHqAirBase;
  // An air base may go down to 1%, other units to 50%. An answer out of range changes nothing, so
  // 40 is taken for an air base and ignored for the rest.
  const int lowest = airBase ? 1 : 50;
  const int percent = PromptInteger(airBase ? u"Enter unit's max TOE% 1..100" : u"Enter unit's max TOE% 50..100");
  if (unit_s* unit = asked.Get(); unit && percent >= lowest && percent <= 100)
    unit->maxTOE = static_cast<uint8_t>(percent);
}

void EditNewBuildExperience() { gFillSettings.experience = PromptInteger(u"Enter New Build Experience Level"); }
void EditNewBuildSize() { gFillSettings.strength = std::clamp(PromptInteger(u"Enter New Build Size Level"), 0, 100); }
void EditNewBuildReady() {
  // Ready may not exceed the size setting: with a size of 60, an answer of 80 is stored as 60 and
  // a negative one as 0.
  gFillSettings.ready = std::min(std::max(PromptInteger(u"Enter New Build Ready Level"), 0), gFillSettings.strength);
}
void EditNewBuildVariation() {
  gFillSettings.spread = std::clamp(PromptInteger(u"Enter New Build Variation Level"), 0, 100);
}
void ToggleAirBaseBuild() { gAirBaseAircraftBased = !gAirBaseAircraftBased; }

void EditCombatPrep() {
  const auto asked = AskAboutCurrent();
  const auto typed = static_cast<int16_t>(PromptInteger(u"Enter Combat Prep Number (0-100"));
  // Brought to the nearer end, unlike morale: 150 gives 100.
  if (unit_s* unit = asked.Get()) unit->comPrep = std::clamp<int16_t>(typed, 0, 100);
}

void EditCommandNumber() {
  const auto asked = AskAboutCurrent();
  const auto front = static_cast<int16_t>(PromptInteger(u"Enter Command Number"));
  unit_s* unit = asked.Get();
  if (!unit) return;
  unit->front = front;
  // Numbers beyond the table are kept in the unit only.
  if (unit->front >= 1 && unit->front < kFrontSlots && (unit->player == kSideAxis || unit->player == kSideSoviet)) {
    // The table leads from side and number back to the HQ. Both indexes have been checked by now:
    // the side is Axis or Soviet and the number lies from 1 to kFrontSlots - 1, so a command
    // number of 0 enters nothing.
    gGame.frontHq[unit->player][unit->front] = static_cast<UnitId>(asked.index());
  }
}

void EditAmphibPrep() {
  const auto asked = AskAboutCurrent();
  const auto prep = static_cast<uint8_t>(PromptInteger(u"Enter Amphibious Prep Number (0-90)"));
  if (unit_s* unit = asked.Get()) unit->amphibPrep = prep;
}

void EditAirbornePrep() {
  const auto asked = AskAboutCurrent();
  const auto prep = static_cast<uint8_t>(PromptInteger(u"Enter Airborne Prep Number (0-95"));
  unit_s* unit = asked.Get();
  if (!unit) return;
  unit->paraPrep = prep;
  // A prep of 0 also wipes ptx and pty, so the pair does not outlast the preparation.
  if (unit->paraPrep == 0) unit->ptx = unit->pty = 0;
}

// Subtracting from 1 flips the flag and relies on it holding 0 or 1. The two toggles below take
// any non-zero value as set.
void ToggleAirHq() { Current().airHq = static_cast<int8_t>(1 - Current().airHq); }
void ToggleTheaterBoxLock() { Current().thBoxLock = Current().thBoxLock != 0 ? 0 : 1; }
void ToggleRebuildRestriction() { Current().noUnitRebuild = Current().noUnitRebuild != 0 ? 0 : 1; }

void ClearAogLink() {
  if (ShowMessage(u"Clear link to AOG?")) Current().airDivIndex = 0;
}

void SetAogLink() { gAirDivs.LinkHqByName(gSelectedUnit); }

// --- The drop-downs' items ---

std::vector<dropDownTextItem> Items(std::span<const std::u16string_view> list,
                                    std::span<const std::u16string_view> shortLabels = {}) {
  std::vector<dropDownTextItem> items;
  // The position in the list becomes the value stored in the field, so the order of the tables is
  // part of the data: Corps is entry 4 and is written as 4. Short labels, if given, are read by
  // the same index and must be at least as many as the list.
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    items.push_back({std::u16string(list[i]), i, shortLabels.empty() ? u"" : std::u16string(shortLabels[i])});
  }
  return items;
}

// An item carries the nation's number, not its place in the list, so a gap does not shift the
// rest: 15 still stores 15 though 14 is skipped. A unit that has nation 31 gets 31 in its list, so
// its present value has an item, while 33 stays out.
std::vector<dropDownTextItem> NationItems(int current) {
  std::vector<dropDownTextItem> items{{u"0 - None", 0, u"None"}};
  for (int nation = 1; nation < 40; ++nation) {
    if (std::ranges::find(kUnlistedNations, nation) != std::end(kUnlistedNations) && nation != current) continue;
    items.push_back({Format(u"%d - %s", nation, gNations[nation].name), nation, Format(u"%s", gNationNames[nation])});
  }
  return items;
}

std::vector<dropDownTextItem> SpecialItems() {
  std::vector<dropDownTextItem> items;
  for (int i = 0; i < 8; ++i)
    items.push_back({Format(u"%d - %s", i, kSpecialShort[i]), i, std::u16string(kSpecialShort[i])});
  return items;
}

std::vector<dropDownTextItem> TheaterBoxItems(const unit_s& unit) {
  std::vector<dropDownTextItem> items;
  for (int box = 0; box < gTheaterBoxes.size(); ++box) {
    const thBox_s& record = gTheaterBoxes[box];
    // Box 0 is open to both sides, the others to the side that owns them. The unit's present box
    // stays in even if it belongs to the other side, as can happen after the player field is
    // changed; otherwise the stored value would have no item.
    if (box != 0 && record.player != unit.player && box != unit.theaterBox) continue;
    items.push_back({Format(u"%d - %s", box, record.name), box, Format(u"%s [%d]", record.shortName, box)});
  }
  return items;
}

// --- The rows ---

void AddAirHqRows(int step) {
  const unit_s& unit = Current();
  if (unit.type < 1 || !IsHqLevel(unit.hq)) return;
  const bool airHq = UnitIsAirHq(gSelectedUnit);
  AddValue(150000 + gSelectedUnit, ToggleAirHq, kLabelX, Row(step, 4), airHq ? u"Air HQ" : u"Non-Air HQ")
      .Tooltip(u"Toggle Air HQ flag");
  if (unit.airDivIndex != 0) {
    AddValue(705013, ClearAogLink, 480, Row(step, 3), u"AOG (%d)", unit.airDivIndex).Tooltip(u"Clear AOG link");
    // A link outside the table still shows its number and can be cleared; the bounds check only
    // leaves out the name.
    if (unit.airDivIndex > 0 && unit.airDivIndex < gAirDivs.divs.size()) {
      AddText(480, Row(step, 4), u"%s", gAirDivs.divs[unit.airDivIndex].name);
    }
  } else if (airHq && unit.hq == kHqArmy) {
    // Offered to an army-level air HQ without a link. It can share its id with the clear button
    // because the two branches exclude each other.
    AddValue(705013, SetAogLink, 480, Row(step, 4), u"set AOG link").Color(GC_FILTER_ON);
  }
}

void AddStatusRows(int step) {
  const UnitId id = gSelectedUnit;
  if (gUnits[id].type < 1) return;
  if (TestUnitAndAttached(id)) AddText(kValueX, Row(step, 5), u"Depleted").Color(GC_FILTER_ON);
  if (IsUnitAtFullStrength(id)) {
    AddText(kValueX, Row(step, 6), u"Ready");
  } else {
    AddText(kValueX, Row(step, 6), u"Unready").Color(GC_FILTER_ON);
  }
  // The check keeps the index inside the eight names: code 7 reads Static, and 8 leaves the row
  // blank.
  if (const int status = static_cast<int>(gGame.unitStatus[id]); status < static_cast<int>(std::size(kStatusNames))) {
    AddText(kValueX, Row(step, 7), u"%s", kStatusNames[status]);
  }
}

// Whether the HQ kind row opens the city picker: air bases, anti-aircraft and naval units, but no amphibious HQ.
bool AttachesToCity(const unit_s& unit) {
  const int toeType = ToeOf(unit).type;
  return unit.hq != kHqNavalTaskForce &&
         (unit.hq == kHqAirBase || toeType == kToeTypeAntiAircraft || toeType == kToeTypeNaval);
}

void AddOrganisationRows(int step) {
  unit_s& unit = Current();
  if (FirstRenameEntryOf(gSelectedUnit) == 0) {
    AddText(kLabelX, Row(step, 9), u"Use to rename:");
    AddTextButton(
        70509, [] { OpenHqPicker(true); }, kValueX, Row(step, 9), u"%d", unit.renameUnit);
  }
  AddText(kLabelX, Row(step, 10), u"TOE(OB):");
  const ElementRef toe = AddTextButton(31, OpenUnitToePicker, kValueX, Row(step, 10), u"%d", unit.type);
  if (unit.type > 0) toe.Tooltip(u"%s %s", ToeOf(unit).name, ToeOf(unit).suffix);
  AddFieldDropDown(unit.motorized, 100000140, kLabelX, Row(step, 11), Items(kMotorizationItems))
      .Tooltip(u"Set motorization flag");

  if (AttachesToCity(unit)) {
    AddTextButton(70500, OpenCityAttachPicker, kLabelX, Row(step, 12), u"HQ Type(City %d):", unit.atCity)
        .Tooltip(u"Set city location for the unit.");
  } else {
    AddText(kLabelX, Row(step, 12), u"HQ Type:");
  }
  const ElementRef hq = AddFieldDropDown(unit.hq, 100000240, kValueX, Row(step, 12), Items(kHqKindItems, kHqKindShort));
  if (const std::u16string_view name = HqKindLongName(unit.hq); !name.empty()) hq.Tooltip(name);

  AddText(kLabelX, Row(step, 13), u"Nation:");
  const ElementRef nation = AddFieldDropDown(unit.nat, 100000340, kValueX, Row(step, 13), NationItems(unit.nat));
  // The element and its menu may be missing, so both are checked first. With a listed nation the
  // menu holds 33 items, the 40 numbers from 0 to 39 less the 7 left out, hence the limit of 15
  // rows in view.
  if (DropDownMenu* menu = nation.Get() ? nation.Get()->dropDown.get() : nullptr) menu->maxVisibleRows = 15;

  AddText(kLabelX, Row(step, 14), u"Player:");
  AddFieldDropDown(unit.player, 100000440, kValueX, Row(step, 14),
                   {{u"0 - None", 0, u"None"}, {u"1 - Axis", 1, u"Axis"}, {u"2 - Soviet", 2, u"Soviet"}});
  // Boxes belong to a side, so a unit without a player gets no box row. The lock appears only for
  // a unit in a box, in step with AddUnitFieldColumn, which clears it elsewhere.
  if (unit.player > 0) {
    AddText(kLabelX, Row(step, 15), u"Theater Box:");
    AddFieldDropDown(unit.theaterBox, 100000540, kValueX, Row(step, 15), TheaterBoxItems(unit));
    if (unit.theaterBox >= 1) {
      const ElementRef lock =
          AddValue(70552, ToggleTheaterBoxLock, 591, Row(step, 15), unit.thBoxLock != 0 ? u"lck*" : u"unlck");
      if (unit.thBoxLock != 0) lock.Color(GC_FILTER_ON);
    }
  }
}

void AddLocationRow(int step) {
  const UnitId id = gSelectedUnit;
  const unit_s& unit = Current();
  const int y = Row(step, 16);
  const auto show = [id] { ShowUnitOnMap(id); };
  const bool support = IsSupportUnit(id);
  const bool hqInCity = IsCityLocation(unit.hhq);
  // The cases are tried in order: inside a fort, in a city on the map, then the unit's own hex.
  // The first two return early, so that the unit's own x and y are not shown as its place.
  if (unit.attachedToFort >= 1) {
    AddTextButton(100000 + id, show, kLabelX, y, u"Fort (%.10s):", gUnits.get(unit.attachedToFort).name);
    AddTextButton(32, PlaceUnitOnMap, kValueX, y, u"%d,%d", GetUnitX(id), GetUnitY(id));
    return;
  }
  if (unit.atCity > 0 && IsHexOnMap(gCities.get(unit.atCity).hex())) {
    const city_s& city = gCities.get(unit.atCity);
    AddTextButton(100000 + id, show, kLabelX, y, u"Loc (%.10s):", city.name);
    AddText(kValueX, y, u"%d,%d", city.x, city.y);
    return;
  }
  // hhq holds either a unit number or a coded city. The city test comes first, so that a city code
  // is not looked up in gUnits; the next line decodes a city only from values above
  // kCityLocationBase.
  const bool hqOffMap = hqInCity || !IsHexOnMap(gUnits.get(unit.hhq).hex());
  const bool cityOnMap = unit.hhq > kCityLocationBase && IsHexOnMap(gCities.get(CityOfLocation(unit.hhq)).hex());
  // The label becomes a button only if there is a hex to go to: the unit's own, the city's, or for
  // a support unit that of its HQ. Of two units off the map under an HQ on it, the support unit
  // gets the button and the other plain text.
  if (!IsHexOnMap(unit.hex()) && (!support || hqOffMap) && !cityOnMap) {
    AddText(kLabelX, y, u"Loc:");
  } else {
    AddTextButton(100000 + id, show, kLabelX, y, u"Loc:");
  }
  AddTextButton(32, PlaceUnitOnMap, kValueX, y, u"%d,%d", unit.x, unit.y);
}

std::u16string DelayTooltip(const unit_s& unit) {
  const int delay = unit.delay;
  if (delay < 1) return u"Click to set delay";
  const Date today = GetCurrentDate();
  // Delay counts in weeks, and a side that moves second gets its unit a week earlier by the
  // calendar. With a delay of 1 the first date is a week from today and the second is today. Axis
  // units are given the first date alone.
  const Date first = AddWeeksToDate(today, delay);
  const Date second = AddWeeksToDate(today, delay - 1);
  const auto month = [](const Date& date) { return gMonthFullNames[date.month]; };
  if (unit.player == kSideSoviet) {
    const std::string_view side = gSideNames[kSideSoviet];
    return Format(
        u"Click to set delay.~Unit will arrive: ~%d %.3s %d (if %s moves first) ~%d %.3s %d (if %s moves second)",
        first.day, month(first), first.year, side, second.day, month(second), second.year, side);
  }
  if (unit.player == kSideAxis) {
    return Format(u"Click to set delay.~Unit will arrive: ~%d %.3s %d", first.day, month(first), first.year);
  }
  // A delayed unit of neither side has no date to give, and the caller takes the empty text to
  // mean no tooltip.
  return {};
}

void AddArrivalRows(int step) {
  unit_s& unit = Current();
  AddText(kLabelX, Row(step, 17), u"Delay:");
  const ElementRef delay = AddTextButton(33, EditUnitDelay, kValueX, Row(step, 17), u"%d", unit.delay);
  if (const std::u16string tip = DelayTooltip(unit); !tip.empty()) delay.Tooltip(tip);
  if (unit.delay > 0) {
    AddText(kLabelX, Row(step, 18), u"Arrival:");
    AddTextButton(70100, PickArrivalHex, kValueX, Row(step, 18), u"%d,%d", unit.ax, unit.ay);
  }
  AddText(kLabelX, Row(step, 19), u"Special:");
  AddFieldDropDown(unit.guards, 100000640, kValueX, Row(step, 19), SpecialItems());
  AddText(kLabelX, Row(step, 20), u"Morale:");
  AddValue(89, EditUnitMorale, kValueX, Row(step, 20), u"%d", unit.morale);
  AddText(kLabelX, Row(step, 21), u"Detection Level:");
  AddValue(69, EditUnitDetection, kValueX, Row(step, 21), u"%d", unit.detect);
}

// A stock against its need; the need counts as 1 for the share.
void AddStockRow(int y, std::u16string_view label, int stock, int need, bool showShare = true, bool capShare = true) {
  // The product is formed in 64 bits, as a stock of 30,000,000 times 100 would overflow an int.
  // Fractions are dropped, so 25 of 30 gives 83%. Raising a need of 0 to 1 avoids a division by
  // zero: 50 against 0 gives 5000%, shown as >999% unless capShare is false.
  const int share = static_cast<int>(int64_t{stock} * 100 / std::max(need, 1));
  if (!showShare) {
    AddText(kLabelX, y, label);
  } else if (share >= 1000 && capShare) {
    AddText(kLabelX, y, u"%s (>999%%):", label);
  } else {
    AddText(kLabelX, y, u"%s (%d%%):", label, share);
  }
  AddText(kValueX, y, u"%d / %d", stock, need);
}

void AddSupplyRows(int step) {
  const unit_s& unit = Current();
  AddTextButton(70200, ResupplyUnit, kLabelX, Row(step, 22), u"RESUPPLY UNIT");
  const ResupplySettings& resupply = gResupplySettings;
  AddTextButton(70201, SetResupplyPercentages, kLabelX, Row(step, 23), u"Sup %d%%,Ammo %d%%", resupply.supply,
                resupply.ammo);
  AddTextButton(70202, SetResupplyPercentages, kLabelX, Row(step, 24), u"Fuel %d%%,Veh %d%%", resupply.fuel,
                resupply.vehicles);
  AddText(kValueX, Row(step, 26), u"Unit / Need");
  // Supplies, fuel and ammunition are shown in tons.
  const auto tons = [](int32_t pounds) { return static_cast<int>(pounds / kPoundsPerTon); };
  AddStockRow(Row(step, 27), u"Supply", tons(unit.sup), tons(unit.sNeed));
  AddStockRow(Row(step, 28), u"Fuel", tons(unit.fuel), tons(unit.fNeed));
  AddStockRow(Row(step, 29), u"Ammo", tons(unit.ammo), tons(unit.aNeed));
  AddStockRow(Row(step, 30), u"Vehicles", unit.truck, unit.vNeed);
  // Units that are not HQs and air bases get a share. Only hq 0 caps it, so an air base with 50
  // support against a need of 2 reads 2500%.
  const bool supportShare = unit.hq <= 0 || unit.hq == kHqAirBase;
  if (supportShare) {
    AddStockRow(Row(step, 31), u"Support", unit.support, unit.sptNeed, true, unit.hq == 0);
  } else {
    AddStockRow(Row(step, 31), u"Support:", unit.support, unit.sptNeed, false);
  }
}

void AddBuildRows(int step) {
  const UnitId id = gSelectedUnit;
  const unit_s& unit = Current();
  AddText(kLabelX, Row(step, 33), u"Current TOE%%:");
  AddText(kValueX, Row(step, 33), u"%d/%d", UnitToePercent(id, false), UnitToePercent(id, true));
  AddText(kLabelX, Row(step, 34), u"Max TOE%%:");
  AddValue(70300, EditMaxToe, kValueX, Row(step, 34), u"%d", unit.maxTOE);

  // These settings are global and stay the same from unit to unit. Unlike maxTOE above, editing
  // them writes nothing to the unit.
  const FillSettings& fill = gFillSettings;
  AddText(kLabelX, Row(step, 36), u"Exp:");
  AddValue(70002, EditNewBuildExperience, 436, Row(step, 36), u"%d", fill.experience);
  AddText(481, Row(step, 36), u"Size:");
  AddValue(70003, EditNewBuildSize, 516, Row(step, 36), u"%d%%", fill.strength);
  AddText(561, Row(step, 36), u"Rdy:");
  AddValue(70004, EditNewBuildReady, 596, Row(step, 36), u"%d%%", fill.ready);
  AddText(kLabelX, Row(step, 37), u"Var:");
  AddValue(70005, EditNewBuildVariation, 436, Row(step, 37), u"%d%%", fill.spread);
  if (unit.hq == kHqAirBase) {
    AddValue(70006, ToggleAirBaseBuild, 481, Row(step, 37), gAirBaseAircraftBased ? u"Aircraft Based" : u"Use TOE(OB)");
  }
  AddTextButton(70001, RebuildUnit, kLabelX, Row(step, 38), u"REBUILD UNIT");
}

std::u16string DestinationText(int destination) {
  // The order matters: zero and below mean the map, the two special codes are tested before the
  // boxes, and what is left must be an existing box below 100. A code that fits none gives empty
  // text instead of indexing gTheaterBoxes.
  if (destination <= 0) return u"MAP";
  if (destination == kDestinationDisband) return u"DIS";
  if (destination == kDestinationRemove) return u"REM";
  if (destination < 100 && IsBox(destination)) return gTheaterBoxes[destination].shortName;
  return {};
}

void AddWithdrawalRows(int step) {
  unit_s& unit = Current();
  AddTextButton(80000, OpenWithdrawalList, kLabelX, Row(step, 40), u"Withdrawal schedule");
  AddText(kLabelX, Row(step, 41), u"Turn");
  AddText(kLabelX, Row(step, 42), u"To Theater");
  // Drawing also tidies the record. The walk goes upward, so one empty entry empties the rest in a
  // single pass: turns 5, 0, 7 become 5, 0, 0. The slot test keeps entry + 1 inside the arrays.
  for (int entry = 0; entry < kTransferSlots; ++entry) {
    const int x = 481 + 30 * entry;
    // An empty entry ends the schedule.
    if (unit.withTurn[entry] < 1 && entry < kTransferSlots - 1) unit.withTurn[entry + 1] = unit.withDest[entry + 1] = 0;
    // The first empty entry keeps its button, showing 0, as the place to add a withdrawal. Those
    // after it get a dash and no button.
    if (entry > 0 && unit.withTurn[entry - 1] < 1) {
      AddText(x, Row(step, 42), u"-");
      continue;
    }
    const ElementRef turn = AddTextButton(
        140000 + entry, [entry] { EditWithdrawalEntry(entry); }, x, Row(step, 41), u"%d", unit.withTurn[entry]);
    if (unit.withTurn[entry] < 1) {
      AddText(x, Row(step, 42), u"-");
      continue;
    }
    // Turn 1 is the current date, so an entry of 3 gives a date two weeks ahead.
    const Date date = AddWeeksToDate(GetCurrentDate(), unit.withTurn[entry] - 1);
    turn.Tooltip(u"%d-%s-%d", date.day, gMonthNames[date.month], date.year);
    AddText(x, Row(step, 42), DestinationText(unit.withDest[entry]));
  }
}

void AddPreparationRows(int step) {
  unit_s& unit = Current();
  if (unit.hq <= 0) {
    AddText(kLabelX, Row(step, 43), u"Combat Prep:");
    AddValue(70507, EditCombatPrep, kValueX, Row(step, 43), u"%d", unit.comPrep)
        .Tooltip(u"Edit combat preparation points.");
  }
  // Row 44 serves two fields whose conditions exclude each other: the command number here and the
  // amphibious preparation below. An HQ kind added to one must stay out of the other, or the texts
  // overlap.
  if (unit.hq == kHqArmyGroup || unit.hq == kHqArmy) {
    AddText(kLabelX, Row(step, 44), u"Command Number:");
    AddValue(70008, EditCommandNumber, kValueX, Row(step, 44), u"%d", unit.front);
  }
  if (unit.hq <= 0 || unit.hq == kHqNavalTaskForce) {
    AddText(kLabelX, Row(step, 44), u"Amphibious Prep:");
    AddValue(70018, EditAmphibPrep, kValueX, Row(step, 44), u"%d", unit.amphibPrep)
        .Tooltip(u"Edit amphib preparation points.");
  }
  if (ToeOf(unit).type == kToeTypeParachute) {
    AddText(kLabelX, Row(step, 45), u"Airborne Prep:");
    AddValue(70505, EditAirbornePrep, kValueX, Row(step, 45), u"%d", unit.paraPrep)
        .Tooltip(u"Edit airborne preparation points.");
  }
  AddText(kLabelX, Row(step, 46), u"Restrict Rebuild:");
  AddValue(70606, ToggleRebuildRestriction, kValueX, Row(step, 46), unit.noUnitRebuild != 0 ? u"YES" : u"NO")
      .Tooltip(u"Restrict unit rebuild.");
}

}  // namespace

// The record is corrected before the first row is drawn, so that the rows show the corrected
// values. The font is chosen once here, and the helpers rely on it; step is the height of a row.
void AddUnitFieldColumn(int step) {
  unit_s& unit = Current();
  // HQs have no combat preparation, and a unit on the map no lock on a box.
  if (unit.hq > 0) unit.comPrep = 0;
  if (unit.theaterBox < 1) unit.thBoxLock = 0;
  SelectFont(FONT_EDITOR);
  AddAirHqRows(step);
  AddStatusRows(step);
  AddOrganisationRows(step);
  AddLocationRow(step);
  AddArrivalRows(step);
  AddSupplyRows(step);
  AddBuildRows(step);
  AddWithdrawalRows(step);
  AddPreparationRows(step);
}

}  // namespace qv
