/*
 * Builds the locations editor screen and carries out its commands. BuildLocationsEditor lays out
 * the whole panel from gCities and related tables, and the buttons it adds hold handlers that
 * change the data and then invalidate the window, so the next build shows the result. What the
 * parts share is gSelectedCity, the slot being edited, and gLocationsEditor.scrollToCurrent, a
 * one-time request to bring that slot into view in the list. Field prompts note the record before
 * asking and look it up again before storing the answer. The factory table is kept in a separate
 * element list, which the draw callback paints.
 */
#include "ui/editor/locations/locations_editor.h"

#include <algorithm>
#include <utility>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/saturate.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/hex_map.h"
#include "game/data/map_text.h"
#include "game/data/names.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/location_records.h"
#include "game/log/messages.h"
#include "game/orders/construction.h"
#include "game/rules/city/temporary_sites.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/city_owners.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/picker_frame.h"
#include "ui/editor/units/units_editor.h"
#include "ui/image_ids.h"
#include "ui/widgets/text_box.h"

namespace qv {

namespace {

// A list row's ID is kRowId plus the location's index, and both buttons of a row share it. The
// scroll target in AddLocationList is computed from the same base, so the two must change
// together.
constexpr int kRowId = 100;
constexpr int kFieldId = 70000;  // + the field's row
constexpr Color kHeadingColor = 0xFFAAAAAA;

// Does no bounds check: it relies on BuildLocationsEditor and OpenCityInEditor having clamped
// gSelectedCity to the table.
city_s& Current() { return gCities[gSelectedCity]; }
// The location whose field was clicked, with its place in the table.
AskedRecord<locAll_s> AskAboutCurrent() { return AskAbout(gCities, gSelectedCity); }

// A click in the list passes false for scroll, since the clicked row is already in view and the
// list should not jump under the mouse.
void MakeCurrent(CityId id, bool scroll) {
  gSelectedCity = id;
  if (scroll) gLocationsEditor.scrollToCurrent = true;
  RefreshLocationsEditor();
}

// --- Prompts of the field column ---

void EditName() {
  const auto asked = AskAboutCurrent();
  // The prompt works on a copy of the name, so the record is untouched until the lookup below has
  // succeeded.
  auto name = asked.asked().name;
  PromptNarrowTextF(name.data(), 40, u"Enter City Name");
  if (city_s* city = asked.Get()) city->name = name;
  RefreshLocationsEditor();
}

// A field stored as it is typed.
template <class Field>
void AskRaw(Field city_s::*field, std::u16string_view question) {
  // Taken before the prompt, so that the answer goes to the location that was clicked, even if
  // gSelectedCity is different by the time the answer arrives. If Get() then yields null, the
  // answer is dropped and the screen is just redrawn.
  const auto asked = AskAboutCurrent();
  const auto value = static_cast<Field>(PromptInteger(question));
  if (city_s* city = asked.Get()) city->*field = value;
  RefreshLocationsEditor();
}

// A store held in quarter tons, asked in tons. An answer too large for the store fills it.
void AskTons(int32_t city_s::*field, std::u16string_view question) {
  const auto asked = AskAboutCurrent();
  const int tons = PromptInteger(question);
  // The product is formed in 64 bits because it can exceed an int: 600,000,000 tons make
  // 2,400,000,000 quarter tons, which Saturate cuts to 2,147,483,647. Multiplying as int would
  // overflow before Saturate saw the value.
  if (city_s* city = asked.Get()) city->*field = Saturate<int32_t>(std::int64_t{tons} * 4);
  RefreshLocationsEditor();
}

void EditLocation() {
  const auto asked = AskAboutCurrent();
  const int x = PromptInteger(u"Enter City X Location");
  const int y = PromptInteger(u"Enter City Y Location");
  // MoveLocation takes the table index, not the record, so Get() serves here purely as a test that
  // the location can still be edited. A taken hex is the one outcome reported to the user.
  if (asked.Get() && MoveLocation(static_cast<CityId>(asked.index()), x, y) == LocationMove::HexTaken) {
    ShowTimedMessage(u"Hex already has a city!");
  }
  RefreshLocationsEditor();
}

void EditAirBaseUnit() {
  const auto asked = AskAboutCurrent();
  const int unit = PromptInteger(u"Enter air base unit");
  if (asked.Get()) SetLocationAirBase(static_cast<CityId>(asked.index()), unit);
  RefreshLocationsEditor();
}

void EditDepot() {
  const auto asked = AskAboutCurrent();
  const int depot = PromptInteger(u"Depot: 0=none 1=rail 2=port 3=port src 4=nat src");
  // The range is tested on the int, before the cast to uint8_t. Tested afterwards, an answer of
  // 256 would have become 0 and been accepted. An answer outside 0 to 4 leaves the depot as it
  // was.
  if (city_s* city = asked.Get(); city && depot >= 0 && depot <= 4) city->depot = static_cast<uint8_t>(depot);
  RefreshLocationsEditor();
}

void EditTrucks() {
  const auto asked = AskAboutCurrent();
  const int trucks = PromptInteger(u"Trucks: ");
  if (city_s* city = asked.Get()) {
    city->trucks = trucks;
    // The used count belongs to the old total. With 50 trucks of which 40 are used, entering 30
    // gives 30 with none used, not 40 used out of 30.
    city->trucksUsed = 0;
  }
  RefreshLocationsEditor();
}

void Merge() {
  const auto asked = AskAboutCurrent();
  const auto id = static_cast<CityId>(asked.index());
  const int other = PromptInteger(u"Enter city ID to merge with");
  // A location merged with itself would end up emptied.
  if (!asked.Get() || other < 0 || other >= kCitySlots || other == id) return RefreshLocationsEditor();
  const city_s& city = gCities[id];
  if (ShowMessage(u"Merge %s (%d) with %s (%d)?", city.name, id, gCities[other].name, other)) {
    // An empty result means there is no mismatch to report; otherwise the number it holds is
    // shown. Declining the question skips the merge altogether.
    if (const std::optional<int> mismatch = MergeLocations(id, other)) {
      ShowTimedMessage(u"Hex city data mismatch - %d", *mismatch);
    }
  }
  RefreshLocationsEditor();
}

// Removing clears the flag on this record alone, while building goes through MakeTemporaryPort,
// which is given the hex, side and nation instead of the record.
void ToggleTemporaryPort() {
  city_s& city = Current();
  if (city.temporaryPort) {
    city.temporaryPort = 0;
  } else {
    MakeTemporaryPort(city.hex(), city.player, city.nat);
  }
  RefreshLocationsEditor();
}

void OpenNationPicker() {
  // Names this editor as the screen to return to, because the panel is closed before the picker
  // opens.
  gReturnScreen = kWindowEditorLocations;
  ClosePanel(kWindowEditorLocations);
  OpenPanel(kWindowPickNation);
}

// --- The parts of the screen ---

std::u16string_view LocationKind(const city_s& city) {
  // Terrain decides first, and population matters just for the remaining hexes. There a population
  // of 0 still counts as a town; a negative one marks an air base.
  switch (gHexes.get(city.hex()).terrain) {
    case kTerrainHeavyUrban: return u"Heavy-Urban";
    case kTerrainUrban: return u"Light-Urban";
    case kTerrainCity: return u"City";
    default: return city.pop >= 0 ? u"Town" : u"Air Base";
  }
}

void AddLocationList(int step) {
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK CITY");
  SelectFont(FONT_EDITOR);
  const int top = 2 * step + 145;
  // Two buttons are added for each slot, hence twice the slot count.
  CurrentElementList()->Reserve(2 * kCitySlots);
  for (CityId id = 0; id < kCitySlots; ++id) {
    const int y = top + id * step;
    // The ID is captured by value because the click comes long after the loop variable is gone.
    const auto select = [id] { MakeCurrent(id, false); };
    const ElementRef number = AddScrollTextButton(kRowId + id, select, 651, y, u"%4.4d)", id);
    const ElementRef name = AddScrollTextButton(kRowId + id, select, 710, y, u"---- %.30s", gCities[id].name);
    if (id == gSelectedCity && id > 0) {
      number.Color(GC_FILTER_ON);
      name.Color(GC_FILTER_ON);
    }
  }
  // As in the pickers: the row ten above the current one is brought to the middle.
  const bool scroll = std::exchange(gLocationsEditor.scrollToCurrent, false);
  // The exchange above clears the request as it reads it, so later rebuilds pass 0 and leave the
  // list where the user scrolled it. With location 250 selected the target is row ID 100 + 240 =
  // 340; with location 4 the max() holds it at 100, the first row.
  SetScrollArea(kScrollVertical, 650, top, 1010, gCurrentPanel->height - 45,
                scroll ? kRowId + std::max(gSelectedCity - 10, 0) : 0);
}

void AddHeader(int step) {
  const city_s& city = Current();
  // The ID button also opens the name prompt; the ID itself is the slot's index and cannot be
  // edited.
  AddTextButton(kAutoId, EditName, 10, 4 * step, u"ID: %d", gSelectedCity);
  SelectFont(FONT_MEDIUM);
  AddTextButton(kAutoId, EditName, 110, 4 * step - 7, u"%s     ", city.name);
  SelectFont(FONT_EDITOR);
  if (city.nat > 0) AddImageById(NationChipImage(city.nat), 380, 4 * step);
  // The kind is looked up from the hex, so it is left out for a location whose x is 0 or less, as
  // well as for one with no nation.
  if (city.nat > 0 && city.x > 0) AddText(110, 5 * step, LocationKind(city));
}

// The row number sets both the height and the button ID: with a step of 20, row 17 lies at y 340
// and has ID 70017. Two fields on one row would therefore share an ID.
void AddField(int step, int row, std::u16string_view label, std::u16string_view value, ClickHandler click) {
  AddText(380, row * step, label);
  AddTextButton(kFieldId + row, std::move(click), 500, row * step, value);
}

// Stores are shown in whole tons, with the remainder cut off. A store of 4003 quarter tons shows
// as 1000, and entering 1000 again stores 4000.
void AddStoreFields(int step) {
  const city_s& city = Current();
  AddField(step, 17, u"Supplies:", Format(u"%d", city.supplyStore / 4),
           [] { AskTons(&city_s::supplyStore, u"Input Tons of Supplies"); });
  AddField(step, 18, u"Fuel:", Format(u"%d", city.fuelStore / 4),
           [] { AskTons(&city_s::fuelStore, u"Input Tons of Fuel"); });
  AddField(step, 19, u"Oil:", Format(u"%d", city.oilStore / 4),
           [] { AskTons(&city_s::oilStore, u"Input Tons of Oil"); });
  AddField(step, 20, u"Resource:", Format(u"%d", city.resourceStore / 4),
           [] { AskTons(&city_s::resourceStore, u"Input Tons of Resources"); });
}

void AddFieldColumn(int step) {
  const city_s& city = Current();
  // The range test guards the index into gSideNames. Another value is shown as a bare number
  // without a button.
  if (city.player >= 0 && city.player <= 3) {
    AddField(step, 10, u"Player:", ToWide(gSideNames[city.player]),
             [] { AskRaw(&city_s::player, u"1=Axis, 2=Soviet, 3=Neutral"); });
  } else {
    AddText(380, 10 * step, u"Player:");
    AddText(500, 10 * step, u"%d", city.player);
  }
  AddField(step, 11, u"Nation:", ToWide(gNationNames[city.nat]), OpenNationPicker);
  AddField(step, 13, u"Population:", Format(u"%d", city.pop), [] { AskRaw(&city_s::pop, u"Input Population"); });
  AddField(step, 15, u"Location:", Format(u"%d,%d", city.x, city.y), EditLocation);
  AddStoreFields(step);
  AddField(step, 22, u"Air Base Unit:", Format(u"%d", city.abUnit), EditAirBaseUnit);
  AddField(step, 23, u"Air Base Size:", Format(u"%d", city.abSize),
           [] { AskRaw(&city_s::abSize, u"Enter air base size"); });
  AddField(step, 24, u"Air Base Damage:", Format(u"%d", city.abDamage),
           [] { AskRaw(&city_s::abDamage, u"Enter air base damage"); });
  AddText(380, 26 * step, u"Hex City ID:");
  // Read from the map hex, not from the location record, so it can be compared with the ID in the
  // header. It has no button.
  AddText(500, 26 * step, u"%d", gHexes.get(city.hex()).city);
  AddField(step, 28, u"Depot Type:", Format(u"%d", city.depot), EditDepot);
  if (city.depot == 4) {
    // The row exists for depot type 4 alone, so it appears or vanishes on the rebuild after
    // EditDepot. A stored 0 is displayed as the automatic level, and the record keeps the 0.
    AddField(step, 29, u"Freight level:",
             city.freightTurn == 0 ? std::u16string(u"1000000 (auto)") : Format(u"%d", city.freightTurn),
             [] { AskRaw(&city_s::freightTurn, u"Enter freight level"); });
  }
  AddField(step, 30, u"Freight:", Format(u"%d", city.freight), [] { AskRaw(&city_s::freight, u"Freight: "); });
  AddField(step, 31, u"Trucks:", Format(u"%d", city.trucks), EditTrucks);
  AddTextButton(
      kFieldId + 32,
      [] {
        // Subtracting from 1 flips the flag, provided it holds 0 or 1. Current() is called at the
        // click instead of capturing the record.
        Current().notOnMapArt = static_cast<int8_t>(1 - Current().notOnMapArt);
        RefreshLocationsEditor();
      },
      380, 32 * step, city.notOnMapArt ? u"Not on map art" : u"On map art");
  AddTextButton(kFieldId + 35, Merge, 380, 35 * step, u"MERGE WITH");
  AddTextButton(kFieldId + 36, ToggleTemporaryPort, 380, 36 * step,
                city.temporaryPort ? u"REMOVE TEMP PORT" : u"BUILD TEMP PORT");
}

void AddMapTextRow(int step) {
  AddText(380, 38 * step, u"Map Text:");
  const auto update = [] {
    UpdateCityMapLabel(gSelectedCity);
    RefreshLocationsEditor();
  };
  // The labels of seas and regions name no location, as if they were location 0's: the empty slot 0 takes none.
  if (gSelectedCity < 1) {
    AddText(500, 38 * step, u"<no entry>");
    return;
  }
  // Stops at the first label that names this location, so a second one for the same location is
  // not shown. Index 0 is passed over.
  for (int label = 1; label < gMapTexts.size(); ++label) {
    const mapText_s& text = gMapTexts[label];
    if (text.mtCity != gSelectedCity) continue;
    AddTextButton(kFieldId + 38, update, 500, 38 * step, u"%s (%d)", text.mtText, label);
    AddText(500, 39 * step, u"   %d,%d", text.mtHX, text.mtHY);
    return;
  }
  // Reached when no label matched; the button is still offered so that UpdateCityMapLabel can be
  // run for a location without one.
  AddTextButton(kFieldId + 38, update, 500, 38 * step, u"<no entry>");
}

// Anything other than Axis or Soviet reads as WA, including values outside the three that
// PromptCityOwnerDate accepts.
std::u16string_view OwnerName(int owner) {
  if (owner == kSideAxis) return u"Axis";
  if (owner == kSideSoviet) return u"Soviet";
  return u"WA";
}

// Owner change `e` of the current location, found again at the click: the list may have changed since the build.
cityOwnerEntry_s* CurrentOwnerChange(int e) {
  const auto owners = std::ranges::find(gCityOwners, gSelectedCity, &cityOwner_s::city);
  // Null covers both a location without a list and an index past its end; the caller then just
  // redraws. The pointer leads into the list itself, so use it at once and do not keep it across a
  // change to the list.
  if (owners == gCityOwners.end() || e >= std::ssize(owners->entries)) return nullptr;
  return &owners->entries[e];
}

void AddOwnerChanges(int step) {
  AddText(380, 40 * step, u"Historical City Owner Change");
  AddText(600, 40 * step, u"Est");
  const cityOwner_s* owners = FindCityOwners(gSelectedCity);
  const int count = owners ? static_cast<int>(owners->entries.size()) : 0;
  for (int e = 0; e < count; ++e) {
    const cityOwnerEntry_s& entry = owners->entries[e];
    const int y = (41 + e) * step;
    AddTextButton(
        kAutoId,
        [e] {
          RemoveCityOwnerEntry(gSelectedCity, e);
          RefreshLocationsEditor();
        },
        380, y, u"[x]");
    AddText(410, y, u"%d  %s  %d  => %s", entry.day, gMonthNames[entry.month], entry.year, OwnerName(entry.owner));
    AddTextButton(
        kAutoId,
        [e] {
          if (cityOwnerEntry_s* change = CurrentOwnerChange(e)) change->marker = change->marker ? 0 : 1;
          RefreshLocationsEditor();
        },
        600, y, entry.marker ? u"Yes" : u"No");
  }
  // Takes the row after the last entry: three entries fill rows 41 to 43, and this button goes on
  // row 44.
  AddTextButton(
      kAutoId, [] { PromptCityOwnerDate(gSelectedCity); }, 380, (41 + count) * step, u"<add owner change>");
}

void AddCommands(int step) {
  AddTextButton(
      kAutoId,
      [] {
        // The slot keeps its place and ID, while its contents return to the defaults of city_s.
        // Map labels and owner changes live in gMapTexts and gCityOwners, which this handler does
        // not touch.
        Current() = city_s{};
        RefreshLocationsEditor();
      },
      651, 4 * step, u"CLEAR");
  AddFindNextButtons(step, FindCity, FindNextCity, u"FIND:    %s");
}

void AddAttachedUnits(int step) {
  const int top = gCurrentPanel->height - 150;
  AddText(70, top, u"ATTACHED UNITS");
  // Slot 0 is left out because every unit whose atCity is 0 would match it.
  if (gSelectedCity < 1) return;
  const city_s& city = Current();
  int k = 0;
  for (UnitId id = 1; id < kUnitSlots; ++id) {
    const unit_s& unit = gUnits[id];
    // Naming this location is not enough: a unit with an x of 1 or more is skipped, as are those
    // without a positive type and those of another side.
    if (unit.atCity != gSelectedCity || unit.x >= 1 || unit.type <= 0 || unit.player != city.player) continue;
    ++k;
    AddTextButton(
        kAutoId, [id] { OpenUnitEditorRecord(id); }, 60, top + k * step, u"%s %s", unit.name, ToeOf(unit).suffix);
  }
}

// The headings belong to the panel, not to the factory list, so they stay in place while the table
// scrolls beneath them.
void AddFactoryHeadings() {
  constexpr std::pair<int, std::u16string_view> kHeadings[] = {
      {40, u"FID"}, {85, u"NUM"}, {115, u"DAM"}, {145, u"DELAY"}, {190, u"FACTORY"}};
  for (const auto& [x, text] : kHeadings) AddText(x, 101, text).Color(kHeadingColor);
}

// The factory table scrolls in a list of its own, on the left of the screen.
EngGui& FactoryList() {
  // One list lives for the whole run, so the builder that fills it and the draw callback that
  // paints it reach the same object.
  static EngGui list;
  return list;
}

void AddFactoryList(int step) {
  const Point origin{gCurrentPanel->x, gCurrentPanel->y};
  EngGui& list = FactoryList();
  // The rectangle is in screen coordinates, which is why the panel's origin is added to the left,
  // top and right edges.
  DrawTextBoxInRect(list, gCurrentPanel->window,
                    Rect{origin.x + 1, origin.y + 120, origin.x + 354, ScreenHeight() - 165});
  // Until this object goes out of scope, added elements go to the factory list instead of the
  // panel, so it must exist before the table is built.
  const ScopedElementList target(list);
  SelectFont(FONT_MEDIUM);
  BuildCityFactoryTable(step);
  // Each part that switches fonts ends by selecting FONT_EDITOR again, as the parts built after it
  // do not choose a font before adding their text.
  SelectFont(FONT_EDITOR);
}

void SearchCities() {
  const auto name = [](int id) { return ToWide(gCities[id].name.view()); };
  // The search is given the current selection as its starting point, so repeating it with the same
  // text can move on from the last hit. Without a hit the selection stays.
  if (const auto hit = FindNextPickerRow(gSelectedCity, kCitySlots, name, ToWide(gPickSearchText))) {
    gSelectedCity = *hit;
    gLocationsEditor.scrollToCurrent = true;
  }
  // Redraws even without a hit, since FindCity may have changed the search text.
  InvalidateWindow(gCurrentScreen);
}

}  // namespace

void RefreshLocationsEditor() { InvalidateWindow(kWindowEditorLocations); }

void FindCity() {
  AskPickSearchText();
  SearchCities();
}

// Reuses the text from the last FindCity without asking again.
void FindNextCity() { SearchCities(); }

void BuildLocationsEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Locations);
  // Must come before the parts below, which index gCities with the selection unchecked. A
  // selection of -1 becomes 0, and one past the end becomes the last slot.
  gSelectedCity = std::clamp(gSelectedCity, 0, kCitySlots - 1);
  AddLocationList(step);
  AddCommands(step);
  AddHeader(step);
  AddFieldColumn(step);
  AddMapTextRow(step);
  AddOwnerChanges(step);
  AddAttachedUnits(step);
  AddFactoryHeadings();
  AddFactoryList(step);
}

