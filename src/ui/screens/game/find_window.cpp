/*
 * Finds a hex, city, unit or air group and takes the map there. Hexes are entered as coordinates,
 * while the other kinds share one text search driven by kKinds, which supplies the question, the
 * number of slots, the match test and the function that describes a result. Each kind keeps its
 * text and result in gSearches; commands change that state and refresh the window, and
 * BuildFindWindow lays it out anew. The "Go to" actions set the selection and detail modes first
 * and then leave through ShowOnMap.
 */
#include "ui/screens/game/find_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/click_handler.h"
#include "engine/gui/element.h"
#include "engine/input_pump.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr Size kSize{400, 200};
constexpr int kResultLeft = 135;
constexpr int kLongestSearchText = 50;
constexpr int kClosestZoom = 12000;
// The band under the title that shows what is searched for; a click anywhere on it asks for a new one.
constexpr Rect kSearchField{5, 38, kSize.width - 5, 68};
constexpr Point kSearchText{15, 44};

// The order matters: the values index kKinds and gSearches and also set the row of each radio
// button.
enum FindKind { kFindHex, kFindCity, kFindUnit, kFindAirGroup, kFindKindCount };

// A found id of 0 means no result, since FindNext skips slot 0.
struct Search {
  std::u16string text;
  int found = 0;
};

FindKind gFindKind = kFindHex;
Hex gFindHex;
std::array<Search, kFindKindCount> gSearches;

// --- Searching ---

bool NameMatches(std::u16string_view name, std::u16string_view text) { return WideStrContains(name, text, true); }
// In play a search covers the player's own side alone, so it cannot reveal enemy units; the editor
// searches both.
bool MayFindUnitsOf(Side side) { return gEditorActive || side == gGame.side; }
// The suffix is part of the searched text, so a search may match it alone or run across the space
// between name and suffix.
std::u16string NameAndSuffix(UnitId unit) { return Format(u"%s %s", gUnits.get(unit).name, ToeOf(unit).suffix); }

bool CityMatches(CityId city, std::u16string_view text) { return NameMatches(Format(u"%s", gCities[city].name), text); }

bool UnitMatches(UnitId id, std::u16string_view text) {
  const unit_s& unit = gUnits[id];
  // Unused slots have no type, and a unit with a delay of 1 or more is not found. The cheap tests
  // come first, so the name is formatted just for units that pass them.
  return unit.type > 0 && unit.delay < 1 && MayFindUnitsOf(unit.player) && NameMatches(NameAndSuffix(id), text);
}

bool AirGroupMatches(AirGroupId id, std::u16string_view text) {
  const airGroup_s& group = gAirGroups[id];
  // The limit is looser than for units: a group with a delay of 1 is still found, and
  // DescribeAirGroup lists it as reserve. The base id is checked before it is used to index
  // gUnits.
  return group.delay < 2 && UnitIds().contains(group.base) && MayFindUnitsOf(gUnits[group.base].player) &&
         NameMatches(Format(u"%s", group.name), text) && IsUnitOnMap(group.base);
}

// --- Going there ---

void ShowOnMap(Hex hex) {
  gSelectedHex = hex;
  // The find window is closed before the map is moved to the hex. Going through ReturnToMap rather
  // than CloseFindWindow matters, as the latter would clear the unit just selected.
  ReturnToMap(kWindowFind);
  ShowHexOnMap(hex, false);
  RefreshMap();
}

void GoToHex() {
  ZoomMapIn(kClosestZoom);
  gShowNoUnits = true;
  ShowOnMap(gFindHex);
  PumpMessages();
}

void GoToCity(CityId city) {
  gSelectedCity = city;
  // Stays on until SelectFindKind changes to a kind other than city.
  gCityDetailMode = true;
  ShowOnMap(gCities[city].hex());
}

// A unit that has no hex of its own is shown in detail, at its HQ.
void GoToUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  // Units on the map have an x of at least 1; for the others GetUnitX and GetUnitY supply the
  // position to show.
  const bool attached = unit.x < 1;
  const Hex hex{GetUnitX(id), GetUnitY(id)};
  ListSideUnitsInHex(hex, unit.player, &gGame.selectedStack);
  // For a unit with its own hex the stack there is listed and no single unit is selected.
  gSelectedUnit = attached ? id : 0;
  if (attached) gDetailFromUnit = true;
  ShowOnMap(hex);
}

void GoToAirGroup(AirGroupId group) {
  gSelectedAirGroup = group;
  // The base is selected along with the group, and its position decides which hex is shown.
  gSelectedUnit = gAirGroups[group].base;
  gAirUnitDetailMode = true;
  // An air base is held by its city and has no hex of its own.
  const Hex hex = GetUnitHex(gSelectedUnit);
  ListUnitsInHex(hex, SideFilter::Current, &gGame.selectedStack);
  ShowOnMap(hex);
}

