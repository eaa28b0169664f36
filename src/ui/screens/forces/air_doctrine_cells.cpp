/*
 * Shows the settings of air doctrines as clickable cells, either one doctrine down a column or one
 * to a row of a list. The table `kSettings` drives both views with their labels and headings: it
 * names the function that adds each cell and the directive types that the setting applies to. A
 * click changes `gAirDocs` directly and invalidates the window, so that the cells are built again
 * from the new value. The column view adds target priorities and buttons that copy the settings to
 * other headquarters.
 */
#include "ui/screens/forces/air_doctrine_cells.h"

#include "engine/dialogs/prompts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "game/air/doctrine.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"

namespace qv {
namespace {

constexpr Color kDayOffColor = 0xBBAAAAAA;
constexpr int kSettingsTop = 122;
constexpr int kSettingPitch = 26;
// The eleven settings, 26 apart from 122, end at 408, right above this. Fourteen city targets, 19
// apart, then end at 675, above `kApplyTop`. One more setting would run into the priorities.
constexpr int kPrioritiesTop = 409;
constexpr int kApplyTop = 688;
constexpr int kListLeft = 240;
constexpr int kListStep = 64;

// These tables are indexed by the stored value, so the order of the names has to match the numbers
// kept in the doctrines.
constexpr std::u16string_view kWeatherLimits[] = {u"ALL", u"Poor", u"Fair", u"Good", u"Excellent"};
constexpr std::u16string_view kIntensities[] = {u"Low", u"Medium", u"High"};
constexpr std::u16string_view kPriorities[] = {u"Ignore", u"Low", u"Normal", u"High"};
constexpr std::u16string_view kDayOrNight[] = {u"Day", u"Night"};
constexpr std::u16string_view kNoOrYes[] = {u"No", u"Yes"};
constexpr std::u16string_view kCityTargets[] = {u"AFV",      u"AIRCRAFT", u"PORT",       u"RAILYARD", u"MANPOWER",
                                                u"RESOURCE", u"OIL",      u"FUEL",       u"HI",       u"VEHICLE",
                                                u"ARMAMENT", u"V-WEAPON", u"V-W LAUNCH", u"U-BOAT"};
constexpr std::u16string_view kGroundTargets[] = {u"AIRFIELD", u"UNIT",      u"RAILWAY", u"PORT",
                                                  u"FERRY",    u"INTERDICT", u"RAILYARD"};

// Where a setting of a doctrine is shown.
struct Cell {
  int doctrine;
  AirDirectiveType type;
  int placement;
  int x;
  int y;

  // `change` gets the doctrine as it is at the click.
  template <class Change>
  ElementRef Button(std::u16string_view text, Change change) const {
    // The index is copied out of the cell, which is gone by the time of the click.
    const auto click = [index = doctrine, change] {
      change(gAirDocs[index]);
      InvalidateWindow(kWindowAirDoctrine);
    };
    return PlaceTextButton(placement, kAutoId, click, x, y, std::u16string(text));
  }

  // Each click steps the field to its next name, round and round.
  template <class Field>
  void Choice(std::span<const std::u16string_view> names, Field field) const {
    Button(NameTable<char16_t>{names}[field(gAirDocs[doctrine])], [field, count = std::ssize(names)](airDoc_s& doc) {
      auto& value = field(doc);
      // With three names 0 goes to 1, 1 to 2 and 2 back to 0. A value beyond the last name goes to
      // 0 as well.
      value = value + 1 < count ? value + 1 : 0;
    });
  }

  template <class T>
  void ColumnChoice(std::span<const std::u16string_view> names, airDoc_s::Columns<T> airDoc_s::*field) const {
    // The return type has to be a reference, so that Choice can write to the field; without it the
    // lambda would return a copy.
    Choice(names, [field, column = type](airDoc_s& doc) -> T& { return (doc.*field)[column]; });
  }