void DrawLocationsEditorBackground(int window) {
  DrawPickerBackground(window);
  // The factory list is not among the panel's own elements, so it is drawn here, after the
  // background, which would otherwise cover it.
  FactoryList().Draw();
}

void RegisterLocationsEditorWindows() {
  constexpr int kEditorLayer = 200;
  RegisterPanel(kWindowEditorLocations, BuildLocationsEditor, kEditorLayer);
  RegisterPanel(kWindowPickFactoryType, BuildFactoryTypePicker, kEditorLayer);
  RegisterPanel(kWindowPickFactoryCity, BuildMoveFactoriesPicker, kEditorLayer);
  SetPanelDrawCallback(kWindowEditorLocations, DrawLocationsEditorBackground);
  // The two factory pickers need the shared background alone; they have no separate list to draw.
  for (const WindowKey key : {kWindowPickFactoryType, kWindowPickFactoryCity}) {
    SetPanelDrawCallback(key, DrawPickerBackground);
  }
}

void OpenCityInEditor(CityId city) {
  // Saved before the switch at the end, while gCurrentScreen still names the screen the user came
  // from.
  gReturnScreen = gCurrentScreen;
  gSelectedCity = std::clamp(city, 0, kCitySlots - 1);
  gLocationsEditor.scrollToCurrent = true;
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  SwitchEditorScreen(kWindowEditorLocations);
}

void PromptCityOwnerDate(CityId city) {
  const auto asked = AskAbout(gCities, city);
  // Invalidates whichever screen is current, so the prompt is not tied to the locations editor.
  const auto rebuild = [] { InvalidateWindow(gCurrentScreen); };
  const int year = PromptInteger(u"Enter year (1941 - 1945)");
  if (year < 1941 || year > 1945) return rebuild();
  const int month = PromptInteger(u"Enter month (1 - 12)");
  if (month < 1 || month > 12) return rebuild();
  // Needs the year and month already checked, as the limit depends on both: February allows 29
  // days in 1944 but 28 in 1943.
  const int days = DaysInMonth(year, month);
  const int day = PromptInteger(u"Enter day (1 - %d)", days);
  if (day < 1 || day > days) return rebuild();
  const int owner = PromptInteger(u"Enter owner (1 - Axis, 2 - Soviet, 3 - WA)");
  // Nothing has been stored up to this point, so stopping at any of the prompts leaves the owner
  // changes as they were. The record is looked up after the last prompt, just before the entry is
  // added.
  if (owner < 1 || owner > 3 || !asked.Get()) return rebuild();
  AddCityOwnerEntry(city, year, month, day, owner);
  rebuild();
}

}  // namespace qv