// --- What was found ---

void AddAction(int y, std::u16string_view label, ClickHandler action) {
  // The image and the label run the same action, so either can be clicked.
  AddImageButton(kOptionActionImage, kAutoId, action, kResultLeft, y - 3, kResultLeft + 20, y + 17);
  AddTextButtonFitted(kAutoId, action, 160, y, kSize.width - 170, label);
}

void AddGoTo(std::u16string_view place, ClickHandler go) { AddAction(82, Format(u"Go to %s", place), std::move(go)); }

template <typename... Text>
void AddResultLine(int line, const Text&... text) {
  AddTextFitted(kResultLeft, 125 + 20 * line, kSize.width - kResultLeft - 5, text...);
}

std::u16string_view CitySizeClass(int population) {
  // Each limit belongs to the class above it: 4 is a Town, 5 and 14 a City, 15 and 25 Light-Urban,
  // 26 Heavy-Urban.
  return population < 5 ? u"Town" : population < 15 ? u"City" : population < 26 ? u"Light-Urban" : u"Heavy-Urban";
}

std::u16string_view NationalityOf(NationId nation) {
  // Indexed from kNationGermany, so the adjectives must stay in the order of the nation ids.
  static constexpr Array<std::u16string_view, 12, kNationGermany> kAdjectives{
      {u"German", u"Finnish", u"Italian", u"Rumanian", u"Hungarian", u"Slovakian", u"Bulgarian", u"Czech", u"Belgian",
       u"Dutch", u"Polish", u"Soviet"}};
  return kAdjectives.get(nation);
}

void DescribeCity(CityId id) {
  const city_s& city = gCities[id];
  // A city outside the limits of the present map can be found and described, but gets no button to
  // go there.
  if (gGame.mapLimits.Contains(city.x, city.y)) {
    AddGoTo(Format(u"%s", city.name), [id] { GoToCity(id); });
    AddResultLine(0, u"Found: %s, %s", city.name, CitySizeClass(city.pop));
  } else {
    AddText(kResultLeft, 82, u"Off map City");
    AddResultLine(0, u"Found: %s", city.name);
  }
  AddResultLine(1, u"Location: %d,%d", city.x, city.y);
  AddResultLine(2, u"Nation: %s. Owner: %s", gNationNames[city.nat], gSideNames[city.player]);
}

void DescribeUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  AddGoTo(NameAndSuffix(id), [id] { GoToUnit(id); });
  AddResultLine(0, u"%s Unit: men %d, guns %d, afvs %d", NationalityOf(unit.nat), CountUnitMen(id, false, true),
                CountUnitGuns(id, false, true), CountUnitAfv(id, false, true));
  // A unit without a hex of its own reports a position under the HHQ label.
  AddResultLine(1, unit.x != 0 ? u"Location: %d,%d" : u"HHQ Location: %d,%d", GetUnitX(id), GetUnitY(id));
}

void DescribeAirGroup(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  const unit_s& base = gUnits.get(group.base);
  AddResultLine(0, u"%s group: rdy %d, dmg %d, res %d", gAircraft.get(group.airType).name, group.ready, group.damaged,
                group.reserve);
  // Returns before the "Go to" button and the location are added, so a reserve group shows its
  // aircraft counts and this line alone.
  if (group.delay > 0) return AddResultLine(1, u"National Air Reserve");
  AddGoTo(Format(u"%s", group.name), [id] { GoToAirGroup(id); });
  const Hex at = GetUnitHex(group.base);
  AddResultLine(1, u"%s %s location: %d,%d", base.name, ToeOf(base).suffix, at.x, at.y);
}

// The defaults serve the hex row, which has no slots and no functions; code that calls matches or
// describe must not do so for hexes.
struct Kind {
  std::u16string_view label;
  std::u16string_view title;
  std::u16string_view question{};
  int slots = 0;
  bool (*matches)(int id, std::u16string_view text) = nullptr;
  void (*describe)(int id) = nullptr;
};

// Rows must follow the order of FindKind, which indexes them.
constexpr Kind kKinds[kFindKindCount] = {
    {u"Hex", u"FIND HEX"},
    {u"City", u"FIND CITY", u"Enter City To Search", kCitySlots, CityMatches, DescribeCity},
    {u"Unit", u"FIND UNIT", u"Enter Unit Name To Search", kUnitSlots, UnitMatches, DescribeUnit},
    {u"Air Group", u"FIND AIR GROUP", u"Enter Group Name To Search", kAirGroupSlots, AirGroupMatches, DescribeAirGroup},
};

// --- Commands ---