  void Percentage(airDoc_s::Columns<std::int16_t> airDoc_s::*field, int most, std::u16string_view question) const {
    // `type` is copied as `column`, because by its own name it would be reached through `this`,
    // and the cell does not live until the click.
    Button(Format(u"%d", (gAirDocs[doctrine].*field)[type]), [=, column = type](airDoc_s& doc) {
      // A prompt without an answer gives -1, which fails the range test like other numbers outside
      // it, and the setting stays. An entered 0 is a valid answer.
      const int percent = AskOptionalInteger(question).value_or(-1);
      if (percent >= 0 && percent <= most) (doc.*field)[column] = percent;
    });
  }
};

void AddAltitude(const Cell& cell) {
  cell.Button(Format(u"%d", gAirDocs[cell.doctrine].altitude[cell.type]), [type = cell.type](airDoc_s& doc) {
    const int feet = PromptInteger(u"Enter altitude (ft)");
    // Rounded down to whole thousands, so 12,750 becomes 12,000. An answer outside 1,000 to
    // 100,000 changes nothing.
    if (feet >= 1000 && feet <= 100'000) doc.altitude[type] = feet / 1000 * 1000;
  });
}

void AddDayNight(const Cell& cell) { cell.ColumnChoice(kDayOrNight, &airDoc_s::dayNight); }
void AddPartialEscorts(const Cell& cell) { cell.ColumnChoice(kNoOrYes, &airDoc_s::partialEscorts); }
void AddFollowPath(const Cell& cell) { cell.ColumnChoice(kNoOrYes, &airDoc_s::followPath); }
void AddMinWeather(const Cell& cell) { cell.ColumnChoice(kWeatherLimits, &airDoc_s::minWeather); }
void AddIntensity(const Cell& cell) { cell.ColumnChoice(kIntensities, &airDoc_s::intensity); }

void AddSchedule(const Cell& first) {
  Cell cell = first;
  // The schedule holds one bit for each day, with the first day in bit 0, and a click flips that
  // bit. A value of 5 has bits 0 and 2 set, so D1 and D3 keep their normal colour and the others
  // are greyed.
  for (int day = 0; day < kAirDaysPerTurn; ++day, cell.x += 17) {
    const ElementRef button = cell.Button(Format(u"D%d", day + 1),
                                          [type = cell.type, day](airDoc_s& doc) { doc.schedule[type] ^= 1 << day; });
    if ((gAirDocs[cell.doctrine].schedule[cell.type] >> day & 1) == 0) button.Color(kDayOffColor);
  }
}

void AddAutoNavalPatrols(const Cell& cell) {
  cell.Choice(
      kNoOrYes, [](airDoc_s & doc) -> auto& { return doc.autoNavalPatrols; });
}

void AddReadyPct(const Cell& cell) {
  cell.Percentage(&airDoc_s::readyPct, 100, u"Enter air group ready aircraft percentage (0..100)");
}

void AddAllocationPct(const Cell& cell) {
  cell.Percentage(&airDoc_s::missionPct, 300, u"Enter aircraft allocation percentage (0..300)");
}

void AddEscortPct(const Cell& cell) {
  cell.Percentage(&airDoc_s::escortPct, 300, u"Enter escort aircraft allocation percentage (0..300)");
}

// Sets of directive types.
constexpr unsigned kEveryType = ~0U;
// Bit n stands for the directive type numbered n, so ~ turns a set into the types outside it.
constexpr unsigned kSupport = 1 << kDirectiveGroundSupport;
constexpr unsigned kSuperiority = 1 << kDirectiveSuperiority;
constexpr unsigned kBombing = 1 << kDirectiveBombCity | 1 << kDirectiveGroundAttack;
constexpr unsigned kNaval = 1 << kDirectiveNavalPatrol;

struct Setting {
  std::u16string_view label;
  std::u16string_view heading;
  int listColumn;
  unsigned types;
  void (*add)(const Cell&);

  bool AppliesTo(AirDirectiveType type) const { return (types >> type & 1) != 0; }
  // A setting that does not apply usually keeps its place in the list and shows a dash. One whose
  // set is exactly `kNaval` gets neither heading nor cell for other types.
  bool IsListedFor(AirDirectiveType type) const { return types != kNaval || AppliesTo(type); }
  int ListX() const { return kListLeft + kListStep * listColumn; }
};

// The order here is that of the column view from top to bottom. The list goes by the third value
// instead, which puts the naval patrols last, in column 11, and leaves column 7 free beside the
// row of schedule buttons.
constexpr Setting kSettings[] = {
    {u"Altitude", u"Alt", 0, kEveryType, AddAltitude},
    {u"Day/Night", u"D/N", 1, kBombing, AddDayNight},
    {u"Partial Escorts", u"Part Esc", 2, ~(kSupport | kSuperiority), AddPartialEscorts},
    {u"Follow Path", u"FPath", 3, ~kSupport, AddFollowPath},
    {u"Minimum Weather", u"MinWth", 4, kEveryType, AddMinWeather},
    {u"Intensity", u"Intens", 5, ~(kSupport | kSuperiority), AddIntensity},
    {u"Schedule", u"Sched", 6, ~kSupport, AddSchedule},
    {u"Auto Naval Patrols", u"AutoPtrl", 11, kNaval, AddAutoNavalPatrols},
    {u"Percent to fly", u"Pct Fly", 8, kEveryType, AddReadyPct},
    {u"Mission AC Pct", u"Mis Pct", 9, kEveryType, AddAllocationPct},
    {u"Escort AC Pct", u"Esc Pct", 10, ~kSuperiority, AddEscortPct},
};

void AddSetting(const Setting& setting, const Cell& cell) {
  if (setting.AppliesTo(cell.type)) return setting.add(cell);
  PlaceTextElement(cell.placement, cell.x, cell.y, u"-");
}

template <class Table>
void AddPriorities(Cell cell, std::span<const std::u16string_view> targets, Table airDoc_s::*table) {
  const int labelX = cell.x - 10;
  cell.x += 72;
  for (int row = 0; std::u16string_view target : targets) {
    // The row is counted before a target can be skipped, so it stays the target's index in the
    // table, starting at 1. For the Axis both V-W targets are left out; U-BOAT is then drawn
    // twelfth but still uses row 14.
    ++row;
    if (gGame.side == kSideAxis && target.starts_with(u"V-W")) continue;
    AddText(labelX, cell.y, target);
    cell.Choice(
        kPriorities, [ table, type = cell.type, row ](airDoc_s & doc) -> auto& { return (doc.*table)[type][row]; });
    cell.y += 19;
  }
}

template <class InScope>
void CopyToOtherHqs(int doctrine, AirDirectiveType type, InScope inScope) {
  for (int other = 1; other < gAirDocs.size(); ++other) {
    const UnitId owner = gAirDocs[other].owner;
    // Entries without an owner are passed over, and so are those of the headquarters being edited.
    // The test for an owner comes before the lookup of its unit.
    if (owner > 0 && owner != gEditedAirDirectiveHq && inScope(gUnits.get(owner)))
      CopyAirDocSettings(other, doctrine, type);
  }
  InvalidateWindow(kWindowAirDoctrine);
}

void ApplyAirDocToSiblingHqs(int doctrine, AirDirectiveType type) {
  const int superior = gUnits[gEditedAirDirectiveHq].hhq;
  if (!ShowMessage(u"Apply air doctrine settings to ~ '%s' air HQs?", gUnits.get(superior).name)) return;
  // Siblings are the headquarters that report to the same superior as the edited one.
  CopyToOtherHqs(doctrine, type, [superior](const unit_s& hq) { return hq.hhq == superior; });
}

void ApplyAirDocToAllHqs(int doctrine, AirDirectiveType type) {
  if (!ShowMessage(u"Apply air doctrine settings to ~ ALL air HQs?")) return;
  // Despite its label, ALL stops at the headquarters of the same player.
  CopyToOtherHqs(doctrine, type, [](const unit_s& hq) { return hq.player == gUnits[gEditedAirDirectiveHq].player; });
}

}  // namespace

void AddAirDocLabels(int x) {
  // Steps through the same table with the same top and pitch as AddAirDocColumn, which keeps each
  // label level with its cell.
  for (int y = kSettingsTop; const Setting& setting : kSettings) {
    AddText(x, y, setting.label);
    y += kSettingPitch;
  }
  AddText(x, kPrioritiesTop, u"Target Priorities");
  AddText(x, kApplyTop, u"Apply Air Doctrines");
}

void AddAirDocColumn(int doctrine, AirDirectiveType type, int x) {
  Cell cell{doctrine, type, kPlaceFixed, x, kSettingsTop};
  for (const Setting& setting : kSettings) {
    AddSetting(setting, cell);
    cell.y += kSettingPitch;
  }
  cell.y = kPrioritiesTop;
  // Only these two types have target priorities, each with its own list of targets and its own
  // table in the doctrine.
  if (type == kDirectiveBombCity) AddPriorities(cell, kCityTargets, &airDoc_s::priorityA);
  if (type == kDirectiveGroundAttack) AddPriorities(cell, kGroundTargets, &airDoc_s::priorityB);

  const unit_s& superior = gUnits.get(gUnits[gEditedAirDirectiveHq].hhq);
  AddTextButtonFitted(
      kAutoId, [=] { ApplyAirDocToSiblingHqs(doctrine, type); }, x, kApplyTop, 120, u"%.24s", superior.name);
  AddTextButton(
      kAutoId, [=] { ApplyAirDocToAllHqs(doctrine, type); }, x, kApplyTop + 24, u"ALL");
}

void AddAirDocHeadings(AirDirectiveType type, int y) {
  for (const Setting& setting : kSettings) {
    if (setting.IsListedFor(type)) AddText(setting.ListX(), y, setting.heading);
  }
}

void DrawAirDocRow(int doctrine, AirDirectiveType type, int y) {
  for (const Setting& setting : kSettings) {
    // The x and the test for being listed are those of AddAirDocHeadings, so cells stand under
    // their headings as long as both get the same type.
    if (setting.IsListedFor(type)) AddSetting(setting, {doctrine, type, kPlaceScrolled, setting.ListX(), y});
  }
}

}  // namespace qv
