// The aircraft editor: one model at a time with its fields, performance and built-in devices; and the aircraft and
// aircraft class pickers. Its load-outs and the air profiles are further views of the same window.

#include <algorithm>
#include <limits>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/load_outs.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/data/renumber.h"
#include "game/editor/equipment_records.h"
#include "game/state/screen.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"

namespace qv {

namespace {

EquipmentEditorState& State() { return gEquipmentEditor; }
// Looked up anew on each call, so a click handler acts on the aircraft selected at the time of the
// click. The index isn't checked here; BuildAircraftEditor clamps it on each build.
aircraft_s& Current() { return gAircraft[gEditAircraft]; }
bool Metric() { return gEditorMetricUnits; }

// The return screen is set before the picker opens because PickAircraft reads it to decide which
// record the pick goes into.
void OpenPickerFor(WindowKey picker) {
  gReturnScreen = kWindowEditorAircraft;
  ClosePanel(kWindowEditorAircraft);
  OpenPanel(picker);
}

// The aircraft whose field was clicked, with its place in the list.
AskedRecord<decltype(gAircraft)> AskAboutCurrent() { return AskAbout(gAircraft, gEditAircraft); }

// Edits a copy, as the prompt writes straight into the buffer it is given. Without the copy a name
// would change in the record even if that record had moved in the meantime.
void EditName() {
  const auto asked = AskAboutCurrent();
  auto name = asked.asked().name;
  PromptNarrowTextF(name.data(), 40, u"Enter Aircraft Name");
  if (aircraft_s* aircraft = asked.Get()) aircraft->name = name;
  RefreshEquipmentEditor();
}

// --- The field column ---

template <class Field>
void AskField(Field aircraft_s::*field, std::u16string_view question, int low, int high) {
  const auto asked = AskAboutCurrent();
  const int value = PromptInteger(question);
  // A value outside the range is dropped, not clamped: with First Year's limits of 1931 and 1945,
  // typing 1946 leaves the old year. The check comes before the cast, so it sees the number as
  // typed.
  if (aircraft_s* aircraft = asked.Get(); aircraft && value >= low && value <= high) {
    aircraft->*field = static_cast<Field>(value);
  }
  RefreshEquipmentEditor();
}

// Whatever is typed; the field keeps what fits its width.
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

// One label and one value button on the given text line. The handler copies its captures because
// it runs long after this function has returned; the question is only a view, so its text must
// outlive the button, as a string literal does. Without limits any integer is taken.
template <class Field>
void AddField(int id, int row, int step, std::u16string_view label, std::u16string_view question,
              Field aircraft_s::*field, int low = kLowest, int high = kHighest) {
  AddText(345, row * step, label);
  AddTextButton(
      id, [=] { AskField(field, question, low, high); }, 485, row * step, u"%d", static_cast<int>(Current().*field));
}

// Serves both the "Last Year" and the "Last Month" button, since the two values are handed to
// SetAircraftLastDate together. Clicking either one asks for both.
void EditLastDate() {
  const auto asked = AskAboutCurrent();
  const int year = PromptInteger(u"Input Last Year Available");
  const int month = PromptInteger(u"Input Last Month Available");
  if (aircraft_s* aircraft = asked.Get()) SetAircraftLastDate(*aircraft, year, month);
  RefreshEquipmentEditor();
}

void EditPool() {
  // The pool is kept by the aircraft's place, so it is stored only while the aircraft still holds it.
  const auto asked = AskAboutCurrent();
  const int number = PromptInteger(u"Number in Pool");
  // A pool number belongs to a nation and an aircraft together, and the nation is read after the
  // prompt. Giving the aircraft another nation therefore makes the column show another number.
  if (const aircraft_s* aircraft = asked.Get()) gAircraftPools[aircraft->nat][asked.index()] = number;
  RefreshEquipmentEditor();
}

void AddFieldColumn(int step) {
  const aircraft_s& aircraft = Current();
  AddText(345, 26 * step, u"Type:");
  AddTextButton(
      25, [] { OpenPickerFor(kWindowPickAircraftType); }, 485, 26 * step, u"%s", gAircraftTypeNames[aircraft.type]);
  AddText(345, 27 * step, u"Profile:");
  AddTextButton(
      1402,
      [] {
        // The picker indexes gAirTypes with this id as soon as it is built, so a number outside
        // the list is brought into range here. The aircraft's own value stays as it is until a
        // profile is picked.
        State().airProfile = std::clamp(Current().airProfile, 0, kAirProfileSlots - 1);
        OpenPickerFor(kWindowPickGroundElementType);
      },
      485, 27 * step, u"%s (%d)", gAirTypes.get(aircraft.airProfile).name, aircraft.airProfile);
  AddText(345, 28 * step, u"Nation:");
  AddTextButton(
      26, [] { OpenPickerFor(kWindowPickNation); }, 485, 28 * step, u"%s", gNationNames[aircraft.nat]);
  AddField(33, 29, step, u"Armor:", u"Input Armor", &aircraft_s::armor);
  AddField(34, 30, step, u"Durability:", u"Input Durability", &aircraft_s::durab);
  AddField(35, 31, step, u"Maneuver:", u"Input Maneuver Rating", &aircraft_s::mvr);
  AddField(69, 32, step, u"Reliability:", u"Input Reliability", &aircraft_s::relib);
  // The first year and month are the fields in this column with explicit limits. Month 0 is
  // accepted along with 1 to 12.
  AddField(36, 33, step, u"First Year:", u"Input Year Available", &aircraft_s::year, 1931, 1945);
  AddField(37, 34, step, u"First Month:", u"Input Month Available", &aircraft_s::month, 0, 12);
  AddText(345, 35 * step, u"Last Year:");
  AddTextButton(67, EditLastDate, 485, 35 * step, u"%d", aircraft.lastYear);
  AddText(345, 36 * step, u"Last Month:");
  AddTextButton(67, EditLastDate, 485, 36 * step, u"%d", aircraft.lastMonth);
  AddField(45, 37, step, u"Sortie Ammo:", u"Input Sortie Ammo Cost", &aircraft_s::sortieAmmo);
  AddField(46, 38, step, u"Sortie Fuel:", u"Input Sortie Fuel Cost", &aircraft_s::sortieFuel);
  AddField(47, 39, step, u"Crew:", u"Input Aircraft Crew Size", &aircraft_s::crew);
  AddField(38, 40, step, u"Build Cost:", u"Input Build Cost", &aircraft_s::buildCost);
  AddField(48, 41, step, u"Build Limit:", u"Input Factory Build Limit", &aircraft_s::buildLimit);
  AddField(70, 42, step, u"Expansion Rate:", u"Input Factory Expansion Rate", &aircraft_s::expRate);
  AddText(345, 43 * step, u"Number In Pool:");
  AddTextButton(57, EditPool, 485, 43 * step, u"%d", gAircraftPools[aircraft.nat][gEditAircraft]);
  AddField(58, 44, step, u"Maximum Imports:", u"Maximum that may be Imported", &aircraft_s::maxImport);
  // The row below is written out instead of using AddField because its button shows the source's
  // name and nation code after the number. The handler is the same AskField, without limits.
  const aircraft_s& source = gAircraft.get(aircraft.importFrom);
  AddText(345, 45 * step, u"Imports From ID:");
  AddTextButton(
      59, [] { AskField(&aircraft_s::importFrom, u"Import from aircraft ID", kLowest, kHighest); }, 485, 45 * step,
      u"%d  %s (%s)", aircraft.importFrom, source.name, EditorNationCode(source.nat));
  AddField(60, 46, step, u"Photo From ID:", u"Use photo from aircraft ID", &aircraft_s::photo);
  AddField(61, 47, step, u"Symbol From ID:", u"Use symbol from aircraft ID", &aircraft_s::sym);
}

// --- The performance block ---

enum class Unit { Speed, Distance, Altitude, Load, Plain };  // miles and mph convert alike

// The records hold mph, miles, feet and pounds whatever the display setting; metric values exist
// only on screen. Climb goes under Altitude, as feet per minute convert to metres per minute by
// the same factor.
int Shown(Unit unit, int stored) {
  if (!Metric()) return stored;
  switch (unit) {
    case Unit::Speed:
    case Unit::Distance: return MphToKmh(stored);
    case Unit::Altitude: return FeetToMetres(stored);
    case Unit::Load: return PoundsToKilograms(stored);
    case Unit::Plain: return stored;
  }
  return stored;
}

// The way back from Shown: what was typed in the units on display becomes the record's own before
// any store function sees it. A new unit needs a case in both switches, or its values would be
// shown and stored unconverted.
int Stored(Unit unit, int typed) {
  if (!Metric()) return typed;
  switch (unit) {
    case Unit::Speed:
    case Unit::Distance: return KmhToMph(typed);
    case Unit::Altitude: return MetresToFeet(typed);
    case Unit::Load: return KilogramsToPounds(typed);
    case Unit::Plain: return typed;
  }
  return typed;
}

// One editable figure with its texts for both unit systems. The accessors are plain function
// pointers and the texts are views of literals, so a row can be copied cheaply into its click
// handler.
struct Performance {
  int id;
  int x, y;  // of the label; the value stands 140 or 110 to its right
  std::u16string_view label;
  std::u16string_view metricText, metricQuestion, imperialText, imperialQuestion;
  Unit unit;
  // Receives the value already converted to the record's units and may limit it before storing.
  void (*store)(aircraft_s&, int);
  int (*value)(const aircraft_s&);
};

void AddPerformance(const Performance& row) {
  // The label's x picks the block: exactly 10 means the left one, anything else the right one. A
  // row placed at another x on the left would get its value in the right block.
  const int valueX = row.x == 10 ? 150 : 540;
  AddText(row.x, row.y, row.label);
  const std::u16string_view text = Metric() ? row.metricText : row.imperialText;
  AddTextButton(
      row.id,
      [row] {
        // The row is captured by value because the table it comes from is local to
        // AddPerformanceBlock and gone by the time of a click. The question and the conversion
        // both go by the current unit setting, so the number typed is read in the units asked for.
        const auto asked = AskAboutCurrent();
        const int typed = PromptInteger(Metric() ? row.metricQuestion : row.imperialQuestion);
        if (aircraft_s* aircraft = asked.Get()) row.store(*aircraft, Stored(row.unit, typed));
        RefreshEquipmentEditor();
      },
      valueX, row.y, text, Shown(row.unit, row.value(Current())));
}

void AddPerformanceBlock(int step) {
  const aircraft_s& aircraft = Current();
  // Moves the right-hand block down below the photo; AddViewButtons uses the same 130 for its
  // weapon set button.
  const int low = 130;
  // The store functions differ in what they limit. The altitude of maximum speed is cut to the
  // maximum altitude before the cast: with a maxAlt of 30000 ft, typing 35000 stores 30000. The
  // speeds at zero and at maximum altitude pass through ClampedAltitudeSpeed, while maximum speed
  // and climb are stored as typed, as far as the field's width allows.
  const Performance rows[] = {
      {27, 10, 39 * step, u"Max Speed:", u"%d kmh", u"Input Maximum Speed (kph)", u"%d mph",
       u"Input Maximum Speed (mph)", Unit::Speed, [](aircraft_s& a, int v) { a.maxSpeed = static_cast<int16_t>(v); },
       [](const aircraft_s& a) { return static_cast<int>(a.maxSpeed); }},
      {87, 10, 40 * step, u"Max Speed Alt:", u"%d m", u"Input Maximum Speed Altitude(m)", u"%d ft",
       u"Input Maximum Speed Altitude(ft)", Unit::Altitude,
       [](aircraft_s& a, int v) { a.maxSpeedAlt = static_cast<uint16_t>(v > a.maxAlt ? a.maxAlt : v); },
       [](const aircraft_s& a) { return static_cast<int>(a.maxSpeedAlt); }},
      {88, 10, 41 * step, u"Zero Alt Speed:", u"%d kmh", u"Input Zero Alt Speed (kph)", u"%d mph",
       u"Input Zero Alt Speed (mph)", Unit::Speed,
       [](aircraft_s& a, int v) { a.zeroAltSpeed = static_cast<int16_t>(ClampedAltitudeSpeed(a, v)); },
       [](const aircraft_s& a) { return static_cast<int>(a.zeroAltSpeed); }},
      {89, 10, 42 * step, u"Max Alt Speed:", u"%d kmh", u"Input Max Altitude Speed (kph)", u"%d mph",
       u"Input Max Altitude Speed (mph)", Unit::Speed,
       [](aircraft_s& a, int v) { a.maxAltSpeed = static_cast<int16_t>(ClampedAltitudeSpeed(a, v)); },
       [](const aircraft_s& a) { return static_cast<int>(a.maxAltSpeed); }},
      {29, 10, 44 * step, u"Climb:", u"%d m/min", u"Input Climb Rate (m/min)", u"%d ft/min",
       u"Input Climb Rate (ft/min)", Unit::Altitude, [](aircraft_s& a, int v) { a.climb = static_cast<int16_t>(v); },
       [](const aircraft_s& a) { return static_cast<int>(a.climb); }},
      {30, 10, 45 * step, u"Max Altitude:", u"%d m", u"Input Maximum Altitude (m)", u"%d ft",
       u"Input Maximum Altitude (ft)", Unit::Altitude, [](aircraft_s& a, int v) { a.maxAlt = v; },
       [](const aircraft_s& a) { return a.maxAlt; }},
      {31, 430, 12 * step + low, u"Max Load:", u"%d kg", u"Input Maximum Load (kg)", u"%d lbs",
       u"Input Maximum Load (lbs)", Unit::Load, [](aircraft_s& a, int v) { a.maxLoad = static_cast<int16_t>(v); },
       [](const aircraft_s& a) { return static_cast<int>(a.maxLoad); }},
      {32, 430, 13 * step + low, u"Endurance:", u"%d min", u"Input Endurance", u"%d min", u"Input Endurance",
       Unit::Plain, [](aircraft_s& a, int v) { a.endurance = static_cast<int16_t>(v); },
       [](const aircraft_s& a) { return static_cast<int>(a.endurance); }},
      {28, 430, 14 * step + low, u"Cruise Speed:", u"%d kmh", u"Input Cruise Speed (mph)", u"%d mph",
       u"Input Cruise Speed (mph)", Unit::Speed, [](aircraft_s& a, int v) { a.cruSpeed = static_cast<int16_t>(v); },
       [](const aircraft_s& a) { return static_cast<int>(a.cruSpeed); }},
      {90, 430, 16 * step + low, u"# of Engines:", u"%d", u"Input number of engines", u"%d", u"Input number of engines",
       Unit::Plain, [](aircraft_s& a, int v) { a.engineNum = static_cast<uint8_t>(v); },
       [](const aircraft_s& a) { return static_cast<int>(a.engineNum); }},
  };
  for (const Performance& row : rows) AddPerformance(row);
  // Range and radius are plain texts, as they aren't typed in. The two radius figures are a
  // quarter and a third of the range, divided as whole numbers before any conversion: 1000 miles
  // give 250 / 333.
  const int range = aircraft.range;
  const bool metric = Metric();
  AddText(430, 10 * step + low, u"Radius:");
  AddText(540, 10 * step + low, metric ? u"%d / %d km" : u"%d / %d mi", Shown(Unit::Distance, range / 4),
          Shown(Unit::Distance, range / 3));
  AddText(430, 11 * step + low, u"Range:");
  AddText(540, 11 * step + low, metric ? u"%d km" : u"%d mi", Shown(Unit::Distance, range));
}

void AddChartLabels() {
  struct Label {
    int x, y;
    std::u16string_view metric, imperial;
  };
  // Positions are fixed in the window and fit the chart that DrawAircraftEditorBackground draws
  // from (40, 400). The figures differ between unit systems, so each label carries its own text
  // for both; moving the chart means moving these too.
  static constexpr Label kLabels[] = {
      {5, 395, u"H (m)", u"H (ft)"}, {10, 425, u"12K", u"40K"},  {10, 455, u"9K", u"30K"},
      {10, 487, u"6K", u"20K"},      {10, 520, u"3K", u"10K"},   {275, 560, u"V (kmh)", u"V (mph)"},
      {30, 560, u"100", u""},        {35, 560, u"", u"0"},       {90, 560, u"300", u"200"},
      {153, 560, u"500", u"400"},    {215, 560, u"700", u"600"},
  };
  SelectFont(FONT_SMALL);
  for (const Label& label : kLabels) {
    const std::u16string_view text = Metric() ? label.metric : label.imperial;
    if (!text.empty()) AddText(label.x, label.y, text);
  }
  SelectFont(FONT_EDITOR);
}

// --- The built-in devices ---

void AddDeviceTableHeadings() {
  AddText(15, 101, u"DEV");
  AddText(60, 101, u"QTY");
  AddText(110, 101, u"DEVICE NAME");
  AddText(325, 101, u"FACE");
  AddText(385, 101, u"ACC");
}

// --- Record buttons ---

void InsertAircraft() {
  // The callback names no fixed slot: it blanks the aircraft that gEditAircraft points to at the
  // moment it runs.
  InsertEquipmentRecord(RecordKind::Aircraft, gEditAircraft, [] { Current() = {}; });
}

void DeleteAircraft() { DeleteEquipmentRecord(RecordKind::Aircraft, gEditAircraft); }

void CopyAircraft() {
  const auto asked = AskAboutCurrent();
  // The target is settled before the source ID is asked for. The callback holds a reference to a
  // local, so it has to run before this function returns. The whole record is copied, with its
  // name, upgrade and profile, but not the number in the pool, which is kept apart in
  // gAircraftPools.
  CopyEquipmentRecord(u"Enter ID of aircraft to copy", kAircraftSlots, [&asked](int source) {
    if (aircraft_s* target = asked.Get()) *target = gAircraft[source];
  });
}

void AddCommands(int step) {
  AddRecordSearch(41, 42, step, kAircraftSlots, &gEditAircraft,
                  [](int id) { return Format(u"%s", gAircraft[id].name); });
  AddTextButton(43, InsertAircraft, 651, 4 * step, u"INSERT");
  AddTextButton(44, DeleteAircraft, 651, 5 * step, u"DELETE");
  AddTextButton(
      1502,
      [] {
        // Blanks the record in place and without a question; the slot itself stays, so the
        // aircraft after it keep their IDs.
        Current() = {};
        RefreshEquipmentEditor();
      },
      651, 6 * step, u"CLEAR");
  AddTextButton(1501, CopyAircraft, 791, 5 * step, u"COPY");
}

void AddHeader(int step) {
  const aircraft_s& aircraft = Current();
  // The upgrade button leads to the same aircraft picker that the air groups editor uses.
  // OpenPickerFor sets the return screen, by which PickAircraft knows that the pick is an upgrade.
  AddEquipmentHeader({.firstButton = 22,
                      .linkButton = 1500,
                      .x = 5,
                      .current = &gEditAircraft,
                      .name = aircraft.name,
                      .upgrade = aircraft.upgrade,
                      .upgradeName = gAircraft.get(aircraft.upgrade).name,
                      .editName = EditName,
                      .pickUpgrade = [] { OpenPickerFor(kWindowPickAircraft); }},
                     step);
}

void AddPictures() {
  // Slot 0 gets no pictures.
  if (gEditAircraft <= 0) return;
  const int photo = LoadAircraftPhoto(gEditAircraft);
  // Shown at 85 percent of its size. Multiplying before dividing keeps the whole-number arithmetic
  // from giving 0: a width of 200 becomes 200 * 85 / 100 = 170.
  if (photo > 0) AddImage(photo, 430, 101, 430 + ImageWidth(photo) * 85 / 100, 101 + ImageHeight(photo) * 85 / 100);
  AddImageById(AircraftImage(LoadAircraftArt(gEditAircraft)), 430, 61);
}

void AddViewButtons(int step) {
  AddTextButton(
      99,
      [] {
        // While this is set, BuildAircraftEditor stops before the field column and the performance
        // block, and the chart isn't drawn.
        State().editWeaponSets = !State().editWeaponSets;
        RefreshEquipmentEditor();
      },
      430, 8 * step + 130, State().editWeaponSets ? u"HIDE WEAPON SETS" : u"EDIT WEAPON SETS");
  SelectFont(FONT_HEADER);
  // Takes the place that "EDIT AIRCRAFT" has in the profile view, so the same spot switches back
  // and forth.
  AddTextButton(
      1410,
      [] {
        State().editAirProfiles = !State().editAirProfiles;
        RefreshEquipmentEditor();
      },
      430, 45, u"EDIT AIR PROFILES");
  SelectFont(FONT_EDITOR);
}

// The caption names the units in use, not those that a click changes to. Only display and input
// change; no stored value is converted.
void AddUnitsButton(int step) {
  AddTextButton(
      1400,
      [] {
        gEditorMetricUnits = !gEditorMetricUnits;
        RefreshEquipmentEditor();
      },
      10, 47 * step, u"%s UNITS", Metric() ? u"METRIC" : u"IMPERIAL");
}

// --- The pickers ---

void PickAircraft(int id) {
  // The picker serves two editors, told apart by the screen to return to: from the aircraft editor
  // the pick becomes the current model's upgrade, from the air groups editor the model that the
  // group flies. From any other screen nothing is written and the picker just closes.
  if (gReturnScreen == kWindowEditorAircraft) {
    Current().upgrade = static_cast<int16_t>(id);
  } else if (gReturnScreen == kWindowEditorAirGroups) {
    gAirGroups[gEditAirGroup].airType = static_cast<int16_t>(id);
  }
  CloseEquipmentPicker(kWindowPickAircraft);
}

void BuildAircraftPicker(int window) {
  Picker picker{.window = window, .title = u"PICK AIRCRAFT", .exitTooltip = u"Exit Pick Aircarft", .exit = [] {
                  CloseEquipmentPicker(kWindowPickAircraft);
                }};
  for (int id = 0; id < kAircraftSlots; ++id) picker.rows.push_back({id, Format(u"%s", gAircraft[id].name)});
  picker.choose = PickAircraft;
  picker.current = gEditAircraft;
  BuildPicker(picker);
}

void BuildAircraftTypePicker(int window) {
  Picker picker{.window = window,
                .title = u"PICK AIRCRAFT TYPE",
                .exitTooltip = u"Exit Pick Aircraft Type",
                .exit = [] { CloseEquipmentPicker(kWindowPickAircraftType); },
                .plainNumbers = true};
  for (int type = 0; type < kAircraftRoleCount; ++type) {
    picker.rows.push_back({type, Format(u"%s", gAircraftTypeNames[type])});
  }
  // The row number is the type's value itself, as the rows follow gAircraftTypeNames. This picker
  // always goes back to the aircraft editor, unlike PickAircraft, which has two possible callers.
  picker.choose = [](int type) {
    Current().type = static_cast<uint8_t>(type);
    ClosePanel(kWindowPickAircraftType);
    OpenPanel(kWindowEditorAircraft);
  };
  BuildPicker(picker);
}

void DrawAircraftEditorBackground(int window) {
  DrawPickerBackground(window);
  const EquipmentEditorState& state = State();
  // The chart shows only in the plain aircraft view with weapon set 0 selected.
  // BuildAircraftEditor adds the axis labels under the same three conditions; changing one place
  // alone would leave labels without a chart or a chart without labels.
  if (state.editWeaponSets || state.editAirProfiles || state.selectedWeaponSet != 0) return;
  const Rect box = GetWindowGeometry(window);
  DrawAircraftSpeedChart(gEditAircraft, box.left + 40, box.top + 400);
}

}  // namespace

void BuildAircraftEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Aircraft);
  // The clamp comes before anything that uses Current(), which doesn't check its index.
  gEditAircraft = std::clamp(gEditAircraft, 0, kAircraftSlots - 1);
  // The profile view replaces everything below, but keeps the tabs and the bottom bar that
  // BeginEditorScreen has just added.
  if (State().editAirProfiles) return BuildAirProfileView(step);
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK AIRCRAFT TYPE");
  SelectFont(FONT_EDITOR);
  AddPictures();
  AddRecordList({.count = kAircraftSlots,
                 .current = gEditAircraft,
                 .text = [](int id) { return Format(u"---- %.30s", gAircraft[id].name); },
                 .select =
                     [](int id) {
                       gEditAircraft = id;
                       RefreshEquipmentEditor();
                     }},
                step);
  // Has to run before AddPerformanceBlock, which reads the aircraft's range for the radius and
  // range lines. Doing it on each build keeps them in step with the figures edited here.
  UpdateAircraftRange(Current());
  AddHeader(step);
  AddCommands(step);
  AddDeviceTableHeadings();
  AddWeaponSetListing(step);
  AddViewButtons(step);
  // The header, the commands and the weapon set listing are shared by both views; what follows
  // belongs to the plain aircraft view alone.
  if (State().editWeaponSets) return;
  AddFieldColumn(step);
  AddUnitsButton(step);
  AddPerformanceBlock(step);
  if (State().selectedWeaponSet == 0) AddChartLabels();
}

void RegisterAircraftEditorWindows() {
  // Only the editor passes a draw callback of its own, because of the speed chart; the two pickers
  // leave that argument to its default.
  RegisterEquipmentWindow(kWindowEditorAircraft, BuildAircraftEditor, DrawAircraftEditorBackground);
  RegisterEquipmentWindow(kWindowPickAircraft, BuildAircraftPicker);
  RegisterEquipmentWindow(kWindowPickAircraftType, BuildAircraftTypePicker);
}

}  // namespace qv