// Goes round the table from the present result.
void FindNext() {
  const Kind& kind = kKinds[gFindKind];
  Search& search = gSearches[gFindKind];
  // Tries every other slot once and wraps round. With 5 slots and result 3 the order is 4, 0
  // (skipped), 1, 2. If nothing else matches, the present result stays.
  for (int step = 1; step < kind.slots; ++step) {
    const int id = (search.found + step) % kind.slots;
    if (id == 0 || !kind.matches(id, search.text)) continue;
    search.found = id;
    break;
  }
  RefreshScreen(kWindowFind);
}

void AskForText() {
  // Replacing the whole record also sets found to 0, so the new search starts at slot 1 and an old
  // result cannot linger when nothing matches.
  gSearches[gFindKind] = {.text = gFrontend->PromptText(kKinds[gFindKind].question, kLongestSearchText)};
  RepaintMapBehindPopup();
  FindNext();
}

int AskForCoordinate(std::u16string_view question, int first, int last) {
  // Clamps the answer whatever the prompt returns: for a range of 10 to 50, 70 becomes 50 and 3
  // becomes 10.
  return std::max(first, std::min(PromptInteger(question, first, last), last));
}

void AskForHex() {
  const MapLimits& limits = gGame.mapLimits;
  // East and south are exclusive limits, so the last valid coordinate is one less.
  gFindHex.x = AskForCoordinate(u"Enter Hex X coordinate,%d - %d", limits.west, limits.east - 1);
  gFindHex.y = AskForCoordinate(u"Enter Hex Y coordinate,%d - %d", limits.north, limits.south - 1);
  RepaintMapBehindPopup();
  RefreshScreen(kWindowFind);
}

void SelectFindKind(FindKind chosen) {
  gFindKind = chosen;
  for (int kind = 0; kind < kFindKindCount; ++kind) {
    // Drops the results of the other kinds but keeps their texts, so on coming back the player can
    // press Find Next without typing again.
    if (kind != chosen) gSearches[kind].found = 0;
  }
  if (chosen != kFindCity) gCityDetailMode = false;
  if (chosen != kFindAirGroup) gAirUnitDetailMode = false;
  RefreshScreen(kWindowFind);
}

void AddHexSearch() {
  const MapLimits& limits = gGame.mapLimits;
  AddFieldButton(kSearchField, kSearchText, Format(u"%.3d, %.3d", gFindHex.x, gFindHex.y), AskForHex)
      .Tooltip(u"Enter HEX coordinates:~x: %d - %d, y: %d - %d", limits.west, limits.east - 1, limits.north,
               limits.south - 1);
  SelectFont(FONT_SMALL);
  // The button appears for a hex within the map limits, so GoToHex does not receive one outside
  // them.
  if (limits.Contains(gFindHex.x, gFindHex.y)) {
    AddAction(82, Format(u"Go to Hex %d, %d", gFindHex.x, gFindHex.y), GoToHex);
  } else {
    AddText(kResultLeft, 85, u"Enter HEX X,Y");
  }
}

void AddTextSearch() {
  const Search& search = gSearches[gFindKind];
  AddFieldButton(kSearchField, kSearchText, search.text.empty() ? u" Click to enter search string" : u" " + search.text,
                 AskForText);
  SelectFont(FONT_SMALL);
  // Offered as soon as there is a text, even without a result; the description below needs a
  // result.
  if (!search.text.empty()) AddAction(105, u"Find Next", FindNext);
  if (search.found > 0) kKinds[gFindKind].describe(search.found);
}

}  // namespace

void BuildFindWindow(int window) {
  BeginPopupScreen(window, {312, 284}, kSize);
  AddScreenExitButton(CloseFindWindow);
  SelectFont(FONT_SMALL);
  AddText(15, 82, u"Find what:");
  for (const FindKind kind : {kFindHex, kFindCity, kFindUnit, kFindAirGroup}) {
    // Shared by the radio button and its label, so that both select the kind.
    const auto choose = [kind] { SelectFindKind(kind); };
    AddRadioButton(15, 105 + 20 * kind, kind == gFindKind, choose);
    AddTextButton(kAutoId, choose, 40, 106 + 20 * kind, kKinds[kind].label);
  }
  SelectFont(FONT_MEDIUM);
  AddText(10, 15, kKinds[gFindKind].title);
  // Hexes have to branch off here, as their row in kKinds has no describe function.
  if (gFindKind == kFindHex) return AddHexSearch();
  AddTextSearch();
}

void DrawFindWindow(int window) { PanelFrames(window).Below(48).Below(80).Part(135, 80); }

void ResetFindWindow() {
  gFindKind = kFindHex;
  // No hex is entered yet, so the window asks for one rather than offer a corner of the map.
  gFindHex = {};
  gSearches = {};
}

void CloseFindWindow() {
  // Forgets the unit but not a found city or air group, which are shown again when the window
  // reopens with that kind.
  gSelectedUnit = gSearches[kFindUnit].found = 0;
  ReturnToMap(kWindowFind);
}

}  // namespace qv
